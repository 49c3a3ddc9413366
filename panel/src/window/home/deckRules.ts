// The deck home's rules, apart from its drawing: the hero's gestures, the passport's holder, and what each list says.
import { type AiView, baseId } from "../../lib/ais.ts";
import { shownPercent, weeklyWindow } from "../../lib/limits.ts";
import type { Listing } from "../../lib/listings.ts";
import { guessPlan } from "../../lib/plans.ts";
import type { Run } from "../../lib/runs.ts";
import type { Owner } from "../../lib/status.ts";
import { agoText } from "../../lib/times.ts";
import { capitalised, hostOf } from "../../lib/words.ts";
import { runtimeOf } from "../activity/activity.ts";
import { type Fix, isSignedOut, problemWord, type Serving, type WindowApp, weekLeftOf } from "../model.ts";
import { latestRuns, resetDay } from "./homeRules.ts";

export type HeroView = "night" | "passport";

export const otherView = (view: HeroView): HeroView => (view === "night" ? "passport" : "night");

/** A drag sideways of more than this moves to the other view. */
export const dragSwitches = 50;

/** The wheel sideways: it moves once per gesture, and a new gesture can follow hard on the last. */
export interface HeroWheel {
  sum: number;
  at: number;
  locked: boolean;
  lockedAt: number;
  /** The last step's size and direction. */
  last: number;
  /** A quiet step came since the lock. */
  quiet: boolean;
}

export const restingHeroWheel: HeroWheel = { sum: 0, at: -Infinity, locked: false, lockedAt: 0, last: 0, quiet: false };

const wheelMoves = 40;
const wheelRest = 160;
const wheelUnlock = 200;
const wheelQuiet = 4;
const wheelBurst = 8;
const wheelSurge = 1.4;

/** One wheel event's sideways movement: whether it moves the hero to its other view. */
export function heroWheelStep(wheel: HeroWheel, dx: number, now: number): { wheel: HeroWheel; moves: boolean } {
  const state = now - wheel.at > wheelRest ? restingHeroWheel : wheel;
  const size = Math.abs(dx);
  if (state.locked) {
    const turned = dx !== 0 && state.last !== 0 && Math.sign(dx) !== Math.sign(state.last);
    const burst = state.quiet && size >= wheelBurst;
    const surge = state.last !== 0 && size >= Math.abs(state.last) * wheelSurge;
    const unlocks = now - state.lockedAt >= wheelUnlock && (turned || burst || surge);
    if (!unlocks) {
      const quiet = state.quiet || size < wheelQuiet;
      return { wheel: { ...state, at: now, last: dx || state.last, quiet }, moves: false };
    }
  }
  const sum = (state.locked ? 0 : state.sum) + dx;
  if (Math.abs(sum) > wheelMoves)
    return { wheel: { sum: 0, at: now, locked: true, lockedAt: now, last: dx, quiet: false }, moves: true };
  return { wheel: { ...state, sum, at: now, locked: false, last: dx || state.last, quiet: false }, moves: false };
}

/** The passport's holder: the account's name, else the e-mail's, else the machine's, else "You". */
export function holderName(
  owner: (Pick<Owner, "email"> & { name?: string }) | null | undefined,
  hostname: string | null | undefined,
): string {
  if (owner?.name?.trim()) return owner.name.trim();
  const words = (owner?.email?.split("@")[0] ?? "")
    .split(/[._-]+/)
    .filter(Boolean)
    .map(capitalised)
    .join(" ");
  if ([...words].length > 1) return words;
  const host = hostname
    ?.replace(/\.local$/, "")
    .replaceAll("-", " ")
    .trim();
  return host || "You";
}

/** "Claude Code" is Claude, "GitHub Copilot" is Copilot. */
export const shortAiName = (name: string) => name.replace(/ (Code|CLI)$/, "").replace(/^(GitHub|Mistral) /, "");

export const tasksWord = (count: number) => (count === 1 ? "1 task" : `${count} tasks`);
export const usedWord = (used: boolean) => (used ? "used" : "left");
/** "42% used" or "42% left", each a whole text. */
export const percentText = (percent: number, used: boolean) => (used ? `${percent}% used` : `${percent}% left`);

/** The AIs pill: up to three logos and a word. */
export const pillText = (count: number) => (count === 1 ? "Your AI" : `${count} AIs`);

/** Needs something before it can serve: the fix's AI, or one that is signed out, not set up or stopped. */
export const needsFix = (ai: AiView, fix: Fix | undefined) =>
  fix?.runtime === ai.id || isSignedOut(ai) || ai.notSetUp || ai.stopped;

export const isLocal = (ai: Pick<AiView, "choosesModel">) => ai.choosesModel;

/** The word of an AI button in the deck's row of icons. */
export function iconValue(ai: AiView, fix: Fix | undefined, used: boolean): string {
  if (needsFix(ai, fix)) return "Fix";
  const left = weekLeftOf(ai);
  if (left !== null) return percentText(shownPercent(left, used), used);
  return isLocal(ai) ? "Free" : "Ready";
}

/** The line of an AI in the hero's fold-out list. */
export function foldOutLine(ai: AiView, fix: Fix | undefined, defaultId: string | null): string {
  if (fix?.runtime === ai.id) return fix.said;
  const plan = ai.plan?.replace(/ plan$/i, "").trim();
  if (plan) return `${plan} plan`;
  return ai.id === defaultId ? "Default" : "Ready";
}

/** When a week resets, from a row of the wallet. */
export function resetNote(resetsAt: number | null, now = Date.now()): string | null {
  if (resetsAt === null) return null;
  const hours = (resetsAt * 1000 - now) / 3_600_000;
  if (hours < 1) return "resets soon";
  if (hours < 24) return `resets in ${Math.floor(hours)}h`;
  return `resets ${resetDay(resetsAt, "short")}`;
}

export type AiValue =
  { kind: "fix" } | { kind: "free" } | { kind: "week"; figure: number; note: string } | { kind: "none" };

export interface WalletAi {
  ai: AiView;
  line: string;
  value: AiValue;
  /** What is left of its week, for the tiles' rings. */
  left: number | null;
}

/** The wallet's AIs: those that need something first, each with its line and its figure. */
export function walletAis(
  installed: readonly AiView[],
  fix: Fix | undefined,
  used: boolean,
  now = Date.now(),
): WalletAi[] {
  const ranked = [...installed.filter((ai) => needsFix(ai, fix)), ...installed.filter((ai) => !needsFix(ai, fix))];
  return ranked.map((ai) => {
    const left = weekLeftOf(ai);
    const line = ai.notSetUp
      ? "Not set up"
      : isSignedOut(ai)
        ? "Signed out"
        : ai.stopped
          ? "Stopped"
          : isLocal(ai)
            ? `${ai.models.length} ${ai.models.length === 1 ? "model" : "models"}`
            : ai.plan?.replace(/ plan$/i, "").trim() || "Ready";
    const resets = weeklyWindow(ai.limits)?.resetsAt;
    const note = [usedWord(used), resetNote(typeof resets === "number" ? resets : null, now)]
      .filter(Boolean)
      .join(" · ");
    const value: AiValue = needsFix(ai, fix)
      ? { kind: "fix" }
      : isLocal(ai)
        ? { kind: "free" }
        : left !== null
          ? { kind: "week", figure: shownPercent(left, used), note }
          : { kind: "none" };
    return { ai, line, value, left };
  });
}

export interface WalletApp {
  app: WindowApp;
  line: string;
  /** The line of a tile, where there is less room. */
  short: string;
  dot: "warn" | "live" | null;
  problem: string | null;
  /** The AI of its last run. */
  lastAi: string | null;
}

/** The wallet's apps: those that need the person, then those at work, then the rest, each by its latest run. */
export function walletApps(
  apps: readonly WindowApp[],
  runs: readonly Run[],
  serving: Serving,
  now = Date.now(),
): WalletApp[] {
  const latest = latestRuns(runs);
  const needsYou = (app: WindowApp) => !serving.grace && (!app.current || (!app.live && !serving.live));
  const rank = (app: WindowApp) => (needsYou(app) ? 0 : latest.get(app.id)?.running ? 1 : 2);
  const at = (app: WindowApp) => latest.get(app.id)?.latest.at ?? "";
  const ranked = apps.toSorted((a, b) => rank(a) - rank(b) || Number(at(b) > at(a)) - Number(at(b) < at(a)));
  return ranked.map((app) => {
    const seen = latest.get(app.id);
    const problem = problemWord(app, serving);
    const line = needsYou(app)
      ? "Needs you"
      : (app.listing?.blurb ??
        (seen?.running ? "Running a task" : seen ? capitalised(agoText(seen.latest.at, now)) : "Ready"));
    const short = problem ?? (seen?.running ? "Running" : seen ? agoText(seen.latest.at, now) : "Ready");
    return {
      app,
      line,
      short,
      dot: problem ? "warn" : seen?.running ? "live" : null,
      problem,
      lastAi: seen ? runtimeOf(seen.latest) : null,
    };
  });
}

/** The word under an AI tile of the status screen, and whether it warns. */
export function tileLine(
  ai: AiView,
  { fix, defaultId, tasks }: { fix: Fix | undefined; defaultId: string | null; tasks: number },
) {
  if ((fix?.runtime === ai.id && fix.start) || ai.stopped) return { text: "Not running", warn: true };
  if (ai.updateTo) return { text: "Update", warn: true };
  if (isSignedOut(ai)) return { text: "Sign in", warn: true };
  if (ai.id === defaultId) return { text: "Default", warn: false };
  return { text: tasks > 0 ? tasksWord(tasks) : "Ready", warn: false };
}

/** The note under the set-up button of an AI that is not here yet. */
export function slotNote(ai: Pick<AiView, "installed" | "known">): string {
  const known = ai.known;
  if (ai.installed) return known?.signInBrowser ? "Opens your browser" : "Opens Terminal";
  if (known?.install) return "Opens Terminal";
  if (known?.download) return `Downloads from ${hostOf(known.url)}`;
  return known?.url ? `Opens ${hostOf(known.url)}` : "Opens Terminal";
}

export interface WeekShare {
  id: string;
  name: string;
  plan: string;
  figure: number;
  /** Its part of the week of all AIs together, in words: "~42", "<1". */
  share: string;
  /** The bar's width in percent, never thinner than 1.5. */
  width: number;
}

/** Each AI's part of the combined week: a bigger plan holds more work, and counts for more. */
export function weekShares(installed: readonly AiView[], used: boolean): WeekShare[] {
  const measured = installed.flatMap((ai) => {
    const left = weekLeftOf(ai);
    return left === null ? [] : [{ ai, left, plan: guessPlan(ai.id, ai.plan) }];
  });
  const total = measured.reduce((sum, { plan }) => sum + plan.week, 0);
  return measured.map(({ ai, left, plan }) => {
    const part = total > 0 ? (plan.week / total) * 100 : 100 / measured.length;
    const rounded = part < 1 ? "<1" : String(Math.round(part));
    return {
      id: ai.id,
      name: ai.name,
      plan: plan.name || ai.plan || "",
      figure: shownPercent(left, used),
      share: plan.sure === "table" ? rounded : `~${rounded}`,
      width: Math.max(1.5, part),
    };
  });
}

const startListings = ["pellary", "tarnel", "builder", "korvi-platform"];
const buildCategories = ["Build", "Developer"];

export type StartGroup = "connect" | "build";

export interface StartPick {
  listing: Listing;
  /** How the card names it. */
  name: string;
}

/** The getting-started listings, by whether they connect an app or build one. */
export function startGroups(
  catalog: readonly Listing[],
  suggested: readonly Listing[],
): Record<StartGroup, StartPick[]> {
  const offered = new Set(suggested.map(({ id }) => id));
  const picks = startListings.flatMap((id) => {
    const listing = (id === "korvi-platform" || offered.has(id)) && catalog.find((one) => one.id === id);
    return listing ? [{ listing, name: id === "korvi-platform" ? "SDK" : listing.name }] : [];
  });
  const builds = (pick: StartPick) => buildCategories.includes(pick.listing.category ?? "");
  return { connect: picks.filter((pick) => !builds(pick)), build: picks.filter(builds) };
}

export const startTitle = (group: StartGroup) =>
  group === "connect" ? "Connect your first app" : "Build your first app";
export const flipWords = (group: StartGroup) => (group === "connect" ? "or build one" : "or connect one");

/** Runs on the same AI kind as Claude Code or Codex can be asked in a terminal. */
export function terminalAi(installed: readonly AiView[], defaultAi: AiView | null): AiView | null {
  const asks = (ai: AiView) => ["claude-code", "codex"].includes(baseId(ai.id)) && !isSignedOut(ai);
  return defaultAi && asks(defaultAi) ? defaultAi : (installed.find(asks) ?? null);
}

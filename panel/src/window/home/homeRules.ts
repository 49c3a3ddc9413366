// What Home says of the machine, its AIs and its apps, worked out apart from the drawing.

import type { HomeAi, HomeAppRow, HomeState } from "../../home/cleanFigure.ts";
import type { RecentRun, Share, WalletCard } from "../../home/hero/AiWallet.tsx";
import { walletOrder } from "../../home/hero/walletOrder.ts";
import { longDays, shortDays } from "../../i18n/dates.ts";
import { type AiView, baseId } from "../../lib/ais.ts";
import { shownPercent, weeklyWindow } from "../../lib/limits.ts";
import type { MachineState } from "../../lib/machine.ts";
import type { Run } from "../../lib/runs.ts";
import type { Status } from "../../lib/status.ts";
import { cleanTask } from "../../lib/taskText.ts";
import { agoText } from "../../lib/times.ts";
import { capitalised } from "../../lib/words.ts";
import { appNameOf, runState } from "../activity/activity.ts";
import {
  type Fix,
  isRunning,
  isSignedOut,
  problemWord,
  type Serving,
  troubleWord,
  type Week,
  type WindowApp,
  weekLeftOf,
} from "../model.ts";

/** The worker has not come up and is not paused: the start-now actions wait for the slow-start flag. */
export const startingSlowly = (status: Status | null, tone: MachineState) =>
  !!status && !status.running && !status.paused && tone.expression === "thinking";

export interface Moment {
  grace: boolean;
  /** The slow-start condition holds (not the flag that fires 8 s later). */
  slow: boolean;
  /** A run is under way. */
  working: boolean;
  tone: MachineState;
}

export function homeState({ grace, slow, working, tone }: Moment): HomeState {
  const text = grace ? "Starting up" : working && tone.tone === "ok" ? "Working" : tone.text;
  return { text, tone: grace || slow ? "off" : tone.tone };
}

/** "Max" and "Max plan" both read "Max plan". */
export const planWords = (plan: string | null | undefined) => {
  const name = plan?.replace(/ plan$/i, "").trim();
  return name ? `${name} plan` : null;
};

/** The account that follows an "@" in the id, and the plan, as one line. */
export function accountPlan(ai: Pick<AiView, "id" | "plan">): string | null {
  const account = ai.id.includes("@") ? ai.id.slice(ai.id.indexOf("@") + 1) : "";
  const plan = ai.plan?.replace(/ plan$/i, "").trim() ?? "";
  return [account, plan].filter(Boolean).join(" · ") || null;
}

/** The AI nearest its weekly limit, the first of equals; null when none has a week. */
export function nearestLimit(ais: readonly AiView[]): AiView | null {
  let lead: { ai: AiView; left: number } | null = null;
  for (const ai of ais) {
    const left = weekLeftOf(ai);
    if (left !== null && (!lead || left < lead.left)) lead = { ai, left };
  }
  return lead?.ai ?? null;
}

/**
 * The local weekday of a reset, in English as every text; the translator gives it the page's language. Named by
 * hand, as the engine's English calendar names it: Home's first drawing would otherwise wait on its first formatter.
 */
export function resetDay(resetsAt: number | null | undefined, form: "long" | "short" = "long"): string | null {
  if (typeof resetsAt !== "number" || !Number.isFinite(resetsAt)) return null;
  const day = new Date(resetsAt * 1000).getDay();
  if (Number.isNaN(day)) return null;
  return (form === "long" ? longDays : shortDays)[day] ?? null;
}

const resetsOf = (ai: AiView) => {
  const at = weeklyWindow(ai.limits)?.resetsAt;
  return typeof at === "number" ? at : null;
};

export interface AiFacts {
  used: boolean;
  fix: Fix | undefined;
  week: Week;
  /** The stored deck order; read from storage when left out. */
  stored?: string[] | null;
}

/** The installed AIs as the clean home lists them: in the deck's order, front card first. */
export function homeAis(installed: readonly AiView[], { used, fix, week, stored }: AiFacts): HomeAi[] {
  const byId = new Map(installed.map((ai) => [ai.id, ai]));
  const order = walletOrder(
    installed.map(({ id }) => id),
    nearestLimit(installed)?.id,
    [fix?.runtime],
    stored,
  ).toReversed();
  return order.flatMap((id) => {
    const ai = byId.get(id);
    if (!ai) return [];
    const left = weekLeftOf(ai);
    return {
      id,
      kind: baseId(id),
      name: ai.name,
      plan: planWords(ai.plan),
      week: left === null ? null : shownPercent(left, used),
      free: ai.choosesModel,
      tasks: week.byRuntime.get(id) ?? 0,
      resets: resetDay(resetsOf(ai)),
      trouble: troubleWord(ai, fix),
    };
  });
}

/** The cards of the opened wallet: a warning where something is wrong, with the fix's words under its own AI. */
export function walletCards(installed: readonly AiView[], fix: Fix | undefined, week: Week): WalletCard[] {
  return installed.map((ai) => {
    const trouble = troubleWord(ai, fix);
    return {
      id: ai.id,
      name: ai.name,
      plan: accountPlan(ai),
      left: weekLeftOf(ai),
      resets: resetsOf(ai),
      tasks: week.byRuntime.get(ai.id) ?? 0,
      warn: trouble !== null,
      warnWord: trouble,
      warnSub: fix?.runtime === ai.id ? fix.said : null,
    };
  });
}

const shownShares = 3;

const tookMs = (run: Run, now: number) => {
  const took = (run.end ? Date.parse(run.end.at) : now) - Date.parse(run.head.at);
  return Number.isFinite(took) ? Math.max(0, took) : 0;
};

export interface AiWeekUse {
  /** Per AI, its apps by the AI time that their runs took this week, most first; beyond three, the rest as "Other". */
  shares: Record<string, Share[]>;
  /** Per AI, each app's newest run of the week, newest first. */
  recent: Record<string, RecentRun[]>;
}

/** What used each AI this week, from the week's runs and the paired apps that asked for them. */
export function aiWeekUse(week: Week, apps: readonly WindowApp[], now = Date.now()): AiWeekUse {
  const byAi = new Map<string, Map<string, Share & { run: string }>>();
  // Newest first, so that each app's first run is its newest.
  for (const run of week.runs) {
    const runtime = run.head.runtime ?? run.end?.runtime;
    const name = appNameOf(run, apps) ?? run.appId;
    if (!runtime || !run.appId || !name) continue;
    const own = byAi.get(runtime) ?? new Map();
    const app = own.get(run.appId) ?? {
      app: name,
      icon: apps.find(({ id }) => id === run.appId)?.icon ?? null,
      ms: 0,
      run: run.run,
    };
    app.ms += tookMs(run, now);
    own.set(run.appId, app);
    byAi.set(runtime, own);
  }
  const shares: Record<string, Share[]> = {};
  const recent: Record<string, RecentRun[]> = {};
  for (const [runtime, own] of byAi) {
    const used = [...own.values()];
    recent[runtime] = used.map(({ app, run }) => ({ app, run }));
    const most = used.map(({ app, icon, ms }) => ({ app, icon, ms })).sort((a, b) => b.ms - a.ms);
    const rest = most.slice(shownShares - 1);
    shares[runtime] =
      most.length > shownShares
        ? [
            ...most.slice(0, shownShares - 1),
            { app: "Other", icon: null, ms: rest.reduce((sum, { ms }) => sum + ms, 0) },
          ]
        : most;
  }
  return { shares, recent };
}

/** The button that mends an AI: starting it, updating it, or signing in. */
export function fixLabel(ai: Pick<AiView, "id" | "updateTo" | "stopped">, fix: Fix | undefined): string {
  if (fix?.runtime === ai.id ? fix.start : ai.stopped) return "Start";
  return ai.updateTo ? "Update" : "Sign in";
}

export const fixStarts = (ai: Pick<AiView, "id" | "stopped">, fix: Fix | undefined) =>
  fix?.runtime === ai.id ? !!fix.start : ai.stopped;

/** The AI to mend first: the fix's, else the first that is signed out. */
function aiToFix(installed: readonly AiView[], fix: Fix | undefined): AiView | null {
  return (fix && installed.find(({ id }) => id === fix.runtime)) || installed.find(isSignedOut) || null;
}

export type MachineAct =
  { label: "Keep awake"; keepAwake: true } | { label: "Try now" | "Resume" | "Start"; keepAwake: false };

export interface MachineMoment {
  grace: boolean;
  slow: boolean;
  /** The slow-start flag has fired. */
  slowStart: boolean;
  canReconnect: boolean;
}

/** What the machine card offers: keeping a sleeping machine awake, or starting it again when it does not serve. */
export function machineAction(status: Status | null, moment: MachineMoment): MachineAct | null {
  if (!status) return null;
  if (status.power === "sleeping") return { label: "Keep awake", keepAwake: true };
  const serving = status.connected && status.running && !status.paused;
  if (serving || moment.grace || !(moment.slowStart || !moment.slow) || !moment.canReconnect) return null;
  return { label: status.paused ? "Resume" : status.running ? "Try now" : "Start", keepAwake: false };
}

/**
 * A worker that is down may still come up by itself: the machine says nothing of it until the slow-start flag has
 * fired, and then offers to start it.
 */
export const startPending = ({ slow, slowStart }: Pick<MachineMoment, "slow" | "slowStart">) => slow && !slowStart;

export type CardOfMoment =
  | { kind: "fix"; ai: AiView; word: string; label: string; start: boolean }
  | { kind: "mac"; text: string; reason: string; paused: boolean; act: MachineAct | null }
  | null;

/** The one card under the actions: an AI to mend, else a machine that does not serve. */
export function cardOfMoment(
  installed: readonly AiView[],
  tone: MachineState,
  moment: MachineMoment,
  status: Status | null,
): CardOfMoment {
  const ai = aiToFix(installed, tone.fix);
  if (ai && (tone.fix || tone.tone === "ok")) {
    const word = troubleWord(ai, tone.fix) ?? "Signed out";
    return { kind: "fix", ai, word, label: fixLabel(ai, tone.fix), start: fixStarts(ai, tone.fix) };
  }
  if (!tone.fix && tone.tone !== "ok" && !startPending(moment) && !moment.grace)
    return {
      kind: "mac",
      text: tone.text,
      reason: tone.reason,
      paused: !!status?.paused,
      act: machineAction(status, moment),
    };
  return null;
}

/** Every other AI with a trouble word, each with the button that mends it. */
export function otherTroubles(installed: readonly AiView[], fix: Fix | undefined, except: string | null) {
  return installed.flatMap((ai) => {
    const word = troubleWord(ai, fix);
    if (!word || ai.id === except) return [];
    return [{ ai, word, label: fixLabel(ai, fix), start: fixStarts(ai, fix) }];
  });
}

export type OfferKey = "ai" | "apps" | "build" | "invite";

export interface OfferFacts {
  addable: number;
  installed: number;
  apps: number;
  catalog: number;
  /** The builder listing has an address and addresses can be opened. */
  build: boolean;
  signedIn: boolean;
  closed: readonly string[];
}

/** The offers that show, in order; "kept" ones cannot be dismissed. */
export function offerKeys(facts: OfferFacts): { key: OfferKey; kept: boolean }[] {
  const offers: { key: OfferKey; kept: boolean; on: boolean }[] = [
    { key: "ai", kept: facts.installed === 1, on: facts.addable > 0 },
    { key: "apps", kept: false, on: facts.apps > 0 && facts.catalog > 0 },
    { key: "build", kept: false, on: facts.build },
    { key: "invite", kept: false, on: facts.signedIn },
  ];
  return offers
    .filter(({ on, kept, key }) => on && (kept || !facts.closed.includes(key)))
    .map(({ key, kept }) => ({ key, kept }));
}

/** Each app's newest run, and whether one of its runs is under way. Runs come newest first. */
export function latestRuns(runs: readonly Run[]): Map<string, { latest: Run; running: boolean }> {
  const byApp = new Map<string, { latest: Run; running: boolean }>();
  for (const run of runs) {
    if (!run.appId) continue;
    const seen = byApp.get(run.appId);
    if (seen) seen.running ||= isRunning(run);
    else byApp.set(run.appId, { latest: run, running: isRunning(run) });
  }
  return byApp;
}

/** The paired apps, the one at work first, then by their latest run, those that never ran last. */
export function appRows(
  apps: readonly WindowApp[],
  runs: readonly Run[],
  serving: Serving,
  now = Date.now(),
): HomeAppRow[] {
  const latest = latestRuns(runs);
  const at = (app: WindowApp) => latest.get(app.id)?.latest.at ?? "";
  const ranked = apps.toSorted(
    (a, b) =>
      Number(!!latest.get(b.id)?.running) - Number(!!latest.get(a.id)?.running) ||
      Number(at(b) > at(a)) - Number(at(b) < at(a)),
  );
  return ranked.map((app) => {
    const seen = latest.get(app.id);
    const problem = problemWord(app, serving);
    const failed = seen && runState(seen.latest) === "failed";
    const task = seen && cleanTask(seen.latest.head.task);
    const sub = seen ? (task ? capitalised(task) : `Worked for ${app.name}`) : (app.listing?.blurb ?? "Connected");
    const value =
      problem ?? (seen?.running ? "Running" : failed ? "Failed" : seen ? agoText(seen.latest.at, now) : null);
    const tone = problem ? "warn" : seen?.running ? "live" : failed ? "bad" : null;
    return { id: app.id, name: app.name, sub, subLiteral: !!task, icon: app.icon, value, tone };
  });
}

/** The newest run under way, for the folded home. */
export function workingOf(running: readonly Run[], apps: readonly WindowApp[]) {
  const [first] = running;
  if (!first) return null;
  const app = apps.find(({ id }) => id === first.appId);
  const name = appNameOf(first, apps);
  const task = cleanTask(first.head.task);
  const title = task ?? (name ? `Working for ${name}` : "A task");
  return { run: first.run, title, literal: !!task, app: name, icon: app?.icon ?? null, more: running.length - 1 };
}

/** The title of a run under way, in the running card's words. */
export const workingTitle = (run: Run, appName: string | null) =>
  cleanTask(run.head.task) ?? (appName ? `Working for ${appName}` : "A run");

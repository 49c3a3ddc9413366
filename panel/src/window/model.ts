// What the main window works out from its properties. Pure: every page reads these, none computes them again.

import { type Badge, compute_badges } from "../badges/badges.ts";
import type { ActivityEntry } from "../lib/activity.ts";
import { type AiView, aiViews, baseId, missingAis } from "../lib/ais.ts";
import { deployment } from "../lib/deployment.ts";
import { usedOf, weeklyWindow } from "../lib/limits.ts";
import type { Listing } from "../lib/listings.ts";
import { hasFeature, type MachineState, machineState } from "../lib/machine.ts";
import { madeOnce } from "../lib/madeOnce.ts";
import { listingFor, type PairedApp, pairedApps } from "../lib/pairedApps.ts";
import { guessPlan, weightedWeekUsage } from "../lib/plans.ts";
import { type Run, runsOf } from "../lib/runs.ts";
import type { Status } from "../lib/status.ts";
import { startOfDay } from "../lib/times.ts";
import { ruleFolders } from "../permissions/FolderLists.tsx";
import { builtinCatalogue } from "../store/builtinCatalogue.ts";

export type WindowApp = PairedApp & { listing: Listing | null };

/** The paired apps, each with the listing that matches it and, failing its own, that listing's icon. */
export function windowApps(status: Status | null, catalog: readonly Listing[]): WindowApp[] {
  return pairedApps(status).map((app) => {
    const listing = listingFor(app, catalog) ?? listingFor(app, builtinCatalogue);
    return { ...app, listing, icon: app.icon ?? listing?.icon ?? null };
  });
}

export const isSignedOut = (ai: AiView) => ai.authenticated === false;

/** The preferred AI while it can serve, else the first that can. */
export function defaultAiOf(status: Status | null, ais: readonly AiView[]): AiView | null {
  const ready = ais.filter((ai) => ai.installed && !isSignedOut(ai));
  return ready.find(({ id }) => id === status?.policy?.preferRuntime) ?? ready[0] ?? null;
}

export interface AppWeek {
  runs: number;
  latest: Run;
  /** The runtime it used most; of two as often, the one counted first. */
  runtime: string | null;
}

export interface Week {
  /** Runs begun today or in the six calendar days before, newest first. */
  runs: Run[];
  byApp: Map<string, AppWeek>;
  byRuntime: Map<string, number>;
}

const runtimeOf = (run: Run) => run.head.runtime ?? run.end?.runtime ?? null;

export function weekOf(runs: readonly Run[], now = Date.now()): Week {
  const since = startOfDay(now, -6);
  const inWeek = runs.filter(({ head }) => Date.parse(head.at) >= since);
  const byApp = new Map<string, AppWeek & { counts: Map<string, number> }>();
  const byRuntime = new Map<string, number>();
  // Oldest first, so that "counted first" means "ran first".
  for (const run of inWeek.toReversed()) {
    const runtime = runtimeOf(run);
    if (runtime) byRuntime.set(runtime, (byRuntime.get(runtime) ?? 0) + 1);
    if (!run.appId) continue;
    const app = byApp.get(run.appId) ?? { runs: 0, latest: run, runtime: null, counts: new Map() };
    app.runs += 1;
    app.latest = run;
    if (runtime) app.counts.set(runtime, (app.counts.get(runtime) ?? 0) + 1);
    byApp.set(run.appId, app);
  }
  for (const app of byApp.values()) {
    let most = 0;
    for (const [runtime, count] of app.counts) if (count > most) [most, app.runtime] = [count, runtime];
  }
  return { runs: inWeek, byApp, byRuntime };
}

export const isRunning = (run: Run) => !run.end;

/** The tone that the banner, the home and the account menu share. */
export function windowTone(status: Status | null, waiting: readonly string[], starting: boolean): MachineState {
  if (waiting.length >= 2) {
    const reason = waiting.join(", then ");
    return { tone: "warn", text: `${waiting.length} asks waiting`, reason, expression: "attention" };
  }
  return machineState(status, { starting });
}

export interface Grace {
  phase: "idle" | "grace" | "over";
  since: number;
}

export const graceMs = 20_000;

/**
 * The worker may run a while before it connects: "Starting up" shows for so long, then "Can't reach Korvi".
 * It starts again only after the worker stopped; a connection lost later is news at once.
 */
export function nextGrace(grace: Grace, status: Status | null, now: number): Grace {
  if (!status?.running) return { phase: "idle", since: now };
  if (status.connected) return { phase: "over", since: grace.since };
  if (grace.phase === "idle" && !status.paused) return { phase: "grace", since: now };
  if (grace.phase === "grace" && now - grace.since >= graceMs) return { phase: "over", since: grace.since };
  return grace;
}

/** The percent left of one AI's week, or null. */
export function weekLeftOf(ai: Pick<AiView, "limits">): number | null {
  const used = usedOf(weeklyWindow(ai.limits));
  return used === null ? null : Math.round(100 - used);
}

/** What is left of all the weeks together, each weighed by its plan; null when no AI has a week. */
export function combinedWeekLeft(ais: readonly AiView[]): number | null {
  const weeks = ais.flatMap((ai) => {
    const used = usedOf(weeklyWindow(ai.limits));
    return ai.installed && used !== null ? [{ used, week: guessPlan(ai.id, ai.plan).week }] : [];
  });
  const used = weightedWeekUsage(weeks);
  return used === null ? null : Math.round(100 - used);
}

export type Fix = NonNullable<MachineState["fix"]>;

/**
 * What is wrong with an AI, in a word. An AI that is out of date is also signed out, so that is asked first.
 */
export function troubleWord(ai: AiView, fix: Fix | undefined): string | null {
  if (fix?.runtime === ai.id) return ai.updateTo ? "Out of date" : fix.start ? "Not running" : "Signed out";
  if (!isSignedOut(ai)) return null;
  return ai.updateTo ? "Out of date" : "Signed out";
}

export interface Serving {
  grace: boolean;
  paused: boolean;
  toneOk: boolean;
  /** The machine's own connection. */
  live: boolean;
}

/** Why a paired app may not be reaching this machine, or null. */
export function problemWord(app: PairedApp, serving: Serving): string | null {
  if (!app.current) return "Disconnected";
  if (serving.grace || serving.paused || !serving.toneOk) return null;
  return (app.live ?? serving.live) ? null : "Not reaching it";
}

/** The known AIs that are not here, that Korvi can use, and that can be got from somewhere. */
export const addableAis = (status: Status | null) =>
  missingAis(status).filter(({ known }) => known?.supported && known.url);

/** The AIs that can be set up: those here but never set up, then those that can be got. */
export function setUpAis(status: Status | null): AiView[] {
  const notSetUp = aiViews(status).filter((ai) => ai.notSetUp && ai.known?.supported && ai.known.url);
  return [...notSetUp, ...addableAis(status)];
}

/** Up to three listings worth offering: not paired yet, and running on an AI that is here. */
export function suggestedListings(
  catalog: readonly Listing[],
  apps: readonly PairedApp[],
  ais: readonly AiView[],
): Listing[] {
  const ready = new Set(ais.filter((ai) => ai.installed && !isSignedOut(ai)).map(({ id }) => baseId(id)));
  const paired = new Set(apps.flatMap((app) => [app.id, listingFor(app, catalog)?.id ?? []].flat()));
  const fits = (listing: Listing) =>
    listing.category !== "Developer" &&
    !paired.has(listing.id) &&
    (!listing.runtimes?.length || listing.runtimes.some((id) => ready.has(id)));
  const offered = catalog.filter(fits);
  return [...offered.filter(({ featured }) => featured), ...offered.filter(({ featured }) => !featured)].slice(0, 3);
}

/** The account's own site, else the service's. */
export const accountSite = (status: Status | null) =>
  (status?.owner?.site || deployment.serviceOrigin).replace(/\/+$/, "");

export function inviteText(status: Status | null, ais: readonly AiView[]): string {
  const own = ais.find((ai) => ai.installed && !ai.id.includes("@"));
  const referral = status?.owner?.referral;
  const link = referral ? `${deployment.serviceOrigin}/r/${referral}` : deployment.serviceOrigin;
  return `I’ve been using Korvi to run apps on my own ${own ? `${own.name} ` : "AI "}plan instead of paying for credits in every app. Try it: ${link}`;
}

/** "A", "A and B", "A, B and C". */
export function namesInWords(names: readonly string[]): string {
  if (names.length < 2) return names.join("");
  return `${names.slice(0, -1).join(", ")} and ${names.at(-1)}`;
}

/**
 * The badges, where the account has them: from the paired apps, the AIs set up here, the folders with rules and every
 * run. An AI that is signed out for now is still set up, and keeps what it earned.
 */
export function windowBadges(status: Status | null, ais: readonly AiView[], runs: readonly Run[], now: number) {
  if (!status?.owner?.signedIn || !hasFeature(status, "badges")) return null;
  const ready = ais.filter((ai) => ai.installed && !ai.notSetUp);
  return compute_badges(
    {
      apps: status.apps,
      ais: ready.map(({ id, name }) => ({ id, name })),
      folders: (status.policy?.roots.length ?? 0) + ruleFolders(status.policy).length,
      runs: runs.map((run) => ({ at: run.head.at, runtime: runtimeOf(run) })),
      since: status.owner?.since ?? null,
    },
    now,
  );
}

export interface WindowModel {
  apps: WindowApp[];
  /** The AIs set up here (including those that can't serve now), and the known ones that are not. */
  ais: AiView[];
  installed: AiView[];
  missing: AiView[];
  defaultAi: AiView | null;
  runs: Run[];
  running: Run[];
  week: Week;
  tone: MachineState;
  combinedLeft: number | null;
  /** Null without the account's "badges" feature. */
  badges: Badge[] | null;
}

export function windowModel(
  props: {
    status: Status | null;
    activity: readonly ActivityEntry[];
    catalog: readonly Listing[];
    waiting: readonly string[];
  },
  { starting, now }: { starting: boolean; now: number },
): WindowModel {
  const ais = aiViews(props.status);
  const runs = runsOf(props.activity);
  // Worked out when a page asks for them: their month names are the first dates the engine formats, which costs
  // Home's first drawing more than all the rest of the model.
  const badges = madeOnce(() => windowBadges(props.status, ais, runs, now));
  return {
    apps: windowApps(props.status, props.catalog),
    ais,
    installed: ais.filter(({ installed }) => installed),
    missing: missingAis(props.status),
    defaultAi: defaultAiOf(props.status, ais),
    runs,
    running: runs.filter(isRunning),
    week: weekOf(runs, now),
    tone: windowTone(props.status, props.waiting, starting),
    combinedLeft: combinedWeekLeft(ais),
    get badges() {
      return badges();
    },
  };
}

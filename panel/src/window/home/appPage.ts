// What a paired app's page and its menu say, worked out apart from the drawing.
import { type AiView, baseId } from "../../lib/ais.ts";
import type { Listing } from "../../lib/listings.ts";
import { listingFor } from "../../lib/pairedApps.ts";
import type { Policy } from "../../lib/policy.ts";
import type { Run } from "../../lib/runs.ts";
import { cleanTask } from "../../lib/taskText.ts";
import { agoText, minutesText } from "../../lib/times.ts";
import { toolRows } from "../../lib/toolRows.ts";
import { entryOf } from "../../lib/words.ts";
import { builtinCatalogue } from "../../store/builtinCatalogue.ts";
import { runState } from "../activity/activity.ts";
import { isRunning, isSignedOut, type WindowApp } from "../model.ts";

/** The page's subject: a paired app, the listing that matches it, or a listing alone. */
export interface AppSubject {
  id: string;
  name: string;
  app: WindowApp | null;
  listing: Listing | null;
}

export function appSubject(
  id: string | null,
  apps: readonly WindowApp[],
  catalog: readonly Listing[],
): AppSubject | null {
  if (!id) return null;
  const app = apps.find((one) => one.id === id) ?? null;
  const listing =
    app?.listing ?? catalog.find((one) => one.id === id) ?? builtinCatalogue.find((one) => one.id === id) ?? null;
  if (!app && !listing) return null;
  return { id, name: app?.name ?? listing?.name ?? id, app, listing };
}

/** A current app that this machine has not been refused by gets its card, unless its store view was asked for. */
export const showsCard = (subject: AppSubject, tab: string) =>
  !!subject.app?.current && !subject.app.refused && tab !== "store";

/** Where the app opens once paired, else where it is got. */
export const openAddress = ({ app, listing }: AppSubject) => listing?.openUrl ?? listing?.url ?? app?.connect ?? null;

/** Where pairing it starts again: its own site. */
export const siteAddress = ({ app, listing }: AppSubject) => app?.connect ?? listing?.url ?? null;

const tookMs = (run: Run, now: number) => {
  const took = (run.end ? Date.parse(run.end.at) : now) - Date.parse(run.head.at);
  return Number.isFinite(took) ? Math.max(0, took) : 0;
};

/** How long a run took: seconds below a minute, and never less than one. */
function tookText(run: Run, now = Date.now()): string {
  const ms = tookMs(run, now);
  return ms < 60_000 ? `${Math.max(1, Math.round(ms / 1000))}s` : minutesText(ms);
}

export function cardLine(weekRuns: number, live: boolean): string {
  const week = weekRuns === 1 ? "1 task this week" : `${weekRuns} tasks this week`;
  return `${week} · ${live ? "Running" : "Connected"}`;
}

/** The app's part of all the AI time of the week, by how long its runs took. */
export function timeShare(weekRuns: readonly Run[], appId: string, now = Date.now()): number | null {
  let all = 0;
  let own = 0;
  for (const run of weekRuns) {
    const ms = tookMs(run, now);
    all += ms;
    if (run.appId === appId) own += ms;
  }
  return all > 0 ? Math.round((own / all) * 100) : null;
}

export interface RecentRun {
  run: Run;
  title: string;
  /** The title is the task as the app sent it. */
  literal: boolean;
  sub: string;
  value: string | null;
  state: "live" | "done" | "stopped";
}

/** Up to three runs: the one under way first, then those that ended, newest first. */
export function recentRuns(runs: readonly Run[], now = Date.now()): RecentRun[] {
  const live = runs.filter(isRunning);
  const ended = runs.filter((run) => !isRunning(run));
  return [...live.slice(0, 1), ...ended].slice(0, 3).map((run) => {
    if (isRunning(run)) return { run, title: "Working", literal: false, sub: "Now", value: null, state: "live" };
    const done = runState(run) === "done";
    const task = cleanTask(run.head.task);
    return {
      run,
      title: task ?? "A task",
      literal: !!task,
      sub: agoText(run.head.at, now),
      value: done ? tookText(run, now) : "Stopped",
      state: done ? "done" : "stopped",
    };
  });
}

export interface AiChoice {
  ai: AiView;
  on: boolean;
  locked: boolean;
  /** What pressing it writes: null lets the app use every AI. */
  next: string[] | null;
}

/** The AIs an app may run on, when there is a choice: the last one on stays on. */
export function aiChoices(installed: readonly AiView[], allowed: readonly string[] | undefined): AiChoice[] {
  const signedIn = installed.filter((ai) => !isSignedOut(ai) && !ai.notSetUp);
  if (signedIn.length < 2) return [];
  const ids = signedIn.map(({ id }) => id);
  const onIds = allowed?.length ? ids.filter((id) => allowed.includes(id)) : ids;
  return signedIn.map((ai) => {
    const on = onIds.includes(ai.id);
    const turned = on ? onIds.filter((id) => id !== ai.id) : ids.filter((id) => id === ai.id || onIds.includes(id));
    return { ai, on, locked: on && onIds.length === 1, next: turned.length === ids.length ? null : turned };
  });
}

/** An AI's name, with the account that tells it from the others of its kind. */
export const aiLabel = (ai: Pick<AiView, "id" | "name">) =>
  ai.id.includes("@") ? `${ai.name} · ${ai.id.slice(ai.id.indexOf("@") + 1)}` : ai.name;

/** Other accounts of the AI an app last ran on, when there are several. */
export function accountsOf(installed: readonly AiView[], runtime: string | null): AiView[] {
  if (!runtime) return [];
  const same = installed.filter(({ id }) => baseId(id) === baseId(runtime));
  return same.length > 1 ? same : [];
}

export type MenuItemId = "reconnect" | "pair" | "site" | "disconnect" | `disconnect:${string}` | "forget";

export interface MenuFacts {
  /** The machine serves: connected, running and not paused. */
  serving: boolean;
  canReconnect: boolean;
  environments: boolean;
  canForget: boolean;
}

/** The app menu, without its "Open", which the header has. */
export function appMenuItems(
  subject: AppSubject,
  facts: MenuFacts,
): { id: MenuItemId; label: string; danger?: boolean }[] {
  const { app } = subject;
  if (!app) return [];
  const site = siteAddress(subject);
  const named = [...new Set(app.pairings.flatMap(({ environment }) => environment || []))];
  const items: ({ id: MenuItemId; label: string; danger?: boolean } | false)[] = [
    app.current && !facts.serving && facts.canReconnect && { id: "reconnect", label: "Reconnect" },
    (!app.current || app.refused) && !!site && { id: "pair", label: "Pair again" },
    app.current && !!site && { id: "site", label: "Its own site" },
    ...(facts.environments && named.length > 1
      ? named.map((name) => ({ id: `disconnect:${name}` as const, label: `Disconnect ${name}` }))
      : [{ id: "disconnect" as const, label: "Disconnect" }]),
    facts.canForget && { id: "forget", label: "Delete from this computer", danger: true },
  ];
  return items.filter((item) => !!item);
}

/** What the app may do here: reading with its folders, and each other class it may use or must ask for. */
export function canDo(policy: Policy | null): { label: string; value: string }[] {
  if (!policy) return [];
  return toolRows(policy).flatMap(({ said, bucket }) => {
    if (bucket === "deny") return [];
    if (said === "Read and search files") {
      const count = policy.roots.length;
      return [{ label: said, value: `${count} ${count === 1 ? "folder" : "folders"}` }];
    }
    return [{ label: said, value: bucket === "allow" ? "On" : "Asks first" }];
  });
}

/** Two more listings worth a look, neither this one nor a developer's. */
export function moreListings(catalog: readonly Listing[], subject: AppSubject): Listing[] {
  const own = subject.listing?.id ?? subject.id;
  return catalog.filter(({ id, category }) => id !== own && category !== "Developer").slice(0, 2);
}

/** Whether a listing is an app paired here. */
export const pairedTo = (listing: Listing, apps: readonly WindowApp[]) =>
  apps.find((app) => app.id === listing.id || listingFor(app, [listing])) ?? null;

export const appRuntimesOf = (policy: Policy | null | undefined, app: string) => entryOf(policy?.appRuntimes, app);

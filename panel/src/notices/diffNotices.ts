// What changed on the machine since the engine last looked, as notices to post and notices to withdraw.
import type { ActivityEntry } from "../lib/activity.ts";
import { baseId, isAi } from "../lib/ais.ts";
import { knownRuntime } from "../lib/runtimeCatalogue.ts";
import type { Runtime, Status } from "../lib/status.ts";
import { cleanTask } from "../lib/taskText.ts";
import { durationText } from "../lib/times.ts";
import { defaultPrefs, type NoticePrefs, type PanelNotice, passes } from "./kinds.ts";

/** What the engine saw last. */
export interface Watch {
  status: Status | null;
  /** Since when the machine has been cut off from the service, in ms since 1970. */
  downSince: number | null;
  downSent: boolean;
  /** The run ends already seen, or null while the activity was not loaded. */
  ended: ReadonlySet<string> | null;
  updateSaid: string | null;
}

export interface Seen {
  status: Status | null;
  /** Null while the activity is not loaded. */
  activity: readonly ActivityEntry[] | null;
  /** The version of an update that waits. */
  update: string | null;
  now?: number;
}

export interface NoticeChange {
  watch: Watch;
  post: PanelNotice[];
  withdraw: string[];
}

export const unreachableAfterMs = 300_000;
const finishedAfterMs = 60_000;

/** Cut off from the service, for no reason of the person's own. */
const isDown = (status: Status | null) =>
  !!status?.paired && status.running && !status.connected && !status.paused && status.power !== "sleeping";

const runtimeName = (runtime: Pick<Runtime, "id" | "displayName">) =>
  runtime.displayName || knownRuntime(baseId(runtime.id))?.name || runtime.id;

const endKey = (end: ActivityEntry) => `${end.runId ?? ""}@${end.at}`;

const endsOf = (activity: readonly ActivityEntry[]) => activity.filter(({ kind }) => kind === "run_end");

const trimmed = (text: string | null | undefined) => text?.trim() || null;

type Draft = Omit<PanelNotice, "code" | "at"> & Partial<Pick<PanelNotice, "code" | "at">>;

function runtimeNotices(before: Status, now: Status, notice: (draft: Draft) => void, withdraw: (id: string) => void) {
  for (const runtime of now.runtimes) {
    const was = before.runtimes.find(({ id }) => id === runtime.id);
    if (!was) continue;
    const { id } = runtime;
    const name = runtimeName(runtime);
    const about = { kind: "needs", thread: "korvi", pose: "attention", ref: id } as const;
    if (was.authenticated === true && runtime.authenticated === false)
      notice({
        ...about,
        id: `signedout:${id}`,
        category: "signin",
        title: `${name} is signed out`,
        body: `Apps that ask for ${name} can't use it until you sign in again.`,
      });
    if (was.authenticated === false && runtime.authenticated === true) withdraw(`signedout:${id}`);

    if (was.running !== false && runtime.running === false) {
      const other = now.runtimes.find(
        (candidate) =>
          candidate.id !== id && isAi(candidate.id) && candidate.running !== false && candidate.authenticated === true,
      );
      notice({
        ...about,
        id: `stopped:${id}`,
        category: "start",
        title: `${name} stopped`,
        body: other
          ? `Apps get ${runtimeName(other)} until it runs again.`
          : "Apps use their own plan until it runs again.",
      });
    }
    if (was.running === false && runtime.running !== false) withdraw(`stopped:${id}`);
  }

  const known = new Set(before.apps.map(({ id }) => id));
  for (const app of now.apps) {
    if (known.has(app.id)) continue;
    const name = trimmed(app.name);
    notice({
      id: `paired:${app.id}`,
      kind: "pairing",
      category: "review",
      title: `${name ?? "An app"} was connected`,
      body: "If this wasn't you, disconnect it now.",
      thread: name ?? app.id,
      pose: "ready",
      ref: app.id,
    });
  }
}

/** The runs that ended since, oldest first, that took a minute or more. */
function finishedNotices(activity: readonly ActivityEntry[], seen: ReadonlySet<string>, status: Status | null) {
  const starts = new Map(activity.filter(({ kind }) => kind === "run").map((entry) => [entry.runId, entry]));
  const named = (id: string) =>
    runtimeName(status?.runtimes.find((runtime) => runtime.id === id) ?? { id, displayName: "" });
  return endsOf(activity)
    .toReversed()
    .flatMap((end): PanelNotice[] => {
      const start = end.runId == null ? undefined : starts.get(end.runId);
      if (seen.has(endKey(end)) || !start) return [];
      const took = Date.parse(end.at) - Date.parse(start.at);
      if (!(took >= finishedAfterMs)) return [];
      const app = trimmed(end.app) ?? trimmed(start.app) ?? "An app";
      const task = cleanTask(start.task || end.task);
      const runtime = start.runtime || end.runtime;
      const failed = end.ok === false;
      const duration = durationText(took) + (runtime ? ` on ${named(runtime)}` : "");
      return [
        {
          id: `ended:${end.runId || end.at}`,
          kind: "finished",
          category: "plain",
          title: failed ? `${app} couldn't finish a task` : `${app} finished a task`,
          body: failed
            ? trimmed(end.error) || task || "The run stopped."
            : [task, duration].filter(Boolean).join(" · "),
          code: null,
          thread: app,
          at: new Date(end.at).toISOString(),
          pose: failed ? "attention" : "ready",
          ref: end.runId || end.at,
        },
      ];
    });
}

/** The first look only takes in what is there: nothing is posted or withdrawn. */
function baseline({ status, activity, update, now }: Required<Seen>): Watch {
  return {
    status,
    downSince: isDown(status) ? now : null,
    downSent: false,
    ended: activity && new Set(endsOf(activity).map(endKey)),
    updateSaid: update,
  };
}

export function diffNotices(
  previous: Watch | null | undefined,
  seen: Seen,
  prefs: NoticePrefs = defaultPrefs,
): NoticeChange {
  const now = seen.now ?? Date.now();
  if (!previous) return { watch: baseline({ ...seen, now }), post: [], withdraw: [] };

  const at = new Date(now).toISOString();
  const post: PanelNotice[] = [];
  const withdraw: string[] = [];
  const notice = (draft: Draft) => post.push({ code: null, at, ...draft });
  const status = seen.status ?? previous.status;

  if (seen.status && previous.status) runtimeNotices(previous.status, seen.status, notice, (id) => withdraw.push(id));

  let { downSince, downSent } = previous;
  if (isDown(status)) {
    downSince ??= now;
    if (!downSent && now - downSince >= unreachableAfterMs) {
      downSent = true;
      notice({
        id: "unreachable",
        kind: "needs",
        category: "reconnect",
        title: "Korvi can't be reached",
        body: `For ${Math.round((now - downSince) / 60_000)} minutes now. Apps are using their own plan.`,
        thread: "korvi",
        pose: "gone",
        ref: "unreachable",
      });
    }
  } else if (downSince !== null) {
    if (downSent) withdraw.push("unreachable");
    downSince = null;
    downSent = false;
  }

  if (previous.ended && seen.activity) post.push(...finishedNotices(seen.activity, previous.ended, status));

  const { update } = seen;
  if (update && update !== previous.updateSaid)
    notice({
      id: `update:${update}`,
      kind: "needs",
      category: "update",
      title: `Korvi ${update} is ready`,
      body: "Restart to finish updating. Runs in progress stop.",
      thread: "korvi",
      pose: "ready",
      ref: update,
    });

  const watch: Watch = {
    status,
    downSince,
    downSent,
    ended: seen.activity ? new Set(endsOf(seen.activity).map(endKey)) : previous.ended,
    updateSaid: update ?? previous.updateSaid,
  };
  return { watch, post: post.filter(({ kind }) => passes(kind, prefs)), withdraw };
}

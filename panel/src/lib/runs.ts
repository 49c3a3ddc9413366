// The activity log's entries, gathered into runs.
import type { ActivityEntry } from "./activity.ts";
import { dayLabel, daysAgo } from "./times.ts";

export interface Run {
  run: string;
  head: ActivityEntry;
  end: ActivityEntry | null;
  appId: string | null;
  actions: ActivityEntry[];
  refused: number;
  at: string;
}

const isRefused = ({ decision }: ActivityEntry) => decision === "deny";

export function runsOf(entries: readonly ActivityEntry[]): Run[] {
  const byRun = new Map<string, ActivityEntry[]>();
  for (const entry of entries) if (entry.runId) byRun.set(entry.runId, [...(byRun.get(entry.runId) ?? []), entry]);

  const runs = [...byRun].flatMap(([run, own]): Run[] => {
    const head = own.findLast(({ kind }) => kind === "run");
    if (!head) return [];
    const actions = own.filter(({ kind }) => kind !== "run" && kind !== "run_end");
    const end = own.findLast(({ kind }) => kind === "run_end") ?? null;
    const appId = own.find((entry) => entry.appId)?.appId ?? null;
    return [{ run, head, end, appId, actions, refused: actions.filter(isRefused).length, at: (own.at(-1) ?? head).at }];
  });
  return runs.sort((a, b) => Number(b.at > a.at) - Number(b.at < a.at));
}

export function runsByDay(runs: readonly Run[]): { day: string; runs: Run[] }[] {
  const days: { day: string; runs: Run[] }[] = [];
  for (const run of runs) {
    const day = dayLabel(run.at);
    if (days.at(-1)?.day !== day) days.push({ day, runs: [] });
    days.at(-1)?.runs.push(run);
  }
  return days;
}

/** The last seven calendar days. `days` holds the milliseconds of AI time begun on each, today's last. */
export function weekSummary(entries: readonly ActivityEntry[], now = Date.now()) {
  const dayOf = ({ at }: ActivityEntry) => Math.min(6, 6 - daysAgo(at, now));
  const took = ({ head, end }: Run) => Math.max(0, (end ? Date.parse(end.at) : now) - Date.parse(head.at)) || 0;
  const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);

  const all = runsOf(entries);
  const runs = all.filter(({ head }) => dayOf(head) >= 0);
  const actions = all.flatMap((run) => run.actions).filter((action) => dayOf(action) >= 0);
  const days = Array.from({ length: 7 }, (_, day) => sum(runs.filter(({ head }) => dayOf(head) === day).map(took)));
  return {
    days,
    total: sum(days),
    runs: runs.length,
    actions: actions.length,
    blocked: actions.filter(isRefused).length,
    failed: runs.filter(({ end }) => end?.ok === false).length,
  };
}

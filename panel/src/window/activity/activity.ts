// What the Activity page and an app's Activity tab show of the runs: titles, lines, filters, days and folds.
import type { Run } from "../../lib/runs.ts";
import { runsByDay } from "../../lib/runs.ts";
import { cleanTask } from "../../lib/taskText.ts";
import type { WindowApp } from "../model.ts";

export type RunState = "running" | "failed" | "done";

/** A run that ended without saying it went well failed: the log words it so too. */
export function runState(run: Run): RunState {
  if (!run.end) return "running";
  return run.end.ok === true ? "done" : "failed";
}

export const runtimeOf = (run: Run) => run.head.runtime ?? run.end?.runtime ?? null;

/** The paired app's own name, else the one the log wrote down. */
export function appNameOf(run: Run, apps: readonly Pick<WindowApp, "id" | "name">[]): string | null {
  const paired = run.appId ? apps.find(({ id }) => id === run.appId) : undefined;
  return paired?.name ?? run.head.app ?? null;
}

/** The task in its own words, else who it worked for. */
export function runTitle(run: Run, appName: string | null, fallback = "A run"): string {
  return cleanTask(run.head.task) ?? (appName ? `Worked for ${appName}` : fallback);
}

export const plural = (count: number, one: string, many = `${one}s`) => `${count} ${count === 1 ? one : many}`;

/** "Working", "Failed" and the refusals: what a row's line says before the app's name. */
export function runWords(run: Run): string[] {
  const state = runState(run);
  return [
    state === "running" && "Working",
    state === "failed" && "Failed",
    run.refused > 0 && `${run.refused} refused`,
  ].filter((word): word is string => !!word);
}

export const runLine = (run: Run, appName: string | null) => [...runWords(run), appName].filter(Boolean).join(" · ");

export type ActivityShow = "all" | "running" | "failed";

export interface ActivityFilter {
  app: string | null;
  show: ActivityShow;
}

export interface AppChoice {
  id: string;
  name: string;
  icon: string | null;
  runs: number;
  running: number;
}

/** Every app that has runs: the latest first, and of two as recent, the busier. */
export function appChoices(runs: readonly Run[], apps: readonly WindowApp[]): AppChoice[] {
  const byApp = new Map<string, AppChoice & { latest: string }>();
  for (const run of runs) {
    if (!run.appId) continue;
    const app = apps.find(({ id }) => id === run.appId);
    const choice = byApp.get(run.appId) ?? {
      id: run.appId,
      name: app?.name ?? run.head.app ?? "An app",
      icon: app?.icon ?? null,
      runs: 0,
      running: 0,
      latest: "",
    };
    choice.runs += 1;
    choice.running += Number(runState(run) === "running");
    if (run.at > choice.latest) choice.latest = run.at;
    byApp.set(run.appId, choice);
  }
  return [...byApp.values()]
    .sort((a, b) => Number(b.latest > a.latest) - Number(b.latest < a.latest) || b.runs - a.runs)
    .map(({ latest: _, ...choice }) => choice);
}

export function appChoiceLabel({ name, runs, running }: AppChoice): string {
  if (running > 0)
    return runs === 1 ? `${name}, 1 task, ${running} running` : `${name}, ${runs} tasks, ${running} running`;
  return runs === 1 ? `${name}, 1 task` : `${name}, ${runs} tasks`;
}

export const showChoices: readonly { value: ActivityShow; label: string }[] = [
  { value: "all", label: "All" },
  { value: "running", label: "Running" },
  { value: "failed", label: "Failed" },
];

export function showCounts(runs: readonly Run[]): Record<ActivityShow, number> {
  const counts = { all: runs.length, running: 0, failed: 0 };
  for (const run of runs) {
    const state = runState(run);
    if (state !== "done") counts[state] += 1;
  }
  return counts;
}

/** The chosen app's runs; an app that no longer has any lets every run show. */
export function appRuns(runs: readonly Run[], app: string | null): Run[] {
  const own = app ? runs.filter(({ appId }) => appId === app) : [];
  return own.length > 0 ? own : [...runs];
}

export const shownRuns = (runs: readonly Run[], show: ActivityShow) =>
  show === "all" ? [...runs] : runs.filter((run) => runState(run) === show);

export interface RunRow {
  run: Run;
  /** Runs of the same kind just before this one, folded into it: 1 when alone. */
  count: number;
}

/** Only a finished run that did nothing on the machine may stand for others like it. */
function foldKey(run: Run): string | null {
  if (runState(run) === "running" || run.actions.length > 0 || run.refused > 0) return null;
  return JSON.stringify([run.head.task ?? "", run.appId, runtimeOf(run), runState(run)]);
}

export function foldRuns(runs: readonly Run[]): RunRow[] {
  const rows: (RunRow & { key: string | null })[] = [];
  for (const run of runs) {
    const key = foldKey(run);
    const last = rows.at(-1);
    if (key !== null && last?.key === key) last.count += 1;
    else rows.push({ run, count: 1, key });
  }
  return rows.map(({ run, count }) => ({ run, count }));
}

/** By local calendar day, newest first, with the same runs folded within each day. */
export function runDays(runs: readonly Run[]): { day: string; runs: number; rows: RunRow[] }[] {
  return runsByDay(runs).map(({ day, runs }) => ({ day, runs: runs.length, rows: foldRuns(runs) }));
}

export const nothingShown: Readonly<Record<Exclude<ActivityShow, "all">, string>> = {
  running: "Nothing running",
  failed: "Nothing failed",
};

// The all-apps list: its search, kept while the window lives, and its groups.
import { useLayoutEffect, useState } from "preact/hooks";
import type { Run } from "../../lib/runs.ts";
import { agoText } from "../../lib/times.ts";
import { runtimeOf } from "../activity/activity.ts";
import { problemWord, type Serving, type Week, type WindowApp } from "../model.ts";
import { tasksWord } from "./deckRules.ts";
import { latestRuns } from "./homeRules.ts";

let searched = "";
const listeners = new Set<(text: string) => void>();

export function setAppsSearch(text: string): void {
  searched = text;
  for (const listener of listeners) listener(text);
}

/** The search of the all-apps list: the field below the tab bar writes it, the list reads it. */
export function useAppsSearch(): [text: string, set: (text: string) => void] {
  const [text, setText] = useState(searched);
  useLayoutEffect(() => {
    listeners.add(setText);
    setText(searched);
    return () => void listeners.delete(setText);
  }, []);
  return [text, setAppsSearch];
}

/** The field shows only for a list this long. */
export const searchFrom = 6;

export interface AppListRow {
  app: WindowApp;
  /** The problem word, the week's task count, or the listing's blurb. */
  line: string | null;
  warn: boolean;
  when: string | null;
  /** The AI its latest run ran on. */
  ai: string | null;
}

export interface AppGroup {
  title: string | null;
  rows: AppListRow[];
}

/**
 * The apps, the latest to run this week first; by what they need, unless a search is under way, when the names
 * that hold it are one group.
 */
export function allAppGroups(
  apps: readonly WindowApp[],
  week: Week,
  runs: readonly Run[],
  serving: Serving,
  search: string,
  now = Date.now(),
): AppGroup[] {
  const latest = latestRuns(runs);
  const at = (app: WindowApp) => week.byApp.get(app.id)?.latest.at ?? "";
  const wanted = search.trim().toLowerCase();
  const rows = apps
    .toSorted((a, b) => Number(at(b) > at(a)) - Number(at(b) < at(a)))
    .filter(({ name }) => !wanted || name.toLowerCase().includes(wanted))
    .map((app): AppListRow => {
      const problem = problemWord(app, serving);
      const ran = week.byApp.get(app.id)?.runs ?? 0;
      const last = latest.get(app.id)?.latest ?? null;
      return {
        app,
        line: problem ?? (ran > 0 ? tasksWord(ran) : (app.listing?.blurb ?? null)),
        warn: !!problem,
        when: last ? agoText(last.at, now) : null,
        ai: last ? runtimeOf(last) : null,
      };
    });
  if (wanted) return [{ title: null, rows }];
  const groups: AppGroup[] = [
    { title: "Needs you", rows: rows.filter(({ warn }) => warn) },
    { title: "This week", rows: rows.filter(({ warn, app }) => !warn && week.byApp.has(app.id)) },
    { title: "Not used this week", rows: rows.filter(({ warn, app }) => !warn && !week.byApp.has(app.id)) },
  ].filter(({ rows }) => rows.length > 0);
  return groups.length > 1 ? groups : groups.map(({ rows }) => ({ title: null, rows }));
}

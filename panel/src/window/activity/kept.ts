// Values these pages keep for as long as the window lives, shared by the views that show them, and never stored.
import { useEffect, useState } from "preact/hooks";
import type { ActivityFilter } from "./activity.ts";

function kept<Value>(start: Value) {
  let value = start;
  const views = new Set<(value: Value) => void>();
  const set = (next: Value) => {
    value = next;
    for (const view of views) view(next);
  };
  function useKept(): [Value, (next: Value) => void] {
    const [shown, show] = useState(value);
    useEffect(() => {
      views.add(show);
      show(value);
      return () => void views.delete(show);
    }, []);
    return [shown, set];
  }
  return { useKept, get: () => value, set, forget: () => set(start) };
}

/** The Activity page's filters: they hold when the page is left and entered again. */
export const activityFilter = kept<ActivityFilter>({ app: null, show: "all" });

/** What the last look for chats to move found, on a local app's page. */
export const moveFinding = kept<{ app: string; text: string; failed: boolean } | null>(null);

/** For tests, which each start with a fresh window. */
export function forgetKept() {
  activityFilter.forget();
  moveFinding.forget();
}

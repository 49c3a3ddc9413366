// The model search that the shelf and the catalogue share: a pause for typing, and only the newest answer kept.
import { useEffect, useRef, useState } from "preact/hooks";
import type { ModelResult } from "../lib/models.ts";

const searchDelayMs = 300;

export interface ModelSearch {
  /** Null until an answer has come, and again after the box is cleared when `empty` is "none". */
  results: ModelResult[] | null;
  searching: boolean;
  /** The last failure's sentence; the results before it stay. */
  error: string | null;
  /** Asks the same again at once. */
  retry(): void;
}

interface Options {
  /** What an empty query does: ask at once for the built-in list, or show nothing. */
  empty: "all" | "none";
}

export function useModelSearch(
  onSearch: (query: string) => Promise<ModelResult[]>,
  text: string,
  { empty }: Options,
): ModelSearch {
  const [search, setSearch] = useState<Omit<ModelSearch, "retry">>({ results: null, searching: false, error: null });
  const [attempt, setAttempt] = useState(0);
  const newest = useRef(0);
  const asked = useRef(0);
  useEffect(() => {
    const query = text.trim();
    const ticket = ++newest.current;
    const current = () => ticket === newest.current;
    if (!query && empty === "none") {
      setSearch({ results: null, searching: false, error: null });
      return;
    }
    const run = () => {
      setSearch((was) => ({ ...was, searching: true }));
      onSearch(query).then(
        (results) => current() && setSearch({ results, searching: false, error: null }),
        (refusal) => current() && setSearch((was) => ({ ...was, searching: false, error: String(refusal) })),
      );
    };
    // The box was typed in: wait for the typing to stop. Anything else asks at once.
    const typed = query && attempt === asked.current;
    asked.current = attempt;
    if (!typed) run();
    const timer = typed ? setTimeout(run, searchDelayMs) : undefined;
    return () => {
      clearTimeout(timer);
      // An answer to a query that is no longer in the box, or to a view that has closed, is dropped.
      newest.current++;
    };
  }, [onSearch, text, empty, attempt]);
  const [retry] = useState(() => () => setAttempt((count) => count + 1));
  return { ...search, retry };
}

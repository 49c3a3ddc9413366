// Timers that belong to a component. They always call its newest callback, and end with it.
import { useEffect, useRef, useState } from "preact/hooks";

/** A reference that always holds this render's value. */
export function useLatest<T>(value: T): { readonly current: T } {
  const latest = useRef(value);
  latest.current = value;
  return latest;
}

/** Calls back `ms` after `when` became truthy. Any change of `when` starts the wait again. */
export function useTimeout(callback: () => void, ms: number, when: unknown = true): void {
  const latest = useLatest(callback);
  useEffect(() => {
    if (!when) return;
    const timer = setTimeout(() => latest.current(), ms);
    return () => clearTimeout(timer);
  }, [latest, ms, when]);
}

export function useInterval(callback: () => void, ms: number, running = true): void {
  const latest = useLatest(callback);
  useEffect(() => {
    if (!running) return;
    const timer = setInterval(() => latest.current(), ms);
    return () => clearInterval(timer);
  }, [latest, ms, running]);
}

/**
 * State that a flood of updates redraws at most once a frame: `later` keeps only the newest value until the next
 * frame, and `now` sets at once, dropping what waits.
 */
export function useFrameState<T>(initial: T): [T, { later(value: T): void; now(value: T): void }] {
  const [value, setValue] = useState(initial);
  const waiting = useRef<{ frame: number; value: T } | null>(null);
  const [setters] = useState(() => ({
    later(next: T) {
      if (waiting.current) waiting.current.value = next;
      else
        waiting.current = {
          value: next,
          frame: requestAnimationFrame(() => {
            const shown = waiting.current;
            waiting.current = null;
            if (shown) setValue(() => shown.value);
          }),
        };
    },
    now(next: T) {
      if (waiting.current) cancelAnimationFrame(waiting.current.frame);
      waiting.current = null;
      setValue(() => next);
    },
  }));
  useEffect(() => () => waiting.current && cancelAnimationFrame(waiting.current.frame), []);
  return [value, setters];
}

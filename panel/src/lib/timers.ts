// Timers that belong to a component. They always call its newest callback, and end with it.
import { useEffect, useRef } from "preact/hooks";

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

// A running count of the time since something started.
import { useEffect, useState } from "preact/hooks";
import type { Time } from "../lib/times.ts";
import "./LiveClock.css";

const two = (count: number) => String(count).padStart(2, "0");

/** Whole seconds as "m:ss", or "h:mm:ss" from an hour on. */
export function elapsedText(ms: number): string {
  const seconds = Math.max(0, Math.floor(ms / 1000));
  const [hours, minutes] = [Math.floor(seconds / 3600), Math.floor(seconds / 60) % 60];
  return hours > 0 ? `${hours}:${two(minutes)}:${two(seconds % 60)}` : `${minutes}:${two(seconds % 60)}`;
}

interface Props {
  since: Time;
  now?: () => number;
}

export function LiveClock({ since, now = Date.now }: Props) {
  const start = new Date(since).getTime();
  const [at, setAt] = useState(now);
  const known = Number.isFinite(start);
  useEffect(() => {
    if (!known) return;
    // The next tick falls when the shown second changes, not a second after whenever it was drawn.
    const timer = setTimeout(() => setAt(now()), 1000 - ((((at - start) % 1000) + 1000) % 1000));
    return () => clearTimeout(timer);
  }, [known, at, start, now]);
  if (!known) return null;
  return (
    <span class="live-clock" role="timer" translate={false}>
      {elapsedText(at - start)}
    </span>
  );
}

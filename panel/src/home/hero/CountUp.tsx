// A number that counts up from 0 the first time it shows.
import { useEffect, useRef, useState } from "preact/hooks";
import { prefersReducedMotion } from "../../lib/motion.ts";

const countMs = 1000;

/** The figure `elapsed` ms after the start, the delay included. */
export function countUpAt(to: number, elapsed: number, delay: number): number {
  const t = Math.min(1, Math.max(0, (elapsed - delay) / countMs));
  return Math.round(to * (1 - (1 - t) ** 3));
}

interface Props {
  to: number;
  delay?: number;
  suffix?: string;
}

export function CountUp({ to, delay = 0, suffix = "" }: Props) {
  const counted = useRef(false);
  const [shown, setShown] = useState(() => (prefersReducedMotion() ? to : 0));
  useEffect(() => {
    if (counted.current || prefersReducedMotion()) {
      counted.current = true;
      setShown(to);
      return;
    }
    const start = performance.now();
    let frame = requestAnimationFrame(function step(now) {
      const elapsed = now - start;
      setShown(countUpAt(to, elapsed, delay));
      if (elapsed < delay + countMs) frame = requestAnimationFrame(step);
      else counted.current = true;
    });
    return () => cancelAnimationFrame(frame);
  }, [to, delay]);
  return (
    <span class="nx-count">
      {shown}
      {suffix}
    </span>
  );
}

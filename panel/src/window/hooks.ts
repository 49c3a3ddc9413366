// The main window's own state that lives in time: the connect grace, a slow start, stops, the toast and the fold.
import { useEffect, useRef, useState } from "preact/hooks";
import type { MachineState } from "../lib/machine.ts";
import type { Status } from "../lib/status.ts";
import { readStored, writeStored } from "../lib/storage.ts";
import { useLatest, useTimeout } from "../lib/timers.ts";
import { type Grace, graceMs, nextGrace } from "./model.ts";

/** True while the worker runs without a connection and may still be starting. */
export function useConnectGrace(status: Status | null): boolean {
  const grace = useRef<Grace>({ phase: "idle", since: 0 });
  const [, tick] = useState(0);
  grace.current = nextGrace(grace.current, status, Date.now());
  const { phase, since } = grace.current;
  useTimeout(() => tick((count) => count + 1), Math.max(0, since + graceMs - Date.now()), phase === "grace" && since);
  // A pause that comes during the grace is no start-up.
  return phase === "grace" && !status?.paused;
}

const slowStartMs = 8000;

/** The worker has not come up for a while: only then do the start-now actions show. */
export function useSlowStart(status: Status | null, tone: MachineState): boolean {
  const waiting = !!status && !status.running && !status.paused && tone.expression === "thinking";
  const [slow, setSlow] = useState(false);
  useTimeout(() => setSlow(true), slowStartMs, waiting);
  useEffect(() => {
    if (!waiting) setSlow(false);
  }, [waiting]);
  return waiting && slow;
}

export const stoppingMs = 15_000;

/** A run's Stop is sent once, and reads "Stopping" for a while even when the run ends sooner. */
export function useStopping(onStopRun: (run: string) => unknown) {
  const [stopping, setStopping] = useState<ReadonlySet<string>>(new Set());
  const sent = useRef(new Set<string>());
  const latest = useLatest(onStopRun);
  const timers = useRef<ReturnType<typeof setTimeout>[]>([]);
  useEffect(() => () => timers.current.forEach(clearTimeout), []);

  function stopRun(run: string) {
    if (sent.current.has(run)) return;
    sent.current.add(run);
    setStopping((now) => new Set([...now, run]));
    latest.current(run);
    timers.current.push(
      setTimeout(() => {
        sent.current.delete(run);
        setStopping((now) => new Set([...now].filter((other) => other !== run)));
      }, stoppingMs),
    );
  }
  return { stopping, stopRun };
}

export const copiedMs = 1800;

/** "Copied" shows for a while after the invite reached the clipboard; a second copy starts the while again. */
export function useCopiedInvite(copyInvite: () => Promise<boolean>): [copied: boolean, copy: () => void] {
  const [copies, setCopies] = useState(0);
  useTimeout(() => setCopies(0), copiedMs, copies);
  const copy = () => void copyInvite().then((copied) => copied && setCopies((count) => count + 1));
  return [copies > 0, copy];
}

export const toastMs = 4000;

/** The text that the polite live region reads out. */
export function useToast(): [text: string | null, say: (text: string) => void] {
  const [text, setText] = useState<{ said: string; at: number } | null>(null);
  useTimeout(() => setText(null), toastMs, text?.at);
  return [text?.said ?? null, (said) => setText({ said, at: Date.now() + Math.random() })];
}

/** The half-height window, remembered across starts. */
export function useFold(
  onFold: ((folded: boolean) => void) | undefined,
): [folded: boolean, set: (on: boolean) => void] {
  const [on, setOn] = useState(() => readStored("korvi.folded") === "1");
  const folded = on && !!onFold;
  const latest = useLatest(onFold);
  const told = useRef<boolean | null>(null);
  useEffect(() => {
    writeStored("korvi.folded", on ? "1" : "0");
  }, [on]);
  useEffect(() => {
    if (told.current === null && !folded) {
      told.current = false;
      return;
    }
    if (told.current === folded) return;
    told.current = folded;
    latest.current?.(folded);
  }, [folded, latest]);
  return [folded, setOn];
}

import { useLayoutEffect } from "preact/hooks";
import { useLatest } from "../lib/timers.ts";
import type { Bridge } from "./bridge.ts";
import type { Events } from "./protocol.ts";

/** Listens for as long as the component lives. It subscribes before any effect can ask the program for something. */
export function useProgramEvent<Name extends keyof Events>(
  bridge: Bridge,
  event: Name,
  handler: (payload: Events[Name]) => void,
): void {
  const latest = useLatest(handler);
  useLayoutEffect(() => {
    const subscription = bridge.on(event, (payload) => latest.current(payload)).catch(() => null);
    return () => void subscription.then((unsubscribe) => unsubscribe?.());
  }, [bridge, event, latest]);
}

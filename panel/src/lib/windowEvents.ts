// Listening to the page's window from a component.
import { useEffect } from "preact/hooks";
import { useLatest } from "./timers.ts";

declare global {
  interface WindowEventMap {
    /** The program's window gained or lost the focus. */
    "korvi-window-back": Event;
    "korvi-window-away": Event;
    /** The height that a sheet needs, or null when it has gone. */
    "korvi-ask-size": CustomEvent<number | null>;
  }
}

export function useWindowEvent<Name extends keyof WindowEventMap>(
  name: Name,
  handler: (event: WindowEventMap[Name]) => void,
  listening = true,
): void {
  const latest = useLatest(handler);
  useEffect(() => {
    if (!listening) return;
    const listener = (event: WindowEventMap[Name]) => latest.current(event);
    addEventListener(name, listener);
    return () => removeEventListener(name, listener);
  }, [latest, name, listening]);
}

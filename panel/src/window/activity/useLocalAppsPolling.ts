// The local apps are read while Activity or Chats shows, or a local app's page: at once, every 8 s, and on coming back.
import { useEffect } from "preact/hooks";
import { useInterval, useLatest } from "../../lib/timers.ts";
import { type Nav, subPageOpen } from "../navigation.ts";
import type { WindowView } from "../view.ts";

export const localAppsEveryMs = 8000;

export const readsLocalApps = (nav: Nav) =>
  (nav.page === "activity" || nav.page === "context") && (!subPageOpen(nav) || nav.openLocalApp !== null);

export function useLocalAppsPolling(view: WindowView): void {
  const wanted = readsLocalApps(view.nav);
  const read = useLatest(() => {
    if (!document.hidden) view.props.onReadLocalApps();
  });
  useEffect(() => {
    if (!wanted) return;
    read.current();
    const onVisible = () => read.current();
    document.addEventListener("visibilitychange", onVisible);
    return () => document.removeEventListener("visibilitychange", onVisible);
  }, [wanted, read]);
  useInterval(() => read.current(), localAppsEveryMs, wanted);
}

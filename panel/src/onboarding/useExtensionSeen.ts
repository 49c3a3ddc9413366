// Watches for the browser extension to be installed.
import { useEffect, useState } from "preact/hooks";
import { useInterval, useLatest } from "../lib/timers.ts";

export function useExtensionSeen(isInstalled: () => Promise<boolean>, watching: boolean): boolean {
  const [seen, setSeen] = useState(false);
  const looking = watching && !seen;
  const check = useLatest(() =>
    isInstalled().then(
      (installed) => installed && setSeen(true),
      () => {},
    ),
  );
  useEffect(() => {
    if (looking) check.current();
  }, [check, looking]);
  useInterval(check.current, 2000, looking);
  return seen;
}

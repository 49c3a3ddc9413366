// The apps on this machine in which an AI runs.
import { useCallback, useEffect, useState } from "preact/hooks";
import type { LocalAppsProps } from "../chats/props.ts";
import type { LocalApp } from "../lib/localApps.ts";
import type { Bridge } from "./bridge.ts";
import { ignore } from "./useCalls.ts";

export function useLocalApps(bridge: Bridge) {
  const [localApps, setLocalApps] = useState<LocalApp[] | null>(null);
  const reload = useCallback(() => void bridge.invoke("local_apps").then(setLocalApps, ignore), [bridge]);
  useEffect(reload, [reload]);

  const props: LocalAppsProps = {
    localApps,
    onReadLocalApps: reload,
    // The app's page says why it would not open.
    onOpenLocalApp: (bundle) => bridge.invoke("open_local_app", { bundle }).then(ignore),
    // The chat that offered it says why it would not open.
    onOpenAppNamed: (name, folder = null) => bridge.invoke("open_app_named", { name, folder }).then(ignore),
    onReadAppIcons: (names) => bridge.invoke("app_icons", { names }),
  };
  return { props, reload };
}

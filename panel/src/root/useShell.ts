// What the panel asks of its window and of the desktop.
import { useEffect, useState } from "preact/hooks";
import { readStored, writeStored } from "../lib/storage.ts";
import type { Bridge } from "./bridge.ts";
import { type Calls, ignore } from "./useCalls.ts";
import { useProgramEvent } from "./useProgramEvent.ts";

export function useShell(bridge: Bridge, calls: Calls, isOperator: boolean) {
  const [compact, setCompact] = useState(false);
  const [openAtLogin, setOpenAtLogin] = useState<boolean | null>(null);
  const [environments, setEnvironments] = useState(() => readStored("korvi.environments") === "on");

  useProgramEvent(bridge, "korvi://panel", setCompact);
  useEffect(() => {
    bridge.invoke("login_item_enabled").then(setOpenAtLogin, ignore);
  }, [bridge]);
  useEffect(() => {
    const { dataset } = document.documentElement;
    dataset.panel = String(compact);
    if (navigator.userAgent.includes("Mac")) dataset.native = "mac";
  }, [compact]);

  const setLoginItem = (on: boolean) => bridge.invoke("login_item_set", { on }).then(() => setOpenAtLogin(on), ignore);
  const openAddress = (url: string) => calls.reported(() => bridge.invoke("open_url", { url }));

  return {
    applySettings({ login, awake, menubar }: { login: boolean; awake: boolean; menubar: boolean }) {
      setLoginItem(login);
      if (awake) bridge.invoke("keep_awake").catch(ignore);
      bridge.invoke("menu_bar_set", { on: menubar }).catch(ignore);
    },
    props: {
      look: "next5",
      runsOnHome: true,
      compact,
      onOpenFull: () => void bridge.invoke("detach").catch(ignore),
      onFold: (folded: boolean) => void bridge.invoke("set_folded", { folded }).catch(ignore),
      onQuit: () => void bridge.invoke("quit").catch(ignore),
      onOpenListing: openAddress,
      onOpenChat: openAddress,
      openAtLogin,
      onSetOpenAtLogin: openAtLogin === null ? undefined : setLoginItem,
      environments: environments && isOperator,
      onShowEnvironments(on: boolean) {
        setEnvironments(on);
        writeStored("korvi.environments", on ? "on" : "off");
      },
    },
  };
}

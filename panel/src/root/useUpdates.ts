// The program's version, and a newer one on its way.
import { useEffect, useRef, useState } from "preact/hooks";
import type { UpdateProgress } from "../lib/updates.ts";
import type { Bridge } from "./bridge.ts";
import { ignore } from "./useCalls.ts";
import { useProgramEvent } from "./useProgramEvent.ts";

export function useUpdates(bridge: Bridge) {
  const [appVersion, setAppVersion] = useState<string | null>(null);
  const [update, setUpdate] = useState<string | null>(null);
  const [updateDownload, setUpdateDownload] = useState<UpdateProgress | null>(null);
  const check = useRef<Promise<string | null> | null>(null);

  useProgramEvent(bridge, "korvi://update-downloading", setUpdateDownload);
  useProgramEvent(bridge, "korvi://update-ready", (version) => {
    setUpdateDownload(null);
    setUpdate(version);
  });
  useEffect(() => {
    bridge.invoke("plugin:app|version").then(setAppVersion, ignore);
    bridge.invoke("update_waiting").then((version) => version && setUpdate(version), ignore);
  }, [bridge]);

  function checkForUpdateOnce() {
    if (!check.current) {
      check.current = bridge.invoke("check_for_update").finally(() => {
        check.current = null;
      });
      // Whoever asked, a version that it found is the update that waits.
      check.current.then(
        (version) => version && setUpdate(version),
        // A failed download is over. It goes after the caller has heard, who names its version.
        () => setTimeout(setUpdateDownload, 0, null),
      );
    }
    return check.current;
  }

  return {
    reload: () => checkForUpdateOnce().then(ignore, ignore),
    props: {
      appVersion,
      update,
      updateDownload,
      onCheckUpdate: checkForUpdateOnce,
      onRestartToUpdate: () => void bridge.invoke("restart_to_update").catch(ignore),
    },
  };
}

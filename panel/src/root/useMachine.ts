// The machine's status and activity, and the commands that control its worker.
import { useLayoutEffect, useState } from "preact/hooks";
import type { Activity } from "../lib/activity.ts";
import { isAi } from "../lib/ais.ts";
import type { Status } from "../lib/status.ts";
import { useInterval } from "../lib/timers.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import type { Bridge } from "./bridge.ts";
import { type Calls, ignore } from "./useCalls.ts";
import { useProgramEvent } from "./useProgramEvent.ts";

const noActivity: Activity = { entries: [], total: 0, lastByApp: {} };

export function useMachine(bridge: Bridge, calls: Calls, loadLocalApps: () => unknown) {
  // Undefined until the program has answered; null when it could not.
  const [reported, setStatus] = useState<Status | null>();
  const [activity, setActivity] = useState<Activity>();
  const [confirmingDisconnect, setConfirmingDisconnect] = useState(false);
  const [disconnected, setDisconnected] = useState(false);
  const status = reported ?? null;

  const loadActivity = () =>
    bridge.invoke("activity").then(
      (answer) => setActivity({ ...noActivity, ...answer }),
      () => setActivity((known) => known ?? noActivity),
    );

  const refreshStatus = () =>
    calls.whileBusy(() =>
      bridge.invoke("refresh").then((answer) => {
        setStatus(answer);
        loadActivity();
        loadLocalApps();
      }, ignore),
    );

  useProgramEvent(bridge, "korvi://status", setStatus);
  useProgramEvent(bridge, "korvi://activity", loadActivity);
  // Asked as soon as the panel is drawn, not a frame later: the splash leaves for Home once it has come.
  useLayoutEffect(() => {
    bridge.invoke("status").then(setStatus, () => setStatus((known) => known ?? null));
  }, [bridge]);

  // The person is away installing an AI, or turning on Chrome's debugging.
  const noAi = !!status && !status.runtimes.some(({ id }) => isAi(id));
  const awaitsChrome = !!status?.policy?.browser && !status.policy.chromeDebugging;
  useInterval(refreshStatus, 5000, noAi);
  useWindowEvent("korvi-window-back", refreshStatus, noAi || awaitsChrome);

  const standDown = (command: "unpair_app" | "forget_app") => (appId: string, environment?: string | null) =>
    calls.busily(() => bridge.invoke(command, environment ? { appId, environment } : { appId }));

  const { entries, total, lastByApp } = activity ?? noActivity;
  return {
    status,
    setStatus,
    statusLoaded: reported !== undefined,
    activityLoaded: activity !== undefined,
    noAi,
    hasApps: !!status?.apps.length || total > 0,
    loadActivity,
    refreshStatus,
    props: {
      activity: entries,
      activityTotal: total,
      appLastUsed: lastByApp,
      onRecheckAis: refreshStatus,
      onReconnect: () => calls.busily(() => bridge.invoke("reconnect")),
      onPause: () => calls.busily(() => bridge.invoke("pause")),
      confirmingDisconnect,
      onConfirmDisconnect: setConfirmingDisconnect,
      async onDisconnect() {
        const done = await calls.busily(() => bridge.invoke("disconnect"));
        if (done) setConfirmingDisconnect(false);
        if (done) setDisconnected(true);
        return done;
      },
      disconnected,
      onDisconnectedDone: () => setDisconnected(false),
      onUnpairApp: standDown("unpair_app"),
      onForgetApp: standDown("forget_app"),
      onStopRun: (run: string) => calls.reported(() => bridge.invoke("stop_run", { run })),
      onKeepAwake: () => calls.reported(() => bridge.invoke("keep_awake")),
    },
  };
}

export type Machine = ReturnType<typeof useMachine>;

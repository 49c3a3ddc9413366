// All that the program tells the panel, gathered from one hook a feature.
import { useMemo } from "preact/hooks";
import type { NoticePress } from "../lib/notices.ts";
import { useNotices } from "../notices/useNotices.ts";
import { askTransportOf } from "./askTransport.ts";
import type { Bridge } from "./bridge.ts";
import { noticePortOf } from "./noticePort.ts";
import { useAiTools } from "./useAiTools.ts";
import { useApprovals } from "./useApprovals.ts";
import { useArrival } from "./useArrival.ts";
import { useBrowserGuide } from "./useBrowserGuide.ts";
import { useCalls } from "./useCalls.ts";
import { useChats } from "./useChats.ts";
import { useLending } from "./useLending.ts";
import { useLocalApps } from "./useLocalApps.ts";
import { useMachine } from "./useMachine.ts";
import { useModels } from "./useModels.ts";
import { usePairing } from "./usePairing.ts";
import { usePassport } from "./usePassport.ts";
import { usePolicy } from "./usePolicy.ts";
import { useShell } from "./useShell.ts";
import { useSignIn } from "./useSignIn.ts";
import { useStore } from "./useStore.ts";
import { useUpdates } from "./useUpdates.ts";

export function usePanel(bridge: Bridge) {
  const calls = useCalls();
  const localApps = useLocalApps(bridge);
  const machine = useMachine(bridge, calls, localApps.reload);
  const { status, setPolicy, props: policyProps } = usePolicy(bridge, calls, machine.status);
  const approvals = useApprovals(bridge, machine.loadActivity);
  const pairing = usePairing(bridge, calls, status, !!approvals.first);
  const arrival = useArrival(bridge, calls, machine, !!(pairing.request || approvals.first));
  const signIn = useSignIn(bridge, calls, machine.refreshStatus, arrival.props.onSignInKorvi);
  const shell = useShell(bridge, calls, !!status?.owner?.operator);
  const guide = useBrowserGuide(bridge);
  const updates = useUpdates(bridge);
  const aiTools = useAiTools(bridge, calls, machine.refreshStatus);
  const models = useModels(bridge, machine.refreshStatus);
  const passport = usePassport(bridge, calls, status);
  const chats = useChats(bridge, calls, localApps.reload);
  const lending = useLending(bridge, calls);
  const store = useStore(bridge);
  const onQuickAsk = useMemo(() => askTransportOf(bridge), [bridge]);
  const noticePort = useMemo(() => noticePortOf(bridge), [bridge]);

  // A notice's button, pressed on the desktop.
  function onAction({ id, action }: NoticePress) {
    const about = (prefix: string) => (id.startsWith(prefix) ? id.slice(prefix.length) : null);
    const stopped = about("stopped:");
    const signedOut = about("signedout:");
    if (action === "review") pairing.showApps();
    else if (action === "reconnect") machine.props.onReconnect();
    else if (action === "start" && stopped) aiTools.props.onStartRuntime(stopped);
    else if (action === "signin" && signedOut) aiTools.props.onSignIn(signedOut);
  }
  const notices = useNotices(noticePort, {
    status,
    activity: machine.props.activity,
    activityLoaded: machine.activityLoaded,
    approval: approvals.first,
    loadActivity: machine.loadActivity,
    onAction,
    update: updates.props.update,
  });

  const windowProps = {
    status,
    busy: calls.busy,
    error: calls.error,
    ...localApps.props,
    ...machine.props,
    ...policyProps,
    ...approvals.props,
    ...pairing.props,
    ...arrival.props,
    ...shell.props,
    ...guide.props,
    ...updates.props,
    ...aiTools.props,
    ...models.props,
    ...passport.props,
    ...chats.props,
    ...lending.props,
    ...store.props,
    onQuickAsk,
    notifications: notices.permission && notices.permission !== "unavailable" ? notices.prefs : null,
    onSetNotification: notices.set,
    notificationKinds: ["needs", "pairing", "finished"] as const,
    notificationsBlocked: notices.permission === "denied",
    onRefresh() {
      machine.refreshStatus();
      for (const feature of [store, passport, chats, lending, updates]) feature.reload();
    },
    async onDisconnect() {
      if (await machine.props.onDisconnect()) pairing.cancel();
    },
  };

  return {
    bridge,
    setPolicy,
    applySettings(settings: Parameters<typeof shell.applySettings>[0] & { notify: boolean }) {
      shell.applySettings(settings);
      notices.set("finished", settings.notify);
    },
    approvals,
    pairing,
    arrival,
    signIn,
    guide,
    windowProps,
  };
}

export type Panel = ReturnType<typeof usePanel>;

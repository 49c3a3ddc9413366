// All that the program tells the panel, gathered from one hook a feature.
import { useMemo } from "preact/hooks";
import { askTransportOf } from "./askTransport.ts";
import type { Bridge } from "./bridge.ts";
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
  const signIn = useSignIn(bridge, calls, machine.refreshStatus);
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
    applySettings: shell.applySettings,
    approvals,
    pairing,
    arrival,
    signIn,
    guide,
    windowProps,
  };
}

export type Panel = ReturnType<typeof usePanel>;

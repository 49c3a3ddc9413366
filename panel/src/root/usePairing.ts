// Pairing an app: its request, the person's answer, and the worker's progress.
import { useEffect, useState } from "preact/hooks";
import type { Status } from "../lib/status.ts";
import { useTimeout } from "../lib/timers.ts";
import type { Bridge } from "./bridge.ts";
import {
  type Attempt,
  noProgress,
  type PairingRequest,
  type PairingState,
  readRequest,
  withProgress,
} from "./pairingState.ts";
import { type Calls, ignore } from "./useCalls.ts";
import { useProgramEvent } from "./useProgramEvent.ts";

/** `isNeeded`: something else in the window waits for the person, so it must not minimize itself. */
export function usePairing(bridge: Bridge, calls: Calls, status: Status | null, isNeeded: boolean) {
  const [state, setState] = useState<PairingState>({ request: null, attempt: null, progress: noProgress });
  const [openOnApps, setOpenOnApps] = useState(false);
  const [arrivals, setArrivals] = useState(0);
  const { request, attempt, progress } = state;
  const update = (changes: Partial<PairingState>) => setState((before) => ({ ...before, ...changes }));
  const inPhase = (phase: Attempt["phase"]) => attempt?.phase === phase && attempt;
  const enter = (phase: Attempt["phase"]) => update({ attempt: attempt && { ...attempt, phase } });

  function declinePairing() {
    if (!request) return;
    update({ request: null, progress: noProgress });
    const { broker, nonce } = request;
    if (broker && nonce) bridge.invoke("decline_pairing", { broker, nonce }).catch(ignore);
  }

  async function startPairing({ nonce, ...approved }: PairingRequest) {
    // A nonce is good for one try.
    const request = { ...approved, nonce: null };
    update({ progress: noProgress, attempt: { request, phase: "connecting", claimed: !!nonce } });
    const { broker } = request;
    if (!(await calls.busily(() => bridge.invoke("pair", nonce ? { broker, nonce } : { broker }))))
      update({ attempt: null });
  }

  async function approvePairing() {
    if (!request) return;
    update({ request: null, attempt: { request, phase: "approved", claimed: false } });
    // The app starts with no tools, and that is saved before it can run anything.
    const app = request.app?.id;
    if (
      !app ||
      (await calls.busily(() => bridge.invoke("set_policy", { change: { kind: "appTools", app, tools: [] } })))
    )
      await startPairing(request);
    else setState((before) => ({ ...before, request: before.request ?? request, attempt: null }));
  }

  function cancel() {
    update({ attempt: null, progress: noProgress });
    calls.setError(null);
  }

  function stay() {
    update({ attempt: null });
    setOpenOnApps(true);
  }

  function goBack() {
    stay();
    if (!isNeeded && !request) bridge.invoke("go_back").catch(ignore);
  }

  useProgramEvent(bridge, "korvi-link", (link) => {
    update({ request: readRequest(link, status), progress: noProgress });
    setArrivals((count) => count + 1);
    calls.setError(null);
  });
  // The error slot is the pairing's own: each report replaces it, and so clears an earlier command's refusal.
  useProgramEvent(bridge, "korvi://pairing", (reported) => {
    setState((before) => withProgress(before, reported));
    calls.setError(reported.error);
  });
  useProgramEvent(bridge, "korvi-dismissed", declinePairing);

  useTimeout(declinePairing, 120_000, request);
  useTimeout(() => enter("waiting"), 60_000, inPhase("approved"));
  useTimeout(() => enter("waiting"), 25_000, !progress.paired && inPhase("connecting"));
  useTimeout(() => enter("connected"), 60_000, progress.paired && inPhase("connecting"));
  useTimeout(goBack, 2200, inPhase("connected"));

  const isConnected = !!inPhase("connected");
  useEffect(() => {
    if (!isConnected) return;
    const clear = () => document.hidden && setState((before) => ({ ...before, attempt: null }));
    document.addEventListener("visibilitychange", clear);
    return () => document.removeEventListener("visibilitychange", clear);
  }, [isConnected]);

  return {
    ...state,
    arrivals,
    showsCode: !!progress.code && !inPhase("approved") && !isConnected && !(inPhase("connecting") && attempt?.claimed),
    approvePairing,
    declinePairing,
    retry: () => attempt && startPairing(attempt.request),
    /** The main window opens on its apps, where a new one can be looked over. */
    showApps: () => setOpenOnApps(true),
    cancel,
    stay,
    goBack,
    /** For a flow that has told the person itself. */
    closeQuietly() {
      if (isConnected) update({ attempt: null });
      setOpenOnApps(false);
    },
    props: { opensOn: openOnApps ? ("apps" as const) : ("ai" as const), onOpened: () => setOpenOnApps(false) },
  };
}

export type Pairing = ReturnType<typeof usePairing>;

// The road in: the splash, the onboarding and the first run, and back to them after signing out.
import { useEffect, useRef, useState } from "preact/hooks";
import { readStored, writeStored } from "../lib/storage.ts";
import { useTimeout } from "../lib/timers.ts";
import type { Bridge } from "./bridge.ts";
import { type Calls, ignore } from "./useCalls.ts";
import type { Machine } from "./useMachine.ts";

const sources = [
  { value: "korvi", label: "Korvi" },
  { value: "pellary", label: "Pellary" },
  { value: "tarnel", label: "Tarnel" },
];

interface Onboarding {
  shown: boolean;
  signInOnly: boolean;
  replay?: boolean;
}

/** `isNeeded`: a request waits for the person, and does not wait for the splash. */
export function useArrival(bridge: Bridge, calls: Calls, machine: Machine, isNeeded: boolean) {
  const { status, statusLoaded, activityLoaded, hasApps } = machine;
  const [splashWanted, setSplashWanted] = useState(true);
  const [waitedEnough, setWaitedEnough] = useState(false);
  const [chosen, setOnboarding] = useState<Onboarding>();
  const [firstRunDone, setFirstRunDone] = useState(false);
  const [signingOut, setSigningOut] = useState(false);
  const [offerTour, setOfferTour] = useState(false);
  const [source, setSource] = useState(() => readStored("korvi.admin.onboardSource") ?? "korvi");

  const paired = status?.paired ?? false;
  const signedIn = status?.owner?.signedIn ?? false;
  const returning = hasApps || paired;
  const known = activityLoaded && typeof status?.detected === "boolean";

  // Decided once, and while rendering, so that no other screen flashes first.
  const start = useRef<Onboarding & { firstRunNeeded: boolean }>(undefined);
  if (known) start.current ??= { shown: !signedIn, signInOnly: returning, firstRunNeeded: !paired && !signedIn };
  const onboarding: Onboarding = chosen ?? start.current ?? { shown: false, signInOnly: false };

  const splash = splashWanted && !isNeeded;
  useTimeout(() => setWaitedEnough(true), 8000);
  useEffect(() => {
    if (isNeeded) setSplashWanted(false);
  }, [isNeeded]);
  useEffect(() => {
    bridge.invoke("tint", { hex: splash ? "#0a0a0c" : null }).catch(ignore);
  }, [bridge, splash]);

  const askToSignIn = () => setOnboarding({ shown: true, signInOnly: returning });

  async function signOut() {
    setSigningOut(true);
    if (await calls.busily(() => bridge.invoke("sign_out_korvi").then(machine.setStatus))) askToSignIn();
    setSigningOut(false);
  }

  function finishOnboarding() {
    machine.refreshStatus();
    setOfferTour(!!onboarding.replay || (!onboarding.signInOnly && readStored("korvi.tourOffered") !== "1"));
    writeStored("korvi.tourOffered", "1");
    setOnboarding({ shown: false, signInOnly: false });
    // The onboarding has covered the same ground, and a person who skipped its AIs must still reach Home.
    setFirstRunDone(true);
  }

  const operatorTools = {
    source,
    sources,
    onSetSource(value: string) {
      setSource(value);
      writeStored("korvi.admin.onboardSource", value);
    },
    onReplay() {
      setOnboarding({ shown: true, signInOnly: false, replay: true });
      setSplashWanted(false);
    },
  };

  const needsAccount = known && !paired && !signedIn && (!hasApps || start.current?.firstRunNeeded);
  return {
    splash,
    splashReady: known || (statusLoaded && activityLoaded && waitedEnough),
    showSplash: setSplashWanted,
    signingOut,
    onboarding,
    source,
    finishOnboarding,
    firstRunStep: firstRunDone ? null : needsAccount ? ("account" as const) : machine.noAi ? ("found" as const) : null,
    finishFirstRun: () => setFirstRunDone(true),
    props: {
      offerTour,
      onSignInKorvi: askToSignIn,
      onSignOutKorvi: signOut,
      onSwitchKorvi: signOut,
      onboarding: status?.owner?.operator ? operatorTools : undefined,
    },
  };
}

// A sign-in that goes on in the browser. The onboarding's own sign-in step handles its events itself.
import { useState } from "preact/hooks";
import type { Flight } from "../onboarding/SignInFlight.tsx";
import { signInScreenOpen } from "../onboarding/signInPort.ts";
import type { Bridge } from "./bridge.ts";
import { type Calls, ignore } from "./useCalls.ts";
import { useProgramEvent } from "./useProgramEvent.ts";

/** `askHere`: shows the onboarding's own sign-in, which takes the person's answer in the window. */
export function useSignIn(bridge: Bridge, calls: Calls, refreshStatus: () => unknown, askHere: () => void) {
  const [flight, setFlight] = useState<Flight | null>(null);
  const open = (url: string | null | undefined) => url && bridge.invoke("open_url", { url }).catch(ignore);

  useProgramEvent(bridge, "korvi://signin", (event) => {
    if (signInScreenOpen.on) return;
    const { url, userCode, site, error, signedIn, done } = event ?? {};
    // A worker with no site to send the person to waits for an answer, which only the onboarding asks for. Its sign-in
    // replaces this one.
    if (site === null) askHere();
    open(url);
    if (url || userCode) setFlight({ code: userCode ?? null, url: url ?? null, error: null });
    if (error) {
      setFlight((before) => before && { ...before, error });
      calls.setError(error);
    }
    if (signedIn) setFlight(null);
    if (done) {
      setFlight((before) => (before?.error ? before : null));
      refreshStatus();
    }
  });

  return {
    flight,
    start: () => calls.reported(() => bridge.invoke("sign_in_korvi")),
    cancel() {
      setFlight(null);
      bridge.invoke("cancel_sign_in").catch(ignore);
    },
    openAgain: () => open(flight?.url),
  };
}

// Covers the start, until the mark has played and the panel has something to show.
import { useLayoutEffect, useState } from "preact/hooks";
import { useLatest } from "../lib/timers.ts";
import { WelcomeScreen } from "./WelcomeScreen.tsx";

export function BootSplash({ ready, onGone }: { ready: boolean; onGone(): void }) {
  const [played, setPlayed] = useState(false);
  const leave = useLatest(onGone);
  // In the drawing that made it so, so that no frame of the splash is drawn after it is done.
  useLayoutEffect(() => {
    if (played && ready) leave.current();
  }, [played, ready, leave]);
  return <WelcomeScreen line="" onDone={() => setPlayed(true)} />;
}

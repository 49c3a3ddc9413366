// The first-run screen that looks for AIs, and says what is left to do when none runs.
import { useState } from "preact/hooks";
import { isAi } from "../lib/ais.ts";
import { prefersReducedMotion } from "../lib/motion.ts";
import type { Runtime, Unusable } from "../lib/status.ts";
import { useTimeout } from "../lib/timers.ts";
import { isolated } from "../lib/words.ts";
import { type Findings, type FoundActions, FoundList, PlaceholderRows } from "./FoundList.tsx";
import { Gathering } from "./Gathering.tsx";

export interface FoundStepProps extends FoundActions {
  busy: boolean;
  /** Absent until the first probe has answered. */
  runtimes?: Runtime[];
  foundOnly?: Unusable[];
  unusable?: Unusable[];
  onCheck?: () => void;
  onDone?: () => void;
}

const whileLooking = ["Looking for AIs", "Korvi only uses AI you’ve installed and signed in to."];

function verdict({ running, signedOut, stopped }: Findings): string[] {
  if (running.length > 0) {
    const shown = running[0]?.displayName;
    const name = shown ? isolated(shown) : "Your AI";
    const title = running.length === 1 ? `${name} is ready` : `${running.length} AIs ready on this computer`;
    return [title, "Apps you approve can use them, by your rules. Nothing else can."];
  }
  if (signedOut.length > 0) return ["Sign in to finish", "Found, but signed out. Sign in, then check again."];
  if (stopped.length > 0) return ["Start it to finish", "Installed, but not running. Start it, then check again."];
  return ["No AI found yet", "Install one and sign in, then check again."];
}

export function FoundStep({
  busy,
  runtimes,
  foundOnly = [],
  unusable = [],
  onCheck,
  onDone,
  ...actions
}: FoundStepProps) {
  const known = !!runtimes;
  const [waited, setWaited] = useState(prefersReducedMotion);
  useTimeout(() => setWaited(true), 1400, known);
  const settled = known && waited;

  const ais = runtimes?.filter(({ id }) => isAi(id)) ?? [];
  const running = ais.filter((ai) => ai.running !== false);
  const findings = { running, stopped: ais.filter((ai) => ai.running === false), signedOut: unusable, foundOnly };
  const [title, lede] = settled ? verdict(findings) : whileLooking;
  const noneRuns = running.length === 0;

  return (
    <>
      <Gathering ais={settled ? running : []} looking={!settled} />
      <div aria-live="polite">
        <h1 class="fr-title">{title}</h1>
        <p class="fr-lede">{lede}</p>
      </div>
      <div class="fr-found">{known ? <FoundList {...findings} {...actions} /> : <PlaceholderRows />}</div>
      <footer class="fr-foot">
        {noneRuns && (
          <button
            type="button"
            class={settled ? "fr-go" : "fr-alt is-quiet"}
            disabled={busy}
            onClick={() => onCheck?.()}
          >
            {busy && settled ? "Checking…" : "Check again"}
          </button>
        )}
        {!(noneRuns && settled) && (
          <button type="button" class="fr-go" disabled={noneRuns} onClick={() => onDone?.()}>
            Continue
          </button>
        )}
      </footer>
    </>
  );
}

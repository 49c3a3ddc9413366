// Drawn only in the gallery: walks the person through installing, updating or signing in to an AI.
import { useState } from "preact/hooks";
import type { AiView } from "../lib/ais.ts";
import { classes } from "../lib/classes.ts";
import { useInterval } from "../lib/timers.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import { FootSheet } from "../ui/FootSheet.tsx";
import { CheckIcon, GlobeIcon, TerminalIcon } from "../ui/icons.tsx";
import { IconTile, LogoTile, PathDots } from "../ui/tiles.tsx";
import { type InstallProgress, type SetupStep, setupOf, setupWords } from "./setupStep.ts";
import "./RuntimeSetupSheet.css";

interface Props {
  ai: AiView;
  platform?: string | null;
  install?: InstallProgress | null;
  onInstall: (id: string) => void;
  onSignIn: (id: string) => void;
  onOpenListing: (address: string) => void;
  onRecheck: () => void;
  onClose: () => void;
}

export function RuntimeSetupSheet({ ai, install, onInstall, onSignIn, onOpenListing, onRecheck, onClose }: Props) {
  const { step, terminal, canAct } = setupOf(ai);
  const [pressedAt, setPressedAt] = useState<SetupStep>();
  const ready = step === "ready";
  const installing = !!install && !install.done;
  // A failed install shows its error: there is nothing left to wait for.
  const waiting = pressedAt === step && !installing && !(step === "install" && install?.error);
  useInterval(onRecheck, 5000, waiting);
  useWindowEvent("focus", () => onRecheck(), waiting);
  useWindowEvent("korvi-window-back", () => onRecheck(), waiting);

  const act = () => {
    setPressedAt(step);
    if (step !== "install") onSignIn(ai.id);
    else if (terminal) onInstall(ai.id);
    else if (ai.known) onOpenListing(ai.known.url);
  };
  const { title, body, action } = setupWords(ai, install, waiting);
  const marks = (
    <div class={classes("fr-handoff setup-marks", waiting && "is-waiting")} aria-hidden="true">
      <span class="setup-mark">
        <LogoTile id={ai.id} name={ai.name} />
        {ready && (
          <span class="setup-tick">
            <CheckIcon />
          </span>
        )}
      </span>
      {!ready && (
        <>
          <span class="setup-dots">
            <PathDots moving={waiting || installing} />
          </span>
          <IconTile className="setup-mark setup-there">{terminal ? <TerminalIcon /> : <GlobeIcon />}</IconTile>
        </>
      )}
    </div>
  );
  return (
    <FootSheet
      className="foot-setup"
      scrimClass="setup-scrim"
      title={title}
      detail={body}
      art={marks}
      stage={installing || step}
      onClose={onClose}
    >
      <div class="fr-foot setup-acts">
        {canAct && (
          <button
            type="button"
            class={classes("setup-go", waiting ? "fr-alt is-quiet" : "fr-go")}
            disabled={installing}
            onClick={act}
          >
            {action}
          </button>
        )}
        <button type="button" class={ready ? "fr-go setup-go" : "fr-alt is-quiet setup-later"} onClick={onClose}>
          {ready ? "Done" : waiting ? "Cancel" : "Not now"}
        </button>
      </div>
    </FootSheet>
  );
}

// One row for each AI that was found, or for each that the person could get.
import type { ComponentChildren } from "preact";
import { useId } from "preact/hooks";
import { aiState } from "../lib/ais.ts";
import { runtimeCatalogue } from "../lib/runtimeCatalogue.ts";
import type { Runtime, Unusable } from "../lib/status.ts";
import { CheckIcon } from "../ui/icons.tsx";
import { IconTile, LogoTile } from "../ui/tiles.tsx";

export interface Findings {
  running: Runtime[];
  stopped: Runtime[];
  signedOut: Unusable[];
  foundOnly: Unusable[];
}

export interface FoundActions {
  onSignInRuntime?: (id: string) => void;
  onStartRuntime?: (id: string) => void;
  onOpenListing?: (url: string) => void;
}

interface RowProps {
  ai: { id: string; displayName: string };
  note: string;
  action?: { label: string; onClick(): void };
  children?: ComponentChildren;
}

function Row({ ai, note, action, children }: RowProps) {
  const nameId = useId();
  return (
    <li class="fr-row">
      <LogoTile id={ai.id} name={ai.displayName} />
      <span class="fr-row-main">
        <span id={nameId} translate={false}>
          {ai.displayName}
        </span>
        <small>{note}</small>
      </span>
      {action && (
        <button type="button" class="btn" aria-describedby={nameId} onClick={action.onClick}>
          {action.label}
        </button>
      )}
      {children}
    </li>
  );
}

export function PlaceholderRows() {
  return (
    <div class="fr-rows" role="status" aria-label="Looking for AIs">
      {[0, 1].map((row) => (
        <div key={row} class="fr-row fr-ghost">
          <IconTile />
          <i />
        </div>
      ))}
    </div>
  );
}

export function FoundList(props: Findings & FoundActions) {
  const { running, stopped, signedOut, foundOnly, onSignInRuntime, onStartRuntime, onOpenListing } = props;
  const nothingHere = running.length + stopped.length + signedOut.length === 0;
  const suggested = nothingHere ? runtimeCatalogue.filter(({ supported, url }) => supported && url) : [];

  if (suggested.length > 0) {
    return (
      <ul class="fr-rows">
        {suggested.map(({ id, name, pays, costs, url }) => (
          <Row
            key={id}
            ai={{ id, displayName: name }}
            note={pays === "Your computer" ? "Free · runs on your computer" : costs}
            action={{ label: "Get", onClick: () => onOpenListing?.(url) }}
          />
        ))}
      </ul>
    );
  }

  if (nothingHere && foundOnly.length === 0) {
    return (
      <p class="fr-lede">
        None found yet. Install Claude Code or Codex and sign in, or run Ollama, and this machine can start helping.
      </p>
    );
  }

  return (
    <ul class="fr-rows">
      {running.map((ai) => (
        <Row key={ai.id} ai={ai} note={aiState(ai).text}>
          <span class="fr-found-tick" aria-hidden="true">
            <CheckIcon />
          </span>
        </Row>
      ))}
      {signedOut.map((ai) => (
        <Row
          key={ai.id}
          ai={ai}
          note="Installed, signed out"
          action={{ label: "Sign in", onClick: () => onSignInRuntime?.(ai.id) }}
        />
      ))}
      {foundOnly.map((ai) => (
        <Row key={ai.id} ai={ai} note="On this computer · Korvi can't use it yet" />
      ))}
      {stopped.map((ai) => (
        <Row
          key={ai.id}
          ai={ai}
          note="Installed, not running"
          action={{ label: "Start", onClick: () => onStartRuntime?.(ai.id) }}
        />
      ))}
    </ul>
  );
}

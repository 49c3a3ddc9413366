// Asks the person whether an app may use their AI.
import { entryOf, isolated } from "../lib/words.ts";
import { ChatIcon, FolderIcon, GlobeIcon, LockIcon, TerminalIcon } from "../ui/icons.tsx";
import { AppIcon, LogoTile } from "../ui/tiles.tsx";
import { AppFigure } from "./AppFigure.tsx";
import { type AiChoice, type AskingApp, type GrantLine, nameOf, type WantSummary } from "./request.ts";
import { SheetFrame } from "./SheetFrame.tsx";
import "./PairingRequestSheet.css";

interface PairingRequestProps {
  app?: AskingApp | null;
  wants?: WantSummary | null;
  ais?: readonly AiChoice[];
  grants?: readonly GrantLine[] | null;
  busy?: boolean;
  error?: string | null;
  sheet?: boolean;
  onApprove: () => void;
  onDismiss: () => void;
}

const grantIcons = { chat: ChatIcon, lock: LockIcon, files: FolderIcon, commands: TerminalIcon };

function noteFor(wants: WantSummary | null | undefined): string {
  if (wants?.state === "signed-out")
    return `It asked for ${isolated(wants.label)}, which is signed out on this computer.`;
  if (wants?.state === "missing") return `It asked for ${isolated(wants.label)}, which isn’t on this computer.`;
  return "Your rules. Disconnect any time.";
}

function aisOfWant(wants: WantSummary | null | undefined): AiChoice[] {
  if (!wants) return [];
  const wanted = wants.state === "ready" ? [{ id: wants.runtimeId, name: wants.label }] : [];
  return [...wanted, ...wants.have].filter(({ id }, index, all) => all.findIndex((ai) => ai.id === id) === index);
}

function OfferedAis({ ais }: { ais: readonly AiChoice[] }) {
  return (
    <div class="ask-ais">
      <span class="ask-logos">
        {ais.map(({ id, name }) => (
          <LogoTile key={id} id={id} name={name} />
        ))}
      </span>
      <p>
        {ais.length === 1
          ? `${isolated(ais[0]?.name ?? "")} on this computer`
          : `Your ${ais.length} AIs on this computer`}
      </p>
    </div>
  );
}

function Grants({ grants }: { grants: readonly GrantLine[] }) {
  return (
    <ul class="fr-rows ask-grants" aria-label="What it can do">
      {grants.map(({ kind, text }) => {
        const Icon = entryOf(grantIcons, kind) ?? GlobeIcon;
        return (
          <li key={text} class="fr-row">
            <Icon />
            {text}
          </li>
        );
      })}
    </ul>
  );
}

export function PairingRequestSheet({
  app,
  wants,
  ais,
  grants,
  busy,
  error,
  sheet,
  onApprove,
  onDismiss,
}: PairingRequestProps) {
  const offered = ais ?? aisOfWant(wants);
  const approve = app ? "Allow" : "Continue anyway";
  return (
    <SheetFrame
      sheet={sheet}
      art={app ? <AppFigure app={app} state="asking" /> : <AppIcon app={null} />}
      title={app ? `Let ${nameOf(app, "An app")} use your AI?` : "Let an app use your AI?"}
      note={app ? noteFor(wants) : "We couldn’t confirm who is asking. Continue only if you just pressed Connect."}
      foot={
        <>
          {!!grants?.length && <Grants grants={grants} />}
          {error && (
            <p class="fr-error" role="alert">
              {error}
            </p>
          )}
          <button type="button" class="fr-go" disabled={busy} onClick={() => onApprove()}>
            {busy ? "Connecting…" : approve}
          </button>
          <button type="button" class="fr-alt is-quiet" disabled={busy} onClick={() => onDismiss()}>
            {app ? "Not now" : "Cancel"}
          </button>
        </>
      }
    >
      {offered.length > 0 ? (
        <OfferedAis ais={offered} />
      ) : (
        app && <p class="ask-ais">No AI is ready on this computer yet.</p>
      )}
    </SheetFrame>
  );
}

// The code that the person approves on the service's own page.
import { useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { useTimeout } from "../lib/timers.ts";
import { CheckIcon, CopyIcon, GlobeIcon } from "../ui/icons.tsx";
import { ProductTile } from "../ui/tiles.tsx";
import { Figure } from "./AppFigure.tsx";
import { SheetFrame } from "./SheetFrame.tsx";
import "./PairingCodeSheet.css";

interface Props {
  code: string;
  url?: string | null;
  expired?: boolean;
  onOpenUrl: (url: string) => void;
  onNewCode?: () => void;
  onCancel?: () => void;
}

const bareAddress = (url: string) => url.replace(/^(https?:\/\/)?(www\.)?/, "").replace(/\/$/, "");

function Code({ code, expired }: Pick<Props, "code" | "expired">) {
  return (
    <p class={classes("ask-code", expired && "is-expired")} translate={false}>
      <span class="vh">{code}</span>
      {[...code].map((character, position) => (
        <span
          key={position}
          class={character === "-" ? "ask-code-gap" : "ask-code-key"}
          style={{ "--i": position }}
          aria-hidden="true"
        >
          {character !== "-" && character}
        </span>
      ))}
    </p>
  );
}

function CopyChip({ text }: { text: string }) {
  const [copies, setCopies] = useState(0);
  useTimeout(() => setCopies(0), 1600, copies);
  const copy = () =>
    navigator.clipboard?.writeText(text).then(
      () => setCopies((count) => count + 1),
      () => setCopies(0),
    );
  return (
    <button type="button" class="btn" aria-live="polite" onClick={copy}>
      {copies ? <CheckIcon /> : <CopyIcon />}
      {copies ? "Copied" : "Copy"}
    </button>
  );
}

export function PairingCodeSheet({ code, url, expired, onOpenUrl, onNewCode, onCancel }: Props) {
  const renew = expired && onNewCode;
  return (
    <SheetFrame
      art={
        <Figure state={expired ? "stopped" : "waiting"}>
          <ProductTile />
        </Figure>
      }
      title={expired ? "This code expired" : "Approve this code"}
      note={
        expired
          ? "Codes last 10 minutes. Get a new one and approve it in the same browser."
          : "In the browser where you pressed Connect."
      }
      foot={
        (renew || onCancel) && (
          <>
            {renew && (
              <button type="button" class="fr-go" onClick={() => renew()}>
                Get a new code
              </button>
            )}
            {onCancel && (
              <button type="button" class="fr-alt is-quiet" onClick={() => onCancel()}>
                Cancel
              </button>
            )}
          </>
        )
      }
    >
      <Code key={code} code={code} expired={expired} />
      {!expired && (
        <div class="ask-chips">
          <CopyChip text={code} />
          {url && (
            <button type="button" class="btn" title={url} translate={false} onClick={() => onOpenUrl(url)}>
              <GlobeIcon />
              <span class="ask-one-line">{bareAddress(url)}</span>
            </button>
          )}
        </div>
      )}
    </SheetFrame>
  );
}

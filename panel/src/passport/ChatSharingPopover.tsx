// Chat sharing and chat keeping as one small card on the chats screen, inline or behind its button.
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import type { PassportAgent } from "../lib/passport.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import { ChatIcon } from "../ui/cleanIcons.tsx";
import { CleanSwitchRow } from "../ui/cleanParts.tsx";
import { readAgents } from "./records.ts";
import "./passport.css";

export type KeepChats = "off" | "words" | "all" | "ask";

interface Props {
  agents: readonly PassportAgent[];
  resumeLists: boolean;
  busy: boolean;
  onSet: (on: boolean) => void;
  /** The rules' way of keeping chats; absent while unknown. */
  keep?: KeepChats | null;
  /** The anchor is the switch that was pressed. */
  onSetKeep?: ((value: "off" | "words" | "all", anchor: HTMLElement | null) => void) | null;
  locked?: boolean | null;
  onSetLocked?: ((on: boolean) => void) | null;
  /** Why the last switch pressed did not move. */
  error?: string | null;
  inline?: boolean;
}

/** Sharing shows on while every agent here takes part in it. */
function sharingOn(agents: readonly PassportAgent[], resumeLists: boolean) {
  const present = agents.filter((agent) => agent.present);
  return present.length > 0 && present.every((agent) => agent.connected) && resumeLists;
}

/** In the dialog, turning keeping off closes it, and what follows is anchored at its button. */
type CardProps = Omit<Props, "inline" | "error"> & { closing?: { close: () => void; anchor: HTMLElement | null } };

function Failed({ error }: { error: string | null | undefined }) {
  if (!error) return null;
  return (
    <p class="pa-note is-failed" role="alert">
      {error}
    </p>
  );
}

function SharingCard({ agents, resumeLists, busy, onSet, keep, onSetKeep, locked, onSetLocked, closing }: CardProps) {
  const shown = readAgents(agents);
  const on = sharingOn(shown, resumeLists);
  const keeping = keep === "words" || keep === "all";
  const card = useRef<HTMLDivElement>(null);
  const setKeep = (value: "off" | "words" | "all") => {
    if (value === "off" && closing) {
      closing.close();
      return onSetKeep?.(value, closing.anchor);
    }
    onSetKeep?.(value, card.current?.querySelector<HTMLElement>(".pa-keep [role=switch]") ?? null);
  };
  return (
    <div class="ce-card pa-sharing" ref={card}>
      <CleanSwitchRow
        said="Chat sharing"
        sub="Share chats in a folder between your AIs"
        on={on}
        disabled={busy || !shown.some((agent) => agent.present)}
        onSet={() => onSet(!on)}
      />
      {keep != null && onSetKeep && (
        <CleanSwitchRow
          className="pa-keep"
          said="Keep chats"
          sub="What was said, on this computer"
          on={keeping}
          disabled={busy}
          onSet={() => setKeep(keeping ? "off" : "words")}
        />
      )}
      {keeping && onSetKeep && (
        <CleanSwitchRow
          said="Tool output too"
          sub="About four times bigger"
          on={keep === "all"}
          disabled={busy}
          onSet={() => setKeep(keep === "all" ? "words" : "all")}
        />
      )}
      {locked != null && onSetLocked && (keeping || locked) && (
        <CleanSwitchRow
          said="Encrypt on this computer"
          sub="The key stays on this computer"
          on={locked}
          disabled={busy}
          onSet={() => onSetLocked(!locked)}
        />
      )}
    </div>
  );
}

/** Only inline is drawn on a screen; the card behind its button is drawn only in the gallery. */
export function ChatSharingPopover({ inline = false, error, ...card }: Props) {
  const [open, setOpen] = useState(false);
  const room = useRef<HTMLDivElement>(null);
  const opener = useRef<HTMLButtonElement>(null);
  useLayoutEffect(() => {
    const dialog = open ? room.current?.querySelector<HTMLElement>("[role=dialog]") : null;
    (dialog?.querySelector<HTMLElement>("[role=switch]:not(:disabled)") ?? dialog)?.focus();
  }, [open]);
  useWindowEvent(
    "mousedown",
    ({ target }) => {
      if (!(target instanceof Node && room.current?.contains(target))) setOpen(false);
    },
    open,
  );
  if (inline)
    return (
      <>
        <SharingCard {...card} />
        <Failed error={error} />
      </>
    );
  const close = () => {
    setOpen(false);
    opener.current?.focus();
  };
  const onKey = (event: KeyboardEvent) => {
    if (event.key !== "Escape") return;
    event.stopPropagation();
    close();
  };
  return (
    <div class="pa-pop-room" ref={room}>
      <button
        ref={opener}
        type="button"
        class="ce-round"
        aria-label="Chat sharing"
        title="Chat sharing"
        aria-haspopup="dialog"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
      >
        <ChatIcon />
      </button>
      {open && (
        <div class="pa-pop" role="dialog" aria-label="Chat sharing" tabIndex={-1} onKeyDown={onKey}>
          <SharingCard {...card} closing={{ close, anchor: opener.current }} />
          <Failed error={error} />
        </div>
      )}
    </div>
  );
}

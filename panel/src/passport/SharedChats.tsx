// The chats shared with one paired app, and the chats that could be.
import type { ComponentChildren, JSX } from "preact";
import { useState } from "preact/hooks";
import type { Chat } from "../lib/chats.ts";
import type { ThreadAccess, ThreadShare } from "../lib/passport.ts";
import { PlusIcon } from "../ui/cleanIcons.tsx";
import { CleanRow, CleanSection } from "../ui/cleanParts.tsx";
import { readShares, readThreadChats } from "./records.ts";
import "./passport.css";

const mostOffered = 8;

/** Each thread once, by its first chat, when it is not shared yet. */
function shareCandidates(chats: unknown, shares: readonly ThreadShare[]) {
  const taken = new Set(shares.map((share) => share.thread));
  const offered: { thread: string; title: string }[] = [];
  for (const chat of readThreadChats(chats)) {
    if (offered.length === mostOffered) break;
    if (taken.has(chat.thread)) continue;
    taken.add(chat.thread);
    offered.push(chat);
  }
  return offered;
}

/** What heads the list, as the page around it heads its other parts. */
export type SectionFrame = (props: { title: string; children: ComponentChildren }) => JSX.Element;

interface Props {
  shares: readonly ThreadShare[] | null | undefined;
  chats: readonly Chat[] | null | undefined;
  busy: boolean;
  onShare: (thread: string, access: ThreadAccess) => void;
  frame?: SectionFrame;
}

export function SharedChats({ shares, chats, busy, onShare, frame: Frame = CleanSection }: Props) {
  const [choosing, setChoosing] = useState(false);
  const shown = readShares(shares);
  const candidates = shareCandidates(chats, shown);
  if (shown.length === 0 && candidates.length === 0) return null;
  return (
    <Frame title="Shared chats">
      <div class="ce-card">
        {shown.map((share) => {
          const title = share.title || "Untitled";
          return (
            <CleanRow
              key={share.thread}
              className="pa-share"
              said={title}
              translate={share.title ? false : undefined}
              end={
                <span class="pa-acts">
                  <button
                    type="button"
                    class="btn"
                    disabled={busy}
                    onClick={() => onShare(share.thread, share.access === "read" ? "continue" : "read")}
                  >
                    {share.access === "read" ? "Can read" : "Can continue"}
                  </button>
                  <button
                    type="button"
                    class="btn btn-quiet"
                    aria-label={`Stop sharing ${title}`}
                    disabled={busy}
                    onClick={() => onShare(share.thread, "off")}
                  >
                    Remove
                  </button>
                </span>
              }
            />
          );
        })}
        {candidates.length > 0 && (
          <CleanRow
            className="pa-add"
            lead={<PlusIcon size={18} />}
            said={choosing ? "Cancel" : "Share a Chat…"}
            disabled={busy}
            onPick={() => setChoosing(!choosing)}
          />
        )}
        {choosing &&
          candidates.map((chat) => (
            <CleanRow
              key={chat.thread}
              className="pa-candidate"
              said={chat.title || "Untitled"}
              translate={chat.title ? false : undefined}
              disabled={busy}
              onPick={() => {
                setChoosing(false);
                onShare(chat.thread, "read");
              }}
            />
          ))}
      </div>
    </Frame>
  );
}

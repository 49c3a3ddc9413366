// Where each chat has been: its stays in the local apps, newest first, under their days.
import type { ComponentChildren } from "preact";
import { useMemo, useState } from "preact/hooks";
import type { Chat } from "../lib/chats.ts";
import { chatKey } from "../lib/chatWords.ts";
import { BackIcon } from "../ui/cleanIcons.tsx";
import { ListPicker } from "../ui/ListPicker.tsx";
import { StateGlyph } from "../ui/StateGlyph.tsx";
import { ChatMark } from "./ChatPreview.tsx";
import { byDay, chatStays, stayApps, stayCounts, stayLabel } from "./chatList.ts";

interface Props {
  /** Null while the full list is being read. */
  chats: readonly Chat[] | null;
  onBack: () => void;
  onShowFile?: () => void;
  onOpenChat: (chat: Chat) => void;
}

export function Reading() {
  return (
    <div class="chats-reading" role="status">
      <StateGlyph kind="thinking" size={56} />
      <p>Reading your chats…</p>
    </div>
  );
}

const firstPage = 60;
const morePage = 100;

export function ChatHistory({ chats, onBack, onShowFile, onOpenChat }: Props) {
  const [app, setApp] = useState<string | null>(null);
  const [count, setCount] = useState(firstPage);
  const [menu, setMenu] = useState(false);
  const stays = useMemo(() => (chats ? chatStays(chats) : null), [chats]);
  const apps = useMemo(() => stayApps(stays ?? []), [stays]);
  const kept = useMemo(() => stays?.filter((stay) => stayCounts(stay, app)) ?? [], [stays, app]);
  const now = Date.now();

  let body: ComponentChildren;
  if (!stays) body = <Reading />;
  else if (stays.length === 0) body = <p class="chats-none">No app is known for any chat yet.</p>;
  else
    body = (
      <>
        <div class="chats-bar">
          <span class="chats-count">{`${new Set(kept.map(({ chat }) => chatKey(chat))).size} chats`}</span>
          <span class="chats-bar-end">
            <ListPicker
              label="App"
              value={app ?? ""}
              translate={false}
              options={[
                { value: "", short: "All apps", said: "All apps" },
                ...apps.map((name) => ({ value: name, short: name, said: name })),
              ]}
              open={menu}
              onOpen={setMenu}
              onPick={(picked) => {
                setApp(picked || null);
                setCount(firstPage);
              }}
            />
          </span>
        </div>
        {byDay(kept.slice(0, count), ({ since }) => since, now).map((day) => (
          <section key={day.key} class="chats-day" aria-label={day.label}>
            <h3 class="chats-head">{day.label}</h3>
            <ul class="ms-rows chats-list">
              {day.items.map((stay) => (
                <li key={`${chatKey(stay.chat)} ${stay.since} ${stay.app}`}>
                  <button type="button" class="chats-row" onClick={() => onOpenChat(stay.chat)}>
                    <span class="chats-lead">
                      <ChatMark chat={stay.chat} size={28} />
                    </span>
                    <span class="chats-words">
                      <span class="chats-said" translate={false}>
                        {stay.chat.title}
                      </span>
                      <span class="chats-sub">{stayLabel(stay, now)}</span>
                    </span>
                  </button>
                </li>
              ))}
            </ul>
          </section>
        ))}
        {kept.length > count && (
          <button type="button" class="btn chats-more" onClick={() => setCount((shown) => shown + morePage)}>
            Show more
          </button>
        )}
      </>
    );

  return (
    <section class="chats chats-history" aria-labelledby="chats-history-title">
      <div class="chats-history-head">
        <button type="button" class="icon-btn" aria-label="Back to Chats" title="Back to Chats" onClick={onBack}>
          <BackIcon size={18} />
        </button>
        <h2 id="chats-history-title" class="chats-title">
          History
        </h2>
        {onShowFile && (
          <button type="button" class="btn" onClick={onShowFile}>
            Show in Files
          </button>
        )}
      </div>
      {body}
    </section>
  );
}

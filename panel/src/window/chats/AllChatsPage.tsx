// Every chat on this computer, searched by its title or its folder, and more brought in from an export.
import { useMemo, useState } from "preact/hooks";
import { ChatsView } from "../../chats/ChatsView.tsx";
import { readChats } from "../../lib/chatWords.ts";
import { CloseIcon, SearchIcon } from "../../ui/icons.tsx";
import { BackButton, HeadBar } from "../heads.tsx";
import type { WindowView } from "../view.ts";
import { ImportButton, ImportNote } from "./ChatsTab.tsx";
import { matchingChats } from "./chatsRules.ts";
import { useImport } from "./importing.ts";

export function AllChatsHeader({ view }: { view: WindowView }) {
  return (
    <HeadBar
      back={<BackButton label="Chats" onBack={() => view.go({ set: { allChatsOpen: false } })} />}
      band="All chats"
    />
  );
}

export function AllChatsPage({ view }: { view: WindowView }) {
  const { props } = view;
  const [text, setText] = useState("");
  const { added } = useImport();
  const all = useMemo(() => readChats(props.allChats), [props.allChats]);
  const shown = useMemo(() => all && matchingChats(all, text), [all, text]);
  const searching = text.trim() !== "";
  return (
    <div class="ct-page">
      <label class="ct-search">
        <SearchIcon />
        <span class="vh">Search your chats</span>
        <input
          type="search"
          placeholder="Search chats"
          value={text}
          onInput={(event) => setText(event.currentTarget.value)}
        />
        {text && (
          <button type="button" class="icon-btn" aria-label="Clear" title="Clear" onClick={() => setText("")}>
            <CloseIcon />
          </button>
        )}
      </label>
      <div class="ct-all-head">
        <h2 class="ct-title">
          {searching ? "Results" : "All chats"}
          {shown && <span class="ct-all-count">{shown.length}</span>}
        </h2>
        <ImportButton view={view} className="ct-pill" />
      </div>
      <ImportNote />
      <ChatsView
        key={added}
        chats={shown}
        every={all}
        whole
        tree={searching}
        unfold={searching}
        onPreview={props.onPreviewChat}
        onContinue={props.onContinueChat}
        onOpen={(url) => void props.onOpenChat(url)}
        empty={searching ? `No chats match “${text.trim()}”.` : "No chats with Claude Code or Codex on this computer."}
      />
    </div>
  );
}

// The person's chats: listing, moving, importing and continuing them, and what they cost.
import { useRef, useState } from "preact/hooks";
import type { ChatsProps } from "../chats/props.ts";
import type { Chat, ChatTokens } from "../lib/chats.ts";
import type { UsageProps } from "../usage/props.ts";
import type { Bridge } from "./bridge.ts";
import { type Calls, ignore } from "./useCalls.ts";
import { recordsOf } from "./workerAnswers.ts";

const keptOrEmpty = (chats: Chat[] | null) => chats ?? [];

function useUsage(bridge: Bridge, calls: Calls) {
  const [report, setReport] = useState<Omit<UsageProps, "onReadUsage">>({ usage: null, usageApps: {} });
  // Not the same as having a report: a refresh must also try again after a first read that failed.
  const wanted = useRef(false);

  function loadUsage() {
    wanted.current = true;
    calls.reported(async () => {
      try {
        const answer = await bridge.invoke("passport_usage");
        setReport({ usage: recordsOf(answer?.days), usageApps: answer?.apps ?? {} });
      } catch (refusal) {
        // No days, so that the view stops counting; the refusal beside it says why they are none.
        setReport((now) => ({ ...now, usage: [] }));
        throw refusal;
      }
    });
  }

  return { props: { ...report, onReadUsage: loadUsage }, reload: () => wanted.current && loadUsage() };
}

export function useChats(bridge: Bridge, calls: Calls, loadLocalApps: () => unknown) {
  const [chats, setChats] = useState<Chat[] | null>(null);
  const [chatTokens, setChatTokens] = useState<ChatTokens | null>(null);
  const [allChats, setAllChats] = useState<Chat[] | null>(null);
  const usage = useUsage(bridge, calls);

  const loadChats = () =>
    bridge.invoke("passport_chats").then(
      (answer) => {
        setChats(recordsOf(answer?.chats));
        setChatTokens(answer?.tokens ?? null);
      },
      () => setChats(keptOrEmpty),
    );

  const loadAllChats = () =>
    bridge.invoke("passport_chats", { all: true }).then(
      (answer) => setAllChats(recordsOf(answer?.chats)),
      () => setAllChats(keptOrEmpty),
    );

  /** The lists read so far, read again now that chats may be elsewhere. */
  const rereadChats = () => {
    if (chats) loadChats();
    if (allChats) loadAllChats();
  };

  /** These actions show their own outcome, but an older error must not stand beside it. */
  const act: Bridge["invoke"] = (name, ...args) => {
    calls.setError(null);
    return bridge.invoke(name, ...args);
  };

  const props: ChatsProps & UsageProps = {
    ...usage.props,
    chats,
    chatTokens,
    allChats,
    onReadChats: loadChats,
    onReadAllChats: loadAllChats,
    onPreviewChat: (runtime, id) => bridge.invoke("passport_chat_preview", { runtime, id }),
    async onContinueChat(runtime, id, to = null, { bundle = null, title = null } = {}) {
      const answer = await act("passport_continue", { runtime, id, to, bundle, title });
      // Carried on in another app, the chat is there now.
      if (bundle) rereadChats();
      return answer?.already ?? null;
    },
    async onImportChats() {
      const answer = await act("passport_chats_import");
      if (!answer?.source) return null;
      return { source: answer.source, chats: answer.chats ?? 0, ...(answer.name && { name: answer.name }) };
    },
    async onMoveChats(from, copy) {
      const answer = await act("passport_move_chats", { from, copy, id: null });
      if (!answer || answer.cancelled) return null;
      loadChats();
      return {
        done: answer.done ?? 0,
        codex: answer.codex ?? 0,
        skipped: answer.skipped ?? 0,
        into: answer.into ?? "",
      };
    },
    // A move that failed may still have taken some of the chats.
    onMoveApp: (from, to, count) =>
      act("passport_move_app", { from, to, count }).finally(() => {
        if (count) return;
        loadLocalApps();
        rereadChats();
      }),
    onCopyChatsToT3: (from, count) => act("passport_t3_copy", { from, count }),
    // The menu that offered it says what came of it.
    onOpenFolderIn: (from, bundle) => act("passport_open_in", { from, bundle }).then(ignore),
    onShowChatIndex: navigator.userAgent.includes("Mac")
      ? () => bridge.invoke("show_chat_index").catch(ignore)
      : undefined,
  };

  function reload() {
    rereadChats();
    usage.reload();
  }
  return { props, reload };
}

// One import of chats at a time, wherever it was started, and what it came to, for every page that shows it.
import { useEffect, useState } from "preact/hooks";
import { chatsRange } from "../../chats/chatList.ts";
import type { MainWindowProps } from "../props.ts";
import { importNote } from "./chatsRules.ts";

export interface ImportState {
  running: boolean;
  note: { text: string; failed: boolean } | null;
  /** Raised by each import that brought chats, so that the list starts over with them in it. */
  added: number;
}

const idle: ImportState = { running: false, note: null, added: 0 };
let state = idle;
const watchers = new Set<(state: ImportState) => void>();

function put(change: Partial<ImportState>) {
  state = { ...state, ...change };
  for (const watcher of watchers) watcher(state);
}

export function useImport(): ImportState {
  const [shown, show] = useState(state);
  useEffect(() => {
    watchers.add(show);
    show(state);
    return () => void watchers.delete(show);
  }, []);
  return shown;
}

type Importer = Pick<MainWindowProps, "onImportChats" | "onReadAllChats">;

export async function importChats(props: Importer): Promise<void> {
  if (state.running) return;
  put({ running: true, note: null });
  try {
    const result = await props.onImportChats();
    if (!result) return put({ running: false });
    if (result.chats > 0) chatsRange.set("all");
    put({
      running: false,
      note: { text: importNote(result), failed: false },
      added: state.added + Number(result.chats > 0),
    });
    props.onReadAllChats();
  } catch (failure) {
    put({ running: false, note: { text: failure instanceof Error ? failure.message : String(failure), failed: true } });
  }
}

/** For tests, which each start with a fresh window. */
export const forgetImport = () => put(idle);

// The share of the main window's properties that is about chats and the local apps that hold them.
import type {
  Chat,
  ChatPreview,
  ChatsImportResult,
  ChatTokens,
  CopyChatsResult,
  MoveAppResult,
  MoveChatsResult,
} from "../lib/chats.ts";
import type { LocalApp } from "../lib/localApps.ts";

/** A list is null until it has been read. A promise rejects with the program's sentence, for the caller to show. */
export interface ChatsProps {
  chats: Chat[] | null;
  chatTokens: ChatTokens | null;
  allChats: Chat[] | null;
  onReadChats(): void;
  onReadAllChats(): void;
  onPreviewChat(runtime: string, id: string): Promise<ChatPreview>;
  /** Gives the name of the app in which the chat is open already, if there is one. */
  onContinueChat(
    runtime: string,
    id: string,
    to?: string | null,
    options?: { bundle?: string | null; title?: string | null },
  ): Promise<string | null>;
  /** Gives null when nothing was imported. */
  onImportChats(): Promise<ChatsImportResult | null>;
  /** Gives null when the person chose no folder. */
  onMoveChats(from: string, copy: boolean): Promise<MoveChatsResult | null>;
  /** With `count`, this and the next only say what they would take. */
  onMoveApp(from: string, to: string, count: boolean): Promise<MoveAppResult>;
  onCopyChatsToT3(from: string, count: boolean): Promise<CopyChatsResult>;
  /** Its refusal is the caller's to show. */
  onOpenFolderIn(from: string, bundle: string): Promise<void>;
  /** Only on a Mac. */
  onShowChatIndex?(): void;
}

export interface LocalAppsProps {
  localApps: LocalApp[] | null;
  onReadLocalApps(): void;
  /** Its refusal is the caller's to show. */
  onOpenLocalApp(bundle: string): Promise<void>;
  /** Its refusal is the caller's to show. */
  onOpenAppNamed(name: string, folder?: string | null): Promise<void>;
  onReadAppIcons(names: string[]): Promise<Record<string, string>>;
}

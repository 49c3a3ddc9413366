// The person's chats and what they cost, as the worker reports them. Times are milliseconds since 1970.

/** One stay of a chat in a local app. */
export interface ChatPlace {
  app: string;
  bundle: string;
  since: number | null;
  /** Null while the chat is there. */
  until: number | null;
  copied: boolean;
  /** The start is only approximate. */
  about: boolean;
}

export interface Chat {
  runtime: string;
  id: string;
  title: string;
  at: number;
  /** Empty for web and imported chats. */
  cwd: string;
  url?: string;
  from?: string;
  thread?: string;
  places?: ChatPlace[];
}

export interface ChatTokens {
  /** Seven days, today last. */
  days: number[];
}

export interface ChatList {
  chats?: Chat[];
  tokens?: ChatTokens | null;
}

export interface PreviewTurn {
  who: "agent" | "person";
  text: string;
  note?: boolean;
}

export interface ChatPreview {
  turns: PreviewTurn[];
  earlier: boolean;
}

export interface TokenUsage {
  input: number;
  output: number;
  cacheRead: number;
  cacheWrite: number;
  turns: number;
  /** US dollars. */
  cost?: number;
}

export interface UsageDay {
  /** The local date, as 2026-01-31. */
  day: string;
  byRuntime: Record<string, TokenUsage>;
  byApp?: Record<string, TokenUsage>;
}

export interface UsageReport {
  days?: UsageDay[];
  /** The names of paired apps, by id. */
  apps?: Record<string, string>;
}

export interface ChatsImportResult {
  source: string;
  chats: number;
  name?: string;
}

export interface MoveChatsResult {
  done: number;
  /** How many of those done are Codex chats. */
  codex: number;
  skipped: number;
  into: string;
}

/** A count gives `chats` and `shape`; a move gives `chats` and `failed`. */
export interface MoveAppResult {
  chats?: number;
  shape?: string;
  failed?: number;
}

/** A count gives `count`; a copy gives `done` and `failed`. */
export interface CopyChatsResult {
  count?: number;
  done?: number;
  failed?: number;
}

/** The answer to continuing a chat: the app it is open in already, if there is one. */
export interface ContinueResult {
  already?: string | null;
}

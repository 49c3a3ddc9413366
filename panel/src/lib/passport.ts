// The passport and the chats shared from it, as the worker reports them.
import type { Time } from "./times.ts";

export interface PendingFact {
  id: string;
  text: string;
  section: "me" | "brain" | "feed";
  page: string;
  via?: string;
  source: string;
}

export interface PassportAgent {
  runtime: string;
  name: string;
  present: boolean;
  connected: boolean;
}

export interface PassportReview {
  enabled?: boolean;
  pending?: PendingFact[];
  backup?: boolean;
  agents?: PassportAgent[] | null;
  resumeLists?: boolean;
  liveSync?: boolean;
  backupAt?: Time | null;
  threadsSync?: boolean;
  threadsLocked?: boolean;
}

export interface BackupNowResult {
  uploaded?: boolean;
  reason?: string;
  /** The files that were too large. */
  skipped?: unknown[];
}

export interface ThreadApp {
  key: string;
  name: string;
  developer?: string;
  /** Without one, the app holds all chats. */
  folder?: string;
}

export type ThreadAccess = "read" | "continue" | "off";

export interface ThreadShare {
  thread: string;
  title: string;
  access: Exclude<ThreadAccess, "off">;
  app: string;
}

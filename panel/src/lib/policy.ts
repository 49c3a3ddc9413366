// The rules that paired apps must keep.

export type ToolBucket = "allow" | "ask" | "deny";

export interface ToolLists {
  allowTools: string[];
  askTools: string[];
  denyTools: string[];
}

export type FolderRule = Partial<ToolLists>;

export interface Policy extends ToolLists {
  path: string;
  roots: string[];
  maxConcurrency: number;
  defaultModels: Record<string, string>;
  preferRuntime: string | null;
  defaultEfforts: Record<string, string>;
  allowModels: Record<string, string[]>;
  allowEfforts: Record<string, Record<string, string[]>>;
  appRuntimes: Record<string, string[]>;
  /** The program passes these on from the rules file unchecked. */
  folders: Record<string, FolderRule | null>;
  chromeDebugging: boolean;
  browser: boolean;
  permissionMode: string | null;
  approver: string | null;
  passport: Record<string, { read: string[] }>;
  skills: Record<string, string[]>;
  connections: Record<string, Record<string, string[]>>;
  chats: Record<string, string[]>;
  keepChats: string | false | null;
}

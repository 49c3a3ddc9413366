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

export type Preset = "relaxed" | "balanced" | "careful";

/** One edit of the rules. None adds a folder: that takes the folder dialog. */
export type Change =
  | { kind: "tools"; tools: string[]; to: ToolBucket }
  | { kind: "folderTools"; root: string; tools: string[]; to: ToolBucket | null }
  | { kind: "concurrency"; value: number }
  | { kind: "removeRoot"; root: string }
  | { kind: "defaultModel"; runtime: string; model: string }
  | { kind: "defaultEffort"; runtime: string; effort: string }
  | { kind: "allowModels"; runtime: string; models: string[] }
  | { kind: "allowEfforts"; runtime: string; model: string; efforts: string[] }
  | { kind: "preferRuntime"; runtime: string }
  | { kind: "appRuntimes"; app: string; runtimes: string[] | null }
  | { kind: "appTools"; app: string; tools: string[] | null }
  | { kind: "browser"; on: boolean }
  | { kind: "passport"; app: string; on: boolean }
  | { kind: "passportAll"; apps: string[]; on: boolean }
  | { kind: "chats"; app: string; access: ("read" | "continue")[] }
  | { kind: "keepChats"; keep: "off" | "words" | "all" }
  | { kind: "skill"; app: string; skill: string; on: boolean }
  | { kind: "connection"; app: string; service: string; access: ("read" | "write")[] }
  | { kind: "preset"; preset: Preset };

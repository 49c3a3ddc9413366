// The apps on this machine in which an AI runs.

export interface LocalApp {
  name: string;
  bundle: string | null;
  icon: string | null;
  /** How many processes of each AI run in it. */
  sessions: Record<string, number>;
  folders: string[];
  open: boolean;
  /** How it takes chats that are moved into it. */
  movesIn: "splits" | "windows" | "threads" | null;
  movesOut: boolean;
  chats: string[];
}

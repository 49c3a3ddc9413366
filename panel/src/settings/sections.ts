// The settings sections and the passport's own sections: their names, lines and icons.
import { type IconNode, ScrollText } from "lucide";
import { settingsPaths as paths } from "../ui/icons.tsx";

export interface Section<Key extends string> {
  key: Key;
  name: string;
  line: string;
  icon: IconNode;
}

export type SettingsKey =
  | "profile"
  | "account"
  | "appearance"
  | "language"
  | "chats"
  | "notifications"
  | "rules"
  | "passport"
  | "machine"
  | "skills"
  | "connections";

export type PassportKey = "apps" | "agents" | "saved" | "backup";

export type PassportSection = Section<PassportKey>;

const table = <Key extends string>(rows: [Key, string, string, IconNode][]) =>
  Object.fromEntries(rows.map(([key, name, line, icon]) => [key, { key, name, line, icon }])) as {
    readonly [key in Key]: Section<key>;
  };

/** In the order that the settings list them. */
export const settingsSections = table<SettingsKey>([
  ["profile", "Account", "Who this computer is signed in as", paths.person],
  ["account", "General", "How Korvi starts, and your account", paths.power],
  ["appearance", "Appearance", "How Korvi looks", paths.sun],
  ["language", "Language", "Which language Korvi uses", paths.globe],
  ["chats", "Chats", "What your AIs share, and what stays on this computer", paths.bubble],
  ["notifications", "Notifications", "What may arrive as a banner. Asks always do.", paths.bell],
  ["rules", "Permissions", "What apps may do on this computer", paths.shield],
  ["passport", "Passport", "What apps know about you, kept on this computer", paths.passport],
  ["machine", "This computer", "The computer, and how Korvi runs on it", paths.mac],
  ["skills", "Skills", "Instructions and files you lend to apps, one app at a time", ScrollText],
  [
    "connections",
    "Connections and Skills",
    "Sign in once, here, and lend what you know, one app at a time",
    paths.plug,
  ],
]);

export const passportSections = table<PassportKey>([
  ["apps", "Apps", "Which apps start their runs with About you", paths.grid],
  ["agents", "Chat sharing", "Claude Code and Codex, carrying on each other’s work", paths.split],
  ["saved", "What’s Saved", "The three parts of a passport", paths.stack],
  ["backup", "Backup", "Encrypted, and only you hold the key", paths.lock],
]);

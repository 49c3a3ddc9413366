// Sample chats for the chats stories: times count back from now, so that every range has some.

import type { ChatApp } from "../../src/chats/chatList.ts";
import type { Chat, ChatPreview } from "../../src/lib/chats.ts";

const minute = 60_000;
const hour = 60 * minute;
const day = 24 * hour;
const now = Date.now();

const chat = (
  runtime: string,
  id: string,
  title: string,
  ago: number,
  cwd: string,
  more: Partial<Chat> = {},
): Chat => ({
  runtime,
  id,
  title,
  at: now - ago,
  cwd,
  ...more,
});

export const sampleChats: Chat[] = [
  chat("claude-code", "c1", "Tidy the invoice export", 40 * 1000, "/home/ada/src/ledger", {
    places: [{ app: "Cursor", bundle: "/opt/cursor", since: now - 2 * hour, until: null, copied: false, about: false }],
  }),
  chat("codex", "x1", "Why does the sync drop rows?", 35 * minute, "/home/ada/src/ledger"),
  chat("claude-code", "c2", "Draft the release notes", 3 * hour, "/home/ada/src/korvi-site", {
    places: [
      { app: "Zed", bundle: "/opt/zed", since: now - 2 * day, until: now - day, copied: false, about: false },
      { app: "Cursor", bundle: "/opt/cursor", since: now - day, until: null, copied: false, about: false },
    ],
  }),
  chat("chatgpt", "g1", "Names for a bakery", 5 * hour, "", { url: "https://chatgpt.com/c/g1" }),
  chat("codex", "x2", "Port the parser to streams", day + 2 * hour, "/home/ada/src/ledger/parser"),
  chat("gemini", "m1", "Summarise the design doc", day + 5 * hour, "/home/ada/Documents"),
  chat("claude-ai", "w1", "Plan a week in Lisbon", 2 * day, "", { url: "https://claude.ai/chat/w1" }),
  chat("claude-code", "c3", "Fix the flaky login test", 3 * day, "/home/ada/src/korvi-site"),
  chat("codex", "x3", "Shell script for backups", 4 * day, "/home/ada"),
  chat("claude-code", "c4", "Read the Cursor logs", 6 * day, "/home/ada/Desktop", { from: "Cursor" }),
  chat("codex", "x4", "Benchmark the JSON reader", 12 * day, "/home/ada/src/bench"),
  chat("claude-code", "c5", "Old migration notes", 45 * day, "/home/ada/src/ledger"),
];

/** Many chats, for paging. */
export const manyChats: Chat[] = Array.from({ length: 140 }, (_, at) =>
  chat(
    at % 3 ? "codex" : "claude-code",
    `p${at}`,
    `Chat number ${at + 1}`,
    at * 40 * minute,
    `/home/ada/src/app-${at % 4}`,
  ),
);

const icon = (fill: string) =>
  `data:image/svg+xml,${encodeURIComponent(`<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><rect width="64" height="64" rx="14" fill="${fill}"/></svg>`)}`;

const app = (name: string, bundle: string, movesIn: ChatApp["movesIn"], fill: string): ChatApp => ({
  name,
  bundle,
  icon: icon(fill),
  sessions: {},
  folders: [],
  open: true,
  movesIn,
  movesOut: true,
  chats: [],
});

export const sampleApps: ChatApp[] = [
  app("Cursor", "/opt/cursor", "windows", "#1c1c1c"),
  app("Zed", "/opt/zed", "splits", "#2f6fe4"),
  app("Codex", "/opt/codex", "threads", "#0c8f84"),
];

export const sampleCarryAis = [
  { id: "gemini", name: "Gemini CLI" },
  { id: "opencode", name: "opencode" },
  { id: "copilot", name: "GitHub Copilot CLI" },
  { id: "grok", name: "Grok" },
];

export const samplePreview: ChatPreview = {
  earlier: true,
  turns: [
    { who: "person", text: "The export still rounds the totals. Can you look?" },
    {
      who: "agent",
      text: [
        "## What I found",
        "The totals are rounded **twice**: once in `sum()` and again in the *template*.",
        "",
        "1. Remove the rounding in `sum()`",
        "2. Keep the template's",
        "",
        "```",
        "const total = lines.reduce((a, b) => a + b.amount, 0);",
        "```",
        "See [the rounding notes](https://example.com/rounding) for why.",
      ].join("\n"),
    },
    { who: "agent", text: "Moved here from Zed.", note: true },
    { who: "person", text: "Do it." },
    { who: "agent", text: "- Changed `sum()`\n- Ran the tests: all pass" },
  ],
};

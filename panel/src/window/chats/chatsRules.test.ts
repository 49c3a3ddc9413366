import { describe, expect, it } from "vitest";
import type { ChatApp } from "../../chats/chatList.ts";
import type { Chat } from "../../lib/chats.ts";
import type { LocalApp } from "../../lib/localApps.ts";
import { localApp } from "../activity/sampleView.ts";
import {
  appChoices,
  chatOwner,
  importNote,
  matchingChats,
  shelfApps,
  shelfLine,
  shelfTip,
  shortName,
  showsImportPanel,
} from "./chatsRules.ts";

const chat = (id: string, at: number, more: Partial<Chat> = {}): Chat => ({
  runtime: "claude-code",
  id,
  title: `Chat ${id}`,
  at,
  cwd: "/home/ada/work",
  ...more,
});

describe("the import panel", () => {
  const base = {
    chats: [] as Chat[] | null,
    allChats: null as Chat[] | null,
    localApps: [] as LocalApp[],
    onContinueChat: () => Promise.resolve(null),
    onImportChats: () => Promise.resolve(null),
  };
  it.each([
    ["no chats anywhere and nothing at work", {}, true],
    ["the recent chats still being read", { chats: null }, false],
    ["recent chats", { chats: [chat("a", 1)] }, false],
    ["older chats only", { allChats: [chat("a", 1)] }, false],
    ["an AI at work in an app", { localApps: [localApp({ name: "Zed", sessions: { codex: 1 } })] }, false],
    ["an app with nothing running", { localApps: [localApp({ name: "Zed", sessions: { codex: 0 } })] }, true],
  ])("with %s: %s", (_, change, shown) => {
    expect(showsImportPanel({ ...base, ...change })).toBe(shown);
  });
});

describe("the app filter", () => {
  const now = Date.now();
  const chats = [
    chat("z1", now - 1000),
    chat("c1", now - 5000),
    chat("c2", now - 6000),
    chat("c3", now - 7000, { cwd: "/home/ada/code/shop" }),
  ];
  const zed: ChatApp = localApp({ name: "Zed Server", chats: ["z1"] });
  const cursor: ChatApp = localApp({ name: "Cursor (Insiders)", chats: [], folders: ["/home/ada/code"], open: false });
  const idle: ChatApp = localApp({ name: "Idle", chats: [] });

  it("lists the apps with chats, latest chat first, with their counts and whether they are closed", () => {
    const choices = appChoices([idle, cursor, zed], chats, null);
    expect(choices?.map(({ name, chats, label }) => [name, chats, label])).toEqual([
      ["Zed", 1, "Zed, 1 chat"],
      ["Cursor", 1, "Cursor, 1 chat, closed"],
    ]);
  });

  it("shows no filter for one app with chats, unless that app is picked", () => {
    expect(appChoices([zed, idle], chats, null)).toBeNull();
    expect(appChoices([zed, idle], chats, "Idle")?.map(({ name }) => name)).toEqual(["Zed", "Idle"]);
  });

  it("orders equally recent apps by the number of chats", () => {
    const a: ChatApp = localApp({ name: "A", chats: ["c1"] });
    const b: ChatApp = localApp({ name: "B", chats: ["c1", "c2"] });
    expect(appChoices([a, b], chats, null)?.map(({ name }) => name)).toEqual(["B", "A"]);
  });

  it("counts running AIs in the label", () => {
    const busy: ChatApp = localApp({ name: "Busy", chats: ["c1"], sessions: { codex: 2 } });
    expect(appChoices([busy, zed], chats, null)?.[1]?.label).toBe("Busy, 1 chat, 2 running");
  });

  it("names an app without its server word or what follows in brackets", () => {
    expect(["Codex Server", "Cursor (Insiders)", "Zed Server (nightly)"].map(shortName)).toEqual([
      "Codex",
      "Cursor",
      "Zed",
    ]);
  });
});

describe("which app a chat belongs to", () => {
  const tessel: ChatApp = localApp({ name: "Tessel", bundle: "/Applications/Tessel.app", chats: ["a"] });
  const zed: ChatApp = localApp({ name: "Zed", chats: ["b"] });
  const open = {
    app: "Tessel",
    bundle: "/Applications/Tessel.app",
    since: 1,
    until: null,
    copied: false,
    about: false,
  };

  it("is the app it is open in, else the one whose list names it", () => {
    const owner = chatOwner([tessel, zed]);
    expect(owner?.(chat("b", 1, { places: [open] }))?.name).toBe("Tessel");
    expect(owner?.(chat("b", 1))?.name).toBe("Zed");
    expect(owner?.(chat("x", 1))).toBeNull();
  });

  it("is not told apart while only one app holds chats", () => {
    expect(chatOwner([tessel, { ...zed, chats: [] }])).toBeNull();
  });
});

describe("the coding-apps shelf", () => {
  it("puts apps at work first, the busiest first, and closed idle apps last", () => {
    const apps = [
      localApp({ name: "Closed", open: false }),
      localApp({ name: "One", sessions: { codex: 1 } }),
      localApp({ name: "Open", open: true }),
      localApp({ name: "Three", open: false, sessions: { codex: 2, "claude-code": 1 } }),
    ];
    expect(shelfApps(apps).map(({ name }) => name)).toEqual(["Three", "One", "Open", "Closed"]);
  });

  it.each([
    [{ chats: ["a", "b"], open: false }, "2 chats · closed"],
    [{ chats: ["a"], open: true }, "1 chat"],
    [{ sessions: { codex: 2 }, open: false }, "2 running · closed"],
    [{ open: false }, "Closed"],
    [{ open: true }, "No chats"],
  ])("says %o as %s", (shape, line) => {
    expect(shelfLine(localApp({ name: "App", chats: [], sessions: {}, ...shape }))).toBe(line);
  });

  it("names what runs in a tile's tooltip, and where it works", () => {
    const app = localApp({ name: "App", sessions: { codex: 2, gemini: 1, "claude-code": 0 }, folders: ["~/work"] });
    expect(shelfTip(app)).toBe("Codex ×2 · Gemini ×1 · ~/work");
  });
});

describe("what an import came to", () => {
  it.each([
    [{ source: "chatgpt", chats: 3 }, "Added 3 chats from ChatGPT."],
    [{ source: "claude-ai", chats: 1 }, "Added 1 chat from claude.ai."],
    [{ source: "notes", chats: 2, name: "Obsidian" }, "Added 2 chats from Obsidian."],
    [{ source: "markdown", chats: 0 }, "Added 0 chats."],
  ])("%o reads %s", (result, text) => {
    expect(importNote(result)).toBe(text);
  });
});

it("finds chats by title or folder, whatever the case", () => {
  const chats = [chat("a", 1, { title: "Fix the Banner" }), chat("b", 2, { cwd: "/home/ada/BANNERS" }), chat("c", 3)];
  expect(matchingChats(chats, " banner ").map(({ id }) => id)).toEqual(["a", "b"]);
  expect(matchingChats(chats, "")).toHaveLength(3);
});

import { describe, expect, it } from "vitest";
import type { Chat } from "../../lib/chats.ts";
import { aiRows, chatRows, chatsOf, folderRows, inFolder, localAppLine, moveSources } from "./localApp.ts";
import { localApp } from "./sampleView.ts";

const now = new Date(2026, 2, 2, 12).getTime();
const chat = (id: string, cwd: string, hoursAgo: number, more: Partial<Chat> = {}): Chat => ({
  runtime: "claude-code",
  id,
  title: `Chat ${id}`,
  at: now - hoursAgo * 3_600_000,
  cwd,
  ...more,
});

describe("a local app", () => {
  it.each([
    ["/home/ada/work/notes", "~/work", true],
    ["/home/ada/work", "/home/ada/work/", true],
    ["/home/ada/workshop", "/home/ada/work", false],
    ["/srv/x", "~", false],
  ])("counts %s as in %s: %s", (path, folder, inside) => {
    expect(inFolder(path, folder)).toBe(inside);
  });

  it("holds its own chats, else those that began in its folders, newest first", () => {
    const chats = [chat("a", "/home/ada/work", 5), chat("b", "/home/ada/work/x", 1), chat("c", "/srv", 2)];
    expect(chatsOf(localApp({ chats: ["c", "a"] }), chats).map(({ id }) => id)).toEqual(["c", "a"]);
    expect(chatsOf(localApp({ folders: ["~/work"] }), chats).map(({ id }) => id)).toEqual(["b", "a"]);
    expect(chatsOf(localApp(), chats)).toEqual([]);
  });

  it.each([
    [{ chats: ["a", "b"] }, "2 chats · Open now"],
    [{ sessions: { codex: 1 }, open: false }, "1 chat · Closed"],
    [{}, "Open now"],
  ])("with %j reads %s", (shape, line) => {
    expect(localAppLine(localApp(shape))).toBe(line);
  });

  it("lists its AIs the busiest first, by their own names", () => {
    const app = localApp({ sessions: { codex: 1, "claude-code": 3, gemini: 0 } });
    expect(aiRows(app)).toEqual([
      { id: "claude-code", name: "Claude Code", count: 3 },
      { id: "codex", name: "Codex CLI", count: 1 },
    ]);
  });

  it("lines a chat by its folder, else its AI, and how long ago", () => {
    const rows = chatRows([chat("a", "/home/ada/work/notes", 2), chat("b", "", 0.5, { runtime: "codex" })], now);
    expect(rows.map(({ place, ago }) => `${place} · ${ago}`)).toEqual(["notes · 2h ago", "Codex CLI · 30m ago"]);
  });

  it("names its folders, with the latest chat in each", () => {
    const app = localApp({ folders: ["~", "/home/ada/work/notes/"] });
    const chats = [
      chat("a", "/home/ada/work/notes", 2),
      chat("b", "/home/ada/work/notes", 1),
      chat("c", "/home/ada", 3),
    ];
    expect(folderRows(app, chats).map(({ name, latest, count }) => [name, latest?.id, count])).toEqual([
      ["Home", "c", 1],
      ["notes", "b", 2],
    ]);
  });

  it("takes chats in from the other apps that give them out, when it takes any", () => {
    const into = localApp({ movesIn: "splits" });
    const codex = localApp({ name: "Codex", bundle: "/Applications/Codex.app", movesOut: true });
    const web = localApp({ name: "Web", bundle: null, movesOut: true });
    const mute = localApp({ name: "Mute", bundle: "/Applications/Mute.app" });
    expect(moveSources(into, [into, codex, web, mute])).toEqual([codex]);
    expect(moveSources(localApp(), [codex])).toEqual([]);
  });
});

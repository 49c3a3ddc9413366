import { describe, expect, test } from "vitest";
import type { Chat } from "../lib/chats.ts";
import { chatSubtitle, placeLabel, route } from "../lib/chatWords.ts";
import {
  createSearch,
  findIn,
  readSearches,
  recentOf,
  type SearchLists,
  type SearchRun,
  withSearch,
} from "./searching.ts";

const chat = (id: number, title: string, more: Partial<Chat> = {}): Chat => ({
  runtime: "claude-code",
  id: String(id),
  title,
  at: 1_000_000 + id,
  cwd: "/home/ada/src/korvi",
  ...more,
});
const run = (id: string, title: string, app: string, at = "2026-03-01T10:00:00Z"): SearchRun => ({
  id,
  title,
  app,
  at,
});
const lists = (more: Partial<SearchLists> = {}): SearchLists => ({ apps: [], ais: [], chats: [], runs: [], ...more });

describe("matching", () => {
  test("10,000 chats: the newest matches, 60 in the chats, 4 in all, each as a full search finds them", () => {
    const chats = Array.from({ length: 10_000 }, (_, at) =>
      chat(at, at % 7 === 0 ? `Fix the Invoice export ${at}` : `Tidy the styles ${at}`, {
        cwd: `/home/ada/p${at % 50}`,
      }),
    ).reverse();
    const everyMatch = chats
      .filter(({ title }) => title.toLowerCase().includes("invoice"))
      .sort((a, b) => b.at - a.at)
      .map(({ id }) => id);
    const all = findIn(lists({ chats }), "  INVOICE ", "all");
    expect(all.chats.map(({ id }) => id)).toEqual(everyMatch.slice(0, 4));
    const only = findIn(lists({ chats }), "invoice", "chats");
    expect(only.chats.map(({ id }) => id)).toEqual(everyMatch.slice(0, 60));
    expect(only.apps).toEqual([]);
    // The place label, the last part of the folder, is searched too.
    expect(findIn(lists({ chats }), "p49", "chats").chats.every(({ cwd }) => cwd === "/home/ada/p49")).toBe(true);
    expect(findIn(lists({ chats }), "p49", "chats").chats).toHaveLength(60);
    expect(findIn(lists({ chats }), "nowhere", "all").chats).toEqual([]);
  });

  test("apps and AIs by name, up to 4 in all and 60 in apps; no query shows up to 60", () => {
    const apps = Array.from({ length: 70 }, (_, at) => ({ id: `a${at}`, name: `Pellary ${at}` }));
    const ais = [{ id: "codex", name: "Codex" }];
    expect(findIn(lists({ apps, ais }), "pell", "all").apps).toHaveLength(4);
    expect(findIn(lists({ apps, ais }), "pell", "apps").apps).toHaveLength(60);
    expect(findIn(lists({ apps, ais }), "", "apps").apps).toHaveLength(60);
    expect(findIn(lists({ apps, ais }), "CODE", "apps").ais).toEqual(ais);
    expect(findIn(lists({ apps, ais }), "pell", "tasks").apps).toEqual([]);
  });

  test("tasks with one app and title show once without a query, each with one; 3 when all shows recent", () => {
    const runs = [run("1", "Sort mail", "Pellary"), run("2", "Sort mail", "Pellary"), run("3", "Plan", "Tarnel")];
    expect(findIn(lists({ runs }), "", "all").runs.map(({ id }) => id)).toEqual(["1", "3"]);
    expect(findIn(lists({ runs }), "sort", "all").runs.map(({ id }) => id)).toEqual(["1", "2"]);
    expect(findIn(lists({ runs }), "tarnel", "tasks").runs.map(({ id }) => id)).toEqual(["3"]);
    const many = Array.from({ length: 9 }, (_, at) => run(String(at), `Task ${at}`, "Pellary"));
    expect(findIn(lists({ runs: many }), "", "all").runs).toHaveLength(3);
    expect(findIn(lists({ runs: many }), "", "tasks").runs).toHaveLength(9);
  });

  test("recent merges chats and tasks by time, newest first, four in all", () => {
    const chats = [
      chat(1, "Old", { at: Date.parse("2026-03-01T08:00:00Z") }),
      chat(2, "New", { at: Date.parse("2026-03-01T12:00:00Z") }),
    ];
    const runs = [run("r", "Middle", "Pellary", "2026-03-01T10:00:00Z"), run("s", "Odd time", "Pellary", "soon")];
    const recent = recentOf(findIn(lists({ chats, runs }), "", "all"));
    expect(recent.map((item) => ("chat" in item ? item.chat.title : item.run.title))).toEqual([
      "New",
      "Middle",
      "Old",
      "Odd time",
    ]);
  });

  test("chats with missing or mistyped fields are searched without throwing; one that cannot be opened is left out", () => {
    const odd = [
      { runtime: "codex", id: "x", title: 5, at: "soon", places: "none" },
      null,
      { title: "No id", at: 1 },
    ] as unknown as Chat[];
    expect(findIn(lists({ chats: odd }), "", "chats").chats).toHaveLength(1);
    expect(findIn(lists({ chats: odd }), "untitled", "chats").chats).toHaveLength(1);
  });

  test("a search is kept per query, and new lists start afresh", () => {
    const search = createSearch();
    const chats = [chat(1, "Alpha")];
    const first = search(lists({ chats }), "alp", "all");
    const input = lists({ chats });
    expect(search(input, "ALP ", "all")).toBe(search(input, "alp", "all"));
    expect(search(lists({ chats: [...chats, chat(2, "Alps")] }), "alp", "all").chats).toHaveLength(2);
    expect(first.chats).toHaveLength(1);
  });
});

describe("what a chat row says", () => {
  test.each([
    [{ cwd: "/home/ada/src/korvi/" }, "korvi"],
    [{ cwd: "", runtime: "chatgpt" }, "ChatGPT"],
    [{ cwd: "", runtime: "imported-notes", from: "Notes" }, "Notes"],
  ])("the place of %o is %s", (more, said) => expect(placeLabel(chat(1, "T", more))).toBe(said));

  test("the subtitle names a real folder, the app now when none was found, and the route", () => {
    const here = { app: "Cursor Server", bundle: "c", since: 1, until: null, copied: false, about: false };
    const before = { ...here, app: "Zed", since: 0, until: 1 };
    expect(chatSubtitle(chat(1, "T", { places: [here] }), true, null)).toBe("korvi · Cursor");
    expect(chatSubtitle(chat(1, "T", { places: [here] }), true, { name: "Cursor" })).toBe("korvi");
    expect(chatSubtitle(chat(1, "T", { cwd: "/home/ada", places: [here, before] }), true, null)).toBe("Zed → Cursor");
    expect(route(chat(1, "T", { places: [before, { ...before, since: 0.5 }, here] }))).toBe("Zed → Cursor");
    expect(chatSubtitle(chat(1, "T", { runtime: "gemini", cwd: "/home/ada" }), false, null)).toBe("ada");
  });
});

describe("remembered searches", () => {
  test.each([
    ['["a","b"]', ["a", "b"]],
    ['["1","2",3,"4","5","6","7","8"]', ["1", "2", "4", "5", "6", "7"]],
    ['{"a":1}', []],
    ["not json", []],
    [null, []],
  ])("%s reads as %o", (stored, list) => expect(readSearches(stored)).toEqual(list));

  test("a one-character query is not kept; another case moves to the front once; a seventh pushes out the oldest", () => {
    expect(withSearch(["mail"], " x ")).toBeNull();
    expect(withSearch(["plan", "Mail", "code"], " mail ")).toEqual(["mail", "plan", "code"]);
    expect(withSearch(["1", "2", "3", "4", "5", "6"], "seven")).toEqual(["seven", "1", "2", "3", "4", "5"]);
  });
});

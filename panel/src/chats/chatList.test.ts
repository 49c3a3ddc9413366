import { describe, expect, test } from "vitest";
import type { Chat, ChatPlace } from "../lib/chats.ts";
import { appNow, placesText, readChats, route } from "../lib/chatWords.ts";
import type { LocalApp } from "../lib/localApps.ts";
import {
  appsNamedByChats,
  bringChipIntoView,
  byDay,
  type ChatFolder,
  chatStays,
  chipKey,
  folderFor,
  folderTree,
  inRange,
  laneChips,
  readFootSeen,
  readRange,
  stayLabel,
} from "./chatList.ts";
import { blocksOf, runsOf } from "./markdown.ts";

const now = new Date(2026, 2, 10, 15, 0).getTime();
const hour = 3_600_000;
const day = 24 * hour;
const chat = (id: string, cwd: string, at = now - hour, more: Partial<Chat> = {}): Chat => ({
  runtime: "claude-code",
  id,
  title: id,
  at,
  cwd,
  ...more,
});
const place = (app: string, since: number | null, until: number | null, more: Partial<ChatPlace> = {}): ChatPlace => ({
  app,
  bundle: `/apps/${app}`,
  since,
  until,
  copied: false,
  about: false,
  ...more,
});
const names = (folders: readonly ChatFolder[]) => folders.map(({ name }) => name);

test.each([
  ["today", "recent"],
  ["yesterday", "recent"],
  ["month", "month"],
  ["recent", "recent"],
  ["forever", "week"],
  [null, "week"],
])("a stored range %s reads as %s", (stored, read) => {
  expect(readRange(stored)).toBe(read);
});

test.each([
  [null, { failed: 0, refused: 0 }],
  ["not json", { failed: 0, refused: 0 }],
  ["[1, 2]", { failed: 0, refused: 0 }],
  ['{"refused": 1700000000000}', { failed: 0, refused: 1_700_000_000_000 }],
  ['{"failed": 5, "refused": "soon", "other": 1}', { failed: 5, refused: 0 }],
])("the footers' seen times stored as %s read as %j", (stored, seen) => {
  expect(readFootSeen(stored)).toEqual(seen);
});

describe("ranges", () => {
  const list = [
    chat("now", "/a", now - 60_000),
    chat("midnight", "/a", new Date(2026, 2, 10).getTime()),
    chat("late yesterday", "/a", new Date(2026, 2, 10).getTime() - 1),
    chat("six days", "/a", now - 6 * day),
    chat("twenty days", "/a", now - 20 * day),
    chat("old", "/a", now - 90 * day),
  ];
  test.each([
    ["today", ["now", "midnight"]],
    ["yesterday", ["late yesterday"]],
    ["week", ["now", "midnight", "late yesterday", "six days"]],
    ["month", ["now", "midnight", "late yesterday", "six days", "twenty days"]],
    ["all", ["now", "midnight", "late yesterday", "six days", "twenty days", "old"]],
  ] as const)("%s keeps its window, newest first", (range, ids) => {
    expect(inRange(list.toReversed(), range, now).map(({ id }) => id)).toEqual(ids);
  });

  test("recent keeps the 30 newest", () => {
    const many = Array.from({ length: 45 }, (_, at) => chat(`c${at}`, "/a", now - at * day));
    const recent = inRange(many.toReversed(), "recent", now);
    expect([recent.length, recent[0]?.id, recent.at(-1)?.id]).toEqual([30, "c0", "c29"]);
  });
});

describe("the folder tree", () => {
  test("two folders under a shared start stand at the top, by their last names", () => {
    const tree = folderTree([chat("1", "/home/user/src/a"), chat("2", "/home/user/src/b", now - 2 * hour)]);
    expect(names(tree)).toEqual(["a", "b"]);
    expect(tree.map(({ key }) => key)).toEqual(["/home/user/src/a", "/home/user/src/b"]);
  });

  test("a folder with one subfolder and no chats becomes one, and sites come after real folders", () => {
    const tree = folderTree([
      chat("web", "", now, { runtime: "chatgpt" }),
      chat("deep", "/work/x/y/z"),
      chat("other", "/work/q"),
    ]);
    expect(names(tree)).toEqual(["x/y/z", "q", "ChatGPT"]);
    expect(tree.at(-1)).toMatchObject({ key: "site:chatgpt", site: true, count: 1 });
  });

  test("a lone top folder gives way to its subfolders, and its own chats go in Home", () => {
    const tree = folderTree([chat("home", "/home/ada", now), chat("a", "/home/ada/src/a"), chat("b", "/home/ada/b")]);
    expect(names(tree)).toEqual(["Home", "src/a", "b"]);
    expect(tree.map(({ count }) => count)).toEqual([1, 1, 1]);
  });

  test("counts and the newest time add up the tree", () => {
    const [top] = folderTree([chat("1", "/p/a/x", now - 3 * hour), chat("2", "/p/a/y", now - hour), chat("3", "/q")]);
    expect(top).toMatchObject({ name: "p/a", count: 2, latest: now - hour });
    expect(names(top?.folders ?? [])).toEqual(["y", "x"]);
  });

  test("a path opens itself, else the deepest folder around it, else the shallowest inside it", () => {
    const tree = folderTree([chat("1", "/home/ada/src/a/deep"), chat("2", "/home/ada/src/b"), chat("3", "/tmp/t")]);
    expect(folderFor(tree, "~/src/b")?.key).toBe("/home/ada/src/b");
    expect(folderFor(tree, "/home/ada/src/b/inner")?.key).toBe("/home/ada/src/b");
    expect(folderFor(tree, "/home/ada")?.key).toBe("/home/ada/src");
    expect(folderFor(tree, "/elsewhere")).toBeNull();
  });
});

test("lane chips: a home folder is no folder, unless another agent's", () => {
  const chips = laneChips([
    chat("1", "/home/ada"),
    chat("2", "/home/ada"),
    chat("3", "/home/ada", now, { runtime: "gemini" }),
    chat("4", "", now, { runtime: "chatgpt" }),
  ]);
  expect(chips).toEqual([
    { key: "/home/ada", name: "No folder", named: false, title: "~", count: 3 },
    { key: "site:chatgpt", name: "ChatGPT", named: true, title: "ChatGPT", count: 1 },
  ]);
});

describe("where a chat has been", () => {
  test("two stays in one app on one day are one; on two days, two", () => {
    const oneDay = chat("c", "/a", now, {
      places: [place("Zed", now - 5 * hour, now - 4 * hour), place("Zed", now - 2 * hour, null)],
    });
    const twoDays = chat("d", "/a", now, {
      places: [place("Zed", now - 30 * hour, now - 29 * hour), place("Zed", now - hour, null)],
    });
    expect(chatStays([oneDay]).map(({ until }) => until)).toEqual([null]);
    expect(chatStays([twoDays])).toHaveLength(2);
  });

  test("a copy says so and is never what the next stay came from", () => {
    const moved = chat("c", "/a", now, {
      places: [
        place("Zed", now - 5 * hour, now - 4 * hour),
        place("Cursor", now - 3 * hour, null, { copied: true }),
        place("Codex Server", now - 2 * hour, null),
        place("Lost", null, null),
      ],
    });
    const stays = chatStays([moved]);
    expect(stays.map(({ app, from }) => [app, from])).toEqual([
      ["Codex", "Zed"],
      ["Cursor", undefined],
      ["Zed", undefined],
    ]);
    expect(stayLabel(stays[1] as (typeof stays)[number], now)).toMatch(/^Copied to Cursor · \d\d:\d\d$/);
    expect(stayLabel(stays[0] as (typeof stays)[number], now)).toMatch(/^Zed → Codex · \d\d:\d\d – now$/);
    expect(route(moved)).toBe("Zed → Cursor → Codex");
    expect(appNow(moved)).toBe("Codex");
    expect(placesText(moved, now)).toMatch(
      /^Was in Zed \d\d:\d\d – \d\d:\d\d · copied to Cursor \d\d:\d\d · in Codex since/,
    );
  });
});

test("apps named by chats join the local app of that name, or stand as their own", () => {
  const zed: LocalApp = {
    name: "Visual Studio Code",
    bundle: "/vs",
    icon: null,
    sessions: {},
    folders: [],
    open: true,
    movesIn: null,
    movesOut: false,
    chats: ["a"],
  };
  const apps = appsNamedByChats(
    [zed],
    [
      chat("a", "", now, { from: "VS Code" }),
      chat("b", "", now, { from: "VS Code" }),
      chat("c", "", now, { runtime: "imported-cursor", from: "Notes" }),
    ],
    (name) => (name === "Notes" ? "data:notes" : null),
  );
  expect(apps.map(({ name, chats }) => [name, chats])).toEqual([
    ["Visual Studio Code", ["a", "b"]],
    ["Notes", ["c"]],
  ]);
  expect(apps[1]).toMatchObject({ bundle: null, icon: "data:notes", mark: "cursor-agent" });
});

test("records with missing or mistyped keys show less and keep the rest", () => {
  const chats = readChats([
    null,
    { runtime: "codex" },
    { runtime: "codex", id: "1", title: 7, at: "soon", cwd: null, places: [{ app: 3 }, { app: "Zed", since: "x" }] },
  ]);
  expect(chats).toEqual([
    {
      runtime: "codex",
      id: "1",
      title: "Untitled chat",
      at: 0,
      cwd: "",
      places: [expect.objectContaining({ app: "Zed", since: null })],
    },
  ]);
});

test("ten thousand chats range, group and fold into folders with every chat in its place", () => {
  const many = Array.from({ length: 10_000 }, (_, at) =>
    chat(`c${at}`, at % 10 === 0 ? "" : `/home/ada/src/p${at % 50}/m${at % 7}`, now - at * 90_000, {
      runtime: at % 10 === 0 ? "chatgpt" : at % 2 ? "codex" : "claude-code",
    }),
  );
  const week = inRange(many, "week", now);
  expect(week).toHaveLength(6721);
  const tree = folderTree(many);
  const counted = (folders: readonly ChatFolder[]): number =>
    folders.reduce((sum, folder) => sum + folder.chats.length + counted(folder.folders), 0);
  expect([tree.length, counted(tree), tree.reduce((sum, { count }) => sum + count, 0)]).toEqual([46, 10_000, 10_000]);
  expect(tree.at(-1)).toMatchObject({ key: "site:chatgpt", count: 1000 });
  const chips = laneChips(many);
  expect(chips).toHaveLength(12);
  expect(chips[0]).toMatchObject({ key: "site:chatgpt", count: 1000 });
  const days = byDay(many, ({ at }) => at, now);
  expect(days.reduce((sum, { items }) => sum + items.length, 0)).toBe(10_000);
  expect(many.filter((item) => chipKey(item) === chips[1]?.key)).toHaveLength(chips[1]?.count ?? -1);
});

test("a chip past the row's edge is scrolled to the middle, never before the start; one in view stays", () => {
  // A row 200 wide at 10, scrolled by 100; each chip by its place in the row and its width.
  const cases: [start: number, width: number, scrolled: number][] = [
    [150, 40, 100], // in view
    [400, 40, 320], // past the end: 400 - (200 - 40) / 2
    [20, 60, 0], // before the start, and the middle would lie below 0
  ];
  for (const [start, width, scrolled] of cases) {
    const row = { offsetLeft: 10, scrollLeft: 100, clientWidth: 200 } as HTMLElement;
    bringChipIntoView({ offsetLeft: 10 + start, offsetWidth: width } as HTMLElement, row);
    expect(row.scrollLeft).toBe(scrolled);
  }
});

describe("Markdown", () => {
  test("bold, emphasis, code and links; other addresses stay text", () => {
    expect(runsOf("a **b** *c* `d` [e](https://x.y/z) [f](javascript:alert(1)) <b>g</b>")).toEqual([
      { kind: "text", text: "a " },
      { kind: "bold", text: "b" },
      { kind: "text", text: " " },
      { kind: "em", text: "c" },
      { kind: "text", text: " " },
      { kind: "code", text: "d" },
      { kind: "text", text: " " },
      { kind: "link", text: "e", url: "https://x.y/z" },
      { kind: "text", text: " [f](javascript:alert(1)) <b>g</b>" },
    ]);
  });

  test("headings, lists, paragraphs, and a fence left open takes the rest", () => {
    const blocks = blocksOf(
      "# Title\r\n\nline one\nline two\n- a\n* b\n3. c\n\n2) x\n```js\nlet a;\n\n# not a heading",
    );
    expect(blocks.map((block) => block.kind)).toEqual(["heading", "paragraph", "list", "list", "code"]);
    expect(blocks[1]).toEqual({ kind: "paragraph", runs: [{ kind: "text", text: "line one line two" }] });
    expect(blocks[2]).toMatchObject({ numbered: false, items: [[{ text: "a" }], [{ text: "b" }], [{ text: "c" }]] });
    expect(blocks[3]).toMatchObject({ numbered: true });
    expect(blocks[4]).toEqual({ kind: "code", text: "let a;\n\n# not a heading" });
  });
});

import { act, fireEvent, render, screen } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import type { Chat, ChatPreview } from "../lib/chats.ts";
import { ChatsView, type ChatsViewProps } from "./ChatsView.tsx";
import { type ChatApp, carryApp, chatsLook, chatsRange } from "./chatList.ts";

const now = Date.now();
const chat = (runtime: string, id: string, more: Partial<Chat> = {}): Chat => ({
  runtime,
  id,
  title: `Chat ${id}`,
  at: now - 60 * 60_000,
  cwd: "/home/ada/src/ledger",
  ...more,
});
const view = (props: Partial<ChatsViewProps> = {}) => render(<ChatsView chats={[]} {...props} />);
const button = (name: string | RegExp) => screen.getByRole("button", { name });
const texts = (selector: string) => [...document.querySelectorAll(selector)].map((node) => node.textContent);
const settle = () => act(async () => {});
const chatApp = (name: string, bundle: string, movesIn: ChatApp["movesIn"]): ChatApp => ({
  name,
  bundle,
  icon: null,
  sessions: {},
  folders: [],
  open: true,
  movesIn,
  movesOut: true,
  chats: [],
});
const zed = chatApp("Zed", "/zed", "splits");

function deferred<T>() {
  let resolve: (value: T) => void = () => {};
  const promise = new Promise<T>((done) => {
    resolve = done;
  });
  return { promise, resolve };
}

describe("the list", () => {
  test("a stored month reads the full list once, and waits for it", async () => {
    localStorage.setItem("korvi.chatsRange", "month");
    chatsRange.set("month");
    const onReadOlder = vi.fn();
    const shown = view({ chats: [chat("codex", "recent")], rows: true, onReadOlder, older: null });
    expect(onReadOlder).toHaveBeenCalledOnce();
    expect(screen.getByText("Reading your chats…")).toBeTruthy();
    shown.rerender(
      <ChatsView chats={[chat("codex", "recent")]} rows onReadOlder={onReadOlder} older={[chat("codex", "old")]} />,
    );
    expect(texts(".chats-said")).toEqual(["Chat old"]);
    expect(onReadOlder).toHaveBeenCalledOnce();
  });

  test("without the full list to ask for, month and all time are not offered", () => {
    view({ chats: [chat("codex", "1")], rows: true });
    fireEvent.click(button("When"));
    expect(texts("[role=option]")).toEqual(["Recents", "Today", "Yesterday", "Last 7 days"]);
  });

  test("the 61st chat shows only once the end of the list comes near", () => {
    let near: (entries: { isIntersecting: boolean }[]) => void = () => {};
    vi.stubGlobal(
      "IntersectionObserver",
      class {
        constructor(callback: typeof near) {
          near = callback;
        }
        observe() {}
        disconnect() {}
      },
    );
    const chats = Array.from({ length: 70 }, (_, at) => chat("codex", `c${at}`, { at: now - at * 60_000 }));
    view({ chats, rows: true, whole: true });
    expect(document.querySelectorAll(".chats-row")).toHaveLength(60);
    act(() => near([{ isIntersecting: true }]));
    expect(document.querySelectorAll(".chats-row")).toHaveLength(70);
    vi.unstubAllGlobals();
  });

  test("an empty range says which, and the lane offers all time", async () => {
    chatsRange.set("week");
    view({ chats: [], rows: true, onReadOlder: () => {} });
    expect(screen.getByText("No chats with Claude Code or Codex this week.")).toBeTruthy();
    const lane = view({ chats: [], lane: true, whole: true, who: "Cursor" });
    expect(screen.getByText("No chats in Cursor")).toBeTruthy();
    lane.unmount();
  });

  test("a folder opened from elsewhere brings its chip into the row's view", () => {
    // Each chip 100 wide, side by side, in a row 150 wide.
    const chips = () => [...document.querySelectorAll<HTMLElement>(".chats-chip")];
    const place = (name: "offsetLeft" | "offsetWidth" | "clientWidth", get: (node: HTMLElement) => number) =>
      vi.spyOn(HTMLElement.prototype, name, "get").mockImplementation(function (this: HTMLElement) {
        return get(this);
      });
    place("offsetLeft", (node) => Math.max(0, chips().indexOf(node)) * 100);
    place("offsetWidth", () => 100);
    place("clientWidth", () => 150);
    const chats = ["a", "b", "c", "d", "e"].map((name, at) =>
      chat("codex", name, { cwd: `/home/ada/src/${name}`, at: now - at * 60_000 }),
    );
    view({ chats, lane: true, whole: true, openAt: "/home/ada/src/e" });
    const row = document.querySelector<HTMLElement>(".chats-chips");
    expect(chips().at(-1)?.getAttribute("aria-pressed")).toBe("true");
    expect(row?.scrollLeft).toBe(500 - 25);
    vi.restoreAllMocks();
  });

  test.each([
    ["rows", { rows: true }],
    ["plain", {}],
  ])("inside a folder of its own, the %s look's time begins with a capital", (_, look) => {
    const chats = [
      chat("codex", "a", { cwd: "/home/ada/src/a", at: now }),
      chat("codex", "b", { cwd: "/home/ada/src/b" }),
    ];
    view({ chats, whole: true, openAt: "/home/ada/src/a", ...look });
    expect(texts(".chats-sub")).toEqual(["Just now"]);
  });

  test("the folder rows of the row look begin their time with a capital", () => {
    chatsLook.set("rows");
    const chats = [
      chat("codex", "a", { cwd: "/home/ada/src/a", at: now }),
      chat("codex", "b", { cwd: "/home/ada/src/b" }),
    ];
    view({ chats, whole: true, rows: true });
    expect(texts(".chats-time")[0]).toBe("Just now1");
  });

  test("the history waits for the full list, and reads the recent one only when that is all there is", () => {
    const recent = [
      chat("codex", "r", {
        places: [{ app: "Zed", bundle: "/zed", since: now - 60_000, until: null, copied: false, about: false }],
      }),
    ];
    const shown = view({ chats: recent, history: true, older: null, onReadOlder: () => {} });
    expect(screen.getByText("Reading your chats…")).toBeTruthy();
    expect(screen.queryByText("Chat r")).toBeNull();
    shown.rerender(<ChatsView chats={recent} history older={recent} onReadOlder={() => {}} />);
    expect(screen.getByText("Chat r")).toBeTruthy();
    shown.rerender(<ChatsView chats={recent} history whole />);
    expect(screen.getByText("Chat r")).toBeTruthy();
  });

  test("chats with mistyped keys are drawn with what is there", () => {
    const odd = [{ runtime: "codex", id: "1", title: null, at: "never", places: "here" }, 42] as unknown as Chat[];
    view({ chats: odd, rows: true, whole: true });
    expect(texts(".chats-said")).toEqual(["Untitled chat"]);
  });
});

describe("an open chat", () => {
  const preview = (text: string): ChatPreview => ({ turns: [{ who: "agent", text }], earlier: false });

  test("a late answer for a chat no longer open is dropped", async () => {
    const answers = { a: deferred<ChatPreview>(), b: deferred<ChatPreview>() };
    const onPreview = vi.fn((_runtime: string, id: string) => answers[id as "a" | "b"].promise);
    view({
      chats: [chat("codex", "a"), chat("codex", "b", { at: now - 2 * 3_600_000 })],
      rows: true,
      whole: true,
      onPreview,
    });
    fireEvent.click(button(/Chat a/));
    fireEvent.click(button("Back to Chats"));
    fireEvent.click(button(/Chat b/));
    answers.a.resolve(preview("from a"));
    await settle();
    expect(screen.queryByText("from a")).toBeNull();
    expect(screen.getByText("Reading the chat…")).toBeTruthy();
    answers.b.resolve(preview("from b"));
    await settle();
    expect(screen.getByText("from b")).toBeTruthy();
  });

  test.each([
    [chat("codex", "x"), ["Continue in Claude Code", "Resume in Codex"]],
    [
      chat("gemini", "g", { url: "https://g.example/c" }),
      ["Open on gemini", "Continue in Claude Code", "Continue in Codex"],
    ],
  ])("the peek offers the right ways on", (open, actions) => {
    view({
      chats: [open],
      chatAt: `${open.runtime}:${open.id}`,
      onPreview: () => new Promise(() => {}),
      onOpen: () => {},
    });
    expect(texts(".cp-carry")).toEqual(actions.map((action) => action.replace(/^(Continue|Resume) in /, "")));
    expect([...document.querySelectorAll(".cp-carry")].map((node) => node.getAttribute("aria-label"))).toEqual(actions);
  });

  test("a failed read is shown; a continue says Opening… and then where it is open already", async () => {
    const going = deferred<string | null>();
    const onContinue = vi.fn(() => going.promise);
    view({
      chats: [chat("codex", "x")],
      chatAt: "x",
      onPreview: () => Promise.reject(new Error("That isn't a conversation.")),
      onContinue,
    });
    await settle();
    expect(screen.getByRole("alert").textContent).toBe("That isn't a conversation.");
    fireEvent.click(button("Resume in Codex"));
    expect(texts(".cp-carry")).toEqual(["Opening…", "Opening…"]);
    expect(onContinue).toHaveBeenCalledWith("codex", "x", "codex", undefined);
    going.resolve("Cursor");
    await settle();
    expect(screen.getByText("Already open in Cursor")).toBeTruthy();
  });

  test("Markdown is drawn as elements; only a web address is a link", async () => {
    const onOpen = vi.fn();
    const text =
      '# Plan\n<img src=x onerror="alert(1)">\n- [docs](https://docs.example/a)\n- [bad](javascript:alert(1))';
    view({ chats: [chat("codex", "x")], chatAt: "x", onPreview: async () => preview(text), onOpen });
    await settle();
    expect(document.querySelector(".cp-agent img")).toBeNull();
    expect(screen.getByText('<img src=x onerror="alert(1)">')).toBeTruthy();
    fireEvent.click(button("docs"));
    expect(onOpen).toHaveBeenCalledWith("https://docs.example/a");
    expect(screen.queryByRole("button", { name: "bad" })).toBeNull();
  });
});

describe("the continue sheet", () => {
  const ais = (count: number) => Array.from({ length: count }, (_, at) => ({ id: `ai-${at}`, name: `AI ${at}` }));
  const open = (props: Partial<ChatsViewProps>, opened = chat("claude-code", "c")) => {
    view({ chats: [opened], chatAt: "c", lane: true, onPreview: () => new Promise(() => {}), ...props });
    fireEvent.click(button(/^Continue/));
  };

  test.each([
    [4, 3, ""],
    [6, 3, "+2"],
  ])("with %i more AIs, three picks and a More pick of the rest", (more, marks, plus) => {
    open({ carryAis: ais(more) });
    expect(screen.getAllByRole("radio")).toHaveLength(3);
    expect(document.querySelectorAll(".cp-more .ch-aimark")).toHaveLength(marks);
    expect(document.querySelector(".cp-more-count")?.textContent ?? "").toBe(plus);
    fireEvent.click(button(/More/));
    expect(screen.getAllByRole("radio")).toHaveLength(more + 2);
  });

  test("with no app to take it, the chat goes to a terminal", () => {
    const onContinue = vi.fn(async () => null);
    open({ onContinue });
    expect(screen.getByRole("radio", { checked: true }).textContent).toBe("Claude");
    fireEvent.click(button("Open Claude in Terminal"));
    expect(onContinue).toHaveBeenCalledWith("claude-code", "c", "claude-code", { bundle: null, title: "Chat c" });
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  test("the stored app is the default; Terminal picked stays the target; threads apps wait for the chat's own AI", async () => {
    const apps = [zed, chatApp("Codex", "/codex", "threads")];
    localStorage.setItem("korvi.carryApp", "/zed");
    carryApp.set("/zed");
    const onContinue = vi.fn(async () => null);
    open(
      { onContinue, carryApps: apps },
      chat("codex", "c", {
        places: [{ app: "Codex", bundle: "/codex", since: 1, until: null, copied: false, about: false }],
      }),
    );
    expect(button(/^Open in Codex in/).textContent).toMatch(/Codex$/);
    fireEvent.click(screen.getByRole("radio", { name: /Claude/ }));
    expect(button(/^Open Claude in/).textContent).toContain("Zed");
    fireEvent.click(button("Open in another app"));
    fireEvent.click(screen.getByRole("menuitem", { name: "Terminal" }));
    fireEvent.click(button(/^Open Claude in/));
    expect(onContinue).toHaveBeenCalledWith("codex", "c", "claude-code", { bundle: null, title: "Chat c" });
    expect(localStorage.getItem("korvi.carryApp")).toBe("/zed");
  });

  test("another chat opened over this one starts with no AI, app or More picked", () => {
    const apps = [zed];
    const chats = [chat("claude-code", "c"), chat("claude-code", "d")];
    const props = {
      chats,
      lane: true,
      carryAis: ais(4),
      carryApps: apps,
      onPreview: () => new Promise<never>(() => {}),
    };
    const shown = render(<ChatsView {...props} chatAt="c" />);
    fireEvent.click(button(/^Continue/));
    fireEvent.click(button(/More/));
    fireEvent.click(screen.getByRole("radio", { name: /AI 3/ }));
    fireEvent.click(button("Open in another app"));
    fireEvent.click(screen.getByRole("menuitem", { name: "Terminal" }));
    expect(button(/^Open AI 3 in/).textContent).toMatch(/Terminal$/);

    shown.rerender(<ChatsView {...props} chatAt="d" />);
    fireEvent.click(button(/^Continue/));
    expect(screen.getAllByRole("radio")).toHaveLength(3);
    expect(screen.getByRole("radio", { checked: true }).textContent).toBe("Claude");
    expect(button(/^Open Claude in/).textContent).toMatch(/Zed$/);
  });

  test.each([
    ["another agent's chat", chat("gemini", "c", { cwd: "" }), "gemini"],
    ["a web chat without its address", chat("chatgpt", "c", { cwd: "" }), "chatgpt"],
  ])("%s can be carried on in a terminal too", (_, opened, runtime) => {
    const onContinue = vi.fn(async () => null);
    view({ chats: [opened], chatAt: "c", lane: true, onPreview: () => new Promise(() => {}), onContinue });
    fireEvent.click(button("Terminal"));
    expect(onContinue).toHaveBeenCalledWith(runtime, "c", runtime, { bundle: null, title: "Chat c" });
  });

  test("a chat from another app opens in that app, and says why when it would not", async () => {
    const editor: ChatApp = {
      name: "Editor",
      bundle: null,
      icon: "data:image/png;base64,AA==",
      sessions: {},
      folders: [],
      open: true,
      movesIn: null,
      movesOut: false,
      chats: [],
    };
    const onOpenApp = vi.fn(() => Promise.reject(new Error("Korvi can't open another app on this computer.")));
    view({
      chats: [chat("claude-code", "c", { from: "Editor" })],
      chatAt: "c",
      lane: true,
      onPreview: () => new Promise(() => {}),
      faceOf: () => editor,
      onOpenApp,
    });
    fireEvent.click(screen.getByRole("button", { name: /^Editor/ }));
    expect(onOpenApp).toHaveBeenCalledWith("Editor", "/home/ada/src/ledger");
    expect((await screen.findByRole("alert")).textContent).toBe("Korvi can't open another app on this computer.");
  });

  test("Escape closes the sheet", () => {
    open({});
    expect(screen.getByRole("dialog")).toBeTruthy();
    fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

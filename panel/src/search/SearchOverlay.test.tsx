import { fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import type { Chat } from "../lib/chats.ts";
import { SearchOverlay, type SearchOverlayProps } from "./SearchOverlay.tsx";

const now = Date.now();
const chat = (id: number, title: string, more: Partial<Chat> = {}): Chat => ({
  runtime: "claude-code",
  id: String(id),
  title,
  at: now - id * 60_000,
  cwd: "/home/ada/src/korvi",
  ...more,
});
const runAt = (minutes: number) => new Date(now - minutes * 60_000).toISOString();

const base = (): SearchOverlayProps => ({
  apps: [{ id: "pellary", name: "Pellary" }],
  ais: [{ id: "codex", name: "Codex" }],
  chats: Array.from({ length: 80 }, (_, at) => chat(at + 1, `Invoice chat ${at + 1}`)),
  runs: [
    { id: "r1", title: "Sort the inbox", app: "Pellary", at: runAt(0.5) },
    { id: "r2", title: "Sort the inbox", app: "Pellary", at: runAt(3) },
  ],
  onClose: vi.fn(),
  onApp: vi.fn(),
  onAi: vi.fn(),
  onChat: vi.fn(),
  onRun: vi.fn(),
});
const open = (more: Partial<SearchOverlayProps> = {}) => {
  const props = { ...base(), ...more };
  render(<SearchOverlay {...props} />);
  return props;
};
const field = () => screen.getByRole("searchbox", { name: "Apps, chats and tasks" }) as HTMLInputElement;
const type = (text: string) => fireEvent.input(field(), { target: { value: text } });
const section = (name: string) => screen.getByRole("region", { name });

test("the field has the focus at once; Escape and Cancel close", () => {
  const { onClose } = open();
  expect(screen.getByRole("dialog", { name: "Search" })).toBeTruthy();
  expect(document.activeElement).toBe(field());
  fireEvent.keyDown(field(), { key: "Escape" });
  fireEvent.click(screen.getByRole("button", { name: "Close search" }));
  expect(onClose).toHaveBeenCalledTimes(2);
});

describe("without a query", () => {
  test("saved searches put their text in the field, and Clear forgets them", () => {
    localStorage.setItem("korvi.searches", JSON.stringify(["invoice", "mail"]));
    open();
    fireEvent.click(within(section("Searches")).getByRole("button", { name: "invoice" }));
    expect(field().value).toBe("invoice");
    expect(document.activeElement).toBe(field());
    type("");
    fireEvent.click(within(section("Searches")).getByRole("button", { name: "Clear" }));
    expect(screen.queryByRole("region", { name: "Searches" })).toBeNull();
    expect(localStorage.getItem("korvi.searches")).toBe("[]");
  });

  test("recent holds four chats and tasks by time, a task repeated only once", () => {
    open();
    const rows = within(section("Recent")).getAllByRole("button");
    expect(rows.map((row) => row.querySelector(".sr-title")?.textContent)).toEqual([
      "Sort the inbox",
      "Invoice chat 1",
      "Invoice chat 2",
      "Invoice chat 3",
    ]);
    expect(rows[0]?.querySelector(".sr-end")?.textContent).toBe("just now");
    expect(rows[2]?.querySelector(".sr-end")?.textContent).toBe("2m");
  });

  test("with nothing at all it says so", () => {
    open({ chats: [], runs: [] });
    expect(screen.getByText("Nothing here yet")).toBeTruthy();
  });
});

describe("with a query", () => {
  test("sections of each kind; the scope chips widen a section to 60, and an empty query returns to all", () => {
    open();
    type("i");
    expect(within(section("Chats")).getAllByRole("button")).toHaveLength(4);
    expect(within(section("Tasks")).getAllByRole("button")).toHaveLength(2);
    fireEvent.click(screen.getByRole("tab", { name: "Chats" }));
    expect(within(section("Chats")).getAllByRole("button")).toHaveLength(60);
    expect(screen.queryByRole("region", { name: "Tasks" })).toBeNull();
    type("");
    expect(screen.queryByRole("tablist", { name: "Search in" })).toBeNull();
    type("i");
    expect(screen.getByRole("tab", { name: "All" }).getAttribute("aria-selected")).toBe("true");
  });

  test("choosing a row keeps the query first, then opens it; a one-letter query is searched but not kept", () => {
    const props = open();
    type("Pell");
    const app = within(section("Apps")).getByRole("button");
    expect(app.querySelector("mark")?.textContent).toBe("Pell");
    fireEvent.click(app);
    expect(props.onApp).toHaveBeenCalledWith("pellary");
    type("c");
    fireEvent.click(within(section("AIs")).getByRole("button"));
    expect(props.onAi).toHaveBeenCalledWith("codex");
    expect(JSON.parse(localStorage.getItem("korvi.searches") ?? "")).toEqual(["Pell"]);
  });

  test("Enter takes the first result, and arrows move through the rows", () => {
    const props = open();
    type("chat 7");
    fireEvent.keyDown(field(), { key: "ArrowDown" });
    expect(document.activeElement?.textContent).toContain("Invoice chat 7");
    fireEvent.keyDown(field(), { key: "Enter" });
    expect(props.onChat).toHaveBeenCalledWith(expect.objectContaining({ id: "7" }));
  });

  test("a chat spread over apps shows the app's face and names the AI in it", () => {
    const cursor = { name: "Cursor", icon: null };
    open({ appOf: (chat) => (chat.id === "1" ? cursor : null) });
    type("chat 1");
    const [first, second] = within(section("Chats")).getAllByRole("button");
    expect(first?.querySelector(".vh")?.textContent).toBe("Claude Code in Cursor: ");
    expect(first?.querySelector(".fr-app-letter")?.textContent).toBe("C");
    expect(second?.querySelector(".sr-face > .ce-disc")).not.toBeNull();
  });
});

describe("nothing found", () => {
  const ways = () =>
    screen.queryAllByRole("button").flatMap((button) => button.querySelector(".sr-title")?.textContent ?? []);

  test("all offers asking, the store and the builder; asking is about the query", () => {
    const onAskAbout = vi.fn();
    const onBuild = vi.fn();
    open({ onAskAbout, onExplore: vi.fn(), onBuild });
    type("zebra");
    expect(screen.getByText("No results for “zebra”")).toBeTruthy();
    expect(screen.getByText("Check the spelling, or try one of these.")).toBeTruthy();
    expect(ways()).toEqual(["Ask about “zebra”", "Find an app for it", "Build it"]);
    fireEvent.click(screen.getByRole("button", { name: /Ask about/ }));
    expect(onAskAbout).toHaveBeenCalledWith("Tell me about zebra");
    fireEvent.click(screen.getByRole("button", { name: /Build it/ }));
    expect(onBuild).toHaveBeenCalled();
  });

  test.each([
    ["Apps", "No apps for “zebra”", ["Find an app for it", "Build it"], null],
    ["Tasks", "No tasks for “zebra”", ["Ask your AI to “zebra”"], "zebra"],
    ["Chats", "No chats for “zebra”", ["Start a chat about “zebra”"], "Tell me about zebra"],
  ])("in %s: %s", (tab, said, offered, asked) => {
    const onAskAbout = vi.fn();
    open({ onAskAbout, onExplore: vi.fn(), onBuild: vi.fn() });
    type("zebra");
    fireEvent.click(screen.getByRole("tab", { name: tab }));
    expect(screen.getByText(said)).toBeTruthy();
    expect(ways()).toEqual(offered);
    if (asked) {
      fireEvent.click(screen.getByRole("button", { name: new RegExp(offered[0] ?? "") }));
      expect(onAskAbout).toHaveBeenCalledWith(asked);
    }
  });
});

import { fireEvent, render, screen, waitFor, within } from "@testing-library/preact";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { chatsRange } from "../../chats/chatList.ts";
import type { Chat } from "../../lib/chats.ts";
import { deployment } from "../../lib/deployment.ts";
import { localApp, sampleView } from "../activity/sampleView.ts";
import { TabBar } from "../Frame.tsx";
import { ChatsPage, ChatsSubPage, SearchPane } from "./ChatsPages.tsx";
import { forgetImport } from "./importing.ts";

beforeEach(() => {
  forgetImport();
  chatsRange.set("week");
});

const now = Date.now();
const chat = (id: string, minutes: number, more: Partial<Chat> = {}): Chat => ({
  runtime: "claude-code",
  id,
  title: `Chat ${id}`,
  at: now - minutes * 60_000,
  cwd: "/home/ada/work/notes",
  ...more,
});
const chats = [chat("a", 1), chat("b", 5), chat("c", 9, { title: "Sort the invoices" })];

describe("the Chats tab", () => {
  it("offers an import while there are no chats, and says what it brought", async () => {
    const onImportChats = vi.fn().mockResolvedValue({ source: "chatgpt", chats: 3 });
    const onReadAllChats = vi.fn();
    const view = sampleView({
      props: { chats: [], allChats: [], onImportChats, onReadAllChats, localApps: [localApp({ name: "Zed" })] },
      nav: { page: "context" },
    });
    render(<ChatsPage view={view} />);
    expect(screen.getByRole("heading", { name: "Bring your chats" })).toBeTruthy();
    expect(within(screen.getByRole("region", { name: "Coding apps" })).getByText("No chats")).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Import" }));
    fireEvent.click(screen.getByRole("button", { name: "Importing…" }));
    expect(await screen.findByText("Added 3 chats from ChatGPT.")).toBeTruthy();
    expect(onImportChats).toHaveBeenCalledTimes(1);
    expect(onReadAllChats).toHaveBeenCalledTimes(1);
    expect(chatsRange.get()).toBe("all");
  });

  it.each([
    [
      "a refusal shows as a failed note",
      () => Promise.reject(new Error("That isn't an export.")),
      "That isn't an export.",
    ],
    [
      "an import that adds nothing leaves the range",
      () => Promise.resolve({ source: "claude-ai", chats: 0 }),
      "Added 0 chats from claude.ai.",
    ],
  ])("%s", async (_, onImportChats, text) => {
    render(<ChatsPage view={sampleView({ props: { chats: [], onImportChats }, nav: { page: "context" } })} />);
    fireEvent.click(screen.getByRole("button", { name: "Import" }));
    expect(await screen.findByText(text)).toBeTruthy();
    expect(chatsRange.get()).toBe("week");
  });

  it("shows nothing of a cancelled import", async () => {
    const onImportChats = vi.fn().mockResolvedValue(null);
    render(<ChatsPage view={sampleView({ props: { chats: [], onImportChats }, nav: { page: "context" } })} />);
    fireEvent.click(screen.getByRole("button", { name: "Import" }));
    await waitFor(() => expect(screen.getByRole("button", { name: "Import" })).toBeTruthy());
    expect(screen.queryByRole("status")).toBeNull();
  });

  it("lists the chats while an AI is at work, even with none found yet", () => {
    const busy = localApp({ name: "Zed", sessions: { codex: 1 } });
    render(<ChatsPage view={sampleView({ props: { chats: [], localApps: [busy] }, nav: { page: "context" } })} />);
    expect(screen.queryByRole("heading", { name: "Bring your chats" })).toBeNull();
  });

  it("filters by app when two apps hold chats, and the picked app's list is the whole list", () => {
    const zed = localApp({ name: "Zed", chats: ["a", "b"] });
    const tessel = localApp({ name: "Tessel Server", bundle: "/Applications/Tessel.app", chats: ["c"], open: false });
    const view = sampleView({ props: { chats, allChats: chats, localApps: [zed, tessel] }, nav: { page: "context" } });
    const { rerender } = render(<ChatsPage view={view} />);
    const filter = screen.getByRole("toolbar", { name: "App" });
    expect(
      within(filter)
        .getAllByRole("button")
        .map((button) => button.getAttribute("aria-label")),
    ).toEqual(["All, 3", "Zed, 2 chats", "Tessel, 1 chat, closed"]);
    fireEvent.click(within(filter).getByRole("button", { name: "Tessel, 1 chat, closed" }));
    expect(view.nav.pickedLocalApp).toBe("Tessel Server");
    rerender(<ChatsPage view={{ ...view }} />);
    expect(screen.getByText("Sort the invoices")).toBeTruthy();
    expect(screen.queryByText("Chat a")).toBeNull();
    fireEvent.click(within(screen.getByRole("toolbar", { name: "App" })).getByRole("button", { name: /^Tessel/ }));
    expect(view.nav.pickedLocalApp).toBeNull();
  });

  it("has no filter while only one app holds chats", () => {
    const view = sampleView({
      props: { chats, localApps: [localApp({ name: "Zed", chats: ["a"] }), localApp({ name: "Idle" })] },
      nav: { page: "context" },
    });
    render(<ChatsPage view={view} />);
    expect(screen.queryByRole("toolbar", { name: "App" })).toBeNull();
  });

  it("asks to keep chats while the rules ask, and answers with the choice", () => {
    const onSetKeepChats = vi.fn();
    const view = sampleView({ props: { chats, onSetKeepChats }, nav: { page: "context" } });
    const policy = view.props.status?.policy;
    if (policy) policy.keepChats = "ask";
    render(<ChatsPage view={view} />);
    fireEvent.click(screen.getByRole("button", { name: "Not now" }));
    fireEvent.click(screen.getByRole("button", { name: "Keep" }));
    expect(onSetKeepChats.mock.calls).toEqual([["off"], ["words"]]);
  });
});

it("narrows all chats by title or folder, and says when none match", () => {
  const view = sampleView({ props: { allChats: chats }, nav: { page: "context", allChatsOpen: true } });
  render(<ChatsSubPage view={view} />);
  expect(screen.getByRole("heading", { name: "All chats 3" })).toBeTruthy();
  const field = screen.getByRole("searchbox", { name: "Search your chats" });
  fireEvent.input(field, { target: { value: "INVOICE" } });
  expect(screen.getByRole("heading", { name: "Results 1" })).toBeTruthy();
  fireEvent.input(field, { target: { value: "zebra" } });
  expect(screen.getByText("No chats match “zebra”.")).toBeTruthy();
  fireEvent.click(screen.getByRole("button", { name: "Clear" }));
  expect(screen.getByRole("heading", { name: "All chats 3" })).toBeTruthy();
});

describe("the tab bar and the search", () => {
  it("shows Chats, and a search that reads every chat before it opens", () => {
    const onReadAllChats = vi.fn();
    const view = sampleView({ props: { chats: [], onReadAllChats } });
    render(<TabBar view={view} chats />);
    expect(screen.getAllByRole("button").map((button) => button.textContent)).toEqual([
      "Home",
      "Activity",
      "Chats",
      "Search",
    ]);
    fireEvent.click(screen.getByRole("button", { name: "Search" }));
    expect(onReadAllChats).toHaveBeenCalled();
    expect(view.nav.searchOpen).toBe(true);
  });

  it("opens a chat it found on the Chats tab, without the app filter", () => {
    const view = sampleView({
      props: { allChats: chats },
      nav: { page: "context", searchOpen: true, pickedLocalApp: "Zed" },
    });
    render(<SearchPane view={view} />);
    fireEvent.input(screen.getByRole("searchbox"), { target: { value: "invoices" } });
    fireEvent.click(screen.getByRole("button", { name: /Sort the invoices/ }));
    expect(view.nav).toMatchObject({
      page: "context",
      searchOpen: false,
      pickedLocalApp: null,
      chatAt: "claude-code:c",
    });
  });

  it.each([
    [[{ id: "builder", name: "Korvi Build", url: "https://build.example" }], "https://build.example"],
    // A store whose builder names no address, or that has none, leaves the builder's own.
    [[{ id: "builder", name: "Korvi Build" }], deployment.apps.builder],
    [[], deployment.apps.builder],
  ])("offers to build what it did not find (%#)", (catalog, address) => {
    const onOpenListing = vi.fn();
    render(<SearchPane view={sampleView({ props: { catalog, onOpenListing }, nav: { searchOpen: true } })} />);
    fireEvent.input(screen.getByRole("searchbox"), { target: { value: "zzz" } });
    fireEvent.click(screen.getByRole("button", { name: /Build it/ }));
    expect(onOpenListing).toHaveBeenCalledWith(address);
  });

  it("asks about what was typed in the quick ask", async () => {
    const view = sampleView({ props: { onQuickAsk: vi.fn() }, nav: { searchOpen: true } });
    render(<SearchPane view={view} />);
    fireEvent.input(screen.getByRole("searchbox"), { target: { value: "refunds" } });
    fireEvent.click(screen.getByRole("button", { name: /Ask about “refunds”/ }));
    await waitFor(() =>
      expect(view.nav).toMatchObject({ searchOpen: false, askOpen: true, askSeed: "Tell me about refunds" }),
    );
  });
});

import { fireEvent, render, screen, waitFor, within } from "@testing-library/preact";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { chatsRange } from "../../chats/chatList.ts";
import type { Chat } from "../../lib/chats.ts";
import { isolated } from "../../lib/words.ts";
import { localApp, sampleView } from "../activity/sampleView.ts";
import type { MainWindowProps } from "../props.ts";
import { ChatsPage } from "./ChatsPages.tsx";
import { forgetFolderNote } from "./folderActions.ts";

beforeEach(() => {
  forgetFolderNote();
  chatsRange.set("week");
});

const now = Date.now();
const chat = (id: string, cwd: string, more: Partial<Chat> = {}): Chat => ({
  runtime: "claude-code",
  id,
  title: `Chat ${id}`,
  at: now - 60_000,
  cwd,
  ...more,
});
const notes = "/home/ada/work/notes";
const chats = [
  chat("a", notes),
  chat("b", notes, { runtime: "codex" }),
  chat("c", "/home/ada/work/site"),
  chat("d", "", { runtime: "chatgpt" }),
];
const zed = localApp({ name: "Zed" });
const t3 = localApp({ name: "T3 Code (Alpha)", bundle: "/Applications/T3 Code.app" });
const unbundled = localApp({ name: "Claude Cowork", bundle: null });

function open(props: Partial<MainWindowProps>, chip = "notes") {
  const view = sampleView({ props: { chats, localApps: [zed, unbundled], ...props }, nav: { page: "context" } });
  const shown = render(<ChatsPage view={view} />);
  fireEvent.click(within(screen.getByRole("group", { name: "Folders" })).getByRole("button", { name: chip }));
  return { view, ...shown };
}

const menuOf = (folder: string) => screen.queryByRole("button", { name: `More for ${isolated(folder)}` });
const pick = (folder: string, item: string) => {
  fireEvent.click(menuOf(folder) as HTMLElement);
  fireEvent.click(within(screen.getByRole("menu")).getByRole("menuitem", { name: item }));
};
const note = async (role: "status" | "alert") =>
  (await screen.findAllByRole(role)).map((each) => each.textContent).find((text) => text?.trim()) ?? "";

describe("a folder's menu on the Chats tab", () => {
  it("is there for a folder of this machine, and opens it in each app with a bundle, saying why it would not", async () => {
    const onOpenFolderIn = vi
      .fn()
      .mockResolvedValueOnce(undefined)
      .mockRejectedValueOnce("That app isn't on this computer's list.");
    open({ onOpenFolderIn });
    fireEvent.click(menuOf("notes") as HTMLElement);
    expect(
      within(screen.getByRole("menu"))
        .getAllByRole("menuitem")
        .map((item) => item.textContent),
    ).toEqual([`Open in ${isolated("Zed")}`, "Move chats to another folder…", "Copy chats to another folder…"]);
    fireEvent.click(screen.getByRole("menuitem", { name: `Open in ${isolated("Zed")}` }));
    expect(onOpenFolderIn).toHaveBeenCalledWith(notes, "/Applications/Zed.app");
    await waitFor(() => expect(onOpenFolderIn).toHaveBeenCalledOnce());
    expect(screen.queryByRole("alert")).toBeNull();

    pick("notes", `Open in ${isolated("Zed")}`);
    expect(await note("alert")).toBe("That app isn't on this computer's list.");
  });

  it.each([
    ["All", "the list of every folder"],
    ["ChatGPT", "a web chat's site"],
  ])("is not there for %s, %s", (chip) => {
    open({}, chip);
    expect(screen.queryByRole("button", { name: /^More for/ })).toBeNull();
  });

  it.each([
    [
      "a move says where, how many were Codex's and how many were left out",
      false,
      { done: 3, codex: 1, skipped: 2, into: "/home/ada/archive" },
      `Moved 3 chats to ${isolated("archive")}. 1 of them is a Codex chat. 2 chats were left out.`,
    ],
    [
      "a copy of one",
      true,
      { done: 1, codex: 0, skipped: 0, into: "/home/ada/archive/" },
      `Copied 1 chat to ${isolated("archive")}.`,
    ],
    [
      "a move that took none",
      false,
      { done: 0, codex: 0, skipped: 1, into: "/srv" },
      "No chats were moved. 1 chat was left out.",
    ],
  ])("%s", async (_, copy, result, text) => {
    const onMoveChats = vi.fn().mockResolvedValue(result);
    open({ onMoveChats });
    pick("notes", copy ? "Copy chats to another folder…" : "Move chats to another folder…");
    expect(await note("status")).toBe(text);
    expect(onMoveChats).toHaveBeenCalledWith(notes, copy);
  });

  it("says nothing when no folder was chosen, and the refusal when the move was refused", async () => {
    const onMoveChats = vi.fn().mockResolvedValueOnce(null).mockRejectedValueOnce(new Error("That isn't a folder."));
    open({ onMoveChats });
    pick("notes", "Move chats to another folder…");
    await waitFor(() => expect(onMoveChats).toHaveBeenCalledTimes(1));
    expect(screen.queryByText(/Moved/)).toBeNull();
    pick("notes", "Move chats to another folder…");
    expect(await note("alert")).toBe("That isn't a folder.");
  });

  it("shows all chats again once the picked folder's chats have gone elsewhere", () => {
    const { view, rerender } = open({});
    const moved = chats.map((each) => (each.cwd === notes ? { ...each, cwd: "/home/ada/archive" } : each));
    rerender(<ChatsPage view={{ ...view, props: { ...view.props, chats: moved } }} />);
    expect(menuOf("notes")).toBeNull();
    expect(screen.getByText("Chat c")).toBeTruthy();
    expect(screen.getByRole("button", { name: "All", pressed: true })).toBeTruthy();
  });
});

describe("copying a folder's week to the T3 Code app", () => {
  const copyTo = `Copy to ${isolated("T3 Code")}`;

  it("is offered only while that app is on the list", () => {
    open({});
    fireEvent.click(menuOf("notes") as HTMLElement);
    expect(screen.queryByRole("menuitem", { name: copyTo })).toBeNull();
  });

  it("says so when the week holds no chats there, and asks nothing", async () => {
    const onCopyChatsToT3 = vi.fn().mockResolvedValue({ count: 0 });
    open({ onCopyChatsToT3, localApps: [zed, t3] });
    pick("notes", copyTo);
    expect(await note("status")).toBe(`No chats from the last week in ${isolated("notes")}.`);
    expect(onCopyChatsToT3.mock.calls).toEqual([[notes, true]]);
    expect(screen.queryByRole("alertdialog")).toBeNull();
  });

  it("asks first, then copies and says how many went and how many did not", async () => {
    const onCopyChatsToT3 = vi
      .fn()
      .mockResolvedValueOnce({ count: 4 })
      .mockResolvedValueOnce({ count: 4 })
      .mockResolvedValueOnce({ done: 3, failed: 1 });
    open({ onCopyChatsToT3, localApps: [zed, t3] });
    pick("notes", copyTo);
    const sheet = await screen.findByRole("alertdialog", { name: `Copy 4 chats to ${isolated("T3 Code")}?` });
    expect(within(sheet).getByText(`The last week's chats in ${isolated("notes")} stay here too.`)).toBeTruthy();
    fireEvent.click(within(sheet).getByRole("button", { name: "Cancel" }));
    expect(screen.queryByRole("alertdialog")).toBeNull();

    pick("notes", copyTo);
    fireEvent.click(within(await screen.findByRole("alertdialog")).getByRole("button", { name: "Copy" }));
    expect(await note("status")).toBe(`Copied 3 chats to ${isolated("T3 Code")}. 1 didn't go.`);
    expect(onCopyChatsToT3.mock.calls).toEqual([
      [notes, true],
      [notes, true],
      [notes, false],
    ]);
    await waitFor(() => expect(screen.queryByRole("alertdialog")).toBeNull());
  });

  it("tells a refused count as a failure", async () => {
    const onCopyChatsToT3 = vi.fn().mockRejectedValue(new Error("The worker refused that."));
    open({ onCopyChatsToT3, localApps: [t3] });
    pick("notes", copyTo);
    expect(await note("alert")).toBe("The worker refused that.");
  });
});

import { fireEvent, render, screen, waitFor, within } from "@testing-library/preact";
import { beforeEach, expect, it, vi } from "vitest";
import type { Chat } from "../../lib/chats.ts";
import { forgetKept } from "./kept.ts";
import { LocalAppPane } from "./LocalAppPage.tsx";
import { localApp, sampleView } from "./sampleView.ts";

beforeEach(forgetKept);

const chats: Chat[] = Array.from({ length: 10 }, (_, at) => ({
  runtime: "claude-code",
  id: `c${at}`,
  title: `Chat ${at}`,
  at: Date.now() - at * 60_000,
  cwd: "/home/ada/work/notes",
}));

const zed = localApp({
  name: "Zed Server",
  sessions: { "claude-code": 2 },
  folders: ["/home/ada/work/notes"],
  movesIn: "splits",
});
const codex = localApp({ name: "Codex", bundle: "/Applications/Codex.app", movesOut: true });

const paneView = (props = {}) =>
  sampleView({
    props: { localApps: [zed, codex], allChats: chats, ...props },
    nav: { page: "context", openLocalApp: "Zed Server" },
    view: { confirm: vi.fn() },
  });

it("shows the app, its AIs, up to eight chats and its folders, each leading into Chats", () => {
  const onOpenLocalApp = vi.fn(() => Promise.resolve());
  const view = paneView({ onOpenLocalApp });
  render(<LocalAppPane view={view} />);
  expect(screen.getByRole("heading", { name: "Zed" })).toBeTruthy();
  expect(screen.getByText("2 chats · Open now")).toBeTruthy();
  expect(within(screen.getByRole("region", { name: "AIs" })).getByText("2 running")).toBeTruthy();
  fireEvent.click(screen.getByRole("button", { name: "Open" }));
  expect(onOpenLocalApp).toHaveBeenCalledWith("/Applications/Zed.app");

  const listed = within(screen.getByRole("region", { name: "Chats" })).getAllByRole("button");
  expect(listed.map((row) => row.querySelector(".page-name")?.textContent)).toEqual([
    ...chats.slice(0, 8).map(({ title }) => title),
    "All 10 chats",
  ]);
  fireEvent.click(listed[1] as HTMLElement);
  expect(view.nav).toMatchObject({ page: "context", openLocalApp: null, pickedLocalApp: "Zed Server", chatAt: "c1" });

  fireEvent.click(within(screen.getByRole("region", { name: "Folders" })).getByRole("button"));
  expect(view.nav).toMatchObject({ pickedLocalApp: "Zed Server", folderAt: "/home/ada/work/notes" });
});

it("says on the page why the app would not open", async () => {
  const sentence = "Korvi can't start Zed on this computer: no desktop entry starts it, and it isn't running.";
  render(<LocalAppPane view={paneView({ onOpenLocalApp: () => Promise.reject(new Error(sentence)) })} />);
  fireEvent.click(screen.getByRole("button", { name: "Open" }));
  await waitFor(() => expect(screen.getByRole("status").textContent).toBe(sentence));
  expect(screen.getByRole("status").dataset.failed).toBe("true");
});

it("leaves out the chats of an app that has none", () => {
  render(<LocalAppPane view={paneView({ allChats: [] })} />);
  expect(screen.getByText("2 chats · Open now")).toBeTruthy();
  expect(screen.queryByRole("region", { name: "Chats" })).toBeNull();
});

it.each([
  ["asks before moving the chats it found", { chats: 4, shape: "splits" }, null],
  ["says when there are none to move", { chats: 0 }, "No chats in Codex to move."],
  [
    "says why it could not look",
    new Error("That app isn't on this computer's list."),
    "That app isn't on this computer's list.",
  ],
])("%s", async (_, answer, said) => {
  const onMoveApp = vi.fn(() => (answer instanceof Error ? Promise.reject(answer) : Promise.resolve(answer)));
  const view = paneView({ onMoveApp });
  render(<LocalAppPane view={view} />);
  fireEvent.click(screen.getByRole("button", { name: "More for Zed" }));
  fireEvent.click(screen.getByRole("menuitem", { name: "Move chats from Codex" }));
  expect(onMoveApp).toHaveBeenCalledWith("/Applications/Codex.app", "/Applications/Zed.app", true);
  if (said) return void (await screen.findByText(said));
  await waitFor(() =>
    expect(view.confirm).toHaveBeenCalledWith(
      expect.objectContaining({ kind: "moveChats", source: "Codex", target: "Zed Server", count: 4, shape: "splits" }),
    ),
  );
});

it("shows the window's note of the last move, and offers no move into an app that takes none", () => {
  const view = paneView({ localApps: [{ ...zed, movesIn: null }, codex] });
  view.moveNote = { text: "Moved 4 chats to Zed.", failed: false };
  render(<LocalAppPane view={view} />);
  expect(screen.getByRole("status").textContent).toBe("Moved 4 chats to Zed.");
  expect(screen.queryByRole("button", { name: "More for Zed" })).toBeNull();
  fireEvent.click(screen.getByRole("button", { name: "Chats" }));
  expect(view.nav.openLocalApp).toBeNull();
});

import { act, fireEvent, render, screen } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { samplePolicy } from "../../gallery/samples.ts";
import type { PassportAgent, PendingFact } from "../lib/passport.ts";
import { BackupSection } from "./BackupSection.tsx";
import { ChatSharing } from "./ChatSharing.tsx";
import { ChatSharingPopover } from "./ChatSharingPopover.tsx";
import { FactsWaiting } from "./FactsWaiting.tsx";
import { PassportApps } from "./PassportApps.tsx";
import { SharedChats } from "./SharedChats.tsx";

const fact = (id: string, text: string): PendingFact => ({
  id,
  text,
  section: "brain",
  page: "People",
  source: "a run",
});
const agent = (runtime: string, more: Partial<PassportAgent> = {}): PassportAgent => ({
  runtime,
  name: runtime === "codex" ? "Codex" : "Claude Code",
  present: true,
  connected: true,
  ...more,
});
const switchNamed = (name: string) => screen.getByRole("switch", { name }) as HTMLButtonElement;

test("a long fact is cut for the eye and whole in its tooltip, and a mistyped one is left out", () => {
  const long = "a".repeat(300);
  render(<FactsWaiting facts={[fact("f1", long), { id: 7 } as never]} busy={false} onSettle={vi.fn()} />);
  const text = screen.getByRole("button", { name: `Reword: ${long}` });
  expect([text.textContent, text.title]).toEqual([`${"a".repeat(280)}…`, long]);
  expect(screen.getAllByRole("button", { name: /^Keep/ })).toHaveLength(1);
  expect(screen.getByText("Your world · People · from a run")).toBeTruthy();
});

test("keeping sends a new wording only when it was changed, and dropping never does", () => {
  const onSettle = vi.fn();
  render(<FactsWaiting facts={[fact("f1", "Likes tea"), fact("f2", "Works late")]} busy={false} onSettle={onSettle} />);
  fireEvent.click(screen.getByRole("button", { name: "Reword: Likes tea" }));
  const field = screen.getByRole("textbox", { name: "Reword this fact" }) as HTMLInputElement;
  expect(document.activeElement).toBe(field);
  fireEvent.input(field, { target: { value: "  Likes tea  " } });
  fireEvent.click(screen.getByRole("button", { name: "Keep: Likes tea" }));
  fireEvent.click(screen.getByRole("button", { name: "Reword: Works late" }));
  fireEvent.input(screen.getByRole("textbox"), { target: { value: " Works late on Fridays " } });
  fireEvent.keyDown(screen.getByRole("textbox"), { key: "Enter" });
  fireEvent.click(screen.getByRole("button", { name: "Reword: Likes tea" }));
  fireEvent.input(screen.getByRole("textbox"), { target: { value: "Likes coffee" } });
  fireEvent.click(screen.getByRole("button", { name: "Drop: Likes tea" }));
  expect(onSettle.mock.calls).toEqual([
    ["f1", true],
    ["f2", true, "Works late on Fridays"],
    ["f1", false],
  ]);
});

test("Escape leaves a fact as it was", () => {
  const onSettle = vi.fn();
  render(<FactsWaiting facts={[fact("f1", "Likes tea")]} busy={false} onSettle={onSettle} />);
  fireEvent.click(screen.getByRole("button", { name: "Reword: Likes tea" }));
  fireEvent.input(screen.getByRole("textbox"), { target: { value: "Likes coffee" } });
  fireEvent.keyDown(screen.getByRole("textbox"), { key: "Escape" });
  fireEvent.click(screen.getByRole("button", { name: "Keep: Likes tea" }));
  expect(onSettle.mock.calls).toEqual([["f1", true]]);
});

test("the apps that read the passport: one switch each, and one button for all of them", () => {
  const onSet = vi.fn();
  const onSetAll = vi.fn();
  const apps = [
    { id: "fieldnotes", name: "Fieldnotes" },
    { id: "ledger", name: "Ledger" },
  ];
  const grant = samplePolicy({ passport: { fieldnotes: { read: ["me"] }, ledger: { read: ["me"] } } });
  const { rerender } = render(
    <PassportApps apps={apps} grant={grant} busy={false} onSet={onSet} onSetAll={onSetAll} />,
  );
  fireEvent.click(screen.getByRole("button", { name: "Turn off all" }));
  fireEvent.click(switchNamed("Ledger"));
  expect(onSetAll.mock.calls).toEqual([[["fieldnotes", "ledger"], false]]);
  expect(onSet.mock.calls).toEqual([["ledger", false]]);
  rerender(<PassportApps apps={apps.slice(0, 1)} grant={grant} busy={false} onSet={onSet} onSetAll={onSetAll} />);
  expect(screen.queryByRole("button", { name: /all/ })).toBeNull();
  rerender(<PassportApps apps={[]} grant={null} busy={false} onSet={onSet} />);
  expect(screen.getByText("No apps are paired with this computer yet.")).toBeTruthy();
});

test("chat sharing: an absent agent can still be switched off, and the joint switches need both", () => {
  const onSet = vi.fn();
  const props = { busy: false, onSet, resumeLists: true, onSetResumeLists: vi.fn(), liveSync: true };
  const { rerender } = render(
    <ChatSharing
      agents={[agent("claude-code"), agent("codex", { present: false })]}
      {...props}
      onSetLiveSync={vi.fn()}
    />,
  );
  expect(switchNamed("Codex").disabled).toBe(false);
  expect(screen.getByText("Picks up where \u2068Codex\u2069 left off")).toBeTruthy();
  fireEvent.click(switchNamed("Codex"));
  expect(onSet).toHaveBeenCalledWith("codex", false);
  rerender(
    <ChatSharing
      agents={[agent("claude-code"), agent("codex", { present: false, connected: false })]}
      {...props}
      onSetLiveSync={vi.fn()}
    />,
  );
  expect(switchNamed("Codex").disabled).toBe(true);
  for (const name of ["Show each other’s chats", "Keep both up to date"]) {
    expect([switchNamed(name).getAttribute("aria-checked"), switchNamed(name).disabled]).toEqual(["false", true]);
  }
  expect(screen.getAllByText("Connect both to use this")).toHaveLength(2);
  rerender(<ChatSharing agents={null} {...props} />);
  expect(screen.queryByRole("switch")).toBeNull();
});

test.each([
  [
    "the agents' page",
    (error: string | null) => (
      <ChatSharing agents={[agent("codex")]} busy={false} onSet={vi.fn()} resumeLists liveSync error={error} />
    ),
  ],
  [
    "the chats' card",
    (error: string | null) => (
      <ChatSharingPopover inline agents={[agent("codex")]} resumeLists busy={false} onSet={vi.fn()} error={error} />
    ),
  ],
])("on %s, a sharing switch that was refused says why under its card", (_, draw) => {
  const { rerender } = render(draw(null));
  expect(screen.queryByRole("alert")).toBeNull();
  rerender(draw("This build of Korvi can't share chats between Claude Code and Codex."));
  const said = screen.getByRole("alert");
  expect(said.textContent).toBe("This build of Korvi can't share chats between Claude Code and Codex.");
  expect(said.previousElementSibling?.classList.contains("ce-card")).toBe(true);
});

test("a chat is offered for sharing once a thread, eight at the most, and shared to read", () => {
  const onShare = vi.fn();
  const chats = Array.from({ length: 10 }, (_, at) => ({ title: `Chat ${at}`, thread: `t${at % 10}` }));
  chats.splice(1, 0, { title: "Again", thread: "t0" });
  render(
    <SharedChats
      shares={[{ thread: "t9", title: "", access: "read", app: "fieldnotes" }]}
      chats={chats as never}
      busy={false}
      onShare={onShare}
    />,
  );
  fireEvent.click(screen.getByRole("button", { name: "Can read" }));
  fireEvent.click(screen.getByRole("button", { name: "Stop sharing Untitled" }));
  fireEvent.click(screen.getByRole("button", { name: "Share a Chat…" }));
  const offered = screen.getAllByRole("button", { name: /^Chat \d/ });
  expect(offered.map((button) => button.textContent)).toEqual([0, 1, 2, 3, 4, 5, 6, 7].map((at) => `Chat ${at}`));
  fireEvent.click(offered[2] as HTMLElement);
  expect(onShare.mock.calls).toEqual([
    ["t9", "continue"],
    ["t9", "off"],
    ["t2", "read"],
  ]);
  expect(screen.queryByRole("button", { name: "Cancel" })).toBeNull();
});

const backup = {
  code: null,
  at: null,
  note: null,
  restoreError: null,
  busy: false,
  onSet: vi.fn(),
  onDismissCode: vi.fn(),
  onRestore: vi.fn(async () => false),
};

test("a refused restore is told without the worker's prefix and hint, and offers to replace", async () => {
  const onRestore = vi.fn(async () => false);
  const restoreError = "Error:  this computer already has 3 facts.   Restore with --replace to overwrite.\n";
  render(<BackupSection {...backup} on={true} restoreError={restoreError} onRestore={onRestore} />);
  fireEvent.click(screen.getByRole("button", { name: "Restore from Backup…" }));
  const field = screen.getByRole("textbox", { name: "Recovery code" });
  expect((screen.getByRole("button", { name: "Replace" }) as HTMLButtonElement).disabled).toBe(true);
  fireEvent.input(field, { target: { value: "  AB-12  " } });
  await act(async () => {
    fireEvent.click(screen.getByRole("button", { name: "Replace" }));
  });
  await act(async () => {
    fireEvent.keyDown(field, { key: "Enter" });
  });
  expect(onRestore.mock.calls).toEqual([
    ["AB-12", true],
    ["AB-12", false],
  ]);
  expect(screen.getByRole("alert").textContent).toBe(
    "this computer already has 3 facts. Replace them with the backup?",
  );
});

test("chats too, while the backup is off, asks for the recovery code and says when it does not work", async () => {
  const onSetThreads = vi.fn(async (_on: boolean, code?: string) => code === "good");
  render(<BackupSection {...backup} on={false} threads={false} onSetThreads={onSetThreads} />);
  fireEvent.click(switchNamed("Chats too"));
  expect(onSetThreads).not.toHaveBeenCalled();
  const field = screen.getByRole("textbox", { name: "Recovery code" });
  expect(field.getAttribute("autocomplete")).toBe("off");
  fireEvent.input(field, { target: { value: "bad" } });
  await act(async () => {
    fireEvent.click(screen.getByRole("button", { name: "Turn on" }));
  });
  expect(screen.getByText("That code doesn't work.")).toBeTruthy();
  fireEvent.input(field, { target: { value: " good " } });
  expect(screen.queryByText("That code doesn't work.")).toBeNull();
  await act(async () => {
    fireEvent.keyDown(field, { key: "Enter" });
  });
  expect(onSetThreads.mock.calls).toEqual([
    [true, "bad"],
    [true, "good"],
  ]);
  expect(screen.queryByRole("textbox")).toBeNull();
});

test("the backup's time is lowered into its line, and a code on screen is let go when the view closes", () => {
  const onDismissCode = vi.fn();
  const at = new Date();
  at.setHours(9, 5);
  const { unmount } = render(
    <BackupSection {...backup} on={true} at={at.getTime()} code="K7QF-2M9D" onDismissCode={onDismissCode} />,
  );
  expect(screen.getByText("Last backed up today at 09:05")).toBeTruthy();
  expect(screen.getByText("K7QF-2M9D")).toBeTruthy();
  expect(onDismissCode).not.toHaveBeenCalled();
  unmount();
  expect(onDismissCode).toHaveBeenCalledOnce();
});

test("the chat-sharing card behind its button: focus on its first switch, and away on Escape or turning keeping off", () => {
  const onSetKeep = vi.fn();
  const onSet = vi.fn();
  render(
    <ChatSharingPopover
      agents={[agent("claude-code"), agent("codex", { present: false, connected: false })]}
      resumeLists
      busy={false}
      onSet={onSet}
      keep="words"
      onSetKeep={onSetKeep}
      locked={false}
      onSetLocked={vi.fn()}
    />,
  );
  const opener = screen.getByRole("button", { name: "Chat sharing" });
  fireEvent.click(opener);
  expect(document.activeElement).toBe(switchNamed("Chat sharing"));
  expect(switchNamed("Chat sharing").getAttribute("aria-checked")).toBe("true");
  fireEvent.click(switchNamed("Chat sharing"));
  expect(onSet).toHaveBeenCalledWith(false);
  fireEvent.keyDown(switchNamed("Tool output too"), { key: "Escape" });
  expect(screen.queryByRole("dialog")).toBeNull();
  expect(document.activeElement).toBe(opener);
  fireEvent.click(opener);
  fireEvent.click(switchNamed("Keep chats"));
  expect(onSetKeep).toHaveBeenCalledWith("off", opener);
  expect(screen.queryByRole("dialog")).toBeNull();
  fireEvent.click(opener);
  fireEvent.mouseDown(document.body);
  expect(screen.queryByRole("dialog")).toBeNull();
});

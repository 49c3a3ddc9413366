import { expect, test, vi } from "vitest";
import { type Answers, refusing } from "../../fakeBridge.ts";
import { renderFeature } from "../../renderFeature.ts";
import { useChats } from "./useChats.ts";

const start = (answers: Answers, loadLocalApps = () => {}) =>
  renderFeature((bridge, calls) => useChats(bridge, calls, loadLocalApps), answers);

test("a refresh reads only the lists that were read before, and a refusal keeps them", async () => {
  const panel = await start({ passport_chats: { chats: [{ id: "c1" }, null], tokens: { days: [1] } } });
  await panel.run(({ reload }) => reload());
  expect([...panel.sent("passport_chats"), ...panel.sent("passport_usage")]).toEqual([]);

  await panel.run(({ props }) => props.onReadChats());
  panel.answers.passport_chats = refusing("No index.");
  await panel.run(({ props }) => props.onReadAllChats());
  await panel.run(({ reload }) => reload());
  expect(panel.sent("passport_chats")).toEqual([undefined, { all: true }, undefined, { all: true }]);
  expect(panel.now()).toMatchObject({
    props: { chats: [{ id: "c1" }], chatTokens: { days: [1] }, allChats: [] },
    calls: { error: null },
  });
});

test("a refused usage read gives no days, so that nothing is left counting, and says why; a refresh tries again", async () => {
  const report = { usage: [{ day: "2026-03-02" }], usageApps: { notes: "Notes" } };
  const panel = await start({ passport_usage: refusing("No index.") });
  await panel.run(({ props }) => props.onReadUsage());
  expect(panel.now()).toMatchObject({ props: { usage: [] }, calls: { error: "No index." } });

  panel.answers.passport_usage = { days: report.usage, apps: report.usageApps };
  await panel.run(({ reload }) => reload());
  expect(panel.now()).toMatchObject({ props: report, calls: { error: null } });

  panel.answers.passport_usage = refusing("Locked.");
  await panel.run(({ reload }) => reload());
  expect(panel.now()).toMatchObject({ props: { usage: [] }, calls: { error: "Locked." } });
});

test("opening a folder in an app hands its refusal to the menu that offered it", async () => {
  const panel = await start({ passport_open_in: refusing("That isn't a folder.") });
  await expect(panel.now().props.onOpenFolderIn("notes", "/A.app")).rejects.toBe("That isn't a folder.");
  expect(panel.sent("passport_open_in")).toEqual([{ from: "notes", bundle: "/A.app" }]);
});

test.each([
  [null, null, 0],
  [{ cancelled: true }, null, 0],
  [{ done: 2, into: "/srv" }, { done: 2, codex: 0, skipped: 0, into: "/srv" }, 1],
])("a move to a folder answered with %j gives %j", async (answer, result, reads) => {
  const panel = await start({ passport_move_chats: answer });
  expect(await panel.run(({ props }) => props.onMoveChats("~/work", false))).toEqual(result);
  expect(panel.sent("passport_chats")).toHaveLength(reads);
});

test.each([
  [{ imported: null }, null],
  [{ source: "chatgpt" }, { source: "chatgpt", chats: 0 }],
  [
    { source: "md", chats: 3, name: "Notes" },
    { source: "md", chats: 3, name: "Notes" },
  ],
])("an import answered with %j gives %j", async (answer, result) => {
  const panel = await start({ passport_chats_import: answer });
  expect(await panel.run(({ props }) => props.onImportChats())).toStrictEqual(result);
});

test("a move between apps reads the apps and the chats read so far again, even when refused; a count does not", async () => {
  const loadLocalApps = vi.fn();
  const panel = await start(
    { passport_move_app: refusing("Not listed."), passport_chats: { chats: [] } },
    loadLocalApps,
  );
  await panel.run(({ props }) => props.onReadChats());
  for (const [reads, count] of [true, false].entries()) {
    await expect(panel.now().props.onMoveApp("/A.app", "/B.app", count)).rejects.toBe("Not listed.");
    expect(loadLocalApps).toHaveBeenCalledTimes(reads);
    await expect.poll(() => panel.sent("passport_chats")).toHaveLength(1 + reads);
  }
});

test.each([
  ["/Applications/Editor.app", 2],
  [null, 1],
])("continuing a chat in the app %s reads the chats read so far %i times in all", async (bundle, reads) => {
  const panel = await start({ passport_continue: { already: null }, passport_chats: { chats: [] } });
  await panel.run(({ props }) => props.onReadChats());
  await panel.run(({ props }) => props.onContinueChat("codex", "c1", undefined, { bundle }));
  expect(panel.sent("passport_chats")).toHaveLength(reads);
});

test("continuing a chat clears an older error and tells where the chat is open already", async () => {
  const panel = await start({ passport_continue: { already: "Editor" } });
  await panel.run(({ calls }) => calls.setError("Old."));
  expect(await panel.run(({ props }) => props.onContinueChat("codex", "c1", undefined, { title: "Plan" }))).toBe(
    "Editor",
  );
  expect(panel.sent("passport_continue")).toEqual([
    { runtime: "codex", id: "c1", to: null, bundle: null, title: "Plan" },
  ]);
  expect(panel.now().calls.error).toBeNull();
});

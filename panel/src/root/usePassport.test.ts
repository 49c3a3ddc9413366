import { expect, test } from "vitest";
import { type Answers, refusing, settle } from "../../fakeBridge.ts";
import { sampleOwner, sampleStatus } from "../../gallery/samples.ts";
import { focusWindow, renderFeature } from "../../renderFeature.ts";
import { usePassport } from "./usePassport.ts";

const fact = { id: "f1", text: "Lives in Leeds" };
const review = { enabled: true, pending: [fact], backup: true, agents: [{ runtime: "codex" }], threadsLocked: false };
const statusWith = (features: string[], pending = 0) =>
  sampleStatus({ owner: sampleOwner({ features }), passport: { pending } });
const start = (answers: Answers) =>
  renderFeature((bridge, calls) => usePassport(bridge, calls, statusWith(["passport"])), {
    passport_review: review,
    ...answers,
  });

test("the review is read only while the owner has the feature: at once, on a new count, on focus and on refresh", async () => {
  let status = statusWith([]);
  const panel = await renderFeature((bridge, calls) => usePassport(bridge, calls, status), { passport_review: review });
  async function readsAfter(next: typeof status) {
    status = next;
    panel.rerender();
    await settle();
    return panel.sent("passport_review").length;
  }
  async function readsAfterFocusAndRefresh() {
    await focusWindow();
    await panel.run(({ reload }) => reload());
    return panel.sent("passport_review").length;
  }

  expect(await readsAfterFocusAndRefresh()).toBe(0);
  expect(await readsAfter(statusWith(["passport"]))).toBe(1);
  expect(await readsAfter(statusWith(["passport"]))).toBe(1);
  expect(await readsAfter(statusWith(["passport"], 1))).toBe(2);
  expect(await readsAfterFocusAndRefresh()).toBe(4);
  expect(panel.now().props).toMatchObject({
    passport: [fact],
    passportBackup: true,
    resumeLists: true,
    liveSync: true,
  });
  expect(await readsAfter(statusWith([]))).toBe(4);
  expect(panel.now().props.passport).toBeNull();
});

test("a passport that is not in use hides all but the sharing switches", async () => {
  const panel = await start({ passport_review: { ...review, enabled: false, liveSync: false } });
  expect(panel.now().props).toMatchObject({
    passport: null,
    passportAgents: null,
    passportBackup: null,
    threadsLocked: undefined,
    threadShares: undefined,
    resumeLists: true,
    liveSync: false,
  });
  expect(panel.sent("thread_shares")).toEqual([]);
});

test("a refused review is shown and keeps the facts; refused shares are dropped quietly", async () => {
  const panel = await start({ thread_shares: { shares: [{ thread: "t1" }] } });
  expect(panel.now().props.threadShares).toEqual([{ thread: "t1" }]);

  panel.answers.thread_shares = refusing("No index.");
  await focusWindow();
  expect(panel.now()).toMatchObject({ props: { threadShares: undefined }, calls: { error: null } });

  panel.answers.passport_review = refusing("No passport.");
  await focusWindow();
  expect(panel.now()).toMatchObject({ props: { passport: [fact] }, calls: { error: "No passport." } });
});

test("a change stays busy until the new review has come", async () => {
  const panel = await start({});
  let answer = (_review: object) => {};
  panel.answers.passport_review = () => new Promise((resolve) => (answer = resolve));
  await panel.run(({ props }) => void props.onSettleFact("f1", true, "Lives in York"));
  expect(panel.sent("passport_settle")).toEqual([{ id: "f1", accept: true, text: "Lives in York" }]);
  expect(panel.now().calls.busy).toBe(true);
  await panel.run(() => answer({ enabled: true }));
  expect(panel.now()).toMatchObject({ props: { passport: [] }, calls: { busy: false } });
});

test("the recovery code is shown after switching backup on, until dismissed or switched off", async () => {
  const panel = await start({ passport_backup: { code: "AB-12" } });
  for (const forget of ["onDismissBackupCode", "onSetBackup"] as const) {
    await panel.run(({ props }) => props.onSetBackup(true));
    expect(panel.now().props.backupCode).toBe("AB-12");
    await panel.run(({ props }) => props[forget](false));
    expect(panel.now().props.backupCode).toBeNull();
  }
});

test.each([
  [{ uploaded: true }, "Backed up."],
  [{ uploaded: true, skipped: ["a"] }, "Backed up. One file was too large to include."],
  [{ uploaded: true, skipped: ["a", "b"] }, "Backed up. 2 files were too large to include."],
  [{ reason: "unchanged", skipped: ["a"] }, "Already up to date."],
  [{ reason: "too_large" }, "Too large to back up. Move some large files out of the passport."],
  [null, "Could not back up just now. It tries again every minute."],
  [refusing("Offline."), "Offline."],
])("a backup answered with %j is noted as %j", async (answer, backupNote) => {
  const panel = await start({ passport_backup_now: answer });
  await panel.run(({ props }) => props.onBackupNow());
  expect(panel.now()).toMatchObject({ props: { backupNote }, calls: { error: null, busy: false } });
});

test("a refused backup switch is noted under it, not at the window's foot", async () => {
  const panel = await start({ passport_backup: refusing("Backup needs the Korvi service.") });
  expect(await panel.run(({ props }) => props.onSetBackup(true))).toBe(false);
  expect(panel.now()).toMatchObject({
    props: { backupNote: "Backup needs the Korvi service.", backupCode: null },
    calls: { error: null },
  });
});

test("a refused restore has an error of its own, which the next try clears", async () => {
  const panel = await start({ passport_restore: refusing("This computer already has a passport.") });
  expect(await panel.run(({ props }) => props.onRestoreBackup("AB-12", false))).toBe(false);
  expect(panel.now()).toMatchObject({
    props: { restoreError: "This computer already has a passport." },
    calls: { error: null },
  });
  panel.answers.passport_restore = {};
  expect(await panel.run(({ props }) => props.onRestoreBackup("AB-12", true))).toBe(true);
  expect(panel.now().props.restoreError).toBeNull();
});

test.each([
  ["onSetPassportAgent", ["codex", true], "passport_agent"],
  ["onSetResumeLists", [true], "passport_resume_lists"],
  ["onSetLiveSync", [false], "passport_live_sync"],
] as const)("a refused %s is said beside the switches, until the next one", async (setter, args, command) => {
  const panel = await start({ [command]: refusing("This build can't share chats.") });
  const set = (props: ReturnType<typeof panel.now>["props"]) =>
    (props[setter] as (...values: unknown[]) => Promise<boolean>)(...args);
  expect(await panel.run(({ props }) => set(props))).toBe(false);
  expect(panel.now()).toMatchObject({
    props: { sharingError: "This build can't share chats." },
    calls: { error: null },
  });
  panel.answers[command] = null;
  expect(await panel.run(({ props }) => set(props))).toBe(true);
  expect(panel.now().props.sharingError).toBeNull();
});

test("a refused sync is shown, unless it was tried with a code", async () => {
  const panel = await start({ threads_sync: refusing("No backup.") });
  expect(await panel.run(({ props }) => props.onSetThreadsSync(true))).toBe(false);
  expect(panel.now().calls.error).toBe("No backup.");
  expect(await panel.run(({ props }) => props.onSetThreadsSync(true, "AB-12"))).toBe(false);
  expect(panel.now().calls.error).toBeNull();
  expect(panel.sent("threads_sync")).toStrictEqual([{ on: true }, { on: true, code: "AB-12" }]);
});

test("removing an app from the chats reads the list again, and a failed read keeps it", async () => {
  const panel = await start({ thread_apps: { apps: [{ key: "signed:b" }] } });
  await panel.run(({ props }) => props.onRemoveChatApp("signed:a"));
  panel.answers.thread_apps = refusing("No index.");
  await panel.run(({ props }) => props.onReadChatApps());
  expect(panel.now()).toMatchObject({ props: { chatApps: [{ key: "signed:b" }] }, calls: { error: null } });
});

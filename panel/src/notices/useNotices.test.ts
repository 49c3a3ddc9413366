import { renderHook } from "@testing-library/preact";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { type Answers, fakeBridge, refusing, settle } from "../../fakeBridge.ts";
import { sampleEntry, sampleRuntime, sampleRuntimes, sampleStatus } from "../../gallery/samples.ts";
import type { ActivityEntry } from "../lib/activity.ts";
import type { ApprovalRequest } from "../lib/approvals.ts";
import type { Status } from "../lib/status.ts";
import { noticePortOf } from "../root/noticePort.ts";
import { noticeCategories } from "./kinds.ts";
import { activityReloadMs, type NoticesInput, useNotices } from "./useNotices.ts";

beforeEach(() => {
  vi.useFakeTimers({ now: Date.parse("2026-03-04T12:00:00Z") });
});
afterEach(() => vi.restoreAllMocks());

/** Whether the window is in front, as the page tells it. */
const inFront = (front: boolean) => vi.spyOn(document, "hasFocus").mockReturnValue(front);

const claude = (more: Partial<Status["runtimes"][number]> = {}) =>
  sampleStatus({ runtimes: [sampleRuntime("claude-code", "Claude Code", more), ...sampleRuntimes.slice(1)] });

async function start(answers: Answers = { notice_setup: "granted" }, more: Partial<NoticesInput> = {}) {
  const program = fakeBridge(answers);
  const port = noticePortOf(program.bridge);
  let input: NoticesInput = {
    status: claude(),
    activity: [],
    activityLoaded: true,
    approval: null,
    loadActivity: vi.fn(),
    onAction: vi.fn(),
    update: null,
    ...more,
  };
  const { result, rerender } = renderHook((given: NoticesInput) => useNotices(port, given), { initialProps: input });
  await settle();
  return {
    ...program,
    input: () => input,
    now: () => result.current,
    async change(changes: Partial<NoticesInput>) {
      input = { ...input, ...changes };
      rerender(input);
      await settle();
    },
    posted: () => program.sent("notice_post").map((args) => (args as { notice: { id: string } }).notice),
  };
}

test("notices are set up once, and one is posted only while the window is away, where another withdraws it", async () => {
  inFront(true);
  const notices = await start({ notice_setup: "granted" }, { update: "0.2.0" });
  expect(notices.sent("notice_setup")).toEqual([{ categories: noticeCategories }]);
  expect(notices.now().permission).toBe("granted");

  await notices.change({ status: claude({ authenticated: false }) });
  inFront(false);
  await notices.change({ status: claude({ authenticated: false, plan: "Pro" }) });
  expect(notices.posted()).toEqual([]);
  await notices.change({ status: claude({}) });
  await notices.change({ status: claude({ authenticated: false }) });
  expect(notices.posted()).toEqual([
    {
      id: "signedout:claude-code",
      title: "Claude Code is signed out",
      body: "Apps that ask for Claude Code can't use it until you sign in again.",
      code: null,
      thread: "korvi",
      category: "signin",
    },
  ]);
  await notices.change({ status: claude({}) });
  expect(notices.sent("notice_withdraw")).toEqual([
    { ids: ["signedout:claude-code"] },
    { ids: ["signedout:claude-code"] },
  ]);
});

test.each<[string, Answers, string]>([
  ["unavailable", { notice_setup: "unavailable" }, "unavailable"],
  ["denied", { notice_setup: "denied" }, "denied"],
  ["an unknown answer", { notice_setup: "maybe" }, "unavailable"],
  ["a refusal", { notice_setup: refusing("No.") }, "unavailable"],
])("after %s nothing is posted, and withdrawals still go", async (_, answers, permission) => {
  inFront(false);
  const notices = await start(answers);
  expect(notices.now().permission).toBe(permission);
  await notices.change({ status: claude({ authenticated: false }) });
  await notices.change({ status: claude({}) });
  expect(notices.posted()).toEqual([]);
  expect(notices.sent("notice_withdraw")).toEqual([{ ids: ["signedout:claude-code"] }]);
});

test("a machine cut off is announced at 300 s even when the program says nothing more, and once", async () => {
  inFront(false);
  const notices = await start();
  await notices.change({ status: sampleStatus({ connected: false }) });
  await settle(299_000);
  expect(notices.posted()).toEqual([]);
  await settle(1000);
  expect(notices.posted().map(({ id }) => id)).toEqual(["unreachable"]);
  await settle(600_000);
  await notices.change({ status: sampleStatus({ connected: false, lastLine: "reconnecting in 30s" }) });
  expect(notices.posted()).toHaveLength(1);
  await notices.change({ status: sampleStatus() });
  expect(notices.sent("notice_withdraw")).toEqual([{ ids: ["unreachable"] }]);
});

test("with finished tasks on, the activity is read every 30 s and a long run is announced; off, neither", async () => {
  inFront(false);
  const begun = sampleEntry({ kind: "run", runId: "r", at: "2026-03-04T12:00:00Z", app: "Fieldnotes", task: "Tidy" });
  const ended = (seconds: number): ActivityEntry[] => [
    sampleEntry({ kind: "run_end", runId: "r", at: new Date(Date.parse(begun.at) + seconds * 1000).toISOString() }),
    begun,
  ];
  const notices = await start(undefined, { activity: [begun] });
  await settle(activityReloadMs);
  expect(notices.input().loadActivity).not.toHaveBeenCalled();
  await notices.change({ activity: ended(61) });
  expect(notices.posted()).toEqual([]);

  notices.now().set("finished", true);
  await settle(activityReloadMs);
  expect(notices.input().loadActivity).toHaveBeenCalledOnce();
  expect(localStorage.getItem("korvi.notices")).toBe('{"needs":true,"pairing":true,"pause":true,"finished":true}');
  await notices.change({ activity: [sampleEntry({ kind: "run", runId: "s", at: begun.at }), ...ended(61)] });
  await notices.change({
    activity: [sampleEntry({ kind: "run_end", runId: "s", at: "2026-03-04T12:00:59Z" }), ...ended(61)],
  });
  expect(notices.posted()).toEqual([]);
  await notices.change({
    activity: [
      sampleEntry({ kind: "run_end", runId: "t", at: "2026-03-04T12:01:01Z" }),
      sampleEntry({ kind: "run", runId: "t", at: begun.at, app: "Ledger" }),
    ],
  });
  expect(notices.posted()).toMatchObject([{ id: "ended:t", title: "Ledger finished a task", category: "plain" }]);
});

test("a request at the front of the queue is posted once, and a pressed button reaches the newest handler", async () => {
  inFront(false);
  const notices = await start();
  const request = (approvalId: string, kind: ApprovalRequest["kind"]): ApprovalRequest => ({
    approvalId,
    runId: "r",
    tool: "",
    input: null,
    cwd: "",
    kind,
    app: "Fieldnotes",
  });
  const threads = request("a1", "threads");
  await notices.change({ approval: threads });
  await notices.change({ approval: threads, update: "0.2.0" });
  await notices.change({ approval: request("a2", "consent") });
  expect(notices.posted().map(({ id, category }: { id: string; category?: string }) => [id, category])).toEqual([
    ["ask:a1", "plain"],
    ["update:0.2.0", "update"],
    ["ask:a2", "ask"],
  ]);

  const onAction = vi.fn();
  await notices.change({ onAction });
  await notices.emit("korvi://notice", { id: "stopped:codex", action: "start" });
  expect(onAction).toHaveBeenCalledWith({ id: "stopped:codex", action: "start" });
});

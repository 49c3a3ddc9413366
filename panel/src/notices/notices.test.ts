import { describe, expect, test } from "vitest";
import { sampleApp, sampleEntry, sampleRuntime, sampleRuntimes, sampleStatus } from "../../gallery/samples.ts";
import type { ActivityEntry } from "../lib/activity.ts";
import type { ApprovalRequest } from "../lib/approvals.ts";
import type { Status } from "../lib/status.ts";
import { approvalNotice } from "./approvalNotice.ts";
import { diffNotices, type Seen, type Watch } from "./diffNotices.ts";
import { defaultPrefs, type NoticePrefs, readNoticePrefs, writeNoticePref } from "./kinds.ts";

const start = Date.parse("2026-03-04T12:00:00Z");
const allOn: NoticePrefs = { ...defaultPrefs, finished: true };

/** Looks at each state in turn, from a baseline of the first; gives what each look after it posted and withdrew. */
function watchOver(states: Partial<Seen>[], prefs = allOn) {
  let watch: Watch | undefined;
  return states.map((state) => {
    const change = diffNotices(
      watch,
      { status: sampleStatus(), activity: null, update: null, now: start, ...state },
      prefs,
    );
    const first = watch === undefined;
    watch = change.watch;
    return first ? null : { post: change.post, withdraw: change.withdraw };
  });
}

const ids = (looks: ReturnType<typeof watchOver>) =>
  looks.map((look) => look && [look.post.map(({ id }) => id), look.withdraw]);

describe("the machine's changes", () => {
  test("the first look posts nothing, even with an update waiting, and an update is announced once", () => {
    expect(
      ids(watchOver([{ update: "0.2.0" }, { update: "0.2.0" }, { update: "0.3.0" }, { update: "0.3.0" }])),
    ).toEqual([null, [[], []], [["update:0.3.0"], []], [[], []]]);
  });

  const withClaude = (more: Partial<Status["runtimes"][number]>) =>
    sampleStatus({ runtimes: [sampleRuntime("claude-code", "Claude Code", more), ...sampleRuntimes.slice(1)] });

  test("an AI that signs out is announced, and signing in again withdraws it", () => {
    const [, out, back] = watchOver([
      { status: withClaude({}) },
      { status: withClaude({ authenticated: false }) },
      { status: withClaude({}) },
    ]);
    expect(out?.post).toMatchObject([
      {
        id: "signedout:claude-code",
        kind: "needs",
        category: "signin",
        title: "Claude Code is signed out",
        body: "Apps that ask for Claude Code can't use it until you sign in again.",
        thread: "korvi",
        pose: "attention",
        at: "2026-03-04T12:00:00.000Z",
      },
    ]);
    expect(back).toEqual({ post: [], withdraw: ["signedout:claude-code"] });
  });

  test.each([
    ["another AI runs and is signed in", sampleRuntimes.slice(1), "Apps get Codex until it runs again."],
    ["the others are stopped or signed out", [], "Apps use their own plan until it runs again."],
  ])("an AI that stops says who stands in when %s", (_, others, body) => {
    const status = (running: boolean) =>
      sampleStatus({ runtimes: [sampleRuntime("claude-code", "", { running }), ...others] });
    const [, stopped, started] = watchOver([
      { status: status(true) },
      { status: status(false) },
      { status: status(true) },
    ]);
    // A runtime without a name of its own goes by the catalogue's.
    expect(stopped?.post).toMatchObject([
      { id: "stopped:claude-code", category: "start", title: "Claude Code stopped", body },
    ]);
    expect(started?.withdraw).toEqual(["stopped:claude-code"]);
  });

  test("a newly paired app is announced by its name, and one without a name is still announced", () => {
    const apps = [sampleApp(), sampleApp({ id: "ledger", name: "  Ledger " }), sampleApp({ id: "x1", name: " " })];
    const [, look] = watchOver([{}, { status: sampleStatus({ apps }) }]);
    expect(look?.post.map(({ id, title, thread, category }) => [id, title, thread, category])).toEqual([
      ["paired:ledger", "Ledger was connected", "Ledger", "review"],
      ["paired:x1", "An app was connected", "x1", "review"],
    ]);
  });

  test("cut off from the service for 300 s posts once, and coming back withdraws it", () => {
    const down = sampleStatus({ connected: false });
    const looks = watchOver([
      { status: sampleStatus() },
      { status: down, now: start },
      { status: down, now: start + 299_000 },
      { status: down, now: start + 300_000 },
      { status: down, now: start + 900_000 },
      { status: sampleStatus(), now: start + 901_000 },
    ]);
    expect(ids(looks)).toEqual([null, [[], []], [[], []], [["unreachable"], []], [[], []], [[], ["unreachable"]]]);
    expect(looks[3]?.post[0]).toMatchObject({
      category: "reconnect",
      title: "Korvi can't be reached",
      body: "For 5 minutes now. Apps are using their own plan.",
      pose: "gone",
    });
  });

  test.each<[string, Partial<Status>]>([
    ["paused", { paused: true }],
    ["asleep", { power: "sleeping" }],
    ["not paired", { paired: false }],
    ["not running", { running: false }],
  ])("a machine that is %s is not cut off", (_, more) => {
    const status = sampleStatus({ connected: false, ...more });
    expect(ids(watchOver([{ status }, { status, now: start + 600_000 }]))).toEqual([null, [[], []]]);
  });

  test("preferences drop what is switched off, but never a withdrawal", () => {
    const prefs = { ...defaultPrefs, needs: false };
    const [, out, back] = watchOver(
      [{ status: withClaude({}) }, { status: withClaude({ authenticated: false }) }, { status: withClaude({}) }],
      prefs,
    );
    expect(out?.post).toEqual([]);
    expect(back?.withdraw).toEqual(["signedout:claude-code"]);
  });
});

describe("finished runs", () => {
  const run = (
    id: string,
    startedAt: number,
    tookMs: number,
    end: Partial<ActivityEntry> = {},
    head: Partial<ActivityEntry> = {},
  ) => [
    sampleEntry({
      kind: "run_end",
      runId: id,
      at: new Date(startedAt + tookMs).toISOString(),
      ok: true,
      ...end,
    }),
    sampleEntry({
      kind: "run",
      runId: id,
      at: new Date(startedAt).toISOString(),
      app: "Fieldnotes",
      runtime: "codex",
      ...head,
    }),
  ];
  const older = run("old", start - 3_600_000, 120_000);
  const activity = (...runs: ActivityEntry[][]) => runs.flat();

  test("a run of a minute or more is announced with its task and time, and a shorter one is not", () => {
    const [, look] = watchOver([
      { activity: older },
      {
        activity: activity(
          run("b", start, 61_000, {}, { task: "<files>x</files> Tidy   the notes" }),
          run("a", start, 59_000),
          older,
        ),
      },
    ]);
    expect(look?.post).toEqual([
      {
        id: "ended:b",
        kind: "finished",
        category: "plain",
        title: "Fieldnotes finished a task",
        body: "Tidy the notes · 1m 1s on Codex",
        code: null,
        thread: "Fieldnotes",
        at: "2026-03-04T12:01:01.000Z",
        pose: "ready",
        ref: "b",
      },
    ]);
  });

  test("runs are announced oldest first, a failure says why, and a run is announced once", () => {
    const failed = run("f", start - 200_000, 90_000, { ok: false, error: "The AI ran out of time.", app: "Ledger" });
    const plain = run("p", start - 100_000, 60_000, { runtime: null }, { runtime: null, task: null, app: null });
    const both = activity(plain, failed, older);
    const looks = watchOver([{ activity: older }, { activity: both }, { activity: both }]);
    expect(looks[1]?.post.map(({ title, body, pose }) => [title, body, pose])).toEqual([
      ["Ledger couldn't finish a task", "The AI ran out of time.", "attention"],
      ["An app finished a task", "1m", "ready"],
    ]);
    expect(looks[2]?.post).toEqual([]);
  });

  test("activity that was not loaded at the first look announces none of the runs already in it", () => {
    const later = run("later", start, 120_000);
    expect(ids(watchOver([{ activity: null }, { activity: older }, { activity: activity(later, older) }]))).toEqual([
      null,
      [[], []],
      [["ended:later"], []],
    ]);
  });

  test("with finished tasks switched off, none is announced", () => {
    const [, look] = watchOver(
      [{ activity: older }, { activity: activity(run("b", start, 120_000), older) }],
      defaultPrefs,
    );
    expect(look?.post).toEqual([]);
  });
});

describe("approval notices", () => {
  const request = (more: Partial<ApprovalRequest>): ApprovalRequest => ({
    approvalId: "a1",
    runId: "r1",
    tool: "Bash",
    input: null,
    cwd: "",
    kind: "tool",
    app: " Fieldnotes ",
    ...more,
  });
  const said = (more: Partial<ApprovalRequest>) => {
    const { category, title, body, code } = approvalNotice(request(more), start);
    return { category, title, body, code };
  };

  test("each kind of request is said as its sheet says it", () => {
    expect(
      [
        { kind: "consent" },
        { kind: "connection", tool: "gmail_send_message" },
        { kind: "threads", app: "" },
        { kind: "terminal", input: { run: "terraform plan" }, cwd: "/home/ada/infra" },
        { kind: "terminal", input: {} },
        { kind: "grant", input: { path: "/home/ada/work", auto: true } },
        { kind: "grant", cwd: "/srv/data" },
        { tool: "Edit", input: { file_path: "/home/ada/work/notes.md" }, cwd: "/home/ada/work" },
        { tool: "Mystery", input: { query: "  ", url: "https://example.com" } },
      ].map((more) => said(more as Partial<ApprovalRequest>)),
    ).toEqual([
      {
        category: "ask",
        title: "Fieldnotes wants to use your skills and connections",
        body: "A yes lasts until you turn it off. Ignoring this counts as a no.",
        code: null,
      },
      {
        category: "ask",
        title: "Fieldnotes wants to change something in Gmail",
        body: "Ignoring this counts as a no.",
        code: null,
      },
      {
        category: "plain",
        title: "Let an app read and continue your chats?",
        body: "Ignoring this counts as a no.",
        code: null,
      },
      {
        category: "ask",
        title: "Fieldnotes wants to run a command in your terminal",
        body: "In ~/infra. Ignoring this counts as a no.",
        code: "terraform plan",
      },
      {
        category: "plain",
        title: "Fieldnotes wants to stop asking before terminal commands",
        body: "A yes lasts until you switch back. Ignoring this counts as a no.",
        code: null,
      },
      {
        category: "ask",
        title: "Fieldnotes wants to run everything in a folder",
        body: "A yes is remembered. Ignoring this counts as a no.",
        code: "~/work",
      },
      {
        category: "ask",
        title: "Fieldnotes wants to work in a folder",
        body: "A yes is remembered. Ignoring this counts as a no.",
        code: "/srv/data",
      },
      {
        category: "ask",
        title: "Fieldnotes wants to change a file",
        body: "In ~/work. Ignoring this counts as a no.",
        code: "~/work/notes.md",
      },
      {
        category: "ask",
        title: "Fieldnotes wants to do something here",
        body: "Ignoring this counts as a no.",
        code: "https://example.com",
      },
    ]);
  });

  test("a notice names the request and its app's thread, and an app without a name is said plainly", () => {
    expect(approvalNotice(request({}), start)).toMatchObject({
      id: "ask:a1",
      kind: "ask",
      thread: "Fieldnotes",
      pose: "attention",
      ref: "a1",
      at: "2026-03-04T12:00:00.000Z",
    });
    const nameless = approvalNotice(request({ app: "\u202e " }), start);
    expect([nameless.title, nameless.thread]).toEqual(["An app you paired wants to run a command", "korvi"]);
  });
});

describe("preferences", () => {
  test.each([
    [null, defaultPrefs],
    ["not json", defaultPrefs],
    ['"on"', defaultPrefs],
    ['{"finished":true,"needs":"no","extra":1}', { ...defaultPrefs, finished: true }],
  ])("%s reads as %o", (stored, prefs) => {
    expect(readNoticePrefs(stored)).toEqual(prefs);
  });

  test("one kind written keeps the others", () => {
    writeNoticePref(defaultPrefs, "pairing", false);
    expect(readNoticePrefs()).toEqual({ ...defaultPrefs, pairing: false });
  });
});

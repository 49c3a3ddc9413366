// A window view on sample data, for the tests and the gallery of these pages.
import { sampleApp, sampleEntry, sampleServing, sampleStatus } from "../../../gallery/samples.ts";
import type { ActivityEntry } from "../../lib/activity.ts";
import type { LocalApp } from "../../lib/localApps.ts";
import type { Run } from "../../lib/runs.ts";
import type { Status } from "../../lib/status.ts";
import type { Nav } from "../navigation.ts";
import type { MainWindowProps } from "../props.ts";
import { testView } from "../testView.ts";
import type { WindowView } from "../view.ts";

export interface SampleView {
  props?: Partial<MainWindowProps>;
  nav?: Partial<Nav>;
  view?: Partial<Omit<WindowView, "props" | "nav" | "model">>;
}

/** The window's own sample view, with navigation that can be followed, and anything else given. */
export function sampleView({ props, nav, view }: SampleView = {}): WindowView {
  return Object.assign(testView(props, nav), view);
}

interface RunShape {
  run?: string;
  appId?: string | null;
  at?: string;
  head?: Partial<ActivityEntry>;
  /** Null for a run under way. */
  end?: Partial<ActivityEntry> | null;
  /** How many steps it took on the machine, or the steps themselves. */
  actions?: number | ActivityEntry[];
  refused?: number;
}

let runs = 0;

/** One run as the log gathers it, finished and well unless said otherwise. */
export function sampleRun({ run, appId = "fieldnotes", at = "2026-03-02T09:00:00Z", ...shape }: RunShape = {}): Run {
  runs += 1;
  const id = run ?? `run-${runs}`;
  const own = { runId: id, appId, at };
  const head = sampleEntry({ ...own, kind: "run", app: null, runtime: "claude-code", ...shape.head });
  const end = shape.end === null ? null : sampleEntry({ ...own, kind: "run_end", ok: true, ...shape.end });
  const actions =
    typeof shape.actions === "number"
      ? Array.from({ length: shape.actions }, () =>
          sampleEntry({ ...own, kind: "tool", tool: "Read", summary: "Read a.md" }),
        )
      : (shape.actions ?? []);
  return { run: id, head, end, appId, actions, refused: shape.refused ?? 0, at };
}

const minutes = (count: number, now: number) => new Date(now - count * 60_000).toISOString();

interface LogRun {
  run: string;
  appId: string;
  app: string;
  runtime: string;
  task: string | null;
  /** Minutes ago it began, and how long it took; null while it runs. */
  ago: number;
  took: number | null;
  ok?: boolean;
  error?: string;
  steps?: Partial<ActivityEntry>[];
}

/** A week of two apps' runs: one under way, one failed with a refusal, three alike, and a day before. */
export function sampleLog(now = Date.now()): ActivityEntry[] {
  const runs: LogRun[] = [
    {
      run: "r9",
      appId: "fieldnotes",
      app: "Fieldnotes",
      runtime: "codex",
      task: "Summarise this week's field notes into a short digest for the team, with the open questions first",
      ago: 3,
      took: null,
      steps: [
        { tool: "Read", summary: "Read notes.md", detail: "/home/ada/work/notes.md" },
        { tool: "Bash", summary: "Bash ls -la drafts", detail: "ls -la drafts" },
      ],
    },
    {
      run: "r8",
      appId: "fieldnotes",
      app: "Fieldnotes",
      runtime: "claude-code",
      task: "Sync the reading list",
      ago: 40,
      took: 1,
    },
    {
      run: "r7",
      appId: "fieldnotes",
      app: "Fieldnotes",
      runtime: "claude-code",
      task: "Sync the reading list",
      ago: 70,
      took: 1,
    },
    {
      run: "r6",
      appId: "fieldnotes",
      app: "Fieldnotes",
      runtime: "claude-code",
      task: "Sync the reading list",
      ago: 100,
      took: 2,
    },
    {
      run: "r5",
      appId: "ledger",
      app: "Ledger",
      runtime: "claude-code",
      task: "Reconcile the March invoices against the bank export",
      ago: 130,
      took: 12,
      ok: false,
      error: "The AI stopped before it finished: the plan's limit for this session was reached.",
      steps: [
        {
          tool: "Read",
          summary: "Read march.csv",
          detail: "/home/ada/work/ledger/march.csv",
          decision: "allow",
          via: "ceiling",
        },
        {
          tool: "Bash",
          summary: "Bash curl https://bank.example/export",
          detail: "curl https://bank.example/export",
          decision: "deny",
          via: "desktop",
          reason: "Not from this machine.",
          cwd: "/home/ada/work/ledger",
        },
      ],
    },
    {
      run: "r4",
      appId: "fieldnotes",
      app: "Fieldnotes",
      runtime: "claude-code",
      task: 'Draft a reply to Sam about the survey dates <attachment kind="tab" title="Survey plan" url="https://docs.example/survey">…</attachment>',
      ago: 60 * 26,
      took: 75,
      steps: [
        { tool: "Read", summary: "Read survey.md", detail: "/home/ada/work/survey.md" },
        {
          tool: "Edit",
          summary: "Edit reply.md",
          detail: "/home/ada/work/reply.md",
          decision: "allow",
          via: "desktop",
        },
        { tool: "WebFetch", summary: "WebFetch https://docs.example/survey", detail: "https://docs.example/survey" },
      ],
    },
    { run: "r3", appId: "ledger", app: "Ledger", runtime: "codex", task: null, ago: 60 * 24 * 3, took: 4 },
  ];
  return runs.flatMap(({ run, appId, app, runtime, task, ago, took, ok = true, error, steps = [] }) => {
    const own = { runId: run, appId, app, runtime };
    const end =
      took === null
        ? []
        : [sampleEntry({ ...own, kind: "run_end", ok, error: error ?? null, at: minutes(ago - took, now) })];
    const done = steps.map((step, at) =>
      sampleEntry({ ...own, kind: "tool", cwd: "/home/ada/work", ...step, at: minutes(ago - (at + 1) * 0.2, now) }),
    );
    const head = sampleEntry({ ...own, kind: "run", task, summary: task ?? "A run", at: minutes(ago, now) });
    return [...end, ...done.toReversed(), head];
  });
}

/** This machine serving Fieldnotes, which has an icon, and Ledger, which has none. */
export const twoAppStatus = (more: Partial<Status> = {}) =>
  sampleStatus({
    apps: [sampleApp(), sampleApp({ id: "ledger", name: "Ledger", icon: null, connect: "https://ledger.example" })],
    serving: [
      sampleServing({ id: "fieldnotes", name: "Fieldnotes", live: true }),
      sampleServing({ id: "ledger", name: "Ledger", live: true }),
    ],
    ...more,
  });

/** A local app in which an AI runs: open, with no chats, taking none in and giving none out. */
export const localApp = (more: Partial<LocalApp> = {}): LocalApp => ({
  name: "Zed",
  bundle: "/Applications/Zed.app",
  icon: null,
  sessions: {},
  folders: [],
  open: true,
  movesIn: null,
  movesOut: false,
  chats: [],
  ...more,
});

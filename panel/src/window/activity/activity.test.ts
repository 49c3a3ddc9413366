import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { sampleEntry } from "../../../gallery/samples.ts";
import type { ActivityEntry } from "../../lib/activity.ts";
import { runsOf } from "../../lib/runs.ts";
import { dayLabel } from "../../lib/times.ts";
import {
  appChoiceLabel,
  appChoices,
  appRuns,
  foldRuns,
  runDays,
  runLine,
  runTitle,
  showCounts,
  shownRuns,
} from "./activity.ts";
import { sampleRun } from "./sampleView.ts";

const app = (id: string, name: string) => ({ id, name, icon: null }) as never;

describe("a run's words", () => {
  it.each([
    [{ task: "<context>x</context>Tidy the notes" }, "Fieldnotes", "Tidy the notes"],
    [{ task: null }, "Fieldnotes", "Worked for Fieldnotes"],
    [{ task: "" }, null, "A run"],
  ])("%j for %s is titled %s", (head, name, title) => {
    expect(runTitle(sampleRun({ head }), name)).toBe(title);
  });

  it.each([
    [{ end: null }, "Working · Fieldnotes"],
    [{ end: { ok: false }, refused: 2 }, "Failed · 2 refused · Fieldnotes"],
    // A run whose end does not say how it went counts as failed, as the log's own summary has it.
    [{ end: { ok: null } }, "Failed · Fieldnotes"],
    [{ end: { ok: true } }, "Fieldnotes"],
  ])("%j reads %s", (shape, line) => {
    expect(runLine(sampleRun(shape), "Fieldnotes")).toBe(line);
  });
});

describe("the app filter", () => {
  it("lists the apps with runs, the latest first and of two as recent the busier", () => {
    const runs = [
      sampleRun({ run: "a", appId: "notes", at: "2026-03-02T10:00:00Z", end: null }),
      sampleRun({ run: "b", appId: "mail", at: "2026-03-02T09:00:00Z", head: { app: "Mail" } }),
      sampleRun({ run: "c", appId: "tasks", at: "2026-03-02T09:00:00Z" }),
      sampleRun({ run: "d", appId: "tasks", at: "2026-03-01T09:00:00Z" }),
      sampleRun({ run: "e", appId: null, at: "2026-03-03T09:00:00Z" }),
    ];
    const choices = appChoices(runs, [app("notes", "Fieldnotes"), app("tasks", "Tasks")]);
    expect(choices.map(({ id, name, runs, running }) => [id, name, runs, running])).toEqual([
      ["notes", "Fieldnotes", 1, 1],
      ["tasks", "Tasks", 2, 0],
      ["mail", "Mail", 1, 0],
    ]);
    expect(choices.map(appChoiceLabel)).toEqual(["Fieldnotes, 1 task, 1 running", "Tasks, 2 tasks", "Mail, 1 task"]);
  });

  it("lets every run show once the chosen app has none left", () => {
    const runs = [sampleRun({ run: "a", appId: "notes" }), sampleRun({ run: "b", appId: "mail" })];
    expect(appRuns(runs, "mail").map(({ run }) => run)).toEqual(["b"]);
    expect(appRuns(runs, "gone").map(({ run }) => run)).toEqual(["a", "b"]);
  });

  it("counts and shows the running and the failed", () => {
    const runs = [sampleRun({ end: null }), sampleRun({ end: { ok: false } }), sampleRun({ end: { ok: true } })];
    expect(showCounts(runs)).toEqual({ all: 3, running: 1, failed: 1 });
    expect(shownRuns(runs, "failed")).toEqual([runs[1]]);
  });
});

describe("folding", () => {
  const same = { head: { task: "Sync" }, appId: "notes", end: { ok: true } };
  it.each([
    ["folds the same finished runs that follow each other", [same, same, same], [3]],
    ["keeps a running run apart", [{ ...same, end: null }, same], [1, 1]],
    ["keeps a run that did something apart", [same, { ...same, actions: 1 }, same], [1, 1, 1]],
    ["keeps a run with a refusal apart", [same, { ...same, refused: 1 }], [1, 1]],
    ["keeps another outcome apart", [same, { ...same, end: { ok: false } }, same], [1, 1, 1]],
    ["keeps another AI apart", [same, { ...same, head: { task: "Sync", runtime: "codex" } }], [1, 1]],
    ["keeps another task apart", [same, { ...same, head: { task: "Tidy" } }, same], [1, 1, 1]],
  ])("%s", (_, shapes, counts) => {
    expect(foldRuns(shapes.map((shape) => sampleRun(shape))).map(({ count }) => count)).toEqual(counts);
  });
});

describe("days", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    // The clocks go forward in much of Europe in the night before 29 March.
    vi.setSystemTime(new Date(2026, 2, 30, 8));
  });
  afterEach(() => vi.useRealTimers());

  it("are local calendar days, newest first, folded within each day only", () => {
    const entry = (runId: string, day: number, hour: number, more: Partial<ActivityEntry> = {}) => [
      sampleEntry({ runId, kind: "run_end", ok: true, at: new Date(2026, 2, day, hour, 5).toISOString() }),
      sampleEntry({
        runId,
        kind: "run",
        task: "Sync",
        appId: "notes",
        at: new Date(2026, 2, day, hour).toISOString(),
        ...more,
      }),
    ];
    const entries = [
      ...entry("r5", 30, 7),
      ...entry("r4", 29, 23),
      ...entry("r3", 29, 0),
      ...entry("r2", 28, 23),
      ...entry("r1", 27, 9),
    ];
    const days = runDays(runsOf(entries));
    expect(days.map(({ day, runs, rows }) => [day, runs, rows.map(({ count }) => count)])).toEqual([
      ["Today", 1, [1]],
      ["Yesterday", 2, [2]],
      [dayLabel(new Date(2026, 2, 28)), 1, [1]],
      [dayLabel(new Date(2026, 2, 27)), 1, [1]],
    ]);
  });
});

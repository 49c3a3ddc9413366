import { describe, expect, it } from "vitest";
import { sampleApp, sampleRuntime, sampleServing, sampleStatus, sampleUnusable } from "../../../gallery/samples.ts";
import { aiViews } from "../../lib/ais.ts";
import type { MachineState } from "../../lib/machine.ts";
import type { Status } from "../../lib/status.ts";
import { sampleRun } from "../activity/sampleView.ts";
import { weekOf, windowApps } from "../model.ts";
import {
  accountPlan,
  aiWeekUse,
  appRows,
  cardOfMoment,
  homeAis,
  homeState,
  machineAction,
  offerKeys,
  otherTroubles,
  planWords,
  resetDay,
  startingSlowly,
  workingOf,
} from "./homeRules.ts";

const week = (usedPercent: number) => ({ windows: [{ id: "weekly", kind: "weekly", usedPercent }] });
const ok: MachineState = { tone: "ok", text: "Ready", reason: "", expression: "ready" };
const noWeek = weekOf([]);
const calm = { grace: false, slow: false, slowStart: false, canReconnect: true };

describe("the state under the figure", () => {
  const warn: MachineState = { tone: "warn", text: "Can’t reach Korvi", reason: "", expression: "connecting" };
  it.each([
    [
      { grace: true, slow: false, working: false, tone: warn },
      { text: "Starting up", tone: "off" },
    ],
    [
      { grace: false, slow: false, working: true, tone: ok },
      { text: "Working", tone: "ok" },
    ],
    [
      { grace: false, slow: false, working: true, tone: warn },
      { text: "Can’t reach Korvi", tone: "warn" },
    ],
    [
      { grace: false, slow: true, working: false, tone: ok },
      { text: "Ready", tone: "off" },
    ],
  ])("%o reads %o", (moment, state) => {
    expect(homeState(moment)).toEqual(state);
  });

  it("starts slowly only while the worker is down, not paused, and the tone is thinking", () => {
    const thinking: MachineState = { ...ok, tone: "off", expression: "thinking" };
    expect(startingSlowly(sampleStatus({ running: false }), thinking)).toBe(true);
    expect(startingSlowly(sampleStatus({ running: false, paused: true }), thinking)).toBe(false);
    expect(startingSlowly(sampleStatus(), thinking)).toBe(false);
  });
});

describe("plans", () => {
  it("end in one ' plan', and an account comes before its plan", () => {
    expect(planWords("Max")).toBe("Max plan");
    expect(planWords("Max plan")).toBe("Max plan");
    expect(planWords("")).toBeNull();
    expect(accountPlan({ id: "claude-code@work", plan: "Max plan" })).toBe("work · Max");
    expect(accountPlan({ id: "codex", plan: null })).toBeNull();
  });
});

describe("the clean home's AIs", () => {
  const status = sampleStatus({
    runtimes: [
      sampleRuntime("claude-code", "Claude Code", { plan: "Max", limits: week(30) }),
      sampleRuntime("codex", "Codex", { plan: "Plus plan", limits: week(80) }),
      sampleRuntime("ollama", "Ollama", { choosesModel: true }),
    ],
  });
  const ais = aiViews(status);

  it("follow the deck, front card first, with the AI nearest its limit in front", () => {
    const shown = homeAis(ais, { used: true, fix: undefined, week: noWeek, stored: null });
    expect(shown.map(({ id }) => id)).toEqual(["codex", "ollama", "claude-code"]);
    expect(shown[0]).toMatchObject({ kind: "codex", plan: "Plus plan", week: 80, free: false, trouble: null });
    expect(shown[1]).toMatchObject({ free: true, week: null, plan: null });
  });

  it("put the fix's AI in front, whatever the stored order, and show what is left when asked", () => {
    const fix = { runtime: "ollama", said: "Start Ollama", start: true };
    const stored = ["ollama", "codex", "claude-code"];
    const shown = homeAis(ais, { used: false, fix, week: noWeek, stored });
    expect(shown.map(({ id }) => id)).toEqual(["ollama", "claude-code", "codex"]);
    expect(shown[0]?.trouble).toBe("Not running");
    expect(shown[2]?.week).toBe(20);
  });
});

describe("the card of the moment", () => {
  it("mends the fix's AI with the fix's own action", () => {
    const status = sampleStatus({ runtimes: [sampleRuntime("claude-code", "Claude Code", { running: false })] });
    const fix = { runtime: "claude-code", said: "Start Claude Code", start: true };
    const tone: MachineState = {
      tone: "warn",
      text: "Claude Code isn’t running",
      reason: "",
      expression: "attention",
      fix,
    };
    expect(cardOfMoment(aiViews(status), tone, calm, status)).toMatchObject({
      kind: "fix",
      word: "Not running",
      label: "Start",
      start: true,
    });
  });

  it("signs in an AI that is signed out while all else is well", () => {
    const status = sampleStatus({ unusable: [sampleUnusable("gemini", "Gemini")] });
    const card = cardOfMoment(aiViews(status), ok, calm, status);
    expect(card).toMatchObject({ kind: "fix", word: "Signed out", label: "Sign in", start: false });
  });

  it("speaks for a machine that does not serve, but not while it may still be starting", () => {
    const paused = sampleStatus({ paused: true });
    const tone: MachineState = {
      tone: "off",
      text: "Paused",
      reason: "Apps use their own plan.",
      expression: "paused",
    };
    expect(cardOfMoment(aiViews(paused), tone, calm, paused)).toEqual({
      kind: "mac",
      text: "Paused",
      reason: "Apps use their own plan.",
      paused: true,
      act: { label: "Resume", keepAwake: false },
    });
    expect(cardOfMoment(aiViews(paused), tone, { ...calm, grace: true }, paused)).toBeNull();
    expect(cardOfMoment(aiViews(paused), tone, { ...calm, slow: true }, paused)).toBeNull();
    expect(cardOfMoment(aiViews(paused), ok, calm, paused)).toBeNull();
  });

  it("offers to start a worker that is slow to come up, once the slow start has been waited out", () => {
    const down = sampleStatus({ running: false });
    const tone: MachineState = { tone: "off", text: "Restarting", reason: "In a moment.", expression: "thinking" };
    const slow = { ...calm, slow: true };
    expect(cardOfMoment(aiViews(down), tone, slow, down)).toBeNull();
    expect(cardOfMoment(aiViews(down), tone, { ...slow, slowStart: true }, down)).toMatchObject({
      kind: "mac",
      text: "Restarting",
      act: { label: "Start", keepAwake: false },
    });
  });

  it("offers each other AI in trouble its own row", () => {
    const status = sampleStatus({
      unusable: [sampleUnusable("gemini", "Gemini"), sampleUnusable("grok", "Grok", { updateTo: "2.0" })],
    });
    const fix = { runtime: "gemini", said: "Sign in to Gemini" };
    const rows = otherTroubles(aiViews(status), fix, "gemini");
    expect(rows.map(({ ai, word, label }) => [ai.id, word, label])).toEqual([["grok", "Out of date", "Update"]]);
  });
});

describe("the machine's action", () => {
  const moment = (more = {}) => ({ ...calm, ...more });
  it.each<[string, Partial<Status>, object, string | null]>([
    ["a sleeping machine is kept awake", { power: "sleeping" }, {}, "Keep awake"],
    ["one that serves needs nothing", {}, {}, null],
    ["one that runs unconnected tries now", { connected: false }, {}, "Try now"],
    ["not while the grace runs", { connected: false }, { grace: true }, null],
    ["a stopped one starts once it is slow", { running: false }, { slow: true, slowStart: true }, "Start"],
    ["but not before", { running: false }, { slow: true }, null],
    ["nor without a way to reconnect", { paused: true }, { canReconnect: false }, null],
  ])("%s", (_, status, more, label) => {
    expect(machineAction(sampleStatus(status), moment(more))?.label ?? null).toBe(label);
  });
});

describe("the offers", () => {
  const facts = { addable: 3, installed: 1, apps: 1, catalog: 4, build: true, signedIn: true, closed: [] };
  it("keep the AI offer while one AI is installed, and leave out what was dismissed", () => {
    expect(offerKeys(facts)).toEqual([
      { key: "ai", kept: true },
      { key: "apps", kept: false },
      { key: "build", kept: false },
      { key: "invite", kept: false },
    ]);
    expect(offerKeys({ ...facts, closed: ["ai", "build"] }).map(({ key }) => key)).toEqual(["ai", "apps", "invite"]);
    expect(offerKeys({ ...facts, installed: 2, closed: ["ai"] }).map(({ key }) => key)).toEqual([
      "apps",
      "build",
      "invite",
    ]);
  });

  it("need what they offer", () => {
    const none = { ...facts, addable: 0, apps: 0, build: false, signedIn: false };
    expect(offerKeys(none)).toEqual([]);
  });
});

describe("the paired-app rows", () => {
  const now = Date.parse("2026-03-02T12:00:00Z");
  const status = sampleStatus({
    apps: [sampleApp(), sampleApp({ id: "ledger", name: "Ledger" }), sampleApp({ id: "atlas", name: "Atlas" })],
    serving: ["fieldnotes", "ledger", "atlas"].map((id) => sampleServing({ id, live: true })),
  });
  const apps = windowApps(status, []);
  const serving = { grace: false, paused: false, toneOk: true, live: true };

  it("lead with the app at work, whatever ran later, and end with the apps that never ran", () => {
    const runs = [
      sampleRun({ appId: "ledger", at: "2026-03-02T11:50:00Z", end: { ok: false } }),
      sampleRun({ appId: "fieldnotes", at: "2026-03-02T11:00:00Z", end: null, head: { task: "sort the notes" } }),
    ];
    const rows = appRows(apps, runs, serving, now);
    expect(rows.map(({ id, sub, value, tone }) => [id, sub, value, tone])).toEqual([
      ["fieldnotes", "Sort the notes", "Running", "live"],
      ["ledger", "Worked for Ledger", "Failed", "bad"],
      ["atlas", "Connected", null, null],
    ]);
  });

  it("say first what keeps an app from working", () => {
    const gone = windowApps(
      sampleStatus({ serving: [sampleServing({ id: "ledger", live: true })], apps: status.apps }),
      [],
    );
    const rows = appRows(gone, [], serving, now);
    expect(rows.find(({ id }) => id === "fieldnotes")).toMatchObject({ value: "Disconnected", tone: "warn" });
  });
});

describe("the newest run under way", () => {
  it("says what it does, for whom, and how many more run", () => {
    const apps = windowApps(sampleStatus(), []);
    const running = [sampleRun({ end: null }), sampleRun({ end: null, head: { task: "Tidy up" } })];
    expect(workingOf(running, apps)).toMatchObject({ title: "Working for Fieldnotes", app: "Fieldnotes", more: 1 });
    expect(workingOf([], apps)).toBeNull();
  });
});

describe("what used each AI this week", () => {
  const now = Date.parse("2026-03-04T12:00:00Z");
  const ago = (minutes: number) => new Date(now - minutes * 60_000).toISOString();
  /** A run that began `began` minutes ago and took `took` minutes; null while it runs. */
  const run = (id: string, appId: string | null, began: number, took: number | null, runtime = "claude-code") =>
    sampleRun({
      run: id,
      appId: appId as string,
      at: ago(began),
      head: { runtime, app: appId === "tally" ? "Tally" : null },
      end: took === null ? null : { at: ago(began - took) },
    });
  const apps = windowApps(
    sampleStatus({ apps: [sampleApp(), sampleApp({ id: "ledger", name: "Ledger", icon: null })] }),
    [],
  );

  it("shares each AI's time among its apps, most first, and opens each app's newest run", () => {
    const week = weekOf(
      [
        run("a", "fieldnotes", 30, 10),
        run("b", "ledger", 60, 20),
        run("c", "fieldnotes", 90, 5),
        run("d", "ledger", 20, 2, "codex"),
      ],
      now,
    );
    const use = aiWeekUse(week, apps, now);
    expect(use.shares["claude-code"]).toEqual([
      { app: "Ledger", icon: null, ms: 20 * 60_000 },
      { app: "Fieldnotes", icon: apps[0]?.icon, ms: 15 * 60_000 },
    ]);
    expect(use.recent["claude-code"]).toEqual([
      { app: "Fieldnotes", run: "a" },
      { app: "Ledger", run: "b" },
    ]);
    expect(use.shares.codex).toEqual([{ app: "Ledger", icon: null, ms: 2 * 60_000 }]);
  });

  it("counts a run under way until now, names an unpaired app by its run, and gathers the fourth app on into Other", () => {
    const week = weekOf(
      [
        run("a", "fieldnotes", 10, null),
        run("b", "ledger", 60, 4),
        run("c", "tally", 70, 3),
        run("d", "quill", 80, 1),
        run("e", null, 90, 50),
      ],
      now,
    );
    expect(aiWeekUse(week, apps, now).shares["claude-code"]).toEqual([
      { app: "Fieldnotes", icon: apps[0]?.icon, ms: 10 * 60_000 },
      { app: "Ledger", icon: null, ms: 4 * 60_000 },
      { app: "Other", icon: null, ms: 4 * 60_000 },
    ]);
  });
});

describe("the day a limit resets on", () => {
  // Each day of a week and the turn of a year, in the engine's own English names.
  const times = [
    ...Array.from({ length: 7 }, (_, day) => Date.UTC(2026, 2, 1 + day, 12)),
    Date.UTC(2026, 11, 31, 23, 59),
  ];
  it.each(times)("at %d, as the engine's calendar names it", (ms) => {
    for (const form of ["long", "short"] as const)
      expect(resetDay(ms / 1000, form)).toBe(new Intl.DateTimeFormat("en-US", { weekday: form }).format(ms));
  });

  it.each([null, undefined, Number.NaN, Number.POSITIVE_INFINITY, 9e12])("none for %s", (at) => {
    expect(resetDay(at)).toBeNull();
  });
});

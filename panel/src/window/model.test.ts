import { describe, expect, it } from "vitest";
import {
  sampleEntry,
  sampleOwner,
  samplePolicy,
  sampleRuntime,
  sampleStatus,
  sampleUnusable,
} from "../../gallery/samples.ts";
import { aiViews } from "../lib/ais.ts";
import { runsOf } from "../lib/runs.ts";
import {
  combinedWeekLeft,
  defaultAiOf,
  graceMs,
  inviteText,
  nextGrace,
  problemWord,
  troubleWord,
  weekOf,
  windowBadges,
  windowTone,
} from "./model.ts";

const week = (usedPercent: number) => ({ windows: [{ id: "weekly", kind: "weekly", usedPercent }] });

describe("the default AI", () => {
  it("is the preferred one while it can serve, else the first that can", () => {
    const status = sampleStatus({
      runtimes: [sampleRuntime("codex", "Codex"), sampleRuntime("claude-code", "Claude Code")],
      unusable: [sampleUnusable("gemini", "Gemini")],
    });
    const prefer = (preferRuntime: string) => ({ ...status, policy: samplePolicy({ preferRuntime }) });
    expect(defaultAiOf(prefer("claude-code"), aiViews(prefer("claude-code")))?.id).toBe("claude-code");
    expect(defaultAiOf(prefer("gemini"), aiViews(prefer("gemini")))?.id).toBe("codex");
  });
});

describe("the week", () => {
  const at = (day: number, hour: number) => new Date(2026, 2, day, hour).toISOString();
  const run = (id: string, appId: string, runtime: string, day: number, hour = 9) =>
    sampleEntry({ runId: id, appId, runtime, at: at(day, hour) });

  it("holds seven calendar days and counts each app's runs, latest run and busiest AI", () => {
    // The clocks go forward on 29 March in much of Europe: the week is still seven days.
    const now = new Date(2026, 2, 31, 8).getTime();
    const entries = [
      run("r5", "notes", "claude-code", 31, 7),
      run("r4", "notes", "codex", 30),
      run("r3", "notes", "codex", 27),
      run("r2", "notes", "claude-code", 25, 0),
      run("r1", "notes", "claude-code", 24, 23),
    ];
    const { runs, byApp, byRuntime } = weekOf(runsOf(entries), now);
    expect(runs.map(({ run }) => run)).toEqual(["r5", "r4", "r3", "r2"]);
    expect(byApp.get("notes")).toMatchObject({ runs: 4, latest: { run: "r5" }, runtime: "claude-code" });
    expect(Object.fromEntries(byRuntime)).toEqual({ "claude-code": 2, codex: 2 });
  });
});

describe("the window's tone", () => {
  it("speaks of the asks when two or more wait", () => {
    const one = windowTone(sampleStatus(), ["Notes"], false);
    expect(one.text).toBe("Ready");
    expect(windowTone(sampleStatus(), ["A", "B"], false)).toMatchObject({
      tone: "warn",
      text: "2 asks waiting",
      reason: "A, then B",
      expression: "attention",
    });
  });

  it("gives a starting worker 20 s, and a connection ends that at once", () => {
    const running = sampleStatus({ connected: false });
    let grace = nextGrace({ phase: "idle", since: 0 }, running, 1000);
    expect(grace.phase).toBe("grace");
    expect(nextGrace(grace, running, 1000 + graceMs - 1).phase).toBe("grace");
    expect(nextGrace(grace, running, 1000 + graceMs).phase).toBe("over");
    grace = nextGrace(grace, sampleStatus(), 2000);
    expect(grace.phase).toBe("over");
    // Losing the connection later is no start.
    expect(nextGrace(grace, running, 3000).phase).toBe("over");
    const stopped = nextGrace(grace, sampleStatus({ running: false }), 4000);
    expect(nextGrace(stopped, running, 5000).phase).toBe("grace");
  });
});

describe("figures and words", () => {
  it("weighs each week by its plan", () => {
    const status = sampleStatus({
      runtimes: [
        sampleRuntime("claude-code", "Claude Code", { plan: "Pro", limits: week(50) }),
        sampleRuntime("codex", "Codex", { plan: "Plus", limits: week(100) }),
        sampleRuntime("ollama", "Ollama"),
      ],
    });
    expect(combinedWeekLeft(aiViews(status))).toBe(Math.round(100 - (50 * 175 + 100 * 66) / 241));
    expect(combinedWeekLeft(aiViews(sampleStatus()))).toBeNull();
  });

  it("tells an AI that is out of date from one that is signed out", () => {
    const status = sampleStatus({
      unusable: [sampleUnusable("codex", "Codex", { updateTo: "0.40" }), sampleUnusable("gemini", "Gemini")],
    });
    const [codex, gemini] = aiViews(status).filter(({ authenticated }) => authenticated === false);
    if (!codex || !gemini) throw new Error("Both are signed out.");
    const fixCodex = { runtime: "codex", said: "Update Codex" };
    expect(troubleWord(codex, fixCodex)).toBe("Out of date");
    expect(troubleWord(codex, undefined)).toBe("Out of date");
    expect(troubleWord(gemini, fixCodex)).toBe("Signed out");
    expect(troubleWord(gemini, { runtime: "gemini", said: "Start", start: true })).toBe("Not running");
  });

  it("says when a paired app is not reached", () => {
    const app = {
      id: "a",
      name: "A",
      current: true,
      when: null,
      icon: null,
      connect: null,
      refused: false,
      pairings: [],
    };
    const serving = { grace: false, paused: false, toneOk: true, live: false };
    expect(problemWord({ ...app, current: false, live: true }, serving)).toBe("Disconnected");
    expect(problemWord({ ...app, live: null }, serving)).toBe("Not reaching it");
    expect(problemWord({ ...app, live: null }, { ...serving, live: true })).toBeNull();
    expect(problemWord({ ...app, live: false }, { ...serving, grace: true })).toBeNull();
  });

  it("invites on the plan of an AI that names no account", () => {
    const status = sampleStatus({ owner: sampleOwner({ referral: "ada7" }) });
    expect(inviteText(status, aiViews(status))).toBe(
      "I’ve been using Korvi to run apps on my own Claude Code plan instead of paying for credits in every app. Try it: https://korvi.example/r/ada7",
    );
  });
});

describe("the badges of the window", () => {
  it("count every AI set up here, a signed-out one too, and no AI that is not set up", () => {
    const status = sampleStatus({
      owner: sampleOwner({ features: ["badges"] }),
      runtimes: [
        sampleRuntime("claude-code", "Claude Code"),
        sampleRuntime("codex", "Codex", { authenticated: false }),
      ],
      unusable: [sampleUnusable("gemini", "Gemini", { notSetUp: true })],
    });
    const runs = runsOf([sampleEntry({ runId: "r1", runtime: "codex", at: "2026-03-02T09:00:00Z" })]);
    const badges = windowBadges(status, aiViews(status), runs, Date.parse("2026-03-03T09:00:00Z")) ?? [];
    const byId = new Map(badges.map((badge) => [badge.id, badge]));
    expect([...byId.keys()].filter((id) => id.startsWith("met-"))).toEqual(["met-claude-code", "met-codex"]);
    expect(byId.get("met-codex")?.earned).toBe(true);
    expect(byId.get("ais-2")?.earned).toBe(true);
  });
});

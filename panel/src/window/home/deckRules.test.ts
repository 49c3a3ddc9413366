import { describe, expect, it } from "vitest";
import { sampleApp, sampleRuntime, sampleServing, sampleStatus, sampleUnusable } from "../../../gallery/samples.ts";
import { aiViews } from "../../lib/ais.ts";
import { builtinCatalogue } from "../../store/builtinCatalogue.ts";
import { sampleRun } from "../activity/sampleView.ts";
import { windowApps } from "../model.ts";
import {
  type HeroWheel,
  heroWheelStep,
  holderName,
  resetNote,
  restingHeroWheel,
  startGroups,
  terminalAi,
  tileLine,
  walletAis,
  walletApps,
  weekShares,
} from "./deckRules.ts";

const week = (usedPercent: number, resetsAt?: number) => ({
  windows: [{ id: "weekly", kind: "weekly", usedPercent, resetsAt }],
});

describe("the hero's wheel", () => {
  /** Feeds steps of [dx, ms after the last], and counts the moves. */
  function moves(steps: [number, number][]) {
    let wheel: HeroWheel = restingHeroWheel;
    let at = 1000;
    let count = 0;
    for (const [dx, after] of steps) {
      at += after;
      const step = heroWheelStep(wheel, dx, at);
      wheel = step.wheel;
      count += Number(step.moves);
    }
    return count;
  }

  it("moves once the sideways movement adds up to more than 40, and not at 40", () => {
    expect(
      moves([
        [20, 10],
        [20, 10],
      ]),
    ).toBe(0);
    expect(
      moves([
        [20, 10],
        [21, 10],
      ]),
    ).toBe(1);
  });

  it("forgets a movement after 160 ms of quiet", () => {
    expect(
      moves([
        [30, 10],
        [30, 170],
      ]),
    ).toBe(0);
  });

  it("moves once for one long gesture", () => {
    expect(moves(Array.from({ length: 30 }, () => [12, 16] as [number, number]))).toBe(1);
  });

  it("lets a new gesture through once 200 ms have passed: a turn, a burst after quiet, or a surge", () => {
    const first: [number, number][] = [[45, 10]];
    const slowing: [number, number][] = Array.from({ length: 13 }, () => [10, 16]);
    expect(moves([...first, ...slowing, [-45, 16]])).toBe(2);
    expect(moves([...first, ...slowing, [2, 16], [45, 16]])).toBe(2);
    expect(moves([...first, ...slowing, [45, 16]])).toBe(2);
    expect(moves([...first, [-45, 16]])).toBe(1);
  });
});

describe("the passport's holder", () => {
  it.each([
    [{ email: "ada.lovelace@example.com" }, "ada-desk", "Ada Lovelace"],
    [{ email: "a@example.com" }, "ada-desk.local", "ada desk"],
    [null, null, "You"],
    [{ email: "x@example.com", name: "Augusta King" }, null, "Augusta King"],
  ])("of %o on %s is %s", (owner, host, name) => {
    expect(holderName(owner, host)).toBe(name);
  });
});

describe("the wallet", () => {
  const now = Date.parse("2026-03-02T12:00:00Z");
  const status = sampleStatus({
    runtimes: [
      sampleRuntime("claude-code", "Claude Code", { plan: "Max", limits: week(30, now / 1000 + 1800) }),
      sampleRuntime("ollama", "Ollama", { choosesModel: true, models: ["qwen3:8b"] }),
      sampleRuntime("codex", "Codex", { running: false }),
    ],
    unusable: [sampleUnusable("gemini", "Gemini")],
  });

  it("lists first the AIs that need something, each with its line and figure", () => {
    const rows = walletAis(aiViews(status), undefined, true, now);
    expect(rows.map(({ ai, line, value }) => [ai.id, line, value])).toEqual([
      ["codex", "Stopped", { kind: "fix" }],
      ["gemini", "Signed out", { kind: "fix" }],
      ["claude-code", "Max", { kind: "week", figure: 30, note: "used · resets soon" }],
      ["ollama", "1 model", { kind: "free" }],
    ]);
  });

  it("says when a week resets", () => {
    const hour = 3_600_000 / 1000;
    expect(resetNote(now / 1000 + 5 * hour, now)).toBe("resets in 5h");
    expect(resetNote(now / 1000 + 50 * hour, now)).toMatch(/^resets \w+/);
    expect(resetNote(null, now)).toBeNull();
  });

  it("lists first the apps that need the person, then those at work, each group by its latest run", () => {
    const apps = windowApps(
      sampleStatus({
        apps: ["a", "b", "c", "d"].map((id) => sampleApp({ id, name: id.toUpperCase(), connect: null })),
        serving: ["a", "b", "c"].map((id) => sampleServing({ id, live: true })),
      }),
      [],
    );
    const runs = [
      sampleRun({ appId: "a", at: "2026-03-02T11:00:00Z" }),
      sampleRun({ appId: "b", at: "2026-03-02T10:00:00Z", end: null }),
      sampleRun({ appId: "c", at: "2026-03-02T09:00:00Z" }),
    ];
    const serving = { grace: false, paused: false, toneOk: true, live: true };
    const rows = walletApps(apps, runs, serving, now);
    expect(rows.map(({ app, line, dot }) => [app.id, line, dot])).toEqual([
      ["d", "Needs you", "warn"],
      ["b", "Running a task", "live"],
      ["a", "1h ago", null],
      ["c", "3h ago", null],
    ]);
    expect(walletApps(apps, runs, { ...serving, grace: true }, now)[0]?.app.id).toBe("b");
  });

  it("tells each AI tile's word", () => {
    const ais = aiViews(status);
    const word = (id: string, defaultId: string | null = null, tasks = 0) => {
      const ai = ais.find((one) => one.id === id);
      if (!ai) throw new Error(`no ${id}`);
      return tileLine(ai, { fix: undefined, defaultId, tasks });
    };
    expect(word("codex")).toEqual({ text: "Not running", warn: true });
    expect(word("gemini")).toEqual({ text: "Sign in", warn: true });
    expect(word("claude-code", "claude-code")).toEqual({ text: "Default", warn: false });
    expect(word("claude-code", null, 1)).toEqual({ text: "1 task", warn: false });
  });
});

describe("the week per AI", () => {
  it("weighs each plan by what it holds, marks a guess with ~, and keeps a thin share visible", () => {
    const status = sampleStatus({
      runtimes: [
        sampleRuntime("claude-code", "Claude Code", { plan: "Max 20x", limits: week(50) }),
        sampleRuntime("codex", "Codex", { plan: "Free", limits: week(10) }),
      ],
    });
    const shares = weekShares(aiViews(status), false);
    expect(shares.map(({ name, plan, figure, share }) => [name, plan, figure, share])).toEqual([
      ["Claude Code", "Ultra", 50, "100"],
      ["Codex", "Free", 90, "~<1"],
    ]);
    expect(shares[1]?.width).toBe(1.5);
  });
});

describe("getting started", () => {
  it("offers what connects and what builds, with the platform from the catalogue as the SDK", () => {
    const groups = startGroups(
      builtinCatalogue,
      builtinCatalogue.filter(({ id }) => id !== "tarnel"),
    );
    expect(groups.connect.map(({ name }) => name)).toEqual(["Pellary"]);
    expect(groups.build.map(({ name }) => name)).toEqual(["Korvi Build", "SDK"]);
  });
});

describe("the terminal ask", () => {
  it("is the default AI when Claude Code or Codex, else the first of those that is signed in", () => {
    const ais = aiViews(
      sampleStatus({ runtimes: [sampleRuntime("ollama", "Ollama"), sampleRuntime("codex", "Codex")] }),
    );
    expect(terminalAi(ais, ais[0] ?? null)?.id).toBe("codex");
    expect(terminalAi(ais.slice(0, 1), null)).toBeNull();
  });
});

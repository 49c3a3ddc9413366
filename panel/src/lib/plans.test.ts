import { describe, expect, it } from "vitest";
import { resetText, weekLeft, weeklyWindow } from "./limits.ts";
import { guessPlan, weightedWeekUsage } from "./plans.ts";

describe("guessPlan", () => {
  it.each([
    ["claude-code", "Claude Max 20x", "Ultra", 1750, "table"],
    ["claude-code", "Max 5x", "Max", 875, "table"],
    ["claude-code", "Max", "Max", 875, "table"],
    ["claude-code", "Team Premium", "Team Premium", 1093.75, "table"],
    ["codex", "Team Premium", "Business Premium", 330, "table"],
    ["codex", "Pro", "Pro", 1320, "ambiguous"],
    ["codex", "Pro 100", "Pro 100", 660, "table"],
    ["claude-code", "ChatGPT Free", "Free", 6.6, "guess"],
    ["gemini", "Pro", "Pro", 100, "guess"],
    ["gemini", null, "", 100, "guess"],
  ])("%s on %s is %s", (runtime, plan, name, week, sure) => {
    expect(guessPlan(runtime, plan)).toMatchObject({ name, week, sure });
  });
});

describe("weightedWeekUsage", () => {
  it("weights each week by what its plan holds", () => {
    const pro = { used: 50, week: 175 };
    const plus = { used: 100, week: 66 };
    expect(weightedWeekUsage([pro, plus])).toBeCloseTo((50 * 175 + 100 * 66) / 241);
    expect(weightedWeekUsage([])).toBeNull();
    expect(
      weightedWeekUsage([
        { used: 20, week: 0 },
        { used: 40, week: 0 },
      ]),
    ).toBe(30);
  });
});

describe("limits", () => {
  it("takes the plan's week, not a model's own", () => {
    const model = { id: "weekly:opus", kind: "weekly", usedPercent: 90 };
    expect(weeklyWindow({ windows: [model] })).toBeNull();
    expect(weekLeft({ windows: [model, { id: "weekly", kind: "weekly", usedPercent: 130 }] })).toBe(0);
  });

  it.each([
    [90 * 60, "Resets in 1h 30m"],
    [25 * 3600, "Resets in 1d 1h"],
    [5 * 60, "Resets in 5m"],
    [-600, "Resets now"],
  ])("%i seconds away reads %s", (seconds, text) => {
    const now = Date.UTC(2026, 0, 1);
    expect(resetText(now / 1000 + seconds, now)).toBe(text);
  });
});

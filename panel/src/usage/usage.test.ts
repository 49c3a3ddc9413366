import { describe, expect, test } from "vitest";
import type { TokenUsage, UsageDay } from "../lib/chats.ts";
import {
  daysOf,
  dollars,
  initials,
  isLow,
  limitRows,
  type Range,
  shareText,
  summarise,
  tokenFigure,
  usageOf,
} from "./usage.ts";

const use = (more: Partial<TokenUsage> = {}): TokenUsage => ({
  input: 0,
  output: 0,
  cacheRead: 0,
  cacheWrite: 0,
  turns: 1,
  ...more,
});
const day = (date: string, byRuntime: UsageDay["byRuntime"], byApp?: UsageDay["byApp"]): UsageDay => ({
  day: date,
  byRuntime,
  byApp,
});
const sum = (days: UsageDay[], more: { range?: Range; count?: "cost" | "tokens"; only?: string } = {}) =>
  summarise(daysOf(days), { range: 7, count: "cost", appNames: { app1: "Pellary" }, ...more });

describe("figures", () => {
  test.each([
    [{ input: 1_000_000 }, "$3.00"],
    [{ output: 1_000_000 }, "$15.00"],
    [{ cacheRead: 1_000_000, cacheWrite: 1_000_000 }, "$4.05"],
    [{ output: 1_000_000, cost: 0.5 }, "$0.50"],
  ])("%o costs %s", (tokens, said) => {
    expect(dollars(usageOf(use(tokens)).cost)).toBe(said);
  });

  test.each([
    [1234.56, "$1,235"],
    [999.99, "$999.99"],
    [0, "$0.00"],
  ])("%d dollars read %s", (value, said) => expect(dollars(value)).toBe(said));

  test.each([
    [0.05, "<0.1%"],
    [9.94, "9.9%"],
    [12.6, "13%"],
    [0, "0%"],
  ])("a share of %d%% reads %s", (percent, said) => expect(shareText(percent, 100)).toBe(said));

  test("a share of nothing is 0%", () => expect(shareText(5, 0)).toBe("0%"));

  test.each([
    [950, "950"],
    [1_500, "2K"],
    [950_000_000, "950M"],
    [1_234_000_000, "1.2B"],
  ])("%d tokens read %s", (value, said) => expect(tokenFigure(value)).toBe(said));

  test.each([
    ["Ada Lovelace", "AL"],
    ["ada", "A"],
    ["  grace  brewster  hopper ", "GH"],
    ["", ""],
  ])("the initials of %j are %j", (name, said) => expect(initials(name)).toBe(said));
});

describe("summing", () => {
  test("days with and without a cost: each day without one is priced, so the total is the chart's sum", () => {
    const summary = sum([
      day("2026-03-01", { "claude-code": use({ input: 1_000_000, cost: 2 }) }),
      day("2026-03-02", { "claude-code": use({ input: 1_000_000 }) }),
      day("2026-03-03", { codex: use({ output: 100_000, cost: 0.25 }), "claude-code": use({ output: 100_000 }) }),
    ]);
    expect(summary.daily).toEqual([2, 3, 1.75]);
    expect(summary.total).toBeCloseTo(6.75);
    expect(summary.total).toBeCloseTo(summary.daily.reduce((a, b) => a + b, 0));
    expect(summary.ais.map(({ id, value }) => [id, value])).toEqual([
      ["claude-code", 6.5],
      ["codex", 0.25],
    ]);
    expect(summary.turns).toBe(4);
  });

  test("the range keeps the last days, or all of a shorter list", () => {
    const days = Array.from({ length: 10 }, (_, at) =>
      day(`2026-03-${String(at + 1).padStart(2, "0")}`, { codex: use({ input: (at + 1) * 1_000_000 }) }),
    );
    expect(sum(days).days.map(({ day }) => day)).toEqual(days.slice(-7).map(({ day }) => day));
    expect(sum(days, { range: 1 }).total).toBe(30);
    expect(sum(days, { range: 30 }).days).toHaveLength(10);
  });

  test("tokens count all four kinds; AIs with nothing are dropped", () => {
    const summary = sum(
      [
        day("2026-03-01", {
          codex: use({ input: 1, output: 2, cacheRead: 3, cacheWrite: 4 }),
          gemini: use({ turns: 0 }),
        }),
      ],
      { count: "tokens" },
    );
    expect(summary.ais.map(({ id, value }) => [id, value])).toEqual([["codex", 10]]);
  });

  test("apps: named or 'An app', by cost, nothing dropped, and You holds the rest floored at 0", () => {
    const summary = sum([
      day(
        "2026-03-01",
        { "claude-code": use({ input: 2_000_000, output: 10, turns: 5 }) },
        {
          app1: use({ input: 1_000_000, turns: 2 }),
          app9: use({ output: 1_000, turns: 1, cost: 5 }),
          idle: use({ turns: 0 }),
        },
      ),
    ]);
    expect(summary.apps.map(({ name }) => name)).toEqual(["An app", "Pellary", "You"]);
    const you = summary.apps.at(-1);
    expect(you?.you).toBe(true);
    expect(you?.usage).toMatchObject({ input: 1_000_000, output: 0, turns: 2, cost: 0 });
  });

  test("without apps on the shown days there are no app rows; with only, neither", () => {
    const days = [
      day("2026-03-01", { codex: use() }, { app1: use() }),
      day("2026-03-02", { codex: use(), "claude-code": use({ input: 1_000_000 }) }),
    ];
    expect(sum(days, { range: 1 }).apps).toEqual([]);
    const alone = sum(days, { only: "codex" });
    expect(alone.apps).toEqual([]);
    expect(alone.ais.map(({ id }) => id)).toEqual(["codex"]);
    expect(alone.daily).toEqual([0, 0]);
  });

  test("a worker's answer with missing or mistyped keys counts as little, and does not throw", () => {
    const days = daysOf([
      null,
      { day: 7, byRuntime: null },
      { day: "2026-03-02", byRuntime: { codex: { input: "12", output: 1_000_000, cost: "x" }, junk: 5 }, byApp: [] },
    ]);
    expect(days).toHaveLength(2);
    const summary = summarise(days, { range: 7, count: "cost" });
    expect(summary.ais.map(({ id, value }) => [id, value])).toEqual([["codex", 15]]);
    expect(daysOf({ days: [] })).toEqual([]);
  });
});

describe("plan limits", () => {
  const now = Date.UTC(2026, 2, 1);
  const plan = (id: string, usedPercent: number, resetsAt = now / 1000 + 3 * 3600 + 5 * 60) => ({
    id,
    displayName: id === "codex" ? "Codex" : "Claude Code",
    limits: { windows: [{ id: "week", label: "This week", usedPercent, resetsAt }, { id: "empty" }] },
  });

  test("91.6% used shows 8% left or 92% used, is low, and says when it resets", () => {
    const [shown] = limitRows([plan("codex", 91.6)], null, false, now);
    expect(shown?.rows).toHaveLength(1);
    const row = shown?.rows[0];
    expect(row && [row.figure, isLow(row), row.reset]).toEqual([8, true, "Resets in 3h 05m"]);
    expect(limitRows([plan("codex", 91.6)], null, true, now)[0]?.rows[0]?.figure).toBe(92);
  });

  test("only keeps that AI's plan, accounts included; plans without windows are left out", () => {
    const plans = [plan("codex", 10), plan("claude-code@work", 50), { id: "gemini", displayName: "Gemini" }];
    expect(limitRows(plans, null, false, now).map(({ plan }) => plan.id)).toEqual(["codex", "claude-code@work"]);
    expect(limitRows(plans, "claude-code", false, now).map(({ plan }) => plan.id)).toEqual(["claude-code@work"]);
  });
});

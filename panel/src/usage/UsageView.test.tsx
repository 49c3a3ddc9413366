import { fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import type { UsageDay } from "../lib/chats.ts";
import { TokenLine } from "./TokenLine.tsx";
import { UsageView, type UsageViewProps } from "./UsageView.tsx";
import { aiTime, WeekCard } from "./WeekCard.tsx";

const use = (input: number, cost?: number) => ({ input, output: 0, cacheRead: 0, cacheWrite: 0, turns: 2, cost });
const days: UsageDay[] = [
  { day: "2026-03-01", byRuntime: { codex: use(1_000_000, 1.5) } },
  { day: "2026-03-02", byRuntime: { "claude-code": use(1_000_000) }, byApp: { app1: use(500_000) } },
];
const plans = [
  {
    id: "claude-code",
    displayName: "Claude Code",
    limits: { windows: [{ id: "w", label: "Week", usedPercent: 91.6 }] },
  },
  { id: "codex", displayName: "Codex", limits: { windows: [{ id: "s", label: "Session", usedPercent: 20 }] } },
];
const view = (more: Partial<UsageViewProps> = {}) =>
  render(<UsageView days={days} plans={plans} appNames={{ app1: "Pellary" }} {...more} />);

const radio = (group: string, name: string) =>
  within(screen.getByRole("radiogroup", { name: group })).getByRole("radio", { name });

test("while the report is read it says so", () => {
  view({ days: null });
  expect(screen.getByText("Counting…")).toBeTruthy();
});

describe("clean design", () => {
  test("the total, its caption and line follow the range and the count", () => {
    view({ clean: true });
    expect(screen.getByText("API equivalent, 7 days")).toBeTruthy();
    expect(document.querySelector(".us-total")?.textContent).toBe("$4.50");
    expect(document.querySelector(".us-total small")?.textContent).toBe(".50");
    expect(document.querySelector(".us-line")?.textContent).toBe("4 turns, 2M tokens");
    fireEvent.click(radio("Count", "Tokens"));
    expect(screen.getByText("Tokens, 7 days")).toBeTruthy();
    expect(document.querySelector(".us-line")?.textContent).toBe("4 turns, $4.50 API equivalent");
    expect([...document.querySelectorAll(".us-axis span")].map((label) => label.textContent)).toEqual(["1", "2"]);
    fireEvent.click(radio("How far back", "Today"));
    expect(screen.getByText("Tokens, today")).toBeTruthy();
    expect([...document.querySelectorAll(".us-axis span")].map((label) => label.textContent)).toEqual(["Today"]);
  });

  test("bars are at least 6% high, the last is now, and each tells its date and figure", () => {
    view({ clean: true });
    const bars = [...document.querySelectorAll<HTMLElement>(".us-bars li")];
    expect(bars.map((bar) => bar.title)).toEqual(["Mar 1 · $1.50", "Mar 2 · $3.00"]);
    expect(bars.map((bar) => bar.querySelector("i")?.style.height)).toEqual(["50%", "100%"]);
    expect(bars[1]?.hasAttribute("data-now")).toBe(true);
    view({ clean: true, days: [{ day: "2026-03-01", byRuntime: {} }] });
    expect(document.querySelectorAll<HTMLElement>(".us-bars")[1]?.querySelector("i")?.style.height).toBe("6%");
  });

  test("by AI, by app with You, and limits prefixed with the AI when several plans show", () => {
    view({ clean: true });
    expect(screen.getByText("By AI")).toBeTruthy();
    expect(screen.getByText("Pellary")).toBeTruthy();
    expect(screen.getByText("You")).toBeTruthy();
    expect(screen.getByText("Claude Code · Week")).toBeTruthy();
    expect(screen.getByText("Codex · Session")).toBeTruthy();
  });

  test("one AI alone: no split by AI or app, only its plan, unprefixed", () => {
    view({ clean: true, only: "claude-code" });
    expect(screen.queryByText("By AI")).toBeNull();
    expect(screen.queryByText("By app")).toBeNull();
    expect(screen.getByText("Week")).toBeTruthy();
    expect(screen.queryByText("Session")).toBeNull();
    expect(document.querySelector(".us-total")?.textContent).toBe("$3.00");
  });
});

describe("default design", () => {
  test("rows tell their share; the daily heading follows the count", () => {
    view();
    expect(screen.getByText("2 turns · 67% of cost · 1M tokens")).toBeTruthy();
    expect(screen.getByText("Daily cost")).toBeTruthy();
    expect(document.querySelector(".us-line")?.textContent).toBe("4 turns · API equivalent");
    fireEvent.click(radio("Count", "Tokens"));
    expect(screen.getByText("Daily tokens")).toBeTruthy();
  });

  test("a limit with a tenth or less left is low; its figure flips between left and used", () => {
    view();
    const low = screen.getByRole("button", { name: "92% used" });
    expect(low.closest("li")?.classList.contains("is-low")).toBe(true);
    fireEvent.click(low);
    expect(screen.getByRole("button", { name: "8% left" })).toBeTruthy();
    expect(screen.getByRole("button", { name: "80% left" })).toBeTruthy();
    expect(localStorage.getItem("korvi.usageShown")).toBe("left");
  });

  test("a report with mistyped keys draws what it can", () => {
    const odd = [{ day: 3, byRuntime: { codex: { input: "x", output: 1_000, turns: 1 } }, byApp: "none" }];
    view({ days: odd as unknown as UsageDay[], plans: [{ id: "codex", displayName: "Codex", limits: null }] });
    expect(screen.getByText("Codex")).toBeTruthy();
    expect(screen.queryByText("Plan limits")).toBeNull();
  });
});

describe("token line", () => {
  test("the week's sum, bars at least a quarter high, and a button only with onOpen", () => {
    const onOpen = vi.fn();
    render(<TokenLine tokens={{ days: [0, 0, 0, 0, 0, 1_000, 400_000] }} onOpen={onOpen} />);
    const line = screen.getByRole("button", { name: "Show usage" });
    expect(line.textContent).toContain("401K tokens this week");
    const bars = [...line.querySelectorAll<HTMLElement>(".tl-spark i")];
    expect(bars.map((bar) => bar.style.height)).toEqual(["25%", "25%", "25%", "25%", "25%", "25%", "100%"]);
    expect(bars[6]?.hasAttribute("data-now")).toBe(true);
    fireEvent.click(line);
    expect(onOpen).toHaveBeenCalledOnce();
  });

  test("without onOpen it is text; odd days count as nothing", () => {
    render(<TokenLine tokens={{ days: [5, "x", null] as unknown as number[] }} />);
    expect(screen.queryByRole("button")).toBeNull();
    expect(screen.getByText(/tokens this week/).textContent).toBe("5 tokens this week");
  });
});

describe("week card", () => {
  test.each([
    [0, "0m"],
    [30_000, "<1m"],
    [59_000, "<1m"],
    [45 * 60_000, "45m"],
    [60 * 60_000, "1h"],
    [65 * 60_000, "1h 5m"],
  ])("%d ms of AI time reads %s", (ms, said) => expect(aiTime(ms)).toBe(said));

  test("the week's time, seven bars with today last, and what was done", () => {
    vi.useFakeTimers({ now: new Date(2026, 2, 4, 15) });
    const week = {
      total: 90 * 60_000,
      days: [0, 0, 0, 0, 0, 30 * 60_000, 60 * 60_000],
      runs: 1,
      actions: 12,
      blocked: 2,
      failed: 1,
    };
    render(<WeekCard week={week} title="Pellary" />);
    expect(screen.getByRole("heading", { name: "Pellary" })).toBeTruthy();
    expect(screen.getByText("1h 30m")).toBeTruthy();
    const days = [...document.querySelectorAll<HTMLElement>(".wk-days li")];
    expect(days.map((day) => day.title).at(-1)).toBe("Wednesday · 1h");
    expect(days.at(-1)?.hasAttribute("data-now")).toBe(true);
    expect(days.map((day) => day.querySelector(".wk-day")?.textContent).join("")).toBe("TFSSMTW");
    expect(document.querySelector(".wk-foot")?.textContent).toBe(
      "This week1 task12 on your computer · 2 refused1 failed",
    );
  });

  test("a quiet week says only its tasks", () => {
    render(<WeekCard week={{ total: 0, days: [], runs: 3, actions: 0, blocked: 0, failed: 0 }} />);
    expect(document.querySelector(".wk-foot")?.textContent).toBe("This week3 tasks");
    expect(document.querySelectorAll(".wk-days li")).toHaveLength(7);
  });
});

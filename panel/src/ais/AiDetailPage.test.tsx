import { fireEvent, render, screen } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import { aiViews, missingAis } from "../lib/ais.ts";
import type { LimitWindow, Runtime } from "../lib/status.ts";
import {
  AiDetailPage,
  type AiDetailPageProps,
  type AiEntry,
  appNames,
  dotsOf,
  lastUsed,
  planLabel,
  skinOf,
  stateLine,
} from "./AiDetailPage.tsx";
import { createSwiper } from "./aiSwipe.ts";

const runtime = (more: Partial<Runtime> = {}): Runtime => ({
  id: "claude-code",
  displayName: "Claude Code",
  version: "2.1.4",
  costClass: "user-subscription",
  authenticated: true,
  plan: "Max plan",
  models: [],
  choosesModel: false,
  modelInfo: [],
  endpoint: null,
  bin: null,
  viaApp: null,
  ...more,
});

const status = (runtimes: Runtime[]) =>
  ({ runtimes, unusable: [], policy: null, foundOnly: [], haveApps: {} }) as unknown as Parameters<typeof aiViews>[0];

const entry = (more: Partial<Runtime> = {}, extra: Partial<AiEntry> = {}): AiEntry => {
  const [view] = aiViews(status([runtime(more)]));
  if (!view) throw new Error("no AI");
  return { ...view, ...extra };
};

const withWindows = (...windows: LimitWindow[]) => entry({ limits: { windows } });
const week95 = { id: "week", kind: "weekly", label: "Weekly", usedPercent: 95 };
const five = { id: "five", kind: "session", label: "5-hour", usedPercent: 30 };

const page = (props: Partial<AiDetailPageProps> & { ai: AiEntry }) =>
  render(<AiDetailPage swiper={createSwiper()} {...props} />);

describe("words", () => {
  test.each([
    [{ stopped: true }, "Installed, not running"],
    [{ updateTo: "2.2" }, "Out of date"],
    [{ authenticated: false, notSetUp: true }, "Not set up"],
    [{ authenticated: false }, "Signed out"],
    [{ costClass: "user-hardware" }, "Runs on this computer"],
    [{}, ""],
    [{ installed: false, foundHere: "1.2" }, "On this computer · v1.2"],
    [{ installed: false, foundHere: "" }, "On this computer"],
    [{ installed: false, known: null }, "Not on this machine"],
  ] as [Partial<AiEntry>, string][])("state line of %o", (facts, line) => {
    expect(stateLine({ ...entry(), ...facts })).toBe(line);
  });

  test("plan labels, skins, dots, last use and app names", () => {
    expect(planLabel({ account: "ada@example.com", plan: "Max plan" })).toBe("ada@example.com · Max");
    expect(planLabel({ account: null, plan: null })).toBeNull();
    expect([skinOf("claude-code@work"), skinOf("gemini-cli"), skinOf("copilot")]).toEqual([
      "claude",
      "gemini",
      "indigo",
    ]);
    expect(dotsOf(7, 9)).toEqual([false, false, false, false, false, true]);
    expect(dotsOf(0, 1)).toEqual([]);
    const now = Date.now();
    expect([lastUsed(null), lastUsed(now - 1000, now), lastUsed(now - 5 * 60_000, now)]).toEqual(["–", "Now", "5m"]);
    expect(appNames(["A"])).toBe("A");
    expect(appNames(["A", "B"])).toBe("A and B");
    expect(appNames(["A", "B", "C", "D"])).toBe("A, B and 2 more");
  });
});

describe("the week's figure", () => {
  test.each([true, false])("shows what is used, and flips to what is left everywhere (card %s)", (card) => {
    page({ ai: withWindows(week95), card });
    page({ ai: withWindows(week95), card });
    const figures = screen.getAllByRole("button", { name: /^95% used/ });
    expect(figures).toHaveLength(2);
    expect(figures[0]?.className).toContain("is-low");
    fireEvent.click(figures[0] as HTMLElement);
    expect(screen.getAllByRole("button", { name: /^5% left/ })).toHaveLength(2);
    expect(localStorage.getItem("korvi.usageShown")).toBe("left");
    // The preference outlives the test: set it back.
    fireEvent.click(screen.getAllByRole("button", { name: /^5% left/ })[0] as HTMLElement);
  });

  test("an AI without windows has no figure and no ring", () => {
    const { container } = page({ ai: entry() });
    expect(container.querySelector(".ai-sky-arc")).toBeNull();
    expect(screen.queryByRole("button", { name: /%/ })).toBeNull();
  });

  test("a lone five-hour window stands for the week, and Limits holds only the others", () => {
    const { rerender } = page({ ai: withWindows(five), card: true });
    expect(screen.getByRole("button", { name: /^30% used/ })).toBeTruthy();
    expect(screen.queryByText("Limits")).toBeNull();
    const low = { id: "x", kind: "session", label: "Weekly · Opus", usedPercent: 92, resetsAt: 1 };
    rerender(<AiDetailPage ai={withWindows(five, low, week95)} card swiper={createSwiper()} />);
    const rows = [...document.querySelectorAll(".ai-detail-limit")].map((row) => row.textContent);
    expect(rows).toEqual(["OpusNearly out · Resets now92% used", "5-hour30% used"]);
  });
});

describe("the card form", () => {
  test("asks for the AI's usage on each new AI", () => {
    const usage = vi.fn();
    const acts = [{ id: "usage" as const, label: "Usage", onPick: usage }];
    const { rerender } = page({ ai: entry(), card: true, acts });
    rerender(<AiDetailPage ai={entry()} card acts={acts} swiper={createSwiper()} />);
    expect(usage).toHaveBeenCalledTimes(1);
    rerender(<AiDetailPage ai={entry({ id: "codex" })} card acts={acts} swiper={createSwiper()} />);
    expect(usage).toHaveBeenCalledTimes(2);
  });

  test("an AI that isn't installed shows its state and costs, and no tabs", () => {
    const gemini = missingAis(status([])).find(({ id }) => id === "gemini");
    if (!gemini) throw new Error("no gemini in the catalogue");
    page({ ai: gemini, card: true });
    expect(screen.getByText(stateLine(gemini))).toBeTruthy();
    expect(screen.getByText(gemini.known?.costs ?? "?")).toBeTruthy();
    expect(screen.queryByRole("tablist")).toBeNull();
  });

  test("tabs lead to settings: default, accounts and sign-out", () => {
    const onPickAccount = vi.fn();
    const onDefault = vi.fn();
    const onSignOut = vi.fn();
    page({
      ai: entry(),
      card: true,
      acts: [{ id: "default", label: "Default", onPick: onDefault }],
      accounts: [
        { id: "claude-code", label: "Personal", plan: "Max" },
        { id: "claude-code@work", label: "Work", plan: "Team" },
      ],
      onPickAccount,
      onSignOut,
      busy: true,
    });
    expect(screen.getByRole("tablist", { name: "Claude Code" })).toBeTruthy();
    fireEvent.click(screen.getByRole("tab", { name: "Settings" }));
    fireEvent.click(screen.getByRole("button", { name: /Default AI/ }));
    expect(onDefault).toHaveBeenCalled();
    expect(screen.queryByRole("button", { name: /Personal/ })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: /^Work/ }));
    expect(onPickAccount).toHaveBeenCalledWith("claude-code@work");
    expect((screen.getByRole("button", { name: "Sign out" }) as HTMLButtonElement).disabled).toBe(true);
  });

  test("a drag to the left moves to the next AI; a short one springs back", () => {
    vi.useFakeTimers();
    const onOther = vi.fn();
    const next = entry({ id: "codex", displayName: "Codex" });
    const { container } = page({ ai: entry(), card: true, nearby: { prev: null, next, at: 0, of: 2 }, onOther });
    const rail = container.querySelector(".nb-rail") as HTMLElement;
    const drag = (to: number) => {
      fireEvent.pointerDown(rail, { pointerId: 1, clientX: 200 });
      fireEvent.pointerMove(rail, { pointerId: 1, clientX: 200 + to });
      const moved = rail.style.transform;
      fireEvent.pointerUp(rail, { pointerId: 1, clientX: 200 + to });
      return moved;
    };
    expect(drag(40)).toBe("translateX(10px)");
    expect(drag(-49)).toBe("translateX(-49px)");
    expect(rail.style.transform).toBe("translateX(0px)");
    drag(-50);
    expect(rail.style.transform).toBe("translateX(-318px)");
    vi.advanceTimersByTime(220);
    expect(onOther).toHaveBeenCalledWith("codex");
    expect(container.querySelectorAll(".nb-dot.is-lit")).toHaveLength(1);
  });
});

describe("settings rows", () => {
  test("the Models row names the allowed models, or the model in use", () => {
    const onPart = vi.fn();
    const { rerender } = page({ ai: entry(), parts: ["Models", "Permissions"], using: "opus", onPart });
    expect(screen.getByRole("button", { name: /^Models opus/ })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: /Permissions/ }));
    expect(onPart).toHaveBeenCalledWith("Permissions");
    rerender(<AiDetailPage ai={entry()} parts={["Models"]} allowedSaid="Opus and Sonnet" swiper={createSwiper()} />);
    expect(screen.getByRole("button", { name: /^Allowed models Opus and Sonnet/ })).toBeTruthy();
  });

  test("one picker is open at a time, and the long-context switch comes only with a model picker", () => {
    const options = ["a", "b"].map((value) => ({ value, short: value, said: value }));
    const picker = { value: "a", options, onPick: () => {} };
    const { rerender } = page({ ai: entry(), model: picker, effort: picker, long: { on: false, onToggle: () => {} } });
    expect(screen.getByRole("switch", { name: "1M context" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Model" }));
    fireEvent.click(screen.getByRole("button", { name: "Effort" }));
    expect(screen.getAllByRole("listbox")).toHaveLength(1);
    expect(screen.getByRole("listbox", { name: "Effort" })).toBeTruthy();
    rerender(
      <AiDetailPage ai={entry()} effort={picker} long={{ on: false, onToggle: () => {} }} swiper={createSwiper()} />,
    );
    expect(screen.queryByRole("switch")).toBeNull();
  });
});

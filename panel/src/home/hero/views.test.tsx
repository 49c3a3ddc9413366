import { act, fireEvent, render, screen } from "@testing-library/preact";
import { afterEach, describe, expect, test, vi } from "vitest";
import { isolated } from "../../lib/words.ts";
import { CountUp } from "./CountUp.tsx";
import type { Fix, HeroAi } from "./heroModel.ts";
import { PokeTile } from "./PokeTile.tsx";
import { ScreenshotStrip } from "./ScreenshotStrip.tsx";
import { StatusHero, type StatusHeroProps } from "./StatusHero.tsx";
import { WeekRingHero } from "./WeekRingHero.tsx";

afterEach(() => void vi.unstubAllGlobals());

const still = (reduced = true) => vi.stubGlobal("matchMedia", () => ({ matches: reduced }));
const ai = (id: string, used: number | null, facts: Partial<HeroAi> = {}): HeroAi => ({
  id,
  name: id === "codex" ? "Codex" : "Claude Code",
  installed: true,
  plan: null,
  limits: used === null ? null : { windows: [{ id: "w", kind: "weekly", usedPercent: used }] },
  updateTo: null,
  ...facts,
});

function hero(props: Partial<StatusHeroProps> = {}) {
  still();
  const onOpen = vi.fn();
  const onFix = vi.fn();
  const all: StatusHeroProps = {
    week: { total: 0, runs: 4 },
    ais: [ai("claude-code", 70), ai("codex", 20)],
    tasks: { codex: 3 },
    onOpen,
    mark: "ready",
    stateText: "Ready",
    ok: true,
    reason: "Codex is signed out. Apps get Claude Code meanwhile.",
    fix: null,
    onFix,
    runs: [],
    ...props,
  };
  const view = render(<StatusHero {...all} />);
  return {
    ...view,
    onOpen,
    onFix,
    rerenderWith: (more: Partial<StatusHeroProps>) => view.rerender(<StatusHero {...all} {...more} />),
  };
}

const text = (selector: string) => document.querySelector(selector)?.textContent;

describe("the status hero", () => {
  test("flipping the figure shows every percentage as left, and back", () => {
    hero({ ring: true });
    expect(text(".nx-headline")).toBe("45% of the week used");
    expect([...document.querySelectorAll(".nx-row-pct")].map((row) => row.textContent)).toEqual(["70%", "20%"]);
    fireEvent.click(screen.getByRole("button", { name: "45%" }));
    expect(text(".nx-headline")).toBe("55% of the week left");
    expect([...document.querySelectorAll(".nx-row-pct")].map((row) => row.textContent)).toEqual(["30%", "80%"]);
    expect(screen.getByTitle("Show what's used")).toBeTruthy();
    expect(localStorage.getItem("korvi.usageShown")).toBe("left");
    fireEvent.click(screen.getByTitle("Show what's used"));
  });

  test("focusing a card in the deck speaks of that AI", () => {
    hero({ wallet: true });
    fireEvent.click(screen.getByRole("button", { name: `Show ${isolated("Codex")}` }));
    expect(text(".nx-headline")).toBe(`20% of ${isolated("Codex")}’s week used`);
    expect(text(".nx-actions")).toContain("3 tasks");
    expect(
      screen.getByRole("img", { name: `${isolated("Claude Code")} 70% used, ${isolated("Codex")} 20% used` }),
    ).toBeTruthy();
  });

  test("a warned card runs its fix once, and the fix pill offers to open the terminal again", () => {
    const fix: Fix = { runtime: "codex", said: "Sign in to Codex" };
    const { onFix, onOpen, rerenderWith } = hero({
      wallet: true,
      ok: false,
      stateText: "Needs you",
      fix,
      mark: "attention",
    });
    expect(text(".nx-head")).toBe("Needs you\u2068Codex\u2069 is signed out.");
    const card = screen.getByRole("button", { name: `Show ${isolated("Codex")}` });
    expect(card.textContent).toContain("Signed out");
    fireEvent.click(card);
    fireEvent.click(card);
    expect(onFix).toHaveBeenCalledTimes(1);
    expect(onOpen).not.toHaveBeenCalled();
    expect(text(".nx-head")).toBe("Needs youFinish in Terminal, then come back here.");
    fireEvent.click(screen.getByRole("button", { name: "Open Terminal again" }));
    expect(onFix).toHaveBeenCalledTimes(2);
    // A new fix is no longer waiting.
    rerenderWith({ fix: { runtime: "codex", said: "Update Codex" }, ok: false, wallet: true, stateText: "Needs you" });
    expect(text(".nx-fix")).toBe("\u2068Codex\u2069 is signed out.");
  });

  test("rows open their AI, and the action waits while busy", () => {
    const run = vi.fn();
    const { onOpen } = hero({ action: { label: "Resume", run }, busy: true, onGetMore: vi.fn() });
    expect((screen.getByRole("button", { name: "Resume" }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(screen.getByRole("button", { name: /^Codex/ }));
    expect(onOpen).toHaveBeenCalledWith("codex");
    expect(screen.getByRole("button", { name: "Get more AIs" })).toBeTruthy();
    expect(text(".nx-actions")).toContain("4 tasks");
  });
});

test("the week ring follows the AI with the least left, and dims what is missing", () => {
  still();
  const onOpen = vi.fn();
  render(
    <WeekRingHero
      week={{ total: 0, runs: 2 }}
      ais={[ai("claude-code", 40), ai("codex", 90), ai("gemini", null, { installed: false, name: "Gemini" })]}
      tasks={{}}
      onOpen={onOpen}
    />,
  );
  expect(text(".nx-week-middle")).toBe("Week used90%Codex");
  const missing = screen.getByRole("button", { name: /Gemini/ });
  expect(missing.textContent).toBe("—GeminiGet");
  expect(missing.dataset.absent).toBe("true");
  fireEvent.click(missing);
  expect(onOpen).toHaveBeenCalledWith("gemini");
});

test("a first poke shows the mascot still, a third within 1.8 s spins, and it comes back to rest", () => {
  still(false);
  vi.useFakeTimers();
  render(<PokeTile kind="ready" />);
  const tile = screen.getByRole("button", { name: "Korvi" });
  fireEvent.click(tile);
  expect(tile.dataset.face).toBe("mascot");
  expect(tile.querySelector(".kovi-move")?.getAttribute("data-move")).toBeNull();
  act(() => void vi.advanceTimersByTime(400));
  fireEvent.click(tile);
  expect(tile.querySelector(".kovi-move")?.getAttribute("data-move")).toBe("bounce");
  act(() => void vi.advanceTimersByTime(400));
  fireEvent.click(tile);
  expect(tile.querySelector(".kovi-move")?.getAttribute("data-move")).toBe("spin");
  act(() => void vi.advanceTimersByTime(1600));
  expect(tile.dataset.face).toBe("leaving");
  act(() => void vi.advanceTimersByTime(480));
  expect(tile.dataset.face).toBe("rest");
});

test("a cheer pokes the tile once and says so", () => {
  still();
  const onCheered = vi.fn();
  render(<PokeTile kind="ready" cheer onCheered={onCheered} />);
  expect(screen.getByRole("button", { name: "Korvi" }).dataset.face).toBe("mascot");
  expect(onCheered).toHaveBeenCalledTimes(1);
});

test("a count stands at its value under reduced motion, and shows a new value at once", () => {
  still();
  const { rerender } = render(<CountUp to={42} suffix="%" />);
  expect(text(".nx-count")).toBe("42%");
  rerender(<CountUp to={7} suffix="%" />);
  expect(text(".nx-count")).toBe("7%");
});

test("the deck strip has a dot per screenshot and arrows that stop at the ends", () => {
  still();
  render(<ScreenshotStrip srcs={["one.png", "two.png"]} deck />);
  expect(screen.getAllByRole("button", { name: /^Screenshot/ }).map((dot) => dot.getAttribute("aria-label"))).toEqual([
    "Screenshot 1 of 2",
    "Screenshot 2 of 2",
  ]);
  const [previous, next] = [
    screen.getByRole("button", { name: "Previous" }),
    screen.getByRole("button", { name: "Next" }),
  ];
  expect([(previous as HTMLButtonElement).disabled, (next as HTMLButtonElement).disabled]).toEqual([true, false]);
  fireEvent.click(next);
  expect([(previous as HTMLButtonElement).disabled, (next as HTMLButtonElement).disabled]).toEqual([false, true]);
});

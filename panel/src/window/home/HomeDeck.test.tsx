import { act, fireEvent, render, screen } from "@testing-library/preact";
import { afterEach, describe, expect, it, type Mock, vi } from "vitest";
import { sampleEntry, sampleRuntime, sampleStatus } from "../../../gallery/samples.ts";
import type { ActivityEntry } from "../../lib/activity.ts";
import type { MainWindowProps } from "../props.ts";
import { testView } from "../testView.ts";
import type { WindowView } from "../view.ts";
import { HomeDeck } from "./HomeDeck.tsx";

function deck(props: Partial<MainWindowProps> = {}, view: Partial<WindowView> = {}) {
  const shown = Object.assign(testView(props), view);
  return { view: shown, ...render(<HomeDeck view={shown} />) };
}

const running = (id: string, appId: string, task: string, ago: number): ActivityEntry =>
  sampleEntry({ runId: id, appId, kind: "run", task, at: new Date(Date.now() - ago * 60_000).toISOString() });

describe("the running card", () => {
  const activity = [
    running("r3", "fieldnotes", "Third", 1),
    running("r2", "fieldnotes", "Second", 2),
    running("r1", "fieldnotes", "First", 3),
  ];

  it("shows the newest run with the rest folded under it, and opens to two with the way to all", () => {
    deck({ activity });
    expect(screen.getByText("Third")).toBeTruthy();
    expect(screen.queryByText("Second")).toBeNull();
    expect(screen.getByText((_, element) => element?.textContent === "Fieldnotes +2 more")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "2 more running" }));
    expect(screen.getByText("Second")).toBeTruthy();
    expect(screen.queryByText("First")).toBeNull();
    expect(screen.getByRole("button", { name: "See all 3" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Show less" }));
    expect(screen.queryByText("Second")).toBeNull();
  });

  it("stops a run through the window, which says Stopping", () => {
    const stopRun = vi.fn();
    deck({ activity: activity.slice(0, 1) }, { stopRun, stopping: new Set(["r3"]) });
    const stop = screen.getByRole("button", { name: "Stopping Third" }) as HTMLButtonElement;
    expect(stop.disabled).toBe(true);
    deck({ activity: activity.slice(0, 1) }, { stopRun });
    fireEvent.click(screen.getByRole("button", { name: "Stop Third" }));
    expect(stopRun).toHaveBeenCalledWith("r3");
  });

  it("hides while the machine does not serve", () => {
    deck({ activity, status: sampleStatus({ paused: true }) });
    expect(screen.queryByText("Third")).toBeNull();
  });
});

describe("getting started", () => {
  it("once closed stays closed", () => {
    const first = deck();
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(screen.queryByText("Invite a friend")).toBeNull();
    expect(localStorage.getItem("korvi.gsClosed")).toBe("1");
    first.unmount();
    deck();
    expect(screen.queryByText("Invite a friend")).toBeNull();
  });

  it("starts a tutorial a moment after its listing is chosen, one at a time", () => {
    vi.useFakeTimers();
    const onTutorial = vi.fn();
    deck({ status: sampleStatus({ apps: [], serving: [] }), tutorials: ["tarnel"], onTutorial });
    const tarnel = screen.getByRole("button", { name: "Tarnel" });
    fireEvent.click(tarnel);
    fireEvent.click(tarnel);
    act(() => void vi.advanceTimersByTime(2199));
    expect(onTutorial).not.toHaveBeenCalled();
    act(() => void vi.advanceTimersByTime(1));
    expect(onTutorial).toHaveBeenCalledOnce();
    expect(onTutorial).toHaveBeenCalledWith("get", "tarnel");
  });

  it("opens the page of a listing that has no tutorial", () => {
    const { view } = deck({ status: sampleStatus({ apps: [], serving: [] }), tutorials: [] });
    fireEvent.click(screen.getByRole("button", { name: "Pellary" }));
    expect(view.nav.openApp).toBe("pellary");
  });
});

describe("the hero", () => {
  const week = (usedPercent: number) => ({ windows: [{ id: "weekly", kind: "weekly", usedPercent }] });

  it("opens the deck from its figure, and Escape folds it away", () => {
    deck({ status: sampleStatus({ runtimes: [sampleRuntime("codex", "Codex", { limits: week(30) })] }) });
    const figure = screen.getByRole("button", { name: "30% used. Show your AIs" });
    fireEvent.click(figure);
    expect(screen.getByRole("button", { name: "View all" })).toBeTruthy();
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.getByRole("button", { name: "30% used. Show your AIs" }).getAttribute("aria-expanded")).toBe("false");
  });

  it("explains the week per AI, and Escape closes the explanation alone", () => {
    const status = sampleStatus({
      runtimes: [
        sampleRuntime("claude-code", "Claude Code", { plan: "Pro", limits: week(50) }),
        sampleRuntime("codex", "Codex", { plan: "Plus", limits: week(100) }),
      ],
    });
    deck({ status }, {});
    fireEvent.click(screen.getByRole("button", { name: "64% used. Show your AIs" }));
    fireEvent.click(screen.getByRole("button", { name: "This week, per AI" }));
    const why = screen.getByRole("dialog", { name: "This week, per AI" });
    expect(why.textContent).toContain("All together");
    expect(why.textContent).toContain("64% used");
    fireEvent.click(screen.getByRole("button", { name: "How it’s counted" }));
    expect(why.textContent).toContain("A week on a bigger plan holds more work");
    fireEvent.keyDown(why, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(screen.getByRole("button", { name: "View all" })).toBeTruthy();
  });

  it("counts the week's tasks where no AI has a weekly window", () => {
    deck();
    expect(screen.getByRole("button", { name: "0 tasks. Show your AIs" })).toBeTruthy();
  });

  it("switches to the passport by its dot, and names its holder", () => {
    deck({ status: sampleStatus() });
    fireEvent.click(screen.getByRole("tab", { name: "Your passport" }));
    expect(screen.getByRole("tab", { name: "Your passport" }).getAttribute("aria-selected")).toBe("true");
    expect(screen.getByText("Ada")).toBeTruthy();
  });

  it("without an AI offers those that can be added, and tells how each is set up", () => {
    const onInstall = vi.fn(() => Promise.resolve(true));
    deck({ status: sampleStatus({ runtimes: [] }), onInstall });
    fireEvent.click(screen.getByRole("button", { name: "Codex" }));
    expect(screen.getByText("Opens Terminal")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Set up" }));
    expect(onInstall).toHaveBeenCalledWith("codex");
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.getByText("Your apps run on it.")).toBeTruthy();
  });
});

describe("the deck's motion", () => {
  const four = sampleStatus({
    runtimes: ["claude-code", "codex", "gemini", "grok"].map((id) => sampleRuntime(id, id)),
  });

  interface Move {
    target: Element;
    frames: unknown;
    options: KeyframeAnimationOptions;
    cancel: Mock;
  }

  function recorded(reducedMotion: boolean) {
    vi.stubGlobal("matchMedia", () => ({ matches: reducedMotion }));
    const moves: Move[] = [];
    vi.spyOn(Element.prototype, "animate").mockImplementation(function (this: Element, frames, options) {
      const move = {
        target: this,
        frames,
        options: options as KeyframeAnimationOptions,
        cancel: vi.fn(),
        playState: "finished",
      };
      moves.push(move);
      return move as unknown as Animation;
    });
    return moves;
  }

  afterEach(() => {
    vi.restoreAllMocks();
    vi.unstubAllGlobals();
  });

  const pressPassport = () => fireEvent.click(screen.getByRole("button", { name: /^Your passport/ }));
  const of = (moves: Move[], kind: string) => moves.filter(({ target }) => target.classList.contains(kind));
  const clipOf = (moves: Move[]) => (of(moves, "rv-stage")[0]?.frames as { clipPath?: string[] } | undefined)?.clipPath;

  it("opens out of the passport's pocket card by card, folds back in, and lets go once the deck has gone", () => {
    vi.useFakeTimers();
    const moves = recorded(false);
    deck({ status: four });
    fireEvent.click(screen.getByRole("tab", { name: "Your passport" }));
    pressPassport();
    const [clip] = of(moves, "rv-stage");
    expect(clip?.options).toMatchObject({ duration: 440, easing: "cubic-bezier(0.25, 0.8, 0.25, 1)", fill: "none" });
    expect(clipOf(moves)?.[1]).toBe("inset(-120px round 16px)");
    const opening = of(moves, "deck-card");
    expect(opening.map(({ options }) => [options.delay, options.duration, options.fill])).toEqual([
      [20, 440, "backwards"],
      [32, 428, "backwards"],
      [44, 416, "backwards"],
      [56, 404, "backwards"],
    ]);

    moves.length = 0;
    pressPassport();
    const closing = of(moves, "deck-card");
    expect(closing.map(({ options }) => [options.delay, options.duration, options.fill])).toEqual([
      [30, 310, "forwards"],
      [20, 320, "forwards"],
      [10, 330, "forwards"],
      [0, 340, "forwards"],
    ]);
    expect(clipOf(moves)?.[0]).toBe("inset(-120px round 16px)");
    const held = [...moves];
    expect(held.some(({ cancel }) => cancel.mock.calls.length > 0)).toBe(false);
    act(() => void vi.advanceTimersByTime(380));
    expect(held.every(({ cancel }) => cancel.mock.calls.length > 0)).toBe(true);
  });

  it("shrinks the hero, while the deck goes, to its height without the deck", () => {
    vi.useFakeTimers();
    const moves = recorded(false);
    vi.spyOn(HTMLElement.prototype, "offsetHeight", "get").mockImplementation(function (this: HTMLElement) {
      if (this.classList.contains("rv-deck")) return 120;
      if (!this.classList.contains("rv-hero")) return 0;
      return 220 + (this.querySelector(".rv-deck") ? 120 : 0) + (this.querySelector(".rv-list") ? 60 : 0);
    });
    deck({ status: four });
    const figure = () => screen.getByRole("button", { name: /^0 tasks/ });
    fireEvent.click(figure());
    fireEvent.click(figure());
    const heights = of(moves, "rv-hero").map(({ frames, options }) => [frames, options.duration, options.fill]);
    expect(heights).toEqual([
      [[{ height: "220px" }, { height: "400px" }], 440, "none"],
      [[{ height: "400px" }, { height: "220px" }], 340, "forwards"],
    ]);
  });

  it("moves nothing under reduced motion", () => {
    const moves = recorded(true);
    deck({ status: four });
    fireEvent.click(screen.getByRole("tab", { name: "Your passport" }));
    pressPassport();
    expect(screen.getByRole("button", { name: "View all" })).toBeTruthy();
    expect(moves).toEqual([]);
  });
});

describe("the machine card", () => {
  it("resumes a paused machine", () => {
    const onReconnect = vi.fn(() => Promise.resolve(true));
    deck({ status: sampleStatus({ paused: true, running: false }), onReconnect });
    fireEvent.click(screen.getByRole("button", { name: "Resume" }));
    expect(onReconnect).toHaveBeenCalledOnce();
  });

  it("offers to start a worker that is slow to come up only once the slow start has been waited out", () => {
    const onReconnect = vi.fn(() => Promise.resolve(true));
    const status = sampleStatus({ running: false });
    const first = deck({ status, onReconnect });
    expect(screen.queryByRole("button", { name: "Start" })).toBeNull();
    first.unmount();
    deck({ status, onReconnect }, { slowStart: true });
    fireEvent.click(screen.getByRole("button", { name: "Start" }));
    expect(onReconnect).toHaveBeenCalledOnce();
  });
});

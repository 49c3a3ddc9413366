import { act, fireEvent, render, screen } from "@testing-library/preact";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { TourStop } from "./stops.ts";
import { TourOffer } from "./TourOffer.tsx";
import { TourOverlay } from "./TourOverlay.tsx";

/** An element of the page at a place on screen, which a test may move. */
function placed(id: string, box: { x: number; y: number; width: number; height: number }) {
  const element = document.createElement("div");
  element.id = id;
  element.getBoundingClientRect = () => DOMRect.fromRect(box);
  document.body.append(element);
  return { element, moveTo: (to: Partial<typeof box>) => Object.assign(box, to) };
}

const stop = (id: string, more: Partial<TourStop> = {}): TourStop => ({
  id,
  title: `Title ${id}`,
  body: `Body ${id}`,
  find: (root) => root.querySelector(`#${id}`),
  ...more,
});

let frames: FrameRequestCallback[] = [];
const nextFrame = () =>
  act(() => {
    const due = frames;
    frames = [];
    for (const frame of due) frame(0);
  });

beforeEach(() => {
  frames = [];
  vi.spyOn(window, "requestAnimationFrame").mockImplementation((frame) => frames.push(frame));
  vi.spyOn(window, "cancelAnimationFrame").mockImplementation(() => {});
});
afterEach(() => {
  vi.restoreAllMocks();
  document.body.replaceChildren();
});

const spot = () => document.querySelector<HTMLElement>(".tour-spot");
const card = () => document.querySelector<HTMLElement>(".tour-card");
const key = (name: string) => fireEvent.keyDown(document.activeElement ?? document.body, { key: name });

describe("the tour", () => {
  it("keeps the stops whose element is there, and goes through them by keyboard to the end", () => {
    placed("one", { x: 20, y: 40, width: 100, height: 30 });
    placed("two", { x: 200, y: 300, width: 120, height: 40 });
    const done = vi.fn();
    render(<TourOverlay stops={[stop("one"), stop("gone"), stop("two")]} done={done} />);
    expect(screen.getByRole("dialog", { name: "Title one" }).getAttribute("aria-describedby")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Skip (1/2)" })).toBeTruthy();
    expect(document.activeElement?.textContent).toBe("Next");
    expect(spot()?.style.left).toBe("14px");
    expect(card()?.hasAttribute("data-placed")).toBe(true);

    expect(key("ArrowRight")).toBe(false);
    expect(screen.getByRole("dialog", { name: "Title two" })).toBeTruthy();
    expect(screen.getByRole("button", { name: "2 of 2" })).toBeTruthy();
    expect(spot()?.style.top).toBe("294px");
    expect(done).not.toHaveBeenCalled();
    // Enter goes on, and its own action on the button is prevented, so the tour ends once.
    expect(key("Enter")).toBe(false);
    expect(done).toHaveBeenCalledOnce();
  });

  it.each([
    ["Escape", (): void => void key("Escape")],
    ["the skip button", (): void => void fireEvent.click(screen.getByRole("button", { name: "Skip (1/2)" }))],
  ])("ends with %s, leaving the stop it was on", (_, end) => {
    placed("one", { x: 20, y: 40, width: 100, height: 30 });
    placed("two", { x: 20, y: 400, width: 100, height: 30 });
    const leave = vi.fn();
    const done = vi.fn();
    const drawn = render(<TourOverlay stops={[stop("one", { leave }), stop("two")]} done={done} />);
    end();
    expect(done).toHaveBeenCalledOnce();
    drawn.unmount();
    expect(leave).toHaveBeenCalledOnce();
  });

  it("runs a stop's leave hook when it moves on", () => {
    placed("one", { x: 20, y: 40, width: 100, height: 30 });
    placed("two", { x: 20, y: 400, width: 100, height: 30 });
    const leave = vi.fn();
    render(<TourOverlay stops={[stop("one", { leave }), stop("two")]} done={() => {}} />);
    fireEvent.click(screen.getByRole("button", { name: "Next" }));
    expect(leave).toHaveBeenCalledWith(document);
  });

  it("follows its element every frame and on resize, and keeps the last spotlight of one that went away", () => {
    const one = placed("one", { x: 20, y: 40, width: 100, height: 30 });
    render(<TourOverlay stops={[stop("one", { pad: 2 })]} done={() => {}} />);
    expect(spot()?.style.top).toBe("38px");
    one.moveTo({ y: 80 });
    nextFrame();
    expect(spot()?.style.top).toBe("78px");
    one.moveTo({ x: 300 });
    act(() => void window.dispatchEvent(new Event("resize")));
    expect(spot()?.style.left).toBe("298px");
    const left = Number.parseFloat(card()?.style.left ?? "");
    expect(left + 300).toBeLessThanOrEqual(window.innerWidth - 16);
    one.element.remove();
    nextFrame();
    expect([spot()?.style.left, spot()?.style.top]).toEqual(["298px", "78px"]);
  });

  it("puts the card above an element near the foot of the window", () => {
    placed("low", { x: 20, y: window.innerHeight - 60, width: 100, height: 40 });
    render(<TourOverlay stops={[stop("low")]} done={() => {}} />);
    expect(card()?.classList.contains("is-above")).toBe(true);
  });

  it("ends at once, showing nothing, when no stop's element is there", () => {
    const done = vi.fn();
    render(<TourOverlay stops={[stop("gone")]} done={done} />);
    expect(done).toHaveBeenCalledOnce();
    expect(spot()).toBeNull();
  });
});

describe("the offer", () => {
  const offer = () => {
    const onStart = vi.fn();
    const onLater = vi.fn();
    render(<TourOffer stops={5} onStart={onStart} onLater={onLater} />);
    return { onStart, onLater };
  };

  it("says how many stops there are, and starts on Enter", () => {
    const { onStart, onLater } = offer();
    expect(screen.getByRole("dialog", { name: "Time for a quick tour?" }).textContent).toContain(
      "See where your AIs, apps and tasks live. 5 quick stops.",
    );
    expect(document.activeElement?.textContent).toBe("Start tour");
    expect(key("Enter")).toBe(false);
    expect(onStart).toHaveBeenCalledOnce();
    expect(onLater).not.toHaveBeenCalled();
  });

  it.each([
    ["Escape", (): void => void key("Escape")],
    ["a press beside it", (): void => void fireEvent.click(document.querySelector(".tour-scrim") as Element)],
  ])("waits for later on %s", (_, answer) => {
    const { onStart, onLater } = offer();
    answer();
    expect(onLater).toHaveBeenCalledOnce();
    expect(onStart).not.toHaveBeenCalled();
  });

  it("leaves Enter on Maybe later to that button", () => {
    const { onStart } = offer();
    const later = screen
      .getAllByRole("button", { name: "Maybe later" })
      .find((button) => button.closest(".tour-sheet"));
    later?.focus();
    expect(key("Enter")).toBe(true);
    expect(onStart).not.toHaveBeenCalled();
  });
});

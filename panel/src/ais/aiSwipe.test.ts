import { beforeEach, describe, expect, test, vi } from "vitest";
import { createSwiper, dragOffset, freshWheel, type Side, type Sides, sideOf, wheelStep } from "./aiSwipe.ts";

const both: Sides = { prev: true, next: true };
const onlyPrev: Sides = { prev: true, next: false };

describe("a drag", () => {
  test.each([
    [-49, both, null],
    [-50, both, "next"],
    [50, both, "prev"],
    [49, both, null],
    [-120, onlyPrev, null],
    [120, onlyPrev, "prev"],
  ] as const)("of %i px switches to %s", (distance, sides, side) => {
    expect(sideOf(distance, sides)).toBe(side);
  });

  test("resists by a quarter towards a side without a neighbour", () => {
    expect(dragOffset(-80, onlyPrev)).toBe(-20);
    expect(dragOffset(80, onlyPrev)).toBe(80);
  });
});

describe("a wheel gesture", () => {
  test("ignores mostly vertical movement, and sums the rest until 40 px", () => {
    let state = freshWheel();
    expect(wheelStep(state, 30, 31, both, 0).step).toEqual({ kind: "ignore" });
    ({ state } = wheelStep(state, -20, 0, both, 0));
    const { step } = wheelStep(state, -20, 0, both, 10);
    expect(step).toEqual({ kind: "switch", distance: -400 });
  });

  test("of a fling switches once, and again only after the tail calms and a new push comes", () => {
    let state = freshWheel();
    const switches: number[] = [];
    const feed = (dx: number, now: number) => {
      const result = wheelStep(state, dx, 0, both, now);
      state = result.state;
      if (result.step.kind === "switch") switches.push(now);
    };
    for (let now = 0; now < 600; now += 16) feed(-30, now);
    expect(switches).toEqual([16]);
    feed(-2, 620);
    feed(-30, 636);
    feed(-30, 652);
    expect(switches).toEqual([16, 652]);
  });
});

describe("the swiper", () => {
  const sides = both;
  let offsets: [number, boolean][];
  let gone: Side[];
  let swiper: ReturnType<typeof createSwiper>;
  beforeEach(() => {
    vi.useFakeTimers();
    offsets = [];
    gone = [];
    swiper = createSwiper();
    swiper.attach({ sides, setOffset: (at, still) => offsets.push([at, still]), go: (side) => gone.push(side) });
  });

  test("slides the rail away, resets it still, moves on, and unlocks 50 ms later", () => {
    swiper.release(-60);
    expect(offsets).toEqual([[-318, false]]);
    expect(swiper.isLocked()).toBe(true);
    swiper.release(-60);
    vi.advanceTimersByTime(220);
    expect(offsets).toEqual([
      [-318, false],
      [0, true],
    ]);
    expect(gone).toEqual(["next"]);
    vi.advanceTimersByTime(49);
    expect(swiper.isLocked()).toBe(true);
    vi.advanceTimersByTime(1);
    expect(swiper.isLocked()).toBe(false);
  });

  test("springs back from a short drag", () => {
    swiper.release(30);
    expect(offsets).toEqual([[0, false]]);
    expect(gone).toEqual([]);
  });

  test("springs an unfinished wheel gesture back after 160 quiet ms, and starts afresh", () => {
    swiper.onWheel(10, 0);
    swiper.onWheel(10, 0);
    expect(offsets.at(-1)).toEqual([-20, false]);
    vi.advanceTimersByTime(159);
    swiper.onWheel(10, 0);
    vi.advanceTimersByTime(160);
    expect(offsets.at(-1)).toEqual([0, false]);
    swiper.onWheel(30, 0);
    expect(offsets.at(-1)).toEqual([-30, false]);
    expect(gone).toEqual([]);
  });

  test("switches once for a whole fling", () => {
    for (let event = 0; event < 40; event++) {
      swiper.onWheel(-25, 0);
      vi.advanceTimersByTime(16);
    }
    vi.advanceTimersByTime(500);
    expect(gone).toEqual(["prev"]);
  });
});

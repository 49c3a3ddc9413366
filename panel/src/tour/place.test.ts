import { describe, expect, it } from "vitest";
import { moved, placeOf, type Spot } from "./place.ts";

const view = { width: 400, height: 740 };
const card = { width: 300, height: 140 };
const spot = (left: number, top: number, width: number, height: number): Spot => ({
  left,
  top,
  width,
  height,
  radius: 12,
});

describe("where the card goes", () => {
  it.each([
    ["below, where it fits", spot(150, 100, 100, 40), 6, false, 160],
    ["above, where it does not fit below but does above", spot(150, 600, 100, 40), 6, true, 440],
    ["below after all, where it fits neither way", spot(150, 150, 100, 500), 6, false, 670],
  ])("%s", (_, measured, pad, above, top) => {
    const { card: placed, spot: ring } = placeOf(measured, pad, card, view);
    expect(placed.above).toBe(above);
    expect(placed.top).toBe(top);
    expect(ring).toEqual({ left: 144, top: measured.top - 6, width: 112, height: measured.height + 12, radius: 18 });
  });

  it("stays 16 px inside the window, with its arrow on the element but 22 px from the card's corners", () => {
    const left = placeOf(spot(0, 100, 20, 20), 2, card, view).card;
    expect(left.left).toBe(16);
    expect(left.arrow).toBe(22);
    const right = placeOf(spot(360, 100, 40, 20), 2, card, view).card;
    expect(right.left).toBe(84);
    expect(right.arrow).toBe(278);
    const middle = placeOf(spot(150, 100, 100, 20), 2, card, view).card;
    expect(middle.arrow).toBe(150);
  });

  it("keeps a narrower window's card in bounds as it is resized", () => {
    for (const width of [340, 360, 400, 520]) {
      const { left } = placeOf(spot(width - 30, 100, 30, 30), 6, card, { width, height: 740 }).card;
      expect(left).toBeGreaterThanOrEqual(16);
      expect(left + card.width).toBeLessThanOrEqual(width - 16);
    }
  });
});

describe("when a new place is drawn", () => {
  const first = placeOf(spot(150, 100, 100, 40), 6, card, view);
  it.each([
    ["nothing moved", spot(150, 100, 100, 40), false],
    ["less than half a pixel", spot(150.4, 100.3, 100, 40), false],
    ["half a pixel", spot(150, 100.5, 100, 40), true],
    ["the side changed", spot(150, 600, 100, 40), true],
  ])("%s", (_, next, drawn) => {
    expect(moved(first, placeOf(next, 6, card, view))).toBe(drawn);
  });
});

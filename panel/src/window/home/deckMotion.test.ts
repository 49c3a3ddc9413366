import { describe, expect, it } from "vitest";
import { cardFrames, cardSources, cardTiming, deckTiming, flight, pocketClip } from "./deckMotion.ts";

describe("the deck's timings", () => {
  const open = "cubic-bezier(0.25, 0.8, 0.25, 1)";
  const close = "cubic-bezier(0.65, 0, 0.35, 1)";

  it("gives the hero and the stage 440 ms to open and 340 ms to close", () => {
    expect(deckTiming(true)).toEqual({ delay: 0, duration: 440, easing: open });
    expect(deckTiming(false)).toEqual({ delay: 0, duration: 340, easing: close });
  });

  it.each([
    [true, 0, { delay: 20, duration: 440, easing: open }],
    [true, 1, { delay: 32, duration: 428, easing: open }],
    [true, 2, { delay: 44, duration: 416, easing: open }],
    [false, 0, { delay: 20, duration: 320, easing: close }],
    [false, 1, { delay: 10, duration: 330, easing: close }],
    [false, 2, { delay: 0, duration: 340, easing: close }],
  ])("opening %s, card %i of three, back card first", (opening, place, timing) => {
    expect(cardTiming(opening, place, 3)).toEqual(timing);
  });

  it("never gives a card less than no time", () => {
    expect(cardTiming(true, 50, 51).duration).toBe(0);
    expect(cardTiming(false, 0, 51).duration).toBe(0);
  });
});

describe("the deck's geometry", () => {
  const pocket = { left: 10, top: 20, width: 340, height: 150 };

  it("clips the stage to the pocket, rounded", () => {
    expect(pocketClip(pocket, { left: 0, top: 0, width: 360, height: 400 })).toBe(
      "inset(20px 10px 230px 10px round 16px)",
    );
  });

  it("sends a card with a tab back to its tab, and the others into the pocket one below the other", () => {
    const tab = { left: 280, top: 22, width: 44, height: 34 };
    const sources = cardSources(["a", "b", "c", "d"], new Map([["b", tab]]), pocket);
    expect(sources.get("b")).toEqual(tab);
    expect(["a", "c", "d"].map((id) => sources.get(id)?.top)).toEqual([104, 123, 142]);
    expect(sources.get("a")).toMatchObject({ left: 10, width: 340 });
  });

  it.each([
    ["its own top centre", { x: 150, y: 200 }],
    ["the page's corner", { x: 0, y: 0 }],
    ["a point off to the side", { x: -40, y: 510 }],
  ])("lays a card over its source, whatever its transforms are taken about: %s", (_, origin) => {
    const to = { left: 0, top: 200, width: 300, height: 170 };
    const from = { left: 250, top: 10, width: 30, height: 20 };
    const { x, y, scale } = flight(to, from, origin);
    expect(scale).toBeCloseTo(0.1);
    // Where the card's top centre lands once moved and scaled about the origin.
    expect(origin.x + x + scale * (150 - origin.x)).toBeCloseTo(265);
    expect(origin.y + y + scale * (200 - origin.y)).toBeCloseTo(10);
  });

  it("plays a card's frames out of the pocket when opening and back into it when closing", () => {
    const away = { translate: "12.5px -40px", scale: "0.5" };
    const home = { translate: "0px 0px", scale: "1" };
    expect(cardFrames({ x: 12.5, y: -40, scale: 0.5 }, true)).toEqual([away, home]);
    expect(cardFrames({ x: 12.5, y: -40, scale: 0.5 }, false)).toEqual([home, away]);
  });
});

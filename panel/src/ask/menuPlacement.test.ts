import { describe, expect, test } from "vitest";
import { headingFor, placeFlyout, placeMenu } from "./menuPlacement.ts";

const window = { width: 400, height: 740 };
const button = (top: number, left = 100) => ({ top, bottom: top + 26, left, right: left + 80 });

describe("placeMenu", () => {
  test.each([
    ["below, with room", button(100), 300, { above: false, top: 132, left: 100, maxHeight: 380 }],
    ["below, cut to the room", button(400), 200, { above: false, top: 432, left: 100, maxHeight: 300 }],
    ["above, when the room below is short", button(600), 300, { above: true, bottom: 146, left: 100, maxHeight: 380 }],
    ["above, cut to the room", button(374), 500, { above: true, bottom: 372, left: 100, maxHeight: 360 }],
    ["below when a short menu fits there", button(600), 100, { above: false, top: 632, left: 100, maxHeight: 160 }],
  ])("%s", (_, at, contentHeight, place) => {
    expect(placeMenu(at, { width: 260, contentHeight }, window)).toEqual(place);
  });

  test("its height is whole and at least 160 px; it keeps 8 px from the window's sides", () => {
    expect(placeMenu(button(690.5), { width: 260, contentHeight: 500 }, { width: 400, height: 730 })).toMatchObject({
      maxHeight: 380,
      above: true,
    });
    expect(placeMenu(button(60), { width: 260, contentHeight: 500 }, { width: 400, height: 100 }).maxHeight).toBe(160);
    expect(placeMenu(button(100, 300), { width: 260, contentHeight: 100 }, window).left).toBe(132);
    expect(placeMenu(button(100, 300), { width: 390, contentHeight: 100 }, window).left).toBe(8);
  });
});

test.each([
  [
    "right of the menu",
    { left: 8, right: 260 },
    100,
    { width: 800, height: 740 },
    { top: 95, left: 264, maxHeight: 320 },
  ],
  [
    "left of the menu",
    { left: 500, right: 760 },
    100,
    { width: 800, height: 740 },
    { top: 95, left: 276, maxHeight: 320 },
  ],
  [
    "over the menu when neither side has room",
    { left: 60, right: 320 },
    100,
    window,
    { top: 95, left: 172, maxHeight: 320 },
  ],
  ["never above 8 px", { left: 8, right: 260 }, 2, { width: 800, height: 740 }, { top: 8, left: 264, maxHeight: 320 }],
  [
    "never below the height less 168",
    { left: 8, right: 260 },
    700,
    { width: 800, height: 740 },
    { top: 572, left: 264, maxHeight: 160 },
  ],
])("the flyout opens %s", (_, menu, rowTop, size, place) => {
  expect(placeFlyout(menu, rowTop, size)).toEqual(place);
});

describe("headingFor", () => {
  const flyout = { left: 300, right: 520, top: 100, bottom: 300 };
  test.each([
    ["straight across", { x: 200, y: 200 }, { x: 210, y: 200 }, true],
    ["toward the top corner", { x: 200, y: 200 }, { x: 250, y: 145 }, true],
    ["beyond the top corner", { x: 200, y: 200 }, { x: 250, y: 140 }, false],
    ["within the 2 px to spare", { x: 200, y: 200 }, { x: 250, y: 144 }, true],
    ["down toward the bottom corner", { x: 200, y: 200 }, { x: 290, y: 299 }, true],
    ["straight down", { x: 200, y: 200 }, { x: 200, y: 230 }, false],
    ["away from it", { x: 200, y: 200 }, { x: 190, y: 200 }, false],
    ["from the far side, leftward", { x: 600, y: 200 }, { x: 590, y: 195 }, true],
    ["from inside its columns", { x: 400, y: 50 }, { x: 410, y: 60 }, false],
  ])("%s", (_, last, now, heading) => {
    expect(headingFor(flyout, last, now)).toBe(heading);
  });
});

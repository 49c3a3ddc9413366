import { describe, expect, test } from "vitest";
import {
  dragOffset,
  dragPlace,
  gestureOf,
  moveTo,
  pressOf,
  restingWheel,
  rotated,
  swipeTurn,
  tiltOf,
  wheelStep,
} from "./deckRules.ts";
import { cardSkins } from "./tables.ts";
import { readWalletOrder, storeWalletOrder, walletOrder } from "./walletOrder.ts";

describe("the wallet's order", () => {
  test.each([
    ["without a stored order the lead is in front", ["a", "b", "c"], "a", [], null, ["b", "c", "a"]],
    ["a stored order holds", ["a", "b", "c"], "a", [], ["c", "a", "b"], ["c", "a", "b"]],
    [
      "a gone AI is ignored and a new one joins at the back",
      ["a", "b", "d"],
      "a",
      [],
      ["c", "a", "b"],
      ["d", "a", "b"],
    ],
    ["a warned card goes in front of a stored order", ["a", "b", "c"], "a", ["a"], ["c", "a", "b"], ["c", "b", "a"]],
    ["without a lead or a warning it is the cards' order", ["a", "b"], null, [null], null, ["a", "b"]],
  ])("%s", (_, ids, lead, front, stored, expected) => {
    expect(walletOrder(ids, lead, front, stored)).toEqual(expected);
  });

  test("it keeps only a list of texts", () => {
    storeWalletOrder(["codex", "claude-code"]);
    expect(readWalletOrder()).toEqual(["codex", "claude-code"]);
    for (const stored of ['{"a":1}', "[1,2]", "not json", '"codex"']) {
      localStorage.setItem("korvi.walletOrder", stored);
      expect(readWalletOrder()).toBeNull();
    }
  });
});

describe("the deck's gestures", () => {
  test.each([
    ["a card not focused is focused", "b", null, false, false, "focus"],
    ["the focused card opens", "b", "b", false, false, "open"],
    ["another card drops the focus", "a", "b", false, false, "unfocus"],
    ["a warned card opens while nothing is focused", "a", null, true, false, "open"],
    ["a warned card drops another's focus", "a", "b", true, false, "unfocus"],
    ["in direct mode every card opens", "a", null, false, true, "open"],
  ] as const)("%s", (_, id, focused, warn, direct, press) => {
    expect(pressOf({ id, warn }, focused, direct)).toBe(press);
  });

  test("a drag follows the pointer, gives a quarter beyond the ends, and lands on the nearest place", () => {
    expect(dragOffset(1, 20, 3, 32)).toBe(52);
    expect(dragOffset(0, -40, 3, 32)).toBe(-10);
    expect(dragOffset(2, 40, 3, 32)).toBe(74);
    expect([dragPlace(52, 3, 32), dragPlace(-10, 3, 32), dragPlace(200, 3, 32), dragPlace(47, 3, 32)]).toEqual([
      2, 0, 2, 1,
    ]);
    expect(moveTo(["a", "b", "c"], 0, 2)).toEqual(["b", "c", "a"]);
  });

  test.each([
    [0, 4, "nothing"],
    [0, 5, "drag"],
    [9, 4, "swipe"],
    [8, 2, "nothing"],
    [9, 10, "drag"],
  ])("a movement of %i across and %i down is a %s", (dx, dy, kind) => {
    expect(gestureOf(dx, dy, { canDrag: true, canSwipe: true }) ?? "nothing").toBe(kind);
  });

  test("a swipe of 50 px turns the deck, and a deck of one never turns", () => {
    expect([swipeTurn(-49), swipeTurn(-50), swipeTurn(60)]).toEqual([null, "left", "right"]);
    expect(rotated(["a", "b", "c"], "left")).toEqual(["c", "a", "b"]);
    expect(rotated(["a", "b", "c"], "right")).toEqual(["b", "c", "a"]);
    expect(rotated(["a"], "left")).toEqual(["a"]);
  });

  test("the wheel turns at 40 px, locks, re-arms on a quiet movement, and turns again 8 px later", () => {
    const steps = (events: [dx: number, at: number][]) => {
      let wheel = restingWheel;
      return events.map(([dx, at]) => {
        const step = wheelStep(wheel, dx, at);
        wheel = step.wheel;
        return step.turn;
      });
    };
    expect(
      steps([
        [20, 0],
        [19, 10],
        [2, 20],
      ]),
    ).toEqual([null, null, "left"]);
    // Locked for 200 ms, then waiting for a quiet movement, then 8 px more.
    expect(
      steps([
        [40, 0],
        [30, 100],
        [12, 210],
        [3, 230],
        [5, 250],
        [4, 260],
      ]),
    ).toEqual(["left", null, null, null, null, "left"]);
    // 160 ms of stillness starts it over at 40.
    expect(
      steps([
        [40, 0],
        [3, 300],
        [-38, 320],
        [-5, 330],
      ]),
    ).toEqual(["left", null, null, "right"]);
  });

  test("the tilt leans towards the pointer, at most 6 degrees", () => {
    const card = { left: 0, top: 0, width: 200, height: 100 };
    expect(tiltOf(100, 50, card)).toMatchObject({ rotateX: -0, rotateY: 0 });
    expect(tiltOf(300, 0, card)).toMatchObject({ rotateX: 6, rotateY: 6, glossX: 1, glossY: 0 });
  });
});

test("AIs without a skin of their own take the spare ones in turn", () => {
  expect([...cardSkins(["claude-code@work", "zed", "codex", "amp", "devin"]).values()]).toEqual([
    "claude",
    "indigo",
    "codex",
    "mint",
    "plum",
  ]);
});

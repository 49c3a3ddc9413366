import { expect, test } from "vitest";
import { hiveCells, tipCell } from "./hiveLayout.ts";

test.each([1, 2, 3, 4, 7])("%i AIs sit centred, and no ball touches theirs", (count) => {
  const cells = hiveCells(count, 420);
  const ais = cells.slice(0, count);
  expect(ais.reduce((sum, { x }) => sum + x, 0)).toBeCloseTo(0);
  expect(ais.reduce((sum, { y }) => sum + y, 0)).toBeCloseTo(0);
  for (const ai of ais) {
    expect(ai.size).toBe(count === 1 ? 92 : 76);
    const gaps = cells.map((cell) => Math.hypot(cell.x - ai.x, cell.y - ai.y) - (cell.size + ai.size) / 2);
    expect(gaps.filter((gap) => gap < 0)).toHaveLength(1);
  }
});

test("a ball keeps its tip further out than it gains it", () => {
  const balls = hiveCells(1, 420).slice(0, 1);
  const tip = (x: number, held: number | null) => tipCell(balls, { x, y: 0 }, held);
  expect([tip(50, null), tip(51, null), tip(62, 0), tip(63, 0)]).toEqual([0, null, 0, null]);
});

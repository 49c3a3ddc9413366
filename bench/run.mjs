// Prints each figure as a ratio to its floor. The two are measured in turns, and the best of five counts.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { activityRows } from "./activity.mjs";

function measure({ figure, ours, floor, atMost }) {
  const turns = Array.from({ length: 5 }, () => [ours(), floor()]);
  const [mine, theirs] = [0, 1].map((side) => Math.min(...turns.map((turn) => turn[side])));
  const round = (value) => Number(value.toPrecision(3));
  return [
    figure,
    { ms: round(mine), "floor ms": round(theirs), ratio: round(mine / theirs), ...(atMost && { atMost }) },
  ];
}

const folder = mkdtempSync(join(tmpdir(), "korvi-bench-"));
try {
  console.table(Object.fromEntries(activityRows(folder).map(measure)));
} finally {
  rmSync(folder, { recursive: true });
}

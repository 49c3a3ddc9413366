// Prints each figure as a ratio to its floor. The two are measured in turns, and the best of five counts.
// Fails when a ratio is over its limit.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { activityRows } from "./activity.mjs";
import { chatsRows } from "./chats.mjs";

function measure({ figure, ours, floor, unit = "ms", atMost }) {
  const turns = Array.from({ length: 5 }, () => [ours(), floor()]);
  const [mine, theirs] = [0, 1].map((side) => Math.min(...turns.map((turn) => turn[side])));
  if (mine / theirs > atMost) process.exitCode = 1;
  const round = (value) => Number(value.toPrecision(3));
  return [
    figure,
    { ours: round(mine), floor: round(theirs), unit, ratio: round(mine / theirs), ...(atMost && { atMost }) },
  ];
}

const folder = mkdtempSync(join(tmpdir(), "korvi-bench-"));
try {
  console.table(Object.fromEntries([...activityRows(folder), ...chatsRows()].map(measure)));
} finally {
  rmSync(folder, { recursive: true });
}

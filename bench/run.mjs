// Prints each figure beside its floor. The two are measured in turns, and the best of each side's turns counts.
// A figure is held to its limit as a ratio to its floor, as an amount above it, or on its own. Fails when one is over;
// a figure without a limit is there for information.
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { activityRows } from "./activity.mjs";
import { chatsRows } from "./chats.mjs";
import { windowRows } from "./window.mjs";

const round = (value) => Number(value.toPrecision(3));

const compared = {
  ratio: (mine, theirs) => mine / theirs,
  above: (mine, theirs) => mine - theirs,
  alone: (mine) => mine,
};

function measure({ figure, ours, floor, samples, unit = "ms", compare = "ratio", atMost }) {
  const turns = samples ?? Array.from({ length: 5 }, () => [ours(), floor?.()]);
  const [mine, theirs] = [0, 1].map((side) => Math.min(...turns.map((turn) => turn[side] ?? Number.NaN)));
  const result = compared[compare](mine, theirs);
  if (atMost !== undefined && result > atMost) process.exitCode = 1;
  const floorColumn = compare === "alone" ? "" : round(theirs);
  return [
    figure,
    { ours: round(mine), floor: floorColumn, unit, held: compare, as: round(result), atMost: atMost ?? "" },
  ];
}

/** What the program carries of the panel: the packed bytes of each file in the table that is built into it. */
function packedPanelRow() {
  const table = readFileSync(join(import.meta.dirname, "../build/panel/embedded_panel_files.cpp"), "utf8");
  const arrays = [...table.matchAll(/\[\] = \{([^}]*)\}/g)];
  const bytes = arrays.reduce((sum, [, body]) => sum + body.split(",").length, 0);
  return {
    figure: `packed panel with all languages, ${arrays.length} files`,
    samples: [[bytes]],
    unit: "bytes",
    compare: "alone",
    atMost: 1_091_000,
  };
}

const folder = mkdtempSync(join(tmpdir(), "korvi-bench-"));
try {
  const rows = [
    ...(await windowRows(join(folder, "desktop"))),
    packedPanelRow(),
    ...activityRows(folder),
    ...chatsRows(),
  ];
  console.table(Object.fromEntries(rows.map(measure)));
} finally {
  rmSync(folder, { recursive: true, force: true, maxRetries: 10 });
}

// Reading other programs' files of JSON lines, which may be huge, damaged or still being written.
import { createReadStream, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { membersOf } from "./shapes.mjs";

/** @typedef {{ path: string, changedAt: number, size: number }} RecordFile */

const longestLine = 32 * 1024 * 1024;

/**
 * Every ".jsonl" file below a folder. Links are followed, so the depth is bounded.
 * @type {(path: string, depth?: number) => RecordFile[]}
 */
export function recordFiles(path, depth = 6) {
  try {
    const found = statSync(path);
    if (found.isFile()) return path.endsWith(".jsonl") ? [{ path, changedAt: found.mtimeMs, size: found.size }] : [];
    return depth > 0 ? readdirSync(path).flatMap((name) => recordFiles(join(path, name), depth - 1)) : [];
  } catch {
    return [];
  }
}

/** @type {(a: RecordFile, b: RecordFile) => number} */
export const newestFirst = (a, b) => b.changedAt - a.changedAt;

/**
 * A damaged or overlong line reads as a record without members.
 * @param {string} path
 * @param {number} start in bytes
 */
export async function* readRecords(path, start = 0) {
  let line = "";
  try {
    // Only "\n" ends a line: readline would also cut at separators that JSON allows inside a text.
    for await (const chunk of createReadStream(path, { start, encoding: "utf8", highWaterMark: 1024 * 1024 })) {
      const [rest, ...further] = chunk.split("\n");
      if (line.length < longestLine) line += rest;
      for (const next of further) {
        yield membersOf(line);
        line = next;
      }
    }
  } catch {
    // A file that went away or can't be read must not hide the others.
  }
  yield membersOf(line);
}

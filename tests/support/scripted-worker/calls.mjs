// The record of every run of the worker.
import { appendFileSync } from "node:fs";
import { join } from "node:path";
import { homeFolder, readText } from "./home.mjs";

/** @typedef {{ pid: number, words: string[] }} Call */

const recordPath = (home) => join(home, "calls.jsonl");

export function recordCall(words) {
  appendFileSync(recordPath(homeFolder()), `${JSON.stringify({ pid: process.pid, words })}\n`);
}

/** @returns {Call[]} oldest first */
export function readCalls(home) {
  const lines = (readText(recordPath(home)) ?? "").split("\n");
  return lines.slice(0, -1).map((line) => JSON.parse(line));
}

/** The runs that have not ended. An id that has passed to another process does not count. */
export function runningCalls(home) {
  return readCalls(home).filter(({ pid }) => {
    try {
      return readText(`/proc/${pid}/environ`)?.split("\0").includes(`KORVI_HOME=${home}`);
    } catch {
      return false;
    }
  });
}

export function endRunningCalls(home) {
  for (const { pid } of runningCalls(home)) {
    try {
      process.kill(pid, "SIGKILL");
    } catch {
      // It has ended meanwhile.
    }
  }
}

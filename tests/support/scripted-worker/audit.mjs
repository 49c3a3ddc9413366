// The audit log: the lines that a machine starts out with, and those that the serving worker adds on a cue.
import { appendFileSync, readdirSync, rmSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { nextCue } from "./cues.mjs";
import { homeFolder, readText } from "./home.mjs";

/** A line that names no time is given the present one. */
export function writeAuditLines(lines, home = homeFolder()) {
  const at = new Date().toISOString();
  const text = lines.map((line) => `${JSON.stringify({ at, ...line })}\n`).join("");
  appendFileSync(join(home, "audit.log"), text, { mode: 0o600 });
}

export async function auditOnCue() {
  for (;;) writeAuditLines(await nextCue("audit"));
}

function appOfRun(runId) {
  const log = readText(join(homeFolder(), "audit.log")) ?? "";
  const lines = log.split("\n").filter(Boolean);
  return lines.map((line) => JSON.parse(line)).find((line) => line.runId === runId)?.appId ?? null;
}

/** A run that the program asks to stop, by a marker in the "stop" folder, ends as stopped. */
export async function stopOnMarker() {
  const folder = join(homeFolder(), "stop");
  for (;;) {
    let runs = [];
    try {
      runs = readdirSync(folder);
    } catch {
      // No stop has been asked for yet.
    }
    for (const runId of runs) {
      rmSync(join(folder, runId), { force: true });
      writeAuditLines([{ kind: "run_end", runId, appId: appOfRun(runId), ok: false, error: "Stopped" }]);
    }
    await sleep(100);
  }
}

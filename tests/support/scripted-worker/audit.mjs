// The audit log: the lines that a machine starts out with, and those that the serving worker adds on a cue.
import { appendFileSync } from "node:fs";
import { join } from "node:path";
import { nextCue } from "./cues.mjs";
import { homeFolder } from "./home.mjs";

/** A line that names no time is given the present one. */
export function writeAuditLines(lines, home = homeFolder()) {
  const at = new Date().toISOString();
  const text = lines.map((line) => `${JSON.stringify({ at, ...line })}\n`).join("");
  appendFileSync(join(home, "audit.log"), text, { mode: 0o600 });
}

export async function auditOnCue() {
  for (;;) writeAuditLines(await nextCue("audit"));
}

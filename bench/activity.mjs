// Reading the audit log, against Node's reading of the same lines.
import { execFileSync } from "node:child_process";
import { appendFileSync, mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

const apps = ["fieldnotes", "ledgerly", "tarnel"];

function line(index) {
  const run = Math.floor(index / 5);
  const app = apps[run % apps.length];
  const head = { at: new Date(1.7e12 + index * 1000).toISOString(), runId: `run_${run}`, appId: app, app };
  const tool = { kind: "approval", tool: "Edit", cwd: "/home/ada/work", decision: "allow", via: "desktop" };
  const steps = [
    { kind: "run", runtime: "claude-code", task: `Summarise the notes from meeting ${run} and list what is open` },
    ...[1, 2, 3].map((step) => ({ ...tool, input: { file_path: `/home/ada/work/notes/${run}-${step}.md` } })),
    { kind: "run_end", ok: true },
  ];
  return `${JSON.stringify({ ...head, ...steps[index % 5] })}\n`;
}

function writeLog(home, lines) {
  mkdirSync(home);
  for (let start = 0; start < lines; start += 10_000)
    appendFileSync(join(home, "audit.log"), Array.from({ length: 10_000 }, (_, index) => line(start + index)).join(""));
  return () => {
    const times = JSON.parse(execFileSync("build/release/bin/bench_activity", { env: { KORVI_HOME: home } }));
    if (times.total !== lines) throw new Error(`counted ${times.total} of ${lines} lines`);
    return times;
  };
}

function nodeReads(path) {
  const start = performance.now();
  for (const text of readFileSync(path, "utf8").split("\n")) if (text) JSON.parse(text);
  return performance.now() - start;
}

export function activityRows(folder) {
  const large = writeLog(join(folder, "large"), 1_000_000);
  const small = writeLog(join(folder, "small"), 10_000);
  return [
    {
      figure: "first count of a million lines / Node's read and JSON.parse",
      ours: () => large().first,
      floor: () => nodeReads(join(folder, "large/audit.log")),
      atMost: 0.5,
    },
    {
      figure: "later call on a million lines / on ten thousand",
      ours: () => large().later,
      floor: () => small().later,
    },
  ];
}

// Reading the audit log, against Node's reading of the same lines.
import { execFileSync } from "node:child_process";
import { appendFileSync, mkdirSync } from "node:fs";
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

function writeLog(home, lines, halfLine = "") {
  mkdirSync(home);
  for (let start = 0; start < lines; start += 10_000)
    appendFileSync(join(home, "audit.log"), Array.from({ length: 10_000 }, (_, index) => line(start + index)).join(""));
  appendFileSync(join(home, "audit.log"), halfLine);
  return () => {
    const times = JSON.parse(execFileSync("build/release/bin/bench_activity", { env: { KORVI_HOME: home } }));
    if (times.total !== lines) throw new Error(`counted ${times.total} of ${lines} lines`);
    return times;
  };
}

function nodeReads(path) {
  const script = join(import.meta.dirname, "parse-lines.mjs");
  return JSON.parse(execFileSync("build/release/lib/korvi/runtime/node", [script, path], { env: {} })).time;
}

export function activityRows(folder) {
  const large = writeLog(join(folder, "large"), 1_000_000);
  const small = writeLog(join(folder, "small"), 10_000);
  const [wide, wider] = [10, 100].map((size) => writeLog(join(folder, `${size}`), 10_000, "x".repeat(size << 20)));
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
      atMost: 1.5,
    },
    {
      figure: "memory for a million lines / for ten thousand",
      ours: () => large().memory,
      floor: () => small().memory,
      unit: "MiB",
      atMost: 1.5,
    },
    {
      figure: "memory for a line of 100 MiB / of 10 MiB",
      ours: () => wider().memory,
      floor: () => wide().memory,
      unit: "MiB",
      atMost: 1.5,
    },
  ];
}

// While a program is there to show them, keeps limits.json as fresh as the tools' last replies.
//
// The program runs this worker only for questions while the machine is not paired, so the first probe starts a
// watcher of its own, one for each home folder. It looks again whenever the window touches limits-wanted and whenever
// a window resets, and ends with the last program that it serves, or with the home folder. Two started at one moment
// over the socket of one that was killed may both run; they write the file alike.
import { spawn } from "node:child_process";
import { chmodSync, existsSync, readFileSync, rmSync, statSync } from "node:fs";
import { connect, createServer } from "node:net";
import { fileURLToPath } from "node:url";
import { inHome } from "./home.mjs";
import { shareLimits } from "./limits.mjs";

/** @typedef {{ now(): number, sleep(ms: number): Promise<void> }} Clock in ms since 1970 */

/** How often the marker and the programs are looked at: a stat and a read of /proc each. */
export const glanceMs = 1000;
/** How long a probe waits for the watcher to take its program on. */
const answerMs = 2000;
/** A look that failed, as when the disk is full, is tried again this much later. */
const retryMs = 60_000;

/** @type {Clock} */
const systemClock = { now: Date.now, sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)) };

/**
 * A process as its id and start time, so that another that takes the same id later is not taken for it. None once it
 * has ended.
 * @param {number} pid
 */
export function processOf(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    // The name before them, in parentheses, may hold spaces and parentheses of its own.
    const [state, ...fields] = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return /^[ZX]/.test(state ?? "X") ? null : `${pid}:${fields[18]}`;
  } catch {
    return null;
  }
}

const isProcess = /^\d+:\d+$/;
/** @param {string} program */
const isAlive = (program) => processOf(Number.parseInt(program, 10)) === program;

// The home's watcher listens here. In the home folder, so that only its owner may hand it programs to serve.
const address = () => inHome("limits.sock");
// A home too deep for a socket's path gets no watcher: its limits are then as fresh as the last probe.
const fits = () => Buffer.byteLength(address()) < 108;

/**
 * Asks the home's watcher to serve a program too. Gives false when there is none.
 * @param {string} program
 * @returns {Promise<boolean>}
 */
function handOver(program) {
  return new Promise((resolve) => {
    let taken = false;
    const socket = connect(address(), () => socket.end(`${program}\n`));
    // The watcher closes its side once it has taken the program on; one that does not is as good as none.
    socket.setTimeout(answerMs, () => socket.destroy());
    socket.on("end", () => {
      taken = true;
    });
    socket.on("error", () => {}).on("close", () => resolve(taken));
    socket.resume();
  });
}

/**
 * Sees that a watcher serves the program that asked this worker, starting one when none does.
 * @param {NodeJS.ProcessEnv} env
 */
export async function keepWatching(env) {
  // An orphan's parent is the system's, which never ends.
  const program = process.ppid > 1 ? processOf(process.ppid) : null;
  if (!program || !fits() || (await handOver(program))) return;
  const script = fileURLToPath(new URL("worker.mjs", import.meta.url));
  const watcher = spawn(process.execPath, [script, "limits", "watch", program], {
    cwd: "/",
    env,
    detached: true,
    stdio: "ignore", // the program reads this probe's output to its end, which must not wait for the watcher
  });
  watcher.on("error", () => {}).unref();
}

/** @param {import("node:net").Server} server */
const tryListening = (server) =>
  /** @type {Promise<boolean>} */ (
    new Promise((resolve) => server.once("error", () => resolve(false)).listen(address(), () => resolve(true)))
  );

/**
 * Holds the home's socket, unless another watcher does.
 * @param {import("node:net").Server} server
 */
async function listen(server) {
  if (!fits()) return false;
  let listening = await tryListening(server);
  // A watcher that was killed leaves its socket behind, which nothing answers.
  if (!listening && !(await handOver(""))) {
    rmSync(address(), { force: true });
    listening = await tryListening(server);
  }
  if (listening) chmodSync(address(), 0o600);
  return listening;
}

function markerTime() {
  try {
    return statSync(inHome("limits-wanted")).mtimeMs;
  } catch {
    return null;
  }
}

/**
 * The watcher itself. It ends at once when another holds the home, handing its programs over.
 * @param {string[]} programs
 * @param {{ clock?: Clock, env?: NodeJS.ProcessEnv }} [options]
 */
export async function watchLimits(programs, { clock = systemClock, env = process.env } = {}) {
  const serving = new Set(programs.filter((program) => isProcess.test(program)));
  const server = createServer((socket) => {
    let said = "";
    socket.setEncoding("utf8").on("error", () => {});
    socket.on("data", (text) => {
      said += text;
      if (said.length > 1024) socket.destroy();
    });
    socket.on("end", () => {
      for (const line of said.split("\n")) if (isProcess.test(line)) serving.add(line);
    });
  });
  if (!(await listen(server).catch(() => false))) {
    for (const program of serving) await handOver(program);
    return;
  }
  try {
    /** @type {number | null | undefined} */
    let seen;
    let changesAt = Number.NEGATIVE_INFINITY;
    while (existsSync(inHome(""))) {
      for (const program of serving) if (!isAlive(program)) serving.delete(program);
      if (serving.size === 0) break;
      const wanted = markerTime();
      const now = clock.now();
      if (wanted !== seen || now >= changesAt) {
        seen = wanted;
        ({ changesAt } = await shareLimits(env, now, { makeHome: false }).catch(() => ({ changesAt: now + retryMs })));
      }
      await clock.sleep(glanceMs);
    }
  } finally {
    server.close();
  }
}

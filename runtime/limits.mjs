// How much of each plan is used, as the AI tools last recorded it, and limits.json, which shares that with the program.
import { existsSync, readFileSync, renameSync } from "node:fs";
import { dirname } from "node:path";
import { isDeepStrictEqual } from "node:util";
import { inHome, writeJson } from "./home.mjs";
import { newestFirst, readRecords } from "./records.mjs";
import { isCount } from "./shapes.mjs";
import { codex, members } from "./transcripts.mjs";

/**
 * @typedef {{ id: string, kind: string, label: string, windowMins: number, usedPercent: number, resetsAt?: number }} Window
 * @typedef {{ windows: Window[] }} Limits
 * @typedef {{ at: number, windows: (Omit<Window, "resetsAt"> & { resetsAt: number | null })[] }} Recorded `at` in ms
 * @typedef {{ runtime: string, read: (env: NodeJS.ProcessEnv) => Promise<Recorded | undefined> }} Source
 */

export const limitsFile = () => inHome("limits.json");

// Every look reads them, so only the ends of the newest files are read.
const filesRead = 5;
const bytesRead = 512 * 1024;

/** @param {number} minutes */
function nameWindow(minutes) {
  const hours = Math.max(1, Math.round(minutes / 60));
  const days = Math.round(hours / 24);
  if (hours <= 24) return { kind: "session", label: hours === 1 ? "1 hour" : `${hours} hours` };
  return days === 7 ? { kind: "weekly", label: "Week" } : { kind: "other", label: `${days} days` };
}

/** @param {Record<string, unknown>} record */
function codexWindows({ payload }) {
  const limits = members(members(payload).rate_limits);
  // Some models have an allowance of their own, which is not the plan's.
  if ((limits.limit_id ?? "codex") !== "codex") return [];
  return ["primary", "secondary"].flatMap((id) => {
    const { used_percent: usedPercent, window_minutes: windowMins, resets_at: resetsAt } = members(limits[id]);
    if (typeof usedPercent !== "number" || !isCount(windowMins) || windowMins === 0) return [];
    // Codex leaves the time out when the reply named none.
    return { id, ...nameWindow(windowMins), windowMins, usedPercent, resetsAt: isCount(resetsAt) ? resetsAt : null };
  });
}

/** @type {Source["read"]} */
async function codexLimits(env) {
  /** @type {Recorded | undefined} */
  let newest;
  for (const { path, size } of codex.files(env).sort(newestFirst).slice(0, filesRead)) {
    for await (const record of readRecords(path, Math.max(0, size - bytesRead))) {
      const windows = codexWindows(record);
      // Merely opening an old chat makes its file the newest, so the record's own time decides.
      const at = (typeof record.timestamp === "string" && Date.parse(record.timestamp)) || 0;
      if (windows.length > 0 && at >= (newest?.at ?? 0)) newest = { at, windows };
    }
  }
  return newest;
}

/**
 * The tools whose own files record their plan's limits. Claude Code shows its own to its status line, but keeps them
 * in no file.
 * @type {Source[]}
 */
const sources = [{ runtime: "codex", read: codexLimits }];

/**
 * A window whose reset has passed is a fresh one, unused, that resets one length later. The program rolls the windows
 * of limits.json the same way, so a file written before a reset and one written after it agree.
 * @param {Window} window
 * @param {number} now in seconds
 * @returns {Window}
 */
export function rollWindow(window, now) {
  const { resetsAt, ...rest } = window;
  if (resetsAt === undefined || resetsAt > now) return window;
  const length = window.windowMins * 60;
  if (!(length > 0)) return { ...rest, usedPercent: 0 };
  return { ...rest, usedPercent: 0, resetsAt: Math.trunc(now - ((now - resetsAt) % length) + length) };
}

/**
 * What a record says now, and when that will next change by itself (in ms, or none).
 * @param {Recorded} recorded
 * @param {number} now in ms
 */
function settle({ at, windows }, now) {
  let changesAt = Number.POSITIVE_INFINITY;
  const settled = windows.map(({ resetsAt, ...window }) => {
    if (resetsAt !== null) {
      const rolled = rollWindow({ ...window, resetsAt }, now / 1000);
      changesAt = Math.min(changesAt, (rolled.resetsAt ?? Number.POSITIVE_INFINITY) * 1000);
      return rolled;
    }
    // No time to roll from: the window has reset by one length after the record at the latest.
    const over = at + window.windowMins * 60_000;
    if (over <= now) return { ...window, usedPercent: 0 };
    changesAt = Math.min(changesAt, over);
    return window;
  });
  return { limits: { windows: settled }, changesAt };
}

/**
 * The limits of every tool that recorded some, by runtime id.
 * @param {NodeJS.ProcessEnv} env
 * @param {number} now in ms
 */
export async function knownLimits(env, now) {
  /** @type {Record<string, Limits>} */
  const byRuntime = {};
  let changesAt = Number.POSITIVE_INFINITY;
  const found = await Promise.all(sources.map(async ({ runtime, read }) => ({ runtime, recorded: await read(env) })));
  for (const { runtime, recorded } of found) {
    if (!recorded) continue;
    const settled = settle(recorded, now);
    byRuntime[runtime] = settled.limits;
    changesAt = Math.min(changesAt, settled.changesAt);
  }
  return { byRuntime, changesAt };
}

function readShared() {
  try {
    return JSON.parse(readFileSync(limitsFile(), "utf8"));
  } catch {
    return undefined;
  }
}

/**
 * Looks at the tools' files, and rewrites limits.json when what they say has changed.
 * @param {NodeJS.ProcessEnv} env
 * @param {number} now in ms
 * @param {{ makeHome?: boolean }} [options] the watcher outlives its home folder, and must not make it again
 */
export async function shareLimits(env, now, { makeHome = true } = {}) {
  const known = await knownLimits(env, now);
  const shared = readShared();
  const nothingToSay = shared === undefined && Object.keys(known.byRuntime).length === 0;
  const canWrite = makeHome || existsSync(dirname(limitsFile()));
  if (canWrite && !nothingToSay && !isDeepStrictEqual(shared, known.byRuntime))
    writeJson(limitsFile(), known.byRuntime, renameSync);
  return known;
}

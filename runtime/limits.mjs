// How much of the plan is used, as Codex last recorded it.
import { newestFirst, readRecords } from "./records.mjs";
import { isCount } from "./shapes.mjs";
import { codex, members } from "./transcripts.mjs";

// Every probe asks, so only the ends of the newest files are read.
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
function windowsOf({ payload }) {
  const limits = members(members(payload).rate_limits);
  // Some models have an allowance of their own, which is not the plan's.
  if ((limits.limit_id ?? "codex") !== "codex") return [];
  return ["primary", "secondary"].flatMap((id) => {
    const { used_percent: usedPercent, window_minutes: windowMins, resets_at: resetsAt } = members(limits[id]);
    if (typeof usedPercent !== "number" || !isCount(windowMins) || !isCount(resetsAt)) return [];
    const window = { id, ...nameWindow(windowMins), windowMins };
    return resetsAt * 1000 > Date.now() ? { ...window, usedPercent, resetsAt } : { ...window, usedPercent: 0 };
  });
}

/** @param {NodeJS.ProcessEnv} env */
export async function codexLimits(env) {
  let newest;
  for (const { path, size } of codex.files(env).sort(newestFirst).slice(0, filesRead)) {
    for await (const record of readRecords(path, Math.max(0, size - bytesRead))) {
      const windows = windowsOf(record);
      // Merely opening an old chat makes its file the newest, so the record's own time decides.
      const at = (typeof record.timestamp === "string" && Date.parse(record.timestamp)) || 0;
      if (windows.length > 0 && at >= (newest?.at ?? 0)) newest = { at, windows };
    }
  }
  return newest && { windows: newest.windows };
}

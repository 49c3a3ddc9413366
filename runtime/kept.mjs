// Copies of Claude Code's and Codex's chats, kept in the passport folder as the keep setting says, so that they outlast
// the tools' own clean-ups. A copy of words only leaves out what the tools ran and read.
import { createHash } from "node:crypto";
import {
  chmodSync,
  copyFileSync,
  existsSync,
  mkdirSync,
  readFileSync,
  renameSync,
  rmSync,
  utimesSync,
  writeFileSync,
} from "node:fs";
import { basename, dirname, join } from "node:path";
import { inHome, writeJson } from "./home.mjs";
import { loadPolicy } from "./policy.mjs";
import { readRecords, recordFiles } from "./records.mjs";
import { isCount, isObject, isText } from "./shapes.mjs";
import { members, tools, transcriptsOf, withId } from "./transcripts.mjs";

/**
 * @typedef {import("./transcripts.mjs").Transcript} Transcript
 * @typedef {"words" | "all"} Shape
 * @typedef {{ size: number, changedAt: number, shape: Shape, source: string }} Copy what it was made from, and how
 */

const keptFolder = () => inHome("passport/kept");
const indexPath = () => join(keptFolder(), "kept.json");
// The files of a chat's sub-agents, and those that a tool has put aside, are no chats, but hold what they spent.
const moreFolder = "more";

/**
 * A copy's name: a chat's id, or for another file a hash of where it lies.
 * @type {(transcript: Transcript) => string}
 */
const nameOf = ({ id, path }) => id ?? createHash("sha256").update(path).digest("hex").slice(0, 32);

/** @type {(transcript: Transcript) => string} */
const keyOf = (transcript) =>
  [transcript.tool.runtime, ...(transcript.id ? [] : [moreFolder]), nameOf(transcript)].join(":");

/** @type {(transcript: Transcript) => string} */
const copyPath = (transcript) =>
  join(keptFolder(), transcript.tool.runtime, ...(transcript.id ? [] : [moreFolder]), `${nameOf(transcript)}.jsonl`);

/** A copy is named as the file it was made from, and known by the same key. */
const copyKey = (/** @type {Transcript} */ copy) =>
  copy.id ? keyOf(copy) : [copy.tool.runtime, moreFolder, basename(copy.path, ".jsonl")].join(":");

/** @returns {Shape | null} */
export function keepSetting() {
  const { keepChats } = /** @type {{ keepChats?: unknown }} */ (loadPolicy().policy);
  return keepChats === "words" || keepChats === "all" ? keepChats : null;
}

/** @returns {Map<string, Copy>} */
function readIndex() {
  try {
    const { copies } = JSON.parse(readFileSync(indexPath(), "utf8"));
    /** @type {Map<string, Copy>} */
    const index = new Map();
    for (const [key, copy] of Object.entries(isObject(copies) ? copies : {})) {
      const { size, changedAt, shape, source } = members(copy);
      if (isCount(size) && typeof changedAt === "number" && (shape === "words" || shape === "all") && isText(source))
        index.set(key, { size, changedAt, shape, source });
    }
    return index;
  } catch {
    return new Map();
  }
}

/** @param {Map<string, Copy>} index */
const writeIndex = (index) => writeJson(indexPath(), { copies: Object.fromEntries(index) }, renameSync);

/**
 * Writes the copy beside its place, then moves it there, with the time of the file it was made from.
 * @param {string} path
 * @param {(draft: string) => void | Promise<void>} make
 * @param {number} changedAt
 */
async function placeCopy(path, make, changedAt) {
  const draft = `${path}.tmp`;
  try {
    mkdirSync(dirname(path), { recursive: true, mode: 0o700 });
    writeFileSync(draft, "", { mode: 0o600 });
    await make(draft);
    chmodSync(draft, 0o600); // a copy would take the mode of the tool's own file
    utimesSync(draft, new Date(), new Date(changedAt));
    renameSync(draft, path);
  } finally {
    rmSync(draft, { force: true });
  }
}

/**
 * @param {Transcript} from
 * @param {string} draft
 */
async function copyWords({ tool, path }, draft) {
  const lines = [];
  for await (const record of readRecords(path)) {
    const kept = tool.words(record);
    if (kept) lines.push(`${JSON.stringify(kept)}\n`);
  }
  writeFileSync(draft, lines.join(""), { mode: 0o600, flush: true });
}

/**
 * Copies every file that changed since its copy was made, or whose copy has another shape.
 * @param {Shape} shape
 */
export async function keepCopies(shape) {
  const index = readIndex();
  let changed = false;
  for (const transcript of tools.flatMap(transcriptsOf)) {
    const key = keyOf(transcript);
    const known = index.get(key);
    const path = copyPath(transcript);
    const { size, changedAt } = transcript;
    if (known?.size === size && known.changedAt === changedAt && known.shape === shape && existsSync(path)) continue;
    const make = (/** @type {string} */ draft) =>
      shape === "all" ? copyFileSync(transcript.path, draft) : copyWords(transcript, draft);
    await placeCopy(path, make, changedAt);
    index.set(key, { size, changedAt, shape, source: transcript.path });
    changed = true;
  }
  if (changed) writeIndex(index);
}

/** Keeping may fail, as a full disk would make it; the chats are still listed from where they are. */
export async function keepAsSet() {
  const shape = keepSetting();
  if (!shape) return;
  try {
    await keepCopies(shape);
  } catch {
    // It is tried again at the next listing.
  }
}

/** @returns {(Transcript & { kept: true })[]} */
function copies() {
  const kept = /** @type {const} */ (true);
  return tools.flatMap((tool) => [
    ...recordFiles(join(keptFolder(), tool.runtime), 1).map((file) => ({ ...withId(file), tool, kept })),
    ...recordFiles(join(keptFolder(), tool.runtime, moreFolder), 1).map((file) => ({ ...file, tool, kept })),
  ]);
}

/**
 * The tools' files where they keep them, and the copies of those that they no longer keep.
 * @returns {(Transcript & { kept?: true })[]}
 */
export function allTranscripts() {
  const live = tools.flatMap(transcriptsOf);
  const chatsHere = new Set(live.filter(({ id }) => id).map(keyOf));
  const filesHere = new Set(live.map(({ path }) => path));
  const index = readIndex();
  const gone = copies().filter((copy) =>
    copy.id ? !chatsHere.has(copyKey(copy)) : !filesHere.has(index.get(copyKey(copy))?.source ?? ""),
  );
  return [...live, ...gone];
}
/** Keeping words only: the copies with the tools' output are made again without it. */
export async function trimKept() {
  const index = readIndex();
  let trimmed = 0;
  for (const copy of copies()) {
    const known = index.get(copyKey(copy));
    if (known?.shape !== "all") continue;
    await placeCopy(copy.path, (draft) => copyWords(copy, draft), copy.changedAt);
    index.set(copyKey(copy), { ...known, shape: "words" });
    trimmed++;
  }
  if (trimmed > 0) writeIndex(index);
  return { trimmed };
}

/** Erasing: the copies go; the tools' own chats and the imported ones stay. */
export function eraseKept() {
  const erased = copies().filter(({ id }) => id).length;
  rmSync(keptFolder(), { recursive: true, force: true });
  return { erased };
}

// The rules in force: policy.json over the "balanced" preset.
import { existsSync, linkSync, mkdirSync, readFileSync } from "node:fs";
import { inHome, writeJson } from "./home.mjs";
import { isCount, isObject, isText, listOf, mapOf } from "./shapes.mjs";

const path = inHome("policy.json");
const workFolder = inHome("work");

const balanced = {
  allowTools: ["Read", "Glob", "Grep"],
  askTools: ["Write", "Edit", "NotebookEdit", "Bash"],
  denyTools: ["WebSearch", "WebFetch"],
  permissionMode: "ask",
  approver: "desktop",
};
// Until the person says whether chats are kept, the window asks.
const defaults = { path, roots: [workFolder], maxConcurrency: 1, keepChats: "ask", ...balanced };

// Rules that cannot be read may have been stricter than the preset, so nothing is allowed in their place.
const nothingAllowed = {
  ...defaults,
  roots: [],
  allowTools: [],
  askTools: [],
  denyTools: [...balanced.allowTools, ...balanced.askTools, ...balanced.denyTools],
};

const texts = listOf(isText);
/** @param {unknown} value */
const optionalText = (value) => value === null || isText(value);

/** @type {Record<string, import("./shapes.mjs").Shape>} */
const shapes = {
  roots: texts,
  allowTools: texts,
  askTools: texts,
  denyTools: texts,
  maxConcurrency: (value) => isCount(value) && value < 2 ** 32,
  defaultModels: mapOf(isText),
  preferRuntime: optionalText,
  defaultEfforts: mapOf(isText),
  allowModels: mapOf(texts),
  allowEfforts: mapOf(mapOf(texts)),
  appRuntimes: mapOf(texts),
  folders: isObject,
  browser: (value) => typeof value === "boolean",
  permissionMode: optionalText,
  approver: optionalText,
  passport: mapOf((grant) => isObject(grant) && (grant.read === undefined || texts(grant.read))),
  skills: mapOf(texts),
  connections: mapOf(mapOf(texts)),
  chats: mapOf(texts),
  keepChats: (value) => value === false || optionalText(value),
};

// The program moves a tool by rewriting all three lists from the file, so without the preset in the file the first
// change would drop every other tool.
function prepareHome() {
  try {
    if (existsSync(path)) return;
    mkdirSync(workFolder, { recursive: true });
    writeJson(path, balanced, linkSync);
  } catch {
    // Someone else wrote it first, or the home is read-only. The defaults hold either way.
  }
}

function readText() {
  try {
    return readFileSync(path, "utf8");
  } catch (error) {
    if (/** @type {NodeJS.ErrnoException} */ (error).code === "ENOENT") return "";
    throw error;
  }
}

function readRules() {
  const file = JSON.parse(readText().trim() || "{}");
  if (!isObject(file)) throw new Error("it is not a JSON object");
  const rules = Object.entries(file).filter(([key]) => Object.hasOwn(shapes, key));
  const wrong = rules.find(([key, value]) => !shapes[key]?.(value));
  if (wrong) throw new Error(`"${wrong[0]}" holds the wrong kind of value`);
  return Object.fromEntries(rules);
}

/** @returns {{ policy: object, problem?: string }} */
export function loadPolicy() {
  prepareHome();
  try {
    return { policy: { ...defaults, ...readRules() } };
  } catch (error) {
    const reason = /** @type {Error} */ (error).message.replace(/\s+/g, " ");
    return {
      policy: nothingAllowed,
      problem: `The rules file at ${path} can't be read, so nothing is allowed until it is mended: ${reason}`,
    };
  }
}

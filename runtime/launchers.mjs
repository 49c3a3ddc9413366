// Opening a folder in a desktop app: as the app's launcher entry starts it, or else by the program of it that runs.
import { existsSync, statSync } from "node:fs";
import { basename, isAbsolute, join } from "node:path";
import { pathToFileURL } from "node:url";
import { entryPaths, entryValues } from "./desktop-apps.mjs";
import { askProgram, findProgram } from "./programs.mjs";
import { starts } from "./terminal.mjs";

/** @typedef {{ path: string, name: string, words: string[], icon?: string }} Entry an app's launcher entry */

const escapes = new Map([
  ["s", " "],
  ["n", "\n"],
  ["t", "\t"],
  ["r", "\r"],
  ["\\", "\\"],
]);

/** @param {string} value as an entry writes it, with its escapes */
const unescaped = (value) =>
  value.replace(/\\([sntr\\])/g, (_, /** @type {string} */ code) => escapes.get(code) ?? code);

/**
 * The words of an Exec line, unquoted; none when its quotes do not close.
 * @param {string} line
 */
export function execWords(line) {
  const words = [];
  /** @type {string | null} */
  let word = null;
  let quoted = false;
  for (let at = 0; at < line.length; at++) {
    const character = /** @type {string} */ (line[at]);
    if (quoted && character === "\\" && '"`$\\'.includes(line[at + 1] ?? "")) word = `${word ?? ""}${line[++at]}`;
    else if (character === '"') {
      quoted = !quoted;
      word ??= "";
    } else if (!quoted && (character === " " || character === "\t")) {
      if (word !== null) words.push(word);
      word = null;
    } else word = (word ?? "") + character;
  }
  if (quoted) return null;
  if (word !== null) words.push(word);
  return words;
}

/**
 * The entry's own keys, or none for one that is hidden, not an app's, or runs in a terminal.
 * @param {string} path
 * @returns {Entry | null}
 */
function readEntry(path) {
  const raw = entryValues(path);
  if (!raw) return null;
  /** @param {string} key */
  const value = (key) => {
    const found = raw(key);
    return found === undefined ? undefined : unescaped(found);
  };
  const words = execWords(value("Exec") ?? "");
  const name = value("Name");
  if (value("Type") !== "Application" || value("Hidden") === "true" || value("Terminal") === "true") return null;
  if (!words?.[0] || !name) return null;
  const icon = value("Icon");
  return { path, name, words, ...(icon && { icon }) };
}

/** Every app's entry once: the person's own hides the shared one of the same id. */
function entries() {
  return entryPaths(process.env)
    .map(readEntry)
    .filter((entry) => entry !== null);
}

/**
 * The words that start an entry's program with a folder, as its field codes place it.
 * @param {Entry} entry
 * @param {string} folder
 */
function launchWords({ path, name, words, icon }, folder) {
  /** @type {Record<string, string[]>} */
  const fields = {
    "%f": [folder],
    "%F": [folder],
    "%u": [pathToFileURL(folder).href],
    "%U": [pathToFileURL(folder).href],
    "%i": icon ? ["--icon", icon] : [],
    "%c": [name],
    "%k": [path],
  };
  return words.flatMap((word) =>
    Object.hasOwn(fields, word)
      ? (fields[word] ?? [])
      : [word.replace(/%(.)/g, (_, code) => (code === "%" ? "%" : ""))],
  );
}

/** @param {string} path */
function isProgram(path) {
  try {
    return statSync(path).isFile();
  } catch {
    return false;
  }
}

/**
 * The program of the app that runs now, as the process list gives it.
 * @param {string} bundle
 */
async function runningProgram(bundle) {
  const ps = findProgram("ps", { env: process.env, limitMs: 0 });
  if (!ps) return undefined;
  const { stdout } = await askProgram(ps, ["-axo", "pid=,ppid=,comm="], { env: process.env, limitMs: 5000 });
  const inside = `${bundle}/Contents/MacOS/`;
  return stdout
    .split("\n")
    .map((line) => line.trim().replace(/^\d+\s+\d+\s+/, ""))
    .find((command) => command.startsWith(inside) && isProgram(command));
}

/**
 * How to start the app with a folder: its launcher entry, by the program it starts or else by its name, or its
 * program that runs now.
 * @param {string} bundle
 * @param {string} folder
 * @returns {Promise<string[] | undefined>} the program and its arguments
 */
export async function starterOf(bundle, folder) {
  const name = basename(bundle, ".app");
  const all = entries();
  const entry =
    all.find(({ words }) => (words[0] ?? "").startsWith(`${bundle}/`)) ?? all.find((one) => one.name === name);
  if (entry) {
    const [program = "", ...rest] = launchWords(entry, folder);
    const bin = isAbsolute(program) ? program : findProgram(program, { env: process.env, limitMs: 0 });
    if (bin && isProgram(bin)) return [bin, ...rest];
  }
  const running = await runningProgram(bundle);
  return running ? [running, folder] : undefined;
}

/** @param {string} path as the program passes it, from the top or from the home folder */
const fromTop = (path) => (path.startsWith("~/") ? join(process.env.HOME ?? "/", path.slice(2)) : path);

/** @param {string[]} words "--from" and a folder, "--in-app" and an app */
export async function openFolderIn(words) {
  const options = new Map(words.flatMap((word, index) => (index % 2 === 0 ? [[word, words[index + 1] ?? ""]] : [])));
  const folder = fromTop(options.get("--from") ?? "");
  const bundle = options.get("--in-app") ?? "";
  if (!isAbsolute(folder)) throw new Error("That isn't a folder.");
  if (!isAbsolute(bundle) || !bundle.endsWith(".app")) throw new Error("That isn't an app.");
  if (!existsSync(folder)) throw new Error("That folder isn't on this computer any more.");
  const name = basename(bundle, ".app");
  const starter = await starterOf(bundle, folder);
  if (!starter)
    throw new Error(`Korvi can't start ${name} on this computer: no desktop entry starts it, and it isn't running.`);
  const [program, ...rest] = /** @type {[string, ...string[]]} */ (starter);
  if (!(await starts(program, rest, { env: process.env, cwd: folder }))) throw new Error(`${name} didn't start.`);
  return { opened: name };
}

// The desktop apps of the makers of AI tools that are on this computer, as the desktop's launcher entries list them.
import { readdirSync, readFileSync } from "node:fs";
import { isAbsolute, join, relative } from "node:path";

/** By the app's name in its launcher entry. */
const makersApps = [
  { runtime: "claude-code", name: "Claude" },
  { runtime: "codex", name: "ChatGPT" },
];

/** @param {NodeJS.ProcessEnv} env */
export function entryFolders({ HOME = "", XDG_DATA_HOME, XDG_DATA_DIRS }) {
  const own = XDG_DATA_HOME && isAbsolute(XDG_DATA_HOME) ? XDG_DATA_HOME : join(HOME, ".local/share");
  const shared = (XDG_DATA_DIRS || "/usr/local/share:/usr/share").split(":").filter(isAbsolute);
  return [own, ...shared].map((folder) => join(folder, "applications"));
}

/**
 * The files below a folder, by their path from it. Links are followed, so the depth is bounded.
 * @type {(folder: string, depth?: number) => string[]}
 */
export function entryFiles(folder, depth = 3) {
  try {
    return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
      const path = join(folder, entry.name);
      if (entry.name.endsWith(".desktop")) return [path];
      return depth > 0 && !entry.isFile() ? entryFiles(path, depth - 1) : [];
    });
  } catch {
    return [];
  }
}

/**
 * The raw values of an entry's "Desktop Entry" group, or null for an entry that cannot be read.
 * @param {string} path
 * @returns {((key: string) => string | undefined) | null}
 */
export function entryValues(path) {
  let text = "";
  try {
    text = readFileSync(path, "utf8");
  } catch {
    return null;
  }
  const group = text.split(/^\[/m).find((part) => part.startsWith("Desktop Entry]")) ?? "";
  return (key) => group.match(new RegExp(`^${key}[ \\t]*=[ \\t]*(.*?)[ \\t]*$`, "m"))?.[1];
}

/**
 * Every entry's path once: an entry of the person's own hides the shared one of the same id, which is its path with
 * "-" for "/".
 * @param {NodeJS.ProcessEnv} env
 */
export function entryPaths(env) {
  /** @type {Map<string, string>} */
  const found = new Map();
  for (const folder of entryFolders(env))
    for (const path of entryFiles(folder)) {
      const id = relative(folder, path).replaceAll("/", "-");
      if (!found.has(id)) found.set(id, path);
    }
  return [...found.values()];
}

/**
 * The name of an entry that is shown, or null for one that is hidden or unreadable.
 * @param {string} path
 */
function nameOf(path) {
  const value = entryValues(path);
  if (!value || value("Hidden") === "true" || value("Type") !== "Application") return null;
  return value("Name") ?? null;
}

/**
 * Tool ids mapped to the names of their makers' apps that are here.
 * @param {NodeJS.ProcessEnv} env
 */
export function haveApps(env) {
  const names = new Set(entryPaths(env).map(nameOf));
  return Object.fromEntries(
    makersApps.filter(({ name }) => names.has(name)).map(({ runtime, name }) => [runtime, name]),
  );
}

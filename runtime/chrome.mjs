// Whether a Chrome or Chromium of the person's runs with remote debugging on, so that agents can use it.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { connect } from "node:net";
import { basename, isAbsolute, join } from "node:path";

/** @typedef {{ args: string[] }} Browser one running browser process of the person's, by its command line */

const browserNames = /^(chrome|chromium|chromium-browser|google-chrome(-stable|-beta|-unstable)?)$/;
const portFlag = /^--remote-debugging-port(=|$)/;
const folderFlag = "--user-data-dir=";

/**
 * The value of one variable in a process's environment.
 * @param {string} environ the text of its environ file
 * @param {string} name
 */
const variable = (environ, name) =>
  environ
    .split("\0")
    .find((entry) => entry.startsWith(`${name}=`))
    ?.slice(name.length + 1);

/**
 * The browser processes that run as this person, in this home: a snap's keeps the real one aside. A process that ends
 * while it is read is passed over.
 * @param {string} home
 * @returns {Browser[]}
 */
function runningBrowsers(home) {
  const proc = "/proc";
  const uid = process.getuid?.();
  /** @type {string[]} */
  let pids = [];
  try {
    pids = readdirSync(proc).filter((name) => /^\d+$/.test(name));
  } catch {
    return [];
  }
  return pids.flatMap((pid) => {
    try {
      if (statSync(join(proc, pid)).uid !== uid) return [];
      const args = readFileSync(join(proc, pid, "cmdline"), "utf8")
        .split("\0")
        .slice(0, -1);
      if (!args[0] || !browserNames.test(basename(args[0]))) return [];
      const environ = readFileSync(join(proc, pid, "environ"), "utf8");
      const itsHome = variable(environ, "SNAP_REAL_HOME") ?? variable(environ, "HOME");
      return !home || itsHome === home ? [{ args }] : [];
    } catch {
      return [];
    }
  });
}

/**
 * The profile folders where a browser writes DevToolsActivePort: the default ones of each channel and packaging, and
 * any that a running browser was given.
 * @param {NodeJS.ProcessEnv} env
 * @param {Browser[]} browsers
 */
function profileFolders({ HOME = "", XDG_CONFIG_HOME, CHROME_CONFIG_HOME }, browsers) {
  const config = XDG_CONFIG_HOME && isAbsolute(XDG_CONFIG_HOME) ? XDG_CONFIG_HOME : join(HOME, ".config");
  const chrome = CHROME_CONFIG_HOME && isAbsolute(CHROME_CONFIG_HOME) ? CHROME_CONFIG_HOME : config;
  const given = browsers.flatMap(({ args }) =>
    args.filter((arg) => arg.startsWith(folderFlag)).map((arg) => arg.slice(folderFlag.length)),
  );
  return [
    ...["google-chrome", "google-chrome-beta", "google-chrome-unstable"].map((name) => join(chrome, name)),
    join(config, "chromium"),
    join(HOME, "snap/chromium/common/chromium"),
    join(HOME, ".var/app/com.google.Chrome/config/google-chrome"),
    join(HOME, ".var/app/org.chromium.Chromium/config/chromium"),
    ...given.filter(isAbsolute),
  ];
}

/**
 * The port that a profile's DevToolsActivePort names. A browser that ended without tidying up leaves the file behind,
 * so the port is only a candidate.
 * @param {string} folder
 */
function portIn(folder) {
  try {
    const [first = ""] = readFileSync(join(folder, "DevToolsActivePort"), "utf8").split("\n");
    const port = Number(first.trim());
    return Number.isInteger(port) && port > 0 && port < 65536 ? port : null;
  } catch {
    return null;
  }
}

/**
 * @param {number} port
 * @param {string} host
 * @param {number} limitMs
 * @returns {Promise<boolean>}
 */
function answers(port, host, limitMs) {
  return new Promise((resolve) => {
    const socket = connect({ port, host, timeout: limitMs });
    /** @param {boolean} answered */
    const end = (answered) => {
      socket.destroy();
      resolve(answered);
    };
    socket.on("connect", () => end(true));
    socket.on("error", () => end(false));
    socket.on("timeout", () => end(false));
  });
}

/** @type {(port: number, limitMs: number) => Promise<boolean>} */
const answersOnLoopback = async (port, limitMs) =>
  (await Promise.all(["127.0.0.1", "::1"].map((host) => answers(port, host, limitMs)))).includes(true);

/** @param {import("./programs.mjs").Search} search */
export async function chromeDebugging({ env, limitMs }) {
  const browsers = runningBrowsers(env.HOME ?? "");
  if (browsers.some(({ args }) => args.slice(1).some((arg) => portFlag.test(arg)))) return true;
  const ports = new Set(profileFolders(env, browsers).flatMap((folder) => portIn(folder) ?? []));
  const answered = await Promise.all([...ports].map((port) => answersOnLoopback(port, limitMs)));
  return answered.includes(true);
}

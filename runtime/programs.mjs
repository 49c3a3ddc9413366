// Finding another maker's program, and asking it one short question.
import { spawn } from "node:child_process";
import { accessSync, constants, readdirSync, statSync } from "node:fs";
import { dirname, isAbsolute, join } from "node:path";

/** @typedef {{ env: NodeJS.ProcessEnv, limitMs: number }} Search where to look, and how long one answer may take */
/** @typedef {{ code: number | null, stdout: string, stderr: string }} Reply */

// A desktop launcher's PATH lacks what installers add to the shell's profile.
const userFolders = [
  ".local/bin",
  "bin",
  ".claude/local",
  ".opencode/bin",
  ".grok/bin",
  ".npm-global/bin",
  ".local/share/pnpm",
  ".bun/bin",
  ".volta/bin",
];

const longestReply = 64 * 1024;

/** @param {string} home */
function nvmFolders(home) {
  const versions = join(home, ".nvm/versions/node");
  try {
    const newestFirst = readdirSync(versions).sort((a, b) => b.localeCompare(a, "en", { numeric: true }));
    return newestFirst.map((version) => join(versions, version, "bin"));
  } catch {
    return [];
  }
}

/** @param {string} path */
function isProgram(path) {
  try {
    accessSync(path, constants.X_OK);
    return statSync(path).isFile();
  } catch {
    return false;
  }
}

/** @type {(name: string, search: Search) => string | undefined} */
export function findProgram(name, { env: { PATH = "", HOME = "" } }) {
  return [...PATH.split(":"), ...userFolders.map((folder) => join(HOME, folder)), ...nvmFolders(HOME)]
    .filter(isAbsolute) // a relative entry would run whatever lies in the working folder
    .map((folder) => join(folder, name))
    .find(isProgram);
}

/**
 * @param {string} bin
 * @param {NodeJS.ProcessEnv} env
 */
export const programOptions = (bin, env) => ({
  cwd: "/",
  // A script's interpreter often lies beside it.
  env: { ...env, PATH: [dirname(bin), env.PATH].filter(Boolean).join(":"), NO_COLOR: "1" },
  detached: true, // a group of its own, since many tools are launchers of a second process
});

/** @param {number | undefined} leader */
function killGroup(leader) {
  try {
    if (leader) process.kill(-leader, "SIGKILL");
  } catch {
    // It ended just in time.
  }
}

/**
 * The code is null when the program could not start, died or ran out of time.
 * @type {(bin: string, args: string[], search: Search) => Promise<Reply>}
 */
export function askProgram(bin, args, { env, limitMs }) {
  return new Promise((resolve) => {
    const child = spawn(bin, args, { ...programOptions(bin, env), stdio: ["ignore", "pipe", "pipe"] });
    const said = { stdout: "", stderr: "" };
    for (const stream of /** @type {const} */ (["stdout", "stderr"])) {
      child[stream].setEncoding("utf8").on("data", (text) => {
        if (said[stream].length < longestReply) said[stream] += text;
      });
    }
    const timer = setTimeout(() => {
      killGroup(child.pid);
      child.stdout.destroy();
      child.stderr.destroy();
      child.unref();
      finish(child.exitCode);
    }, limitMs);
    /** @param {number | null} code */
    function finish(code) {
      clearTimeout(timer);
      resolve({ code, ...said });
    }
    child.on("error", () => finish(null)).on("close", finish);
  }).catch(() => ({ code: null, stdout: "", stderr: "" })); // spawn throws for some failures
}

/** @type {(bin: string, search: Search) => Promise<string | null>} */
export async function askVersion(bin, search) {
  const { code, stdout, stderr } = await askProgram(bin, ["--version"], search);
  return (code === 0 && `${stdout}\n${stderr}`.match(/\d+(\.\d+)+(-[\w.]*\w)?/)?.[0]) || null;
}

// Running a command in a terminal window of the desktop.
import { spawn } from "node:child_process";

// Each with the words that come before the shell, in the order they are tried.
const terminals = {
  "gnome-terminal": ["--"],
  ptyxis: ["--"],
  kgx: ["--"],
  konsole: ["-e"],
  "xfce4-terminal": ["-x"],
  "x-terminal-emulator": ["-e"],
  alacritty: ["-e"],
  kitty: [],
  foot: [],
  xterm: ["-e"],
};

const watchMs = 2000;

/** @param {string} text */
export const quoteShell = (text) => `'${text.replaceAll("'", "'\\''")}'`;

/**
 * A window has opened when its program stays up, or hands the window to a server of its own and ends well.
 * @type {(program: string, args: string[], options: { env: NodeJS.ProcessEnv, cwd?: string }) => Promise<boolean>}
 */
export function starts(program, args, { env, cwd }) {
  return new Promise((resolve) => {
    // It outlives the worker, so it must not hold the pipes whose end the program waits for.
    const child = spawn(program, args, { env, cwd, stdio: "ignore", detached: true });
    const timer = setTimeout(() => finish(true), watchMs);
    /** @param {boolean} opened */
    function finish(opened) {
      clearTimeout(timer);
      child.unref();
      resolve(opened);
    }
    child.on("error", () => finish(false)).on("exit", (code) => finish(code === 0));
  }).catch(() => false); // spawn throws for some failures
}

/**
 * The person's own shell takes over when the command ends.
 * @param {string} command
 * @param {NodeJS.ProcessEnv} env
 */
export async function openInTerminal(command, env) {
  for (const [program, words] of Object.entries(terminals))
    if (await starts(program, [...words, "sh", "-c", `${command}; exec "\${SHELL:-sh}"`], { env })) return;
  throw new Error(`Couldn't open a terminal. Run \`${command}\` yourself and this catches up.`);
}

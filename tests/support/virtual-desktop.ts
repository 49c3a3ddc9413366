// A desktop of its own: a virtual screen, a window manager, a session bus, a home folder and a PATH. It needs no test
// runner, so that the bench starts the same one as the window tests.
import { type ChildProcess, execFile, type SpawnOptions, spawn } from "node:child_process";
import { once } from "node:events";
import {
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  symlinkSync,
  writeFileSync,
} from "node:fs";
import { join } from "node:path";
import { createInterface } from "node:readline";
import type { Readable } from "node:stream";
import { setTimeout as sleep } from "node:timers/promises";
import { promisify } from "node:util";

export const projectFolder = join(import.meta.dirname, "../..");

export function systemProgram(name: string): string {
  const path = [`/usr/bin/${name}`, `/bin/${name}`].find(existsSync);
  if (!path) throw new Error(`${name} is not installed`);
  return path;
}

async function firstLine(stream: Readable | null): Promise<string> {
  for await (const line of createInterface(stream as Readable)) return line;
  throw new Error("a helper program ended without a word");
}

/** Tries `attempt` until it gives something other than a failure, for at most `timeout` milliseconds. */
export async function until<T>(attempt: () => T | Promise<T>, timeout = 30_000, pause = 50): Promise<T> {
  const end = Date.now() + timeout;
  for (;;) {
    try {
      return await attempt();
    } catch (error) {
      if (Date.now() > end) throw error;
      await sleep(pause);
    }
  }
}

export const hasEnded = (child: ChildProcess) => child.exitCode !== null || child.signalCode !== null;

/** The processes, started by ours in turn, that were given this home: a call that the program let finish, say. */
function processesOf(korviHome: string): number[] {
  const mark = `\0KORVI_HOME=${korviHome}\0`;
  return readdirSync("/proc")
    .filter((name) => /^\d+$/.test(name))
    .filter((pid) => {
      try {
        return `\0${readFileSync(`/proc/${pid}/environ`, "latin1")}`.includes(mark);
      } catch {
        return false;
      }
    })
    .map(Number);
}

export type Screen = `${number}x${number}` | "wayland";

export class VirtualDesktop {
  readonly root: string;
  readonly home: string;
  readonly korviHome: string;
  readonly environment: Record<string, string>;
  readonly #children: ChildProcess[] = [];

  constructor(root = mkdtempSync("/tmp/korvi-test-")) {
    this.root = root;
    this.home = join(root, "home");
    this.korviHome = join(root, "korvi");
    this.environment = {
      HOME: this.home,
      KORVI_HOME: this.korviHome,
      PATH: join(this.root, "bin"),
      XDG_RUNTIME_DIR: join(this.root, "run"),
      LANG: "C.UTF-8",
      NO_AT_BRIDGE: "1",
      // Nothing listens there, whereas the usual port may be the machine's own Ollama.
      OLLAMA_HOST: "127.0.0.1:1",
    };
  }

  /** A screen up to 1,010 pixels high leaves the window unscaled. */
  async open(screen: Screen = "1280x1000"): Promise<void> {
    for (const name of ["home", "bin", "run"]) mkdirSync(join(this.root, name), { recursive: true, mode: 0o700 });
    await Promise.all([this.#startBus(), screen === "wayland" ? this.#startWayland() : this.#startX(screen)]);
  }

  /** Starts a program, given by its path or as the name of one of the system's, that ends with the desktop. */
  spawn(program: string, args: string[], options: SpawnOptions = {}): ChildProcess {
    const child = spawn(program.includes("/") ? program : systemProgram(program), args, {
      stdio: "ignore",
      ...options,
      env: { ...this.environment, ...options.env },
      // A group of its own, so that its children end with it.
      detached: true,
    });
    this.#children.push(child);
    return child;
  }

  /** Runs one of the system's programs to its end, and gives its output. */
  async run(name: string, ...args: string[]): Promise<string> {
    return (await promisify(execFile)(systemProgram(name), args, { env: this.environment })).stdout.trim();
  }

  /**
   * The X11 id of a window that is showing and whose title matches. Not a tooltip's: the toolkit gives those the
   * program's name too, and one shows wherever the pointer rests on a text with a title.
   */
  waitForWindow(title: string): Promise<string> {
    return until(async () => {
      for (const id of (await this.run("xdotool", "search", "--onlyvisible", "--name", title)).split("\n"))
        if (/Override Redirect State: no/.test(await this.run("xwininfo", "-id", id))) return id;
      throw new Error(`no window named ${title} yet`);
    });
  }

  /** In place of whatever the PATH had under that name: a link to a system program must not be written through. */
  installScript(name: string, body: string): void {
    const path = join(this.root, "bin", name);
    rmSync(path, { force: true });
    writeFileSync(path, `#!/bin/sh\n${body}\n`, { mode: 0o755 });
  }

  installSystemPrograms(...names: string[]): void {
    for (const name of names) symlinkSync(systemProgram(name), join(this.root, "bin", name));
  }

  /** Saves the screen, or one window of it, as build/screenshots/<name>.png. */
  async screenshot(name: string, window = "root"): Promise<void> {
    const folder = join(projectFolder, "build/screenshots");
    mkdirSync(folder, { recursive: true });
    await this.run("import", "-window", window, join(folder, `${name}.png`));
  }

  async #startBus(): Promise<void> {
    const configuration = join(import.meta.dirname, "session-bus.conf");
    const address = `unix:path=${this.root}/run/bus`;
    const args = ["--nofork", "--print-address", `--address=${address}`, `--config-file=${configuration}`];
    const bus = this.spawn("dbus-daemon", args, { stdio: ["ignore", "pipe", "ignore"] });
    this.environment.DBUS_SESSION_BUS_ADDRESS = await firstLine(bus.stdout);
  }

  async #startX(screen: string): Promise<void> {
    const args = ["-displayfd", "1", "-screen", "0", `${screen}x24`, "-nolisten", "tcp", "-noreset"];
    const server = this.spawn("Xvfb", args, { stdio: ["ignore", "pipe", "ignore"] });
    this.environment.DISPLAY = `:${await firstLine(server.stdout)}`;
    // Openbox names itself before it is ready, and loses a window that opens in between.
    const manager = this.spawn("openbox", ["--startup", "/bin/echo ready"], { stdio: ["ignore", "pipe", "ignore"] });
    await firstLine(manager.stdout);
  }

  async #startWayland(): Promise<void> {
    const args = ["--backend=headless-backend.so", "--socket=wayland", "--width=1280", "--height=1000", "--use-pixman"];
    this.spawn("weston", args);
    await until(() => {
      if (!existsSync(join(this.root, "run/wayland"))) throw new Error("weston is not listening yet");
    });
    this.environment.WAYLAND_DISPLAY = "wayland";
  }

  /** Ends a program that it started, and all that the program started. */
  async end(child: ChildProcess): Promise<void> {
    const signalGroup = (signal: NodeJS.Signals) => {
      try {
        if (child.pid) process.kill(-child.pid, signal);
      } catch {
        // All of it has ended already.
      }
    };
    if (!child.pid || hasEnded(child)) return;
    const exited = once(child, "exit");
    signalGroup("SIGTERM");
    const force = setTimeout(signalGroup, 5000, "SIGKILL");
    await exited;
    clearTimeout(force);
  }

  async stop(): Promise<void> {
    for (const child of this.#children.reverse()) await this.end(child);
    // What they left running may still write here: it ends before the folder goes.
    await until(() => {
      if (processesOf(this.korviHome).length > 0) throw new Error("still running");
    }, 10_000).catch(() => {
      for (const pid of processesOf(this.korviHome)) process.kill(pid, "SIGKILL");
    });
    try {
      rmSync(this.root, { recursive: true, force: true, maxRetries: 20 });
    } catch (error) {
      // Something outlived the desktop and still writes here: say what, so that it can be found.
      const left = readdirSync(this.root, { recursive: true }).join(", ");
      throw new Error(`${(error as Error).message}; still there: ${left}`);
    }
  }
}

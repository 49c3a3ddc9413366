// A desktop of the bench's own, as the window tests make one: a virtual screen, a window manager, a session bus,
// a home folder and a PATH. The tests' own helpers belong to their runner, so this is the least of them again.
import { execFile, spawn } from "node:child_process";
import { once } from "node:events";
import { mkdirSync, readdirSync, readFileSync, symlinkSync } from "node:fs";
import { connect, createServer } from "node:net";
import { join } from "node:path";
import { createInterface } from "node:readline";
import { setTimeout as sleep } from "node:timers/promises";
import { promisify } from "node:util";

export const project = join(import.meta.dirname, "..");

async function firstLine(stream) {
  for await (const line of createInterface(stream)) return line;
  throw new Error("a helper program ended without a word");
}

/** Tries `attempt` until it gives something other than a failure, for at most `seconds`. */
export async function until(attempt, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    try {
      return await attempt();
    } catch (error) {
      if (Date.now() > end) throw error;
      await sleep(50);
    }
  }
}

export async function freePort() {
  const server = createServer().listen(0, "127.0.0.1");
  await once(server, "listening");
  const { port } = server.address();
  await once(server.close(), "close");
  return port;
}

const listening = (port) =>
  until(async () => {
    const socket = connect(port, "127.0.0.1");
    await once(socket, "connect");
    socket.destroy();
  });

/** Milliseconds since the epoch, finer than Date.now(), on the clock that the pages' own `timeOrigin` uses. */
export const epoch = () => performance.timeOrigin + performance.now();

export class Desktop {
  children = [];

  constructor(root) {
    this.root = root;
    this.home = join(root, "home");
    this.korviHome = join(root, "korvi");
    this.environment = {
      HOME: this.home,
      KORVI_HOME: this.korviHome,
      PATH: join(root, "bin"),
      XDG_RUNTIME_DIR: join(root, "run"),
      LANG: "C.UTF-8",
      NO_AT_BRIDGE: "1",
      OLLAMA_HOST: "127.0.0.1:1",
    };
  }

  static async start(root) {
    const desktop = new Desktop(root);
    mkdirSync(root, { recursive: true });
    for (const name of ["home", "bin", "run"]) mkdirSync(join(root, name), { mode: 0o700 });
    for (const name of ["ps", "hostname"]) symlinkSync(`/usr/bin/${name}`, join(root, "bin", name));
    const bus = desktop.spawn("/usr/bin/dbus-daemon", [
      "--nofork",
      "--print-address",
      `--address=unix:path=${root}/run/bus`,
      `--config-file=${join(project, "tests/support/session-bus.conf")}`,
    ]);
    desktop.environment.DBUS_SESSION_BUS_ADDRESS = await firstLine(bus.stdout);
    const screen = ["-displayfd", "1", "-screen", "0", "1280x1000x24", "-nolisten", "tcp", "-noreset"];
    desktop.environment.DISPLAY = `:${await firstLine(desktop.spawn("/usr/bin/Xvfb", screen).stdout)}`;
    // Openbox names itself before it is ready, and loses a window that opens in between.
    await firstLine(desktop.spawn("/usr/bin/openbox", ["--startup", "/bin/echo ready"]).stdout);
    return desktop;
  }

  /** In a group of its own, so that its children end with it. */
  spawn(program, args, env = {}) {
    const child = spawn(program, args, {
      stdio: ["ignore", "pipe", "ignore"],
      env: { ...this.environment, ...env },
      detached: true,
    });
    this.children.push(child);
    return child;
  }

  async run(program, ...args) {
    return (await promisify(execFile)(program, args, { env: this.environment })).stdout.trim();
  }

  /** The X11 id of a showing window whose title matches. */
  window(title) {
    return until(() => this.run("/usr/bin/xdotool", "search", "--onlyvisible", "--name", title));
  }

  async end(child) {
    if (child.exitCode !== null || child.signalCode !== null) return;
    const exited = once(child, "exit");
    process.kill(-child.pid, "SIGTERM");
    const force = setTimeout(() => process.kill(-child.pid, "SIGKILL"), 5000);
    await exited;
    clearTimeout(force);
  }

  async stop() {
    for (const child of this.children.reverse()) {
      try {
        await this.end(child);
      } catch {
        // All of it has ended already.
      }
    }
  }
}

/** As much of a WebDriver client as the bench needs, attached to a program whose inspector listens on `target`. */
export class WebDriver {
  static async attach(desktop, target) {
    await listening(target);
    const port = await freePort();
    const driver = new WebDriver(
      desktop.spawn("/usr/bin/WebKitWebDriver", [`--port=${port}`, `--target=127.0.0.1:${target}`]),
    );
    await listening(port);
    const sessions = `http://127.0.0.1:${port}/session`;
    const { sessionId } = await driver.#send(sessions, { capabilities: {} });
    driver.session = `${sessions}/${sessionId}`;
    return driver;
  }

  constructor(process) {
    this.process = process;
  }

  async #send(address, body) {
    const response = await fetch(address, body === undefined ? {} : { method: "POST", body: JSON.stringify(body) });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`WebDriver: ${JSON.stringify(value)}`);
    return value;
  }

  /** Runs the body of an async function in the page, with `args` as its arguments. */
  evaluate(body, ...args) {
    return this.#send(`${this.session}/execute/sync`, {
      script: `return (async (...args) => { ${body} })(...arguments)`,
      args,
    });
  }
}

/** A process and all that it started, each with its parent, by reading /proc. */
export function processTree(root) {
  const parents = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "latin1");
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]));
    } catch {
      // It ended while the list was read.
    }
  }
  const tree = [root];
  for (let index = 0; index < tree.length; index++)
    for (const [pid, parent] of parents) if (parent === tree[index]) tree.push(pid);
  return tree;
}

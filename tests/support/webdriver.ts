// As much of a WebDriver client as the tests need.
import type { ChildProcess } from "node:child_process";
import { once } from "node:events";
import { connect, createServer } from "node:net";
import { hasEnded, until, type VirtualDesktop } from "./virtual-desktop.ts";

async function canListen(port: number): Promise<boolean> {
  const server = createServer().listen(port, "127.0.0.1");
  const [outcome] = await Promise.race([once(server, "listening").then(() => ["free"]), once(server, "error")]);
  if (outcome !== "free") return false;
  await once(server.close(), "close");
  return true;
}

let portsTaken = 0;

/**
 * A port that nothing listens on. Each of the test runner's workers has a block of its own below the system's
 * ephemeral ports, so that two tests at once never choose the same one and connect to each other's program.
 */
export async function freePort(): Promise<number> {
  const block = 20_000 + (Number(process.env.VITEST_POOL_ID ?? 0) % 12) * 1000;
  for (;;) {
    const port = block + (portsTaken++ % 1000);
    if (await canListen(port)) return port;
  }
}

const listening = (port: number) =>
  until(async () => {
    const socket = connect(port, "127.0.0.1");
    await once(socket, "connect");
    socket.destroy();
  });

async function send(address: string, body?: unknown): Promise<unknown> {
  const response = await fetch(address, body === undefined ? {} : { method: "POST", body: JSON.stringify(body) });
  const { value } = (await response.json()) as { value: unknown };
  if (!response.ok) throw new Error(`WebDriver: ${JSON.stringify(value)}`);
  return value;
}

export class WebDriver {
  readonly #session: string;
  /** The driver, which ends with the desktop or before. */
  readonly process: ChildProcess;

  private constructor(session: string, driver: ChildProcess) {
    this.#session = session;
    this.process = driver;
  }

  /**
   * Attaches to a program whose inspector server listens on `target`. With `early`, scripts run at once instead of
   * after the page has loaded.
   */
  static async attach(desktop: VirtualDesktop, target: number, { early = false } = {}): Promise<WebDriver> {
    await listening(target);
    const port = await freePort();
    const driver = desktop.spawn("WebKitWebDriver", [`--port=${port}`, `--target=127.0.0.1:${target}`]);
    try {
      await listening(port);
      const sessions = `http://127.0.0.1:${port}/session`;
      const { sessionId } = (await send(sessions, {
        capabilities: early ? { alwaysMatch: { pageLoadStrategy: "none" } } : {},
      })) as { sessionId: string };
      return new WebDriver(`${sessions}/${sessionId}`, driver);
    } catch (error) {
      // A driver left behind may still hold the program's one automation session, and the next attempt would fail.
      if (!hasEnded(driver)) {
        driver.kill("SIGKILL");
        await once(driver, "exit");
      }
      throw error;
    }
  }

  post(path: string, body: unknown = {}): Promise<unknown> {
    return send(`${this.#session}/${path}`, body);
  }

  get(path: string): Promise<unknown> {
    return send(`${this.#session}/${path}`);
  }

  /** Runs the body of an async function in the page, with `args` as its arguments. */
  evaluate<T = unknown>(body: string, ...args: unknown[]): Promise<T> {
    return this.post("execute/sync", {
      script: `return (async (...args) => { ${body} })(...arguments)`,
      args,
    }) as Promise<T>;
  }
}

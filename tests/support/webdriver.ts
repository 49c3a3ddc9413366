// As much of a WebDriver client as the tests need.
import { once } from "node:events";
import { type AddressInfo, connect, createServer } from "node:net";
import { type Desktop, until } from "./desktop.ts";

export async function freePort(): Promise<number> {
  const server = createServer().listen(0, "127.0.0.1");
  await once(server, "listening");
  const { port } = server.address() as AddressInfo;
  await once(server.close(), "close");
  return port;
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
  private constructor(private readonly session: string) {}

  /** Attaches to a program whose inspector server listens on `target`. */
  static async attach(desktop: Desktop, target: number): Promise<WebDriver> {
    await listening(target);
    const port = await freePort();
    desktop.spawn("WebKitWebDriver", [`--port=${port}`, `--target=127.0.0.1:${target}`]);
    await listening(port);
    const sessions = `http://127.0.0.1:${port}/session`;
    const { sessionId } = (await send(sessions, { capabilities: {} })) as { sessionId: string };
    return new WebDriver(`${sessions}/${sessionId}`);
  }

  post(path: string, body: unknown = {}): Promise<unknown> {
    return send(`${this.session}/${path}`, body);
  }

  get(path: string): Promise<unknown> {
    return send(`${this.session}/${path}`);
  }

  /** Runs the body of an async function in the page, with `args` as its arguments. */
  evaluate<T = unknown>(body: string, ...args: unknown[]): Promise<T> {
    return this.post("execute/sync", {
      script: `return (async (...args) => { ${body} })(...arguments)`,
      args,
    }) as Promise<T>;
  }
}

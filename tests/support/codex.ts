// The real Codex command line, installed from npm by the Makefile, talking to a model stub on loopback.
//
// The stub speaks the streamed responses interface: every question gets one short answer, its token counts, and the
// plan's limits in the headers that Codex records in its session files.
import { execFile } from "node:child_process";
import { once } from "node:events";
import { existsSync, mkdirSync, symlinkSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { join } from "node:path";
import { onTestFinished } from "vitest";
import { type Desktop, projectFolder } from "./desktop.ts";

const installed = join(projectFolder, "build/ai-tools/node_modules/.bin/codex");
export const answer = "Hello there.";

interface LimitWindow {
  usedPercent: number;
  windowMinutes: number;
  resetAfterSeconds: number;
}

/** The plan's limits that the stub's replies carry. Changed in place, they hold from the next reply on. */
export interface PlanLimits {
  primary: LimitWindow;
  secondary: LimitWindow;
}

export const planLimits = (): PlanLimits => ({
  primary: { usedPercent: 25, windowMinutes: 300, resetAfterSeconds: 3600 },
  secondary: { usedPercent: 40, windowMinutes: 10080, resetAfterSeconds: 86400 },
});

/** Codex records the reset's time only from the header that names it. */
function limitHeaders(limits: PlanLimits) {
  const now = Math.floor(Date.now() / 1000);
  return Object.fromEntries(
    Object.entries(limits).flatMap(([name, window]: [string, LimitWindow]) => [
      [`x-codex-${name}-used-percent`, String(window.usedPercent)],
      [`x-codex-${name}-window-minutes`, String(window.windowMinutes)],
      [`x-codex-${name}-reset-after-seconds`, String(window.resetAfterSeconds)],
      [`x-codex-${name}-reset-at`, String(now + window.resetAfterSeconds)],
    ]),
  );
}

/** Starts the stub, which ends with the test, and gives its address. */
export async function startModelStub(limits = planLimits()): Promise<string> {
  const server = createServer((request, response) => {
    request.resume().on("end", () => {
      if (request.method !== "POST" || !request.url?.endsWith("/responses")) {
        response.statusCode = 404;
        response.end();
        return;
      }
      response.writeHead(200, { "content-type": "text/event-stream", ...limitHeaders(limits) });
      const send = (type: string, data: object) =>
        response.write(`event: ${type}\ndata: ${JSON.stringify({ type, ...data })}\n\n`);
      const item = {
        type: "message",
        role: "assistant",
        id: "msg_1",
        content: [{ type: "output_text", text: answer }],
      };
      send("response.created", { response: { id: "resp_1" } });
      send("response.output_item.added", { output_index: 0, item: { ...item, content: [] } });
      send("response.output_text.delta", { output_index: 0, content_index: 0, item_id: "msg_1", delta: answer });
      send("response.output_item.done", { output_index: 0, item });
      const usage = { input_tokens: 1200, output_tokens: 30, total_tokens: 1230 };
      send("response.completed", { response: { id: "resp_1", usage } });
      response.end();
    });
  });
  await once(server.listen(0, "127.0.0.1"), "listening");
  onTestFinished(() => void server.close());
  return `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
}

/** Puts Codex on the desktop's PATH, pointed at the stub and signed in with a key, as a person would leave it. */
export async function installCodex(desktop: Desktop, stub: string): Promise<void> {
  if (!existsSync(installed)) throw new Error("Codex is not installed: run make test-window");
  const bin = join(desktop.root, "bin");
  // Its launcher is a Node script.
  for (const [name, target] of [
    ["codex", installed],
    ["node", join(projectFolder, "build/release/lib/korvi/runtime/node")],
  ] as const)
    if (!existsSync(join(bin, name))) symlinkSync(target, join(bin, name));
  const home = join(desktop.home, ".codex");
  mkdirSync(home, { recursive: true });
  writeFileSync(
    join(home, "config.toml"),
    [
      'model = "gpt-5-codex"',
      'model_provider = "stub"',
      "[model_providers.stub]",
      'name = "Stub"',
      `base_url = "${stub}/v1"`,
      'wire_api = "responses"',
    ].join("\n"),
  );
  const login = runCodex(desktop, ["login", "--with-api-key"]);
  login.stdin?.end("sk-test\n");
  await once(login, "exit");
}

/** Runs Codex as the person would in a terminal, to its end. */
export async function askCodex(desktop: Desktop, prompt: string, folder = desktop.home): Promise<void> {
  const child = runCodex(desktop, ["exec", "--skip-git-repo-check", "--cd", folder, prompt]);
  child.stdin?.end();
  const [code] = await once(child, "exit");
  if (code !== 0) throw new Error(`codex exec ended with ${code}`);
}

const runCodex = (desktop: Desktop, args: string[]) =>
  execFile(join(desktop.root, "bin/codex"), args, { env: desktop.environment, cwd: desktop.home });

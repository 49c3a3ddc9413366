import { spawn } from "node:child_process";
import { once } from "node:events";
import type { AddressInfo } from "node:net";
import { createServer } from "node:net";
import { expect, onTestFinished, test } from "vitest";
import { Machine } from "./machine.ts";

/** A port of the test's own on loopback, as a browser's debugging port would be. */
async function listener(): Promise<{ port: number; close: () => Promise<void> }> {
  const server = createServer((socket) => socket.end()).listen(0, "127.0.0.1");
  await once(server, "listening");
  const close = () => new Promise<void>((closed) => server.close(() => closed()));
  onTestFinished(() => void (server.listening && close()));
  return { port: (server.address() as AddressInfo).port, close };
}

/** A process of this person's, in this home, that calls itself `program` and carries `args` on its command line. */
async function running(env: Record<string, string | undefined>, program: string, ...args: string[]) {
  const child = spawn(process.execPath, ["-e", "setInterval(() => {}, 1e9)", "--", ...args], { argv0: program, env });
  onTestFinished(async () => {
    child.kill("SIGKILL");
    if (child.exitCode === null && child.signalCode === null) await once(child, "exit");
  });
  await once(child, "spawn");
}

const debugging = async (machine: Machine) => (await machine.probe()).policy.chromeDebugging;

test.each([
  ["home/.config/google-chrome", undefined],
  ["home/.config/chromium", undefined],
  ["config/google-chrome-beta", "config"],
  ["home/snap/chromium/common/chromium", undefined],
  ["home/.var/app/com.google.Chrome/config/google-chrome", undefined],
])("a browser profile in %s is open to agents while its DevToolsActivePort answers", async (folder, config) => {
  const machine = new Machine();
  if (config) machine.env.XDG_CONFIG_HOME = machine.path(config);
  expect(await debugging(machine)).toBe(false);

  const { port, close } = await listener();
  machine.write(`${folder}/DevToolsActivePort`, `${port}\n/devtools/browser/6b0c2f9e\n`);
  expect(await debugging(machine)).toBe(true);
  // A browser that ended leaves its file behind.
  await close();
  expect(await debugging(machine)).toBe(false);
});

test("a file that names no port, or one in a profile of nobody's browser, opens nothing", async () => {
  const machine = new Machine();
  const { port } = await listener();
  machine.write("home/.config/google-chrome/DevToolsActivePort", "none\n");
  machine.write("home/.config/opera/DevToolsActivePort", `${port}\n`);
  expect(await debugging(machine)).toBe(false);
});

test("a running browser in the person's home is open to agents when its command line carries the flag", async () => {
  const machine = new Machine();
  const { HOME } = machine.env;
  await running({ HOME }, "/usr/bin/node", "--remote-debugging-port=9222");
  await running({ HOME }, "/opt/google/chrome/chrome", "--type=renderer");
  await running({ HOME: machine.path("elsewhere") }, "/opt/google/chrome/chrome", "--remote-debugging-port=9222");
  expect(await debugging(machine)).toBe(false);

  await running({ HOME: "/home/ada/snap/chromium/3235", SNAP_REAL_HOME: HOME }, "chrome", "--remote-debugging-port=0");
  expect(await debugging(machine)).toBe(true);
});

test("a running browser's own profile folder is looked in too", async () => {
  const machine = new Machine();
  const { port } = await listener();
  const profile = machine.write("elsewhere/DevToolsActivePort", `${port}\n`).replace(/\/DevToolsActivePort$/, "");
  expect(await debugging(machine)).toBe(false);
  await running({ HOME: machine.env.HOME }, "chromium", `--user-data-dir=${profile}`);
  expect(await debugging(machine)).toBe(true);
});

test("names the apps of the AI tools' makers that the desktop lists, and keeps no facts waiting", async () => {
  const machine = new Machine();
  const entry = (name: string, more = "") => `[Desktop Entry]\nType=Application\nName=${name}\n${more}`;
  machine.env.XDG_DATA_HOME = machine.path("own");
  machine.env.XDG_DATA_DIRS = [machine.path("shared"), machine.path("system")].join(":");
  machine.write("shared/applications/claude-desktop.desktop", entry("Claude"));
  machine.write("system/applications/vendor/chatgpt.desktop", entry("ChatGPT"));
  machine.write("system/applications/editor.desktop", entry("Editor", "[Desktop Action chat]\nName=Claude\n"));
  expect(await machine.probe()).toMatchObject({
    haveApps: { "claude-code": "Claude", codex: "ChatGPT" },
    passport: { pending: 0 },
  });

  // The person's own entry of the same id hides the shared one.
  machine.write("own/applications/claude-desktop.desktop", entry("Claude", "Hidden=true\n"));
  expect((await machine.probe()).haveApps).toEqual({ codex: "ChatGPT" });
});

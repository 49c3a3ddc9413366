#!/usr/bin/env node
// Opens the release build on the sample machine, with a home folder, a PATH and a session bus of its own.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { homedir, tmpdir } from "node:os";
import { join } from "node:path";
import { startLocalModels } from "../tests/support/local-models.mjs";
import { endRunningCalls } from "../tests/support/scripted-worker/calls.mjs";
import { giveCue } from "../tests/support/scripted-worker/cues.mjs";
import { installProgram, prepareHome } from "../tests/support/scripted-worker/install.mjs";
import { demoApproval, hostname, sampleMachine } from "../tests/support/scripted-worker/sample-machine.mjs";

const project = join(import.meta.dirname, "..");
const root = mkdtempSync(join(tmpdir(), "korvi-demo-"));
const home = join(root, "home");
const korviHome = join(home, ".korvi");
const tools = join(root, "tools");

const ofTheDisplay = ["DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "GDK_BACKEND", "GDK_SCALE", "LANG"];
const env = {
  ...Object.fromEntries(ofTheDisplay.map((name) => [name, process.env[name]])),
  XAUTHORITY: process.env.XAUTHORITY ?? join(homedir(), ".Xauthority"),
  HOME: home,
  KORVI_HOME: korviHome,
  PATH: tools,
  NO_AT_BRIDGE: "1",
};

// Each in a group of its own, so that its children end with it.
const children = [];
function start(program, args, output) {
  children.push(spawn(program, args, { env, detached: true, stdio: ["ignore", output, "inherit"] }));
  return children.at(-1);
}

process.on("exit", () => {
  for (const { pid } of children.reverse()) {
    try {
      process.kill(-pid, "SIGKILL");
    } catch {
      // All of it has ended already.
    }
  }
  endRunningCalls(korviHome);
  rmSync(root, { recursive: true, force: true, maxRetries: 10 });
});
for (const signal of ["SIGINT", "SIGTERM", "SIGHUP"]) process.on(signal, () => process.exit(0));

// The sample machine's Ollama and the model hub answer on loopback, at the pace of a real one.
const ollama = sampleMachine.runtimes.find(({ id }) => id === "ollama");
const local = await startLocalModels({ paceMs: 40, held: ollama.models });
env.HF_ENDPOINT = local.hub;
const runtimes = sampleMachine.runtimes.map((runtime) =>
  runtime === ollama ? { ...runtime, endpoint: local.ollama } : runtime,
);

const program = installProgram(join(project, "build/release/bin/korvi"), root);
prepareHome(korviHome, { ...sampleMachine, runtimes });
for (const folder of [tools, join(korviHome, "work")]) mkdirSync(folder);
for (const tool of ["ps", "curl", "df"]) symlinkSync(`/usr/bin/${tool}`, join(tools, tool));
writeFileSync(join(tools, "hostname"), `#!/bin/sh\necho ${hostname}\n`, { mode: 0o755 });

// On the person's own bus, the program would hand over to a Korvi that is already running.
const busOptions = ["--nofork", "--print-address", `--address=unix:path=${root}/bus`];
const busConfiguration = join(project, "tests/support/session-bus.conf");
const bus = start("/usr/bin/dbus-daemon", [...busOptions, `--config-file=${busConfiguration}`], "pipe");
env.DBUS_SESSION_BUS_ADDRESS = String(await once(bus.stdout, "data")).trim();

console.log("Korvi is opening on a sample machine. Ctrl+C ends it, and nothing of it is kept.");
const korvi = start(program, [], "inherit");
// A while after it opens, the running app asks for something.
const asking = setTimeout(() => giveCue(korviHome, "approvals", [demoApproval]), 12_000);
const [status] = await once(korvi, "exit");
clearTimeout(asking);
process.exit(status ?? 1);

import { readFileSync } from "node:fs";
import { expect, onTestFinished, test, vi } from "vitest";
import { findAgents } from "../../runtime/agents.mjs";
import { findOllama, ollamaEndpoint } from "../../runtime/ollama.mjs";
import { isAlive, Machine } from "./machine.ts";

test("finds every agent, on PATH first and then in the person's own folders", async () => {
  const machine = new Machine();
  machine.tool("home/.local/bin/claude", "1.0.0");
  machine.tool("home/.nvm/versions/node/v9.0.0/bin/gemini", "0.1.0");
  const tools = [
    ["claude-code", "bin/claude", "2.1.358 (Claude Code)", "2.1.358"],
    ["codex", "home/.npm-global/bin/codex", "codex-cli 0.177.3", "0.177.3"],
    ["opencode", "home/.opencode/bin/opencode", "1.2.3", "1.2.3"],
    ["gemini", "home/.nvm/versions/node/v22.1.0/bin/gemini", "0.9.0-preview.1", "0.9.0-preview.1"],
    ["copilot", "bin/copilot", "GitHub Copilot CLI 1.0.5.", "1.0.5"],
    ["devin", "home/.local/bin/devin", "no number", null],
    ["mistral-vibe", "home/.local/bin/vibe", "vibe 2.0.1", "2.0.1"],
    ["auggie", "home/.bun/bin/auggie", "0.5.7 (commit abc)", "0.5.7"],
    ["grok", "home/.grok/bin/grok", "grok v1.4", "1.4"],
    ["cursor-agent", "home/.local/bin/cursor-agent", "2025.10.02-bd871ac", "2025.10.02-bd871ac"],
  ] as const;
  const expected = tools.map(([id, file, said, version]) => ({ id, version, bin: machine.tool(file, said) }));

  expect((await machine.probe()).runtimes).toMatchObject(expected.map((tool) => ({ ...tool, authenticated: null })));
});

test("passes over what is no program and the working folder, and survives a broken tool", async () => {
  const machine = new Machine();
  machine.write("bin/claude", "not executable");
  machine.write("bin/codex/file", "in a folder");
  machine.tool("gemini", "1.0.0");
  machine.write("bin/devin", "#!/no/such/interpreter\n", 0o755);
  machine.write("bin/grok", "#!/bin/sh\necho 'needs Node 24.1' >&2; exit 1", 0o755);
  machine.env.PATH += "::.";

  expect((await machine.probe()).runtimes).toMatchObject([
    { id: "devin", version: null },
    { id: "grok", version: null },
  ]);
});

const usable = (facts: object) => ({ runtimes: [facts], unusable: [] });
const signedOut = (login: string) => ({ runtimes: [], unusable: [{ authHint: `Run \`${login}\`.` }] });
const maxPlan = `echo '{"loggedIn": true, "subscriptionType": "max"}'`;

test.each([
  ["claude auth status", "2.1.358", maxPlan, usable({ authenticated: true, plan: "Max" })],
  ["claude auth status", "2.1.358", `echo '{"loggedIn": false}'; exit 1`, signedOut("claude auth login")],
  ["claude auth status", "2.1.9", maxPlan, usable({ authenticated: null })], // too old to be asked
  ["codex login status", "0.177.3", "echo 'Logged in using ChatGPT' >&2", usable({ authenticated: true })],
  ["codex login status", "0.177.3", "echo 'API key configured - ***' >&2", usable({ authenticated: true })],
  ["codex login status", "0.177.3", "echo 'Not logged in' >&2; exit 1", signedOut("codex login")],
  ["codex login status", "0.177.3", "echo 'Bad API key file' >&2; exit 1", usable({ authenticated: null })],
  ["cursor-agent status", "2025.10.02", "echo 'Not logged in'", signedOut("cursor-agent login")],
])("%s at %s, which does: %s", async (command, version, script, expected) => {
  const machine = new Machine();
  const [program, ...args] = command.split(" ");
  machine.tool(`bin/${program}`, version, `[ "$*" = '${args.join(" ")}' ] || exit 2\n${script}`);
  expect(await machine.probe()).toMatchObject(expected);
});

test("hung tools are asked side by side, and ended with their children when time is up", async () => {
  const machine = new Machine();
  const names = ["claude", "gemini"];
  for (const name of names)
    machine.write(`bin/${name}`, `#!/bin/sh\n/bin/sleep 600 &\necho $$ $! > "$0.pids"\nwait`, 0o755);
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
  onTestFinished(() => void vi.useRealTimers());

  const found = findAgents({ env: machine.env, limitMs: 3_600_000 });
  const pids = () => names.flatMap((name) => readFileSync(machine.path(`bin/${name}.pids`), "utf8").match(/\d+/g));
  await expect.poll(pids).toHaveLength(4);
  vi.advanceTimersByTime(3_600_000);

  expect((await found).runtimes).toMatchObject(names.map(() => ({ version: null, authenticated: null })));
  await expect.poll(() => pids().filter(isAlive)).toEqual([]);
});

test("lists Ollama's models, without the values that the program would refuse", async () => {
  const machine = new Machine();
  const details = { family: "llama", parameter_size: "3.2B", quantization_level: "Q4_K_M" };
  const models = [{ name: "llama3.2:3b", size: 2019393189, details }, { name: "odd", size: -1 }, { size: 1 }, null];
  await machine.ollama(({ url }, response) =>
    response.end(JSON.stringify(url === "/api/tags" ? { models } : { version: "0.12.3" })),
  );

  expect((await machine.probe()).runtimes).toMatchObject([
    {
      id: "ollama",
      version: "0.12.3",
      costClass: "user-hardware",
      running: true,
      endpoint: `http://${machine.env.OLLAMA_HOST}`,
      models: ["llama3.2:3b", "odd"],
      modelInfo: [{ size: 2019393189, parameters: "3.2B", quantization: "Q4_K_M", family: "llama" }, { size: null }],
    },
  ]);
});

test("an Ollama that does not answer is stopped when it is installed, and absent otherwise", async () => {
  const machine = new Machine();
  const bin = machine.tool("bin/ollama", "Warning: client version is 0.12.3");
  expect((await machine.probe()).runtimes).toMatchObject([{ bin, version: "0.12.3", running: false, models: [] }]);

  const hung = new Machine();
  await hung.ollama(() => {});
  expect(await findOllama({ env: hung.env, limitMs: 1 })).toBeNull();
});

test.each([
  [undefined, "http://127.0.0.1:11434"],
  ["0.0.0.0", "http://127.0.0.1:11434"],
  [":8080", "http://127.0.0.1:8080"],
  ["[::]:8080", "http://[::1]:8080"],
  ["https://models.example/ollama/", "https://models.example/ollama"],
])("OLLAMA_HOST %s is %s", (setting, endpoint) => {
  expect(ollamaEndpoint(setting)).toBe(endpoint);
});

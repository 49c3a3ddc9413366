import { once } from "node:events";
import { existsSync, readFileSync } from "node:fs";
import { json } from "node:stream/consumers";
import { expect, test } from "vitest";
import { isAlive, Machine } from "./machine.ts";

const turns = [
  { role: "you", text: "Name a colour" },
  { role: "ai", text: "Red" },
  { role: "you", text: "--another\n$(one)" },
];
const prompt = "Person: Name a colour\n\nAssistant: Red\n\nPerson: --another\n$(one)";

const text = (piece: string) => ({ type: "text", text: piece });
const error = (message: string) => ({ type: "error", message });
const done = { type: "done" };

const echo = (...lines: object[]) => lines.map((line) => `printf '%s\\n' '${JSON.stringify(line)}'`).join("\n");
const kept = (machine: Machine, name: string) => readFileSync(machine.path(`bin/${name}`), "utf8");

const claudePiece = (piece: string) => ({
  type: "stream_event",
  event: { delta: { type: "text_delta", text: piece } },
});
const claudeResult = (result: string, is_error = false) => ({ type: "result", subtype: "success", is_error, result });

function withClaude(script: string): Machine {
  const machine = new Machine();
  const record = `echo "$* $CLAUDE_CODE_DISABLE_ATTACHMENTS" > "$0.args"; /bin/cat > "$0.input"`;
  machine.tool("bin/claude", "2.0.0", `${record}\n${script}`);
  return machine;
}

function withCodex(...answer: object[]): Machine {
  const machine = new Machine();
  const script = `[ "$*" = 'debug models' ] && ${echo({ models: [{ slug: "m", apply_patch_tool_type: "freeform" }] })} && exit
    echo "$*" > "$0.args"
    for last; do :; done
    /bin/cat "$(echo "$last" | /usr/bin/cut -d'"' -f2)" > "$0.catalogue"
    hear() { read -r line; printf '%s\\n' "$line" >> "$0.input"; }
    hear; ${echo({ id: "initialize", result: {} })}
    hear; hear; ${echo({ id: "config/read", result: { config: { mcp_servers: { files: { command: "x" } } } } })}
    hear; ${echo({ id: "thread/start", result: { thread: { id: "t" } } })}
    hear; ${echo({ id: 0, method: "item/fileChange/requestApproval" })}
    hear; ${echo(...answer)}
    read -r line`;
  machine.tool("bin/codex", "0.177.3", script);
  return machine;
}

test("Claude Code gets the conversation on its input, and no powers", async () => {
  const thought = { type: "stream_event", event: { delta: { type: "thinking_delta", thinking: "Hm" } } };
  const machine = withClaude(`echo noise\n${echo(thought, claudePiece("Bl"), claudePiece("ü"), claudeResult("Blü"))}`);

  expect(await machine.ask({ runtime: null, model: "small", turns }).lines).toEqual([text("Bl"), text("ü"), done]);
  expect(kept(machine, "claude.input")).toBe(prompt);
  expect(kept(machine, "claude.args")).toMatch(/--tools= --strict-mcp-config --safe-mode .* --model=haiku 1\n$/);
  expect(kept(machine, "claude.args")).not.toMatch(/colour|another/);
});

test.each([
  [echo(claudeResult("Whole")), [text("Whole"), done]],
  [echo(claudeResult("")), [error("The AI gave no answer.")]],
  [echo(claudeResult("Not logged in", true)), [error("Not logged in")]],
  [echo(claudeResult("x".repeat(200), true)), [error(`${"x".repeat(159)}…`)]],
  [
    `/bin/sleep 600 &\n${echo(claudePiece("Cut"))}`,
    [text("Cut"), error("Claude Code stopped before it had answered.")],
  ],
  [`echo "error: unknown option '--safe-mode'" >&2; exit 1`, [error("Update Claude Code to ask it from here.")]],
])("Claude Code's other endings: %#", async (script, lines) => {
  expect(await withClaude(script).ask({ runtime: "claude-code", turns }).lines).toEqual(lines);
});

test("Codex answers in a thread without tools or servers, and is granted nothing", async () => {
  const whole = (id: string, text: string) => ({
    method: "item/completed",
    params: { item: { type: "agentMessage", id, text } },
  });
  const machine = withCodex(
    ...["Bl", "ue"].map((delta) => ({ method: "item/agentMessage/delta", params: { itemId: "a", delta } })),
    whole("a", "Blue"),
    whole("b", "Or green"),
    { method: "turn/completed", params: { turn: { status: "completed" } } },
  );

  const { lines } = machine.ask({ runtime: "codex", model: "auto", turns });
  expect(await lines).toEqual([text("Bl"), text("ue"), text("\n\nOr green"), done]);
  const heard = kept(machine, "codex.input").trim().split("\n");
  expect(heard.slice(3).map((line) => JSON.parse(line))).toMatchObject([
    {
      params: {
        model: null,
        ephemeral: true,
        sandbox: "read-only",
        config: { mcp_servers: { files: { enabled: false } } },
      },
    },
    { params: { threadId: "t", input: [{ text: prompt }] } },
    { id: 0, error: {} },
  ]);
  expect(JSON.parse(kept(machine, "codex.catalogue")).models).toMatchObject([
    { slug: "m", apply_patch_tool_type: null },
  ]);
  expect(kept(machine, "codex.args")).toContain("-c features.shell_tool=false");
  expect(kept(machine, "codex.args")).not.toMatch(/colour|another/);
});

test("Codex's failure is the model service's own sentence", async () => {
  const turn = { status: "failed", error: { message: '{"error":{"message":"No such model."}}' } };
  const machine = withCodex({ method: "turn/completed", params: { turn } });
  expect(await machine.ask({ runtime: "codex", turns }).lines).toEqual([error("No such model.")]);
});

const models = [
  { name: "nomic-embed-text", size: 1 },
  { name: "newest", size: 3 },
  { name: "biggest", size: 4 },
  { name: "smallest", size: 2 },
];
const blue = '{"message":{"content":"Blue"},"done":false}\n';

test.each([
  ["auto", "newest", `${blue}{"message":{"content":""},"done":true}\n`, [text("Blue"), done]],
  ["small", "smallest", blue, [text("Blue"), error("Ollama stopped before it had answered.")]],
  ["large", "biggest", `${blue}{"error":"no memory"}\n`, [text("Blue"), error("Ollama couldn't answer: no memory")]],
  ["gone", "gone", '{"error":"not found"}', [error("Ollama couldn't answer: not found")]],
  ["auto", "newest", null, [error("Ollama stopped before it had answered.")]],
])("Ollama takes %s for %s and answers %j", async (model, chosen, answer, lines) => {
  const machine = new Machine();
  let asked: unknown;
  await machine.ollama(async (request, response) => {
    if (request.url !== "/api/chat") return response.end(JSON.stringify({ models }));
    asked = await json(request);
    return answer === null ? response.write("\n", () => response.destroy()) : response.end(answer);
  });

  expect(await machine.ask({ runtime: "ollama", model, turns }).lines).toEqual(lines);
  const said = ["user", "assistant", "user"].map((role, index) => ({ role, content: turns[index]?.text }));
  expect(asked).toEqual({ model: chosen, messages: [expect.objectContaining({ role: "system" }), ...said] });
});

test.each([
  [
    { runtime: "cursor-agent", turns },
    "Korvi can't ask Cursor from here. Choose Claude Code, Codex CLI, Gemini, GitHub Copilot, OpenCode, Augment or Ollama.",
  ],
  [{ runtime: "claude-code", turns }, "Claude Code isn't installed."],
  [{ runtime: "codex", turns }, "Couldn't start Codex."],
  [{ runtime: "ollama", turns }, "Ollama isn't running."],
  [{ turns: [] }, "There is no question to answer."],
  [{ turns: [{ role: "you" }] }, "That question can't be read."],
])("refuses in a sentence: %#", async (request, sentence) => {
  const machine = new Machine();
  machine.write("bin/codex", "#!/no/such/interpreter\n", 0o755);
  expect(await machine.ask(request).lines).toEqual([error(sentence)]);
});

test.each(["closed input", "kill"])("a stop by %s ends the tool and its children, even deaf ones", async (stop) => {
  const machine = withClaude(
    `trap '' TERM\n/bin/sleep 600 &\necho $$ $! > "$0.pids"\n${echo(claudePiece("Bl"))}\nwait`,
  );
  const { worker, lines } = machine.ask({ runtime: "claude-code", turns });
  await once(worker.stdout, "data");
  const pids = kept(machine, "claude.pids").trim().split(" ");
  expect(pids.filter(isAlive)).toHaveLength(2);

  if (stop === "kill") worker.kill("SIGKILL");
  else worker.stdin.end();
  expect(await lines).toEqual([text("Bl")]);
  await expect.poll(() => pids.filter(isAlive)).toEqual([]);
});

/** A stand-in that keeps what it was given: its words, its input, its working folder, and `kept` variables. */
function recording(kept: string[] = []) {
  const variables = kept.map((variable) => `echo "${variable}=$${variable}" >> "$0.env"`).join("\n");
  return `echo "$*" > "$0.args"; pwd > "$0.cwd"; ${variables}\n/bin/cat > "$0.input"`;
}
const room = (machine: Machine) => machine.path("korvi/ask/room");

function withGemini(script: string): Machine {
  const machine = new Machine();
  const record = recording(["GEMINI_CLI_TRUST_WORKSPACE"]);
  machine.tool(
    "bin/gemini",
    "0.72.0",
    `${record}\n/bin/cat "$GEMINI_SYSTEM_MD" > "$0.system"; /bin/cat "$2" > "$0.policy"\n${script}`,
  );
  return machine;
}
const geminiSays = (content: string, delta = true) => ({ type: "message", role: "assistant", content, delta });

test("Gemini hears the conversation on its input, in an empty folder, with every tool denied", async () => {
  const user = { type: "message", role: "user", content: "Person: Name a colour" };
  const machine = withGemini(
    echo({ type: "init" }, user, geminiSays("Bl"), geminiSays("ue"), geminiSays("Blue", false), {
      type: "result",
      status: "success",
    }),
  );

  expect(await machine.ask({ runtime: "gemini", model: "large", turns }).lines).toEqual([text("Bl"), text("ue"), done]);
  expect(kept(machine, "gemini.input")).toBe(prompt);
  const policy = machine.path("korvi/ask/gemini-no-tools.toml");
  expect(kept(machine, "gemini.args")).toBe(
    `--admin-policy ${policy} --policy ${policy} --extensions none --output-format stream-json --model pro --prompt \n`,
  );
  expect(kept(machine, "gemini.policy")).toMatch(/toolName = "\*"\ndecision = "deny"\npriority = 999/);
  expect(kept(machine, "gemini.system")).toMatch(/^Answer the person's last message briefly.*no tools/);
  expect(kept(machine, "gemini.cwd").trim()).toBe(room(machine));
  expect(kept(machine, "gemini.env")).toBe("GEMINI_CLI_TRUST_WORKSPACE=true\n");
});

test.each([
  [echo({ type: "result", status: "error", error: { message: "[API Error: Quota exceeded.]" } }), "Quota exceeded."],
  [echo({ type: "result", status: "error" }), "Gemini couldn't answer."],
  [`echo 'Invalid auth method selected.' >&2; exit 41`, "Gemini isn't signed in. Sign in to it, then ask again."],
  [`echo 'Unknown arguments: admin-policy, adminPolicy' >&2; exit 1`, "Update Gemini to ask it from here."],
])("Gemini's failures: %#", async (script, sentence) => {
  expect(await withGemini(script).ask({ runtime: "gemini", turns }).lines).toEqual([error(sentence)]);
});

const copilotSays = (messageId: string, deltaContent: string) => ({
  type: "assistant.message_delta",
  data: { messageId, deltaContent },
});

function withCopilot(script: string): Machine {
  const machine = new Machine();
  machine.tool("bin/copilot", "GitHub Copilot CLI 1.0.102.", `${recording()}\n${script}`);
  return machine;
}

test("GitHub Copilot is briefed on its input and shown no tool", async () => {
  const machine = withCopilot(
    echo(
      { type: "session.info", data: { message: 'Unknown tool name in the tool allowlist: "none"' } },
      copilotSays("a", "Bl"),
      copilotSays("a", "ue"),
      { type: "assistant.message", data: { messageId: "a", content: "Blue" } },
      { type: "assistant.message", data: { messageId: "b", content: "Or green" } },
      { type: "result", exitCode: 0 },
    ),
  );

  const { lines } = machine.ask({ runtime: "copilot", model: "gpt-5.4", turns });
  expect(await lines).toEqual([text("Bl"), text("ue"), text("\n\nOr green"), done]);
  expect(kept(machine, "copilot.input")).toMatch(
    /^Answer the person's last message briefly.*\n\nPerson: Name a colour/,
  );
  expect(kept(machine, "copilot.input").endsWith(prompt)).toBe(true);
  expect(kept(machine, "copilot.args")).toBe(
    "--output-format json --stream on --available-tools=none --disable-builtin-mcps --no-custom-instructions " +
      "--no-ask-user --disallow-temp-dir --model=gpt-5.4\n",
  );
  expect(kept(machine, "copilot.cwd").trim()).toBe(room(machine));
});

test.each([
  [
    echo({ type: "session.error", data: { message: "You have no quota left.\n  Upgrade." } }),
    "You have no quota left.",
  ],
  [echo({ type: "result", exitCode: 1 }), "GitHub Copilot couldn't answer."],
  [
    `echo 'Error: No authentication information found.' >&2; exit 1`,
    "GitHub Copilot isn't signed in. Sign in to it, then ask again.",
  ],
])("GitHub Copilot's failures: %#", async (script, sentence) => {
  expect(await withCopilot(script).ask({ runtime: "copilot", turns }).lines).toEqual([error(sentence)]);
});

const augmentTools = `
Core Tools:
  ✓ save-file                enabled
  ✓ view                     enabled

Integration Tools:
  ✗ web-search               disabled
  ✓ codebase-retrieval-raw   enabled

Total: 4 tools (3 enabled, 1 disabled)`;

function withAuggie(script: string, tools = augmentTools): Machine {
  const machine = new Machine();
  const list = `[ "$*" = 'tools list' ] && /bin/cat <<'LIST' && exit\n${tools}\nLIST`;
  // The question is in the file that follows --instruction-file.
  const question = `while [ "$1" != --instruction-file ]; do shift; done; /bin/cat "$2" > "$0.question"`;
  machine.tool("bin/auggie", "0.36.0 (commit 7c61e5bb)", `${list}\n${recording()}\n(${question})\n${script}`);
  return machine;
}

test("Augment has each of its tools taken away, and reads the question from a file nobody else can open", async () => {
  const machine = withAuggie(echo({ type: "result", result: "Blue", is_error: false, subtype: "success" }));

  expect(await machine.ask({ runtime: "auggie", model: "auto", turns }).lines).toEqual([text("Blue"), done]);
  const args = kept(machine, "auggie.args");
  expect(args).toMatch(/^--print --quiet --output-format json --dont-save-session --mcp-config {"mcpServers":{}} /);
  expect(args.match(/--remove-tool \S+/g)).toEqual(
    ["save-file", "view", "web-search", "codebase-retrieval-raw", "codebase-retrieval"].map(
      (name) => `--remove-tool ${name}`,
    ),
  );
  expect(args).toMatch(/--instruction-file \/proc\/\d+\/fd\/\d+ /);
  expect(args).not.toMatch(/colour|another/);
  expect(kept(machine, "auggie.question")).toMatch(
    /^Answer the person's last message briefly.*\n\nPerson: Name a colour/,
  );
  expect(kept(machine, "auggie.input")).toBe("");
  expect(kept(machine, "auggie.cwd").trim()).toBe(room(machine));
});

test.each([
  [echo({ type: "result", result: "Out of credits.", is_error: true, subtype: "success" }), "Out of credits."],
  [
    `echo '❌ No auth provided. Please log in with \`auggie login\`' >&2; exit 1`,
    "Augment isn't signed in. Sign in to it, then ask again.",
  ],
])("Augment's failures: %#", async (script, sentence) => {
  expect(await withAuggie(script).ask({ runtime: "auggie", turns }).lines).toEqual([error(sentence)]);
});

test("Augment that lists no tools is not asked", async () => {
  const machine = withAuggie(echo({ type: "result", result: "Blue", is_error: false, subtype: "success" }), "");
  expect(await machine.ask({ runtime: "auggie", turns }).lines).toEqual([
    error("Augment didn't say which tools it has, so Korvi didn't ask it."),
  ]);
  expect(existsSync(machine.path("bin/auggie.args"))).toBe(false);
});

const openCodeText = (id: string, text: string) => ({ type: "text", part: { id, type: "text", text } });

function withOpenCode(script: string): Machine {
  const machine = new Machine();
  machine.tool("bin/opencode", "1.19.5", `${recording(["OPENCODE_CONFIG_CONTENT"])}\n${script}`);
  return machine;
}

test("OpenCode answers as an agent of Korvi's own, with no tool and no permission, over the person's settings", async () => {
  const machine = withOpenCode(
    echo(
      { type: "step_start", part: {} },
      openCodeText("a", "Bl"),
      openCodeText("a", "Blue"),
      openCodeText("b", "Or green"),
      { type: "step_finish", part: { reason: "stop" } },
    ),
  );
  const theirs = { model: "stub/m", agent: { plan: { tools: { read: true } } }, tools: { bash: true } };
  machine.env.OPENCODE_CONFIG_CONTENT = JSON.stringify(theirs);

  const { lines } = machine.ask({ runtime: "opencode", model: "stub/m", turns });
  expect(await lines).toEqual([text("Bl"), text("ue"), text("\n\nOr green"), done]);
  expect(kept(machine, "opencode.input")).toBe(prompt);
  expect(kept(machine, "opencode.args")).toBe("run --format json --pure --agent korvi-ask --model stub/m\n");
  const none = { tools: { "*": false }, permission: { "*": "deny" } };
  const given = JSON.parse(kept(machine, "opencode.env").replace(/^OPENCODE_CONFIG_CONTENT=/, ""));
  expect(given).toEqual({
    model: "stub/m",
    ...none,
    agent: { plan: { tools: { read: true } }, "korvi-ask": { mode: "primary", prompt: expect.any(String), ...none } },
  });
  expect(kept(machine, "opencode.cwd").trim()).toBe(room(machine));
});

test("OpenCode's failure is the model service's own sentence", async () => {
  const machine = withOpenCode(echo({ type: "error", error: { name: "APIError", data: { message: "Bad key." } } }));
  expect(await machine.ask({ runtime: "opencode", turns }).lines).toEqual([error("Bad key.")]);
});

test("the probe says which of the tools it found a quick ask can go to", async () => {
  const machine = new Machine();
  for (const program of ["claude", "gemini", "cursor-agent", "vibe"]) machine.tool(`bin/${program}`, "1.0.0");
  const { runtimes } = await machine.probe();
  expect(
    Object.fromEntries(runtimes.map(({ id, quickAsk }: { id: string; quickAsk: boolean }) => [id, quickAsk])),
  ).toEqual({ "claude-code": true, gemini: true, "cursor-agent": false, "mistral-vibe": false });
});

import { once } from "node:events";
import { readFileSync } from "node:fs";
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
  [{ runtime: "gemini", turns }, "Korvi can't ask Gemini from here. Choose Claude Code, Codex or Ollama."],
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

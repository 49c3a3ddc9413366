// A quick ask through Codex's app server: `codex exec` prints an answer only once it is whole.
import { at, instructions, startTool, transcript, unnamedFile } from "./ask-tool.mjs";
import { isObject, membersOf, textOrNull } from "./shapes.mjs";

// Set as configuration, since `--disable` refuses a feature that the installed version doesn't know.
const features =
  `apps browser_use code_mode code_mode_only computer_use goals hooks image_generation memories multi_agent
  multi_agent_v2 plugins shell_snapshot shell_tool sleep_tool tool_suggest unified_exec view_image`.split(/\s+/);
const settings = [
  ...features.map((name) => `features.${name}=false`),
  'web_search="disabled"',
  "notify=[]",
  "skills.include_instructions=false",
];

// A model's entry in the catalogue brings tools of its own, which no setting takes away.
const withoutTools = {
  shell_type: "disabled",
  apply_patch_tool_type: null,
  tool_mode: null,
  multi_agent_version: null,
  supports_search_tool: false,
  experimental_supported_tools: [],
};

const codex = { name: "Codex", program: "codex" };

/**
 * The path of Codex's own catalogue, less the tools.
 * @param {import("./programs.mjs").Search} search
 */
async function powerlessCatalogue(search) {
  const { lines } = await startTool({ ...codex, args: ["debug", "models"] }, search);
  let models;
  while (!Array.isArray(models)) models = at((await lines.next()).value, "models");
  return unnamedFile(JSON.stringify({ models: models.map((model) => ({ ...model, ...withoutTools })) }));
}

/** @type {(model: string, servers: unknown) => object} */
const powerlessThread = (model, servers) => ({
  model: ["auto", "small", "large"].includes(model) ? null : model,
  baseInstructions: instructions,
  ephemeral: true,
  environments: [], // no machine to work on
  sandbox: "read-only",
  approvalPolicy: "never",
  // There is no switch for all of the person's servers at once.
  config: {
    mcp_servers: Object.fromEntries(
      Object.keys(isObject(servers) ? servers : {}).map((name) => [name, { enabled: false }]),
    ),
  },
});

/**
 * Its message may be the model service's whole JSON answer.
 * @param {unknown} error
 */
function failure(error) {
  const message = textOrNull(at(error, "message")) ?? "Codex couldn't answer.";
  return new Error(textOrNull(at(membersOf(message), "error", "message")) ?? message);
}

/** @type {import("./ask-tool.mjs").Driver} */
export async function* askCodex({ turns, model }, search) {
  const catalogue = `model_catalog_json="${await powerlessCatalogue(search)}"`;
  const args = ["app-server", ...[...settings, catalogue].flatMap((setting) => ["-c", setting])];
  const { input, lines } = await startTool({ ...codex, args }, search);
  /** @param {object} message */
  const send = (message) => input.write(`${JSON.stringify(message)}\n`);
  /** @type {(method: string, params: object) => void} each is called once, so its name serves as its id */
  const call = (method, params) => send({ id: method, method, params });

  call("initialize", { clientInfo: { name: "korvi", version: "1" }, capabilities: { experimentalApi: true } });
  const streamed = new Set();
  for await (const { id, method, params, result, error } of lines) {
    if (error) throw failure(error);
    if (method && id !== undefined) {
      send({ id, error: { code: -32601, message: "A quick ask grants nothing." } });
    } else if (id === "initialize") {
      send({ method: "initialized" });
      call("config/read", { cwd: "/" });
    } else if (id === "config/read") {
      call("thread/start", powerlessThread(model, at(result, "config", "mcp_servers")));
    } else if (id === "thread/start") {
      call("turn/start", { threadId: at(result, "thread", "id"), input: [{ type: "text", text: transcript(turns) }] });
    } else if (method === "item/agentMessage/delta") {
      yield* piece(at(params, "itemId"), at(params, "delta"));
    } else if (method === "item/completed" && at(params, "item", "type") === "agentMessage") {
      if (!streamed.has(at(params, "item", "id"))) yield* piece(at(params, "item", "id"), at(params, "item", "text"));
    } else if (method === "turn/completed") {
      if (at(params, "turn", "status") !== "completed") throw failure(at(params, "turn", "error"));
      return;
    }
  }

  /** @type {(message: unknown, value: unknown) => Generator<string>} a further message begins a paragraph */
  function* piece(message, value) {
    const text = textOrNull(value);
    if (!text) return;
    yield streamed.size > 0 && !streamed.has(message) ? `\n\n${text}` : text;
    streamed.add(message);
  }
}

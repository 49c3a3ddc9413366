// A quick ask through Augment's print mode. It prints the answer whole, once it has it.
import { briefed, emptyRoom, signInFirst, startTool, unnamedFile } from "./ask-tool.mjs";
import { askProgram, findProgram } from "./programs.mjs";
import { textOrNull } from "./shapes.mjs";

const augment = { name: "Augment", program: "auggie" };

// Its list shows this one as "codebase-retrieval-raw"; the model is offered it under this name.
const unlisted = ["codebase-retrieval"];

/**
 * Every tool it has, its service's among them, since it can only take them away one by one.
 * @param {import("./programs.mjs").Search} search
 */
async function toolNames(search) {
  const bin = findProgram(augment.program, search);
  if (!bin) throw new Error(`${augment.name} isn't installed.`);
  const { stdout } = await askProgram(bin, ["tools", "list"], search);
  // "  ✓ launch-process   enabled"
  const names = Array.from(
    stdout.matchAll(/^\s+\S+\s+([\w.-]+)\s+(?:enabled|disabled)\s*$/gm),
    ([, name]) => `${name}`,
  );
  if (names.length === 0) throw new Error("Augment didn't say which tools it has, so Korvi didn't ask it.");
  return [...new Set([...names, ...unlisted])];
}

/** @type {import("./ask-tool.mjs").Driver} */
export async function* askAuggie({ turns, model }, search) {
  const args = [
    "--print",
    "--quiet",
    "--output-format",
    "json",
    "--dont-save-session",
    // In place of the servers that its settings name.
    "--mcp-config",
    '{"mcpServers":{}}',
    // It cannot open the input that the worker gives it.
    "--instruction-file",
    unnamedFile(briefed(turns)),
    ...(await toolNames(search)).flatMap((name) => ["--remove-tool", name]),
  ];
  if (!["auto", "small", "large"].includes(model)) args.push("--model", model);
  const { input, lines } = await startTool(
    { ...augment, args, cwd: emptyRoom(), explain: signInFirst(augment.name, /no auth|auggie login|log ?in/i) },
    search,
  );
  input.end();

  for await (const line of lines) {
    if (line.type !== "result") continue;
    const result = textOrNull(line.result);
    if (line.is_error || line.subtype !== "success")
      throw result ? new Error(result) : new Error("Augment couldn't answer.");
    if (result) yield result;
    return;
  }
}

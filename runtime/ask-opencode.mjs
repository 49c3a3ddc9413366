// A quick ask through OpenCode's run command, as an agent of Korvi's own that has no tools.
import { at, emptyRoom, instructions, startTool, transcript } from "./ask-tool.mjs";
import { isObject, membersOf, textOrNull } from "./shapes.mjs";

const agent = "korvi-ask";
const none = { tools: { "*": false }, permission: { "*": "deny" } };

/**
 * Korvi's agent, over what the person gives in the same variable. Their settings files still count, and what those
 * allow every agent would reach this one too, so the tools go off for every agent as well.
 * @param {string | undefined} given
 */
function configuration(given) {
  const theirs = membersOf(given ?? "");
  const agents = isObject(theirs.agent) ? theirs.agent : {};
  return JSON.stringify({
    ...theirs,
    ...none,
    agent: { ...agents, [agent]: { mode: "primary", prompt: instructions, ...none } },
  });
}

/** @type {import("./ask-tool.mjs").Driver} */
export async function* askOpencode({ turns, model }, search) {
  // "--pure" leaves out the plugins, which could bring tools of their own.
  const args = ["run", "--format", "json", "--pure", "--agent", agent];
  if (!["auto", "small", "large"].includes(model)) args.push("--model", model);
  const env = { ...search.env, OPENCODE_CONFIG_CONTENT: configuration(search.env.OPENCODE_CONFIG_CONTENT) };
  const { input, lines } = await startTool(
    { name: "OpenCode", program: "opencode", args, cwd: emptyRoom() },
    { ...search, env },
  );
  input.end(transcript(turns));

  /** @type {Map<unknown, string>} each part is given whole, and again as it grows */
  const parts = new Map();
  for await (const { type, part, error } of lines) {
    if (type === "text") {
      const id = at(part, "id");
      const text = textOrNull(at(part, "text")) ?? "";
      const before = parts.get(id) ?? "";
      if (!text.startsWith(before) || text === before) continue;
      const piece = text.slice(before.length);
      yield parts.size > 0 && !parts.has(id) ? `\n\n${piece}` : piece;
      parts.set(id, text);
    } else if (type === "error") {
      const message = textOrNull(at(error, "data", "message")) ?? textOrNull(at(error, "message"));
      throw message ? new Error(message) : new Error("OpenCode couldn't answer.");
    } else if (type === "step_finish" && at(part, "reason") !== "tool-calls") {
      return;
    }
  }
}

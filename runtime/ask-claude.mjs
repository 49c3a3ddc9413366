// A quick ask through Claude Code's print mode.
import { at, instructions, startTool, transcript } from "./ask-tool.mjs";
import { textOrNull } from "./shapes.mjs";

const streamed = ["--print", "--verbose", "--output-format=stream-json", "--include-partial-messages"];
// No built-in tool, server, hook, plugin or skill, and no chat left behind.
const powerless = [
  "--tools=",
  "--strict-mcp-config",
  "--safe-mode",
  "--disable-slash-commands",
  "--no-session-persistence",
];
// Even without tools, "@path" in a prompt would send that file along.
const noMentions = { CLAUDE_CODE_DISABLE_ATTACHMENTS: "1" };

const sizes = new Map([
  ["small", "haiku"],
  ["large", "opus"],
]);

/** @type {import("./ask-tool.mjs").Driver} */
export async function* askClaude({ turns, model }, search) {
  const args = [...streamed, ...powerless, `--system-prompt=${instructions}`];
  if (model !== "auto") args.push(`--model=${sizes.get(model) ?? model}`);
  const { input, lines } = await startTool(
    { name: "Claude Code", program: "claude", args },
    { ...search, env: { ...search.env, ...noMentions } },
  );
  input.end(transcript(turns));

  let said = "";
  for await (const line of lines) {
    const piece = textOrNull(at(line, "event", "delta", "text"));
    if (piece) {
      said += piece;
      yield piece;
    }
    if (line.type !== "result") continue;
    const result = textOrNull(line.result);
    if (line.is_error || line.subtype !== "success") throw new Error(result ?? "Claude Code couldn't answer.");
    // When its stream breaks, it fetches the answer whole.
    if (result && result.length > said.length && result.startsWith(said)) yield result.slice(said.length);
    return;
  }
}

// A quick ask through Gemini's headless mode, its answer streamed as JSON lines.
import { renameSync } from "node:fs";
import { join } from "node:path";
import { at, emptyRoom, instructions, signInFirst, startTool, transcript } from "./ask-tool.mjs";
import { inHome, writeWhole } from "./home.mjs";
import { textOrNull } from "./shapes.mjs";

// Denied everywhere, a tool is not even shown to the model. Its own MCP tools are tools too.
const noTools = `[[rule]]
toolName = "*"
decision = "deny"
priority = 999
denyMessage = "A quick ask has no tools."
`;

const sizes = new Map([
  ["small", "flash"],
  ["large", "pro"],
]);

/** Its policies must be files whose names end in ".toml", and it reads its system prompt from a file too. */
function writeSettings() {
  const folder = inHome("ask");
  const policy = join(folder, "gemini-no-tools.toml");
  const prompt = join(folder, "gemini-system.md");
  writeWhole(policy, noTools, renameSync);
  writeWhole(prompt, `${instructions}\n`, renameSync);
  return { policy, prompt };
}

/** @type {(message: string | null) => Error} "[API Error: …]" around the service's own sentence */
const failure = (message) =>
  message ? new Error(message.replace(/^\[API Error: ([\s\S]*)\]$/, "$1")) : new Error("Gemini couldn't answer.");

/** @type {import("./ask-tool.mjs").Driver} */
export async function* askGemini({ turns, model }, search) {
  const { policy, prompt } = writeSettings();
  // An admin's policies overrule the one given as an admin's own, when there are any; a user's still beat the defaults.
  const args = ["--admin-policy", policy, "--policy", policy, "--extensions", "none", "--output-format", "stream-json"];
  if (model !== "auto") args.push("--model", sizes.get(model) ?? model);
  // The question comes after this empty one, on the input.
  args.push("--prompt", "");
  const env = { ...search.env, GEMINI_SYSTEM_MD: prompt, GEMINI_CLI_TRUST_WORKSPACE: "true" };
  const { input, lines } = await startTool(
    {
      name: "Gemini",
      program: "gemini",
      args,
      cwd: emptyRoom(),
      explain: signInFirst("Gemini", /auth method|GEMINI_API_KEY|GOOGLE_CLOUD_PROJECT|sign in|log ?in/i),
    },
    { ...search, env },
  );
  input.end(transcript(turns));

  let said = false;
  for await (const line of lines) {
    if (line.type === "message" && line.role === "assistant") {
      // A whole message repeats what came in pieces.
      const piece = line.delta === true || !said ? textOrNull(line.content) : null;
      if (piece) {
        said = true;
        yield piece;
      }
    } else if (line.type === "result") {
      if (line.status !== "success") throw failure(textOrNull(at(line, "error", "message")));
      return;
    }
  }
}

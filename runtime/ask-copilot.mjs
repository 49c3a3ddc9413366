// A quick ask through GitHub Copilot's prompt mode: the question on its input, the answer as JSON events.
import { at, briefed, emptyRoom, signInFirst, startTool } from "./ask-tool.mjs";
import { textOrNull } from "./shapes.mjs";

const streamed = ["--output-format", "json", "--stream", "on"];
const powerless = [
  // Only the tools named here are shown to the model, MCP servers' among them: this names none that exists.
  "--available-tools=none",
  "--disable-builtin-mcps",
  "--no-custom-instructions",
  "--no-ask-user",
  "--disallow-temp-dir",
];

/** @type {import("./ask-tool.mjs").Driver} */
export async function* askCopilot({ turns, model }, search) {
  const args = [...streamed, ...powerless];
  // Its own choice stands unless a model is named: it knows no sizes.
  if (!["auto", "small", "large"].includes(model)) args.push(`--model=${model}`);
  const { input, lines } = await startTool(
    {
      name: "GitHub Copilot",
      program: "copilot",
      args,
      cwd: emptyRoom(),
      explain: signInFirst("GitHub Copilot", /no authentication|not (logged|signed) in|\/login/i),
    },
    search,
  );
  input.end(briefed(turns));

  const streamedIn = new Set();
  for await (const { type, data, exitCode } of lines) {
    if (type === "assistant.message_delta") {
      yield* piece(at(data, "messageId"), at(data, "deltaContent"));
    } else if (type === "assistant.message") {
      if (!streamedIn.has(at(data, "messageId"))) yield* piece(at(data, "messageId"), at(data, "content"));
    } else if (type === "session.error") {
      const message = textOrNull(at(data, "message"));
      throw message ? new Error(message.split("\n")[0]) : new Error("GitHub Copilot couldn't answer.");
    } else if (type === "result") {
      if (exitCode !== 0) throw new Error("GitHub Copilot couldn't answer.");
      return;
    }
  }

  /** @type {(message: unknown, value: unknown) => Generator<string>} a further message begins a paragraph */
  function* piece(message, value) {
    const text = textOrNull(value);
    if (!text) return;
    yield streamedIn.size > 0 && !streamedIn.has(message) ? `\n\n${text}` : text;
    streamedIn.add(message);
  }
}

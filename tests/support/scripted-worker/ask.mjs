// A quick ask, whichever AI it names, answered by the local runtime that the scenario points at.
import { createInterface } from "node:readline";
import { Readable } from "node:stream";
import { answer } from "./output.mjs";

/** The runtime's address: the scenario's Ollama, which the demo and the tests start on loopback. */
const endpointOf = (scenario) => scenario.runtimes?.find(({ id }) => id === "ollama")?.endpoint;

export async function ask(scenario) {
  // The program closes our input to stop the answer.
  const input = createInterface({ input: process.stdin }).on("close", () => process.exit());
  const request = JSON.parse(await new Promise((read) => input.once("line", read)));
  const endpoint = endpointOf(scenario);
  if (!endpoint) {
    answer({ type: "error", message: "The sample machine has no runtime to answer with." });
    process.exit();
  }
  const messages = request.turns.map(({ role, text }) => ({
    role: role === "ai" ? "assistant" : "user",
    content: text,
  }));
  const { body } = await fetch(`${endpoint}/api/chat`, { method: "POST", body: JSON.stringify({ messages }) });
  for await (const line of createInterface({ input: Readable.from(body ?? []) })) {
    const piece = JSON.parse(line);
    if (piece.message?.content) answer({ type: "text", text: piece.message.content });
    if (piece.done) answer({ type: "done" });
  }
  process.exit();
}

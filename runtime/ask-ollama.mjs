// A quick ask through Ollama's chat interface. It is offered no tools, and stops when the connection closes.
import { createInterface } from "node:readline";
import { Readable } from "node:stream";
import { at, instructions } from "./ask-tool.mjs";
import { findOllama } from "./ollama.mjs";
import { membersOf, textOrNull } from "./shapes.mjs";

/** @type {(model: string, installed: { name: unknown, size: number | null, family: string | null }[]) => unknown} */
function chooseModel(model, installed) {
  if (!["auto", "small", "large"].includes(model)) return model;
  // Embedding models cannot chat. Ollama lists the newest first.
  const models = installed.filter(({ name, family }) => !/embed|bert/i.test(`${name} ${family}`));
  if (model !== "auto") models.sort((a, b) => (a.size ?? 0) - (b.size ?? 0));
  const chosen = models.at(model === "large" ? -1 : 0);
  if (!chosen) throw new Error("Ollama has no model to answer with yet.");
  return chosen.name;
}

/**
 * The lines just end when the connection fails.
 * @type {(url: string, request: object) => AsyncGenerator<Record<string, unknown>>}
 */
async function* post(url, request) {
  try {
    const headers = { "content-type": "application/json" };
    const { body } = await fetch(url, { method: "POST", headers, body: JSON.stringify(request), redirect: "error" });
    for await (const line of createInterface({ input: Readable.from(body ?? []) })) yield membersOf(line);
  } catch {
    // The caller misses the line that completes the answer.
  }
}

/** @type {import("./ask-tool.mjs").Driver} */
export async function* askOllama({ turns, model }, search) {
  const ollama = await findOllama(search);
  if (!ollama?.running) throw new Error("Ollama isn't running.");
  const messages = [
    { role: "system", content: instructions },
    ...turns.map(({ role, text }) => ({ role: role === "ai" ? "assistant" : "user", content: text })),
  ];
  for await (const line of post(`${ollama.endpoint}/api/chat`, {
    model: chooseModel(model, ollama.modelInfo),
    messages,
  })) {
    if (line.error) throw new Error(`Ollama couldn't answer: ${textOrNull(line.error) ?? "it gave no reason."}`);
    const piece = textOrNull(at(line, "message", "content"));
    if (piece) yield piece;
    if (line.done) return;
  }
  throw new Error("Ollama stopped before it had answered.");
}

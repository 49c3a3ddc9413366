// The quick ask: one request line comes in, and the answer goes out piece by piece.
import { createInterface } from "node:readline";
import { agents } from "./agents.mjs";
import { drivers } from "./ask-drivers.mjs";
import { isObject, isText, listOf, membersOf, textOrNull } from "./shapes.mjs";
import { findTools } from "./status.mjs";

/** @param {unknown} id */
const nameOf = (id) => agents.find((agent) => agent.id === id)?.displayName ?? (id === "ollama" ? "Ollama" : null);

/** "Claude Code, Codex CLI … or Ollama" */
const askable = [...drivers.keys()]
  .map(nameOf)
  .join(", ")
  .replace(/, ([^,]*)$/, " or $1");

// The panel shows no longer message.
const longestMessage = 160;

const areTurns = listOf((turn) => isObject(turn) && isText(turn.role) && isText(turn.text));

/** @param {string} line */
async function* answer(line) {
  const request = membersOf(line);
  if (!areTurns(request.turns)) throw new Error("That question can't be read.");
  const turns = /** @type {import("./ask-tool.mjs").Turn[]} */ (request.turns);
  if (!turns.at(-1)?.text.trim()) throw new Error("There is no question to answer.");

  const search = { env: process.env, limitMs: 8000 };
  const runtime = textOrNull(request.runtime) ?? (await firstDrivable(search));
  const driver = drivers.get(runtime);
  if (!driver) throw new Error(`Korvi can't ask ${nameOf(runtime) ?? "that AI"} from here. Choose ${askable}.`);
  yield* driver({ turns, model: textOrNull(request.model) ?? "auto" }, search);
}

/** @param {import("./programs.mjs").Search} search */
async function firstDrivable(search) {
  const found = (await findTools(search)).runtimes.find(({ id }) => drivers.has(id));
  if (!found) throw new Error(`A quick ask needs ${askable}, installed and signed in.`);
  return found.id;
}

/** @param {string} message */
function shorten(message) {
  const line = message.trim().replace(/\s+/g, " ");
  return line.length > longestMessage ? `${line.slice(0, longestMessage - 1).replace(/\p{Surrogate}$/u, "")}…` : line;
}

/** @type {(line: object) => Promise<unknown>} */
const print = (line) => new Promise((written) => process.stdout.write(`${JSON.stringify(line)}\n`, written));

/** Ends the worker, and with it the tool or the request that was answering. */
export async function ask() {
  // The program holds our input open for as long as it wants the answer.
  const input = createInterface({ input: process.stdin }).on("close", () => process.exit());
  process.stdout.on("error", () => process.exit());
  try {
    let answered = false;
    for await (const text of answer(await new Promise((read) => input.once("line", read)))) {
      answered = true;
      await print({ type: "text", text });
    }
    if (!answered) throw new Error("The AI gave no answer.");
    await print({ type: "done" });
  } catch (error) {
    // An ask's error output is never read, so its failure is an answer line.
    await print({ type: "error", message: shorten(/** @type {Error} */ (error).message) });
  }
  process.exit();
}

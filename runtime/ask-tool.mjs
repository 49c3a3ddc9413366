// What the drivers of a quick ask share: the question, and a tool that speaks JSON lines and dies with the worker.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { createInterface } from "node:readline";
import { findProgram, programOptions } from "./programs.mjs";
import { isObject, membersOf } from "./shapes.mjs";

/**
 * @typedef {import("./programs.mjs").Search} Search
 * @typedef {{ role: string, text: string }} Turn
 * @typedef {{ turns: Turn[], model: string }} Question the model is "auto", "small", "large" or a name
 *
 * Gives the answer's pieces, none of them empty, or throws the sentence that the person reads.
 * @typedef {(question: Question, search: Search) => AsyncGenerator<string>} Driver
 */

export const instructions =
  "Answer the person's last message briefly, in plain text and in their language. " +
  "You have no tools here: you cannot read files, run commands or browse.";

/**
 * An agent takes one prompt, so earlier turns travel inside it. The labels also keep a question that begins with "/"
 * or "!" from being taken for one of the tool's own commands.
 * @param {Turn[]} turns
 */
export const transcript = (turns) =>
  turns.map(({ role, text }) => `${role === "ai" ? "Assistant" : "Person"}: ${text}`).join("\n\n");

/** @type {(value: unknown, ...path: string[]) => unknown} */
export const at = (value, ...path) => path.reduce((inner, key) => (isObject(inner) ? inner[key] : undefined), value);

// A killed worker can clean nothing up, so a shell waits for its end of a pipe to close and then ends the tool's group.
const guardScript = 'read -r _; kill -TERM "-$1" && /bin/sleep 1 && kill -KILL "-$1"';

/**
 * The lines end only by throwing: a driver leaves them at the line that completes the answer.
 * @param {{ name: string, program: string, args: string[] }} tool
 * @param {Search} search
 */
export async function startTool({ name, program, args }, search) {
  const bin = findProgram(program, search);
  if (!bin) throw new Error(`${name} isn't installed.`);
  const child = spawn(bin, args, programOptions(bin, search.env));
  await once(child, "spawn").catch(() => {
    throw new Error(`Couldn't start ${name}.`);
  });
  const guard = spawn("/bin/sh", ["-c", guardScript, "guard", `${child.pid}`], {
    stdio: ["pipe", "ignore", "ignore"],
    detached: true,
  });
  child.on("exit", () => guard.stdin.destroy()); // what it left behind would hold its output open

  child.stdin.on("error", () => {}); // a tool that stops listening is reported when its output ends
  let complaint = "";
  child.stderr.setEncoding("utf8").on("data", (text) => {
    complaint = (complaint + text).slice(-4096);
  });
  const closed = once(child, "close");

  async function* lines() {
    for await (const line of createInterface({ input: child.stdout })) yield membersOf(line);
    await closed;
    if (/unknown option|unexpected argument|unrecognized subcommand/i.test(complaint))
      throw new Error(`Update ${name} to ask it from here.`);
    throw new Error(`${name} stopped before it had answered.`);
  }
  return { input: child.stdin, lines: lines() };
}

// What the drivers of a quick ask share: the question, and a tool that speaks JSON lines and dies with the worker.
import { spawn } from "node:child_process";
import { randomUUID } from "node:crypto";
import { once } from "node:events";
import { mkdirSync, openSync, unlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { createInterface } from "node:readline";
import { inHome } from "./home.mjs";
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

/**
 * For a tool whose own system prompt cannot be replaced.
 * @param {Turn[]} turns
 */
export const briefed = (turns) => `${instructions}\n\n${transcript(turns)}`;

/**
 * An empty folder of the worker's own to run a tool in. Some tools send the listing of their working folder along, or
 * index it, and read instructions and settings that lie in it.
 */
export function emptyRoom() {
  const room = inHome("ask/room");
  mkdirSync(room, { recursive: true, mode: 0o700 });
  return room;
}

/** @type {(value: unknown, ...path: string[]) => unknown} */
export const at = (value, ...path) => path.reduce((inner, key) => (isObject(inner) ? inner[key] : undefined), value);

// A killed worker can clean nothing up, so a shell waits for its end of a pipe to close and then ends the tool's group.
const guardScript = 'read -r _; kill -TERM "-$1" && /bin/sleep 1 && kill -KILL "-$1"';

/**
 * A path to the text for a tool that reads it only from a file. The file has no name, so it goes when the worker does,
 * and nobody else can open it.
 * @param {string} text
 */
export function unnamedFile(text) {
  const path = join(tmpdir(), `korvi-${randomUUID()}`);
  const file = openSync(path, "wx", 0o600);
  unlinkSync(path);
  writeFileSync(file, text);
  return `/proc/${process.pid}/fd/${file}`;
}

/** @type {(name: string, signedOut: RegExp) => (complaint: string) => Error | null} */
export const signInFirst = (name, signedOut) => (complaint) =>
  signedOut.test(complaint) ? new Error(`${name} isn't signed in. Sign in to it, then ask again.`) : null;

/**
 * @typedef {object} Tool
 * @property {string} name
 * @property {string} program
 * @property {string[]} args
 * @property {string} [cwd] the root folder when it is not given
 * @property {(complaint: string) => Error | null} [explain] the sentence for what a tool that gave no answer said
 */

/**
 * The lines end only by throwing: a driver leaves them at the line that completes the answer.
 * @param {Tool} tool
 * @param {Search} search
 */
export async function startTool({ name, program, args, cwd, explain }, search) {
  const bin = findProgram(program, search);
  if (!bin) throw new Error(`${name} isn't installed.`);
  const child = spawn(bin, args, { ...programOptions(bin, search.env), ...(cwd ? { cwd } : {}) });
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
    if (/unknown option|unknown argument|unexpected argument|unrecognized subcommand/i.test(complaint))
      throw new Error(`Update ${name} to ask it from here.`);
    throw explain?.(complaint) ?? new Error(`${name} stopped before it had answered.`);
  }
  return { input: child.stdin, lines: lines() };
}

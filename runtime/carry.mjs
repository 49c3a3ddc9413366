// Carrying a chat over to another AI: the conversation is written out in the home folder, and that AI is started in a
// terminal, in the chat's folder, asked to read it and carry on.
import { createHash } from "node:crypto";
import { existsSync, renameSync } from "node:fs";
import { homedir } from "node:os";
import { dirname, isAbsolute } from "node:path";
import { inHome, writeWhole } from "./home.mjs";
import { findProgram } from "./programs.mjs";
import { openInTerminal, quoteShell } from "./terminal.mjs";

/**
 * @typedef {{ who: "agent" | "person", text: string }} Turn
 * @typedef {{ name: string, program: string, asked: (prompt: string) => string[] }} Carrier
 */

/** The AIs that start a conversation of their own with a first prompt, and how each is given one. */
/** @type {Record<string, Carrier>} */
const carriers = {
  "claude-code": { name: "Claude Code", program: "claude", asked: (prompt) => [prompt] },
  codex: { name: "Codex", program: "codex", asked: (prompt) => [prompt] },
  gemini: { name: "Gemini CLI", program: "gemini", asked: (prompt) => ["--prompt-interactive", prompt] },
};

/**
 * The AI's own program, or the sentence that says it isn't here.
 * @param {string} name
 * @param {string} program
 */
export function programOf(name, program) {
  const bin = findProgram(program, { env: process.env, limitMs: 0 });
  if (!bin) throw new Error(`${name} isn't installed on this computer: install it first.`);
  return bin;
}

/**
 * Where a chat is carried on: the folder it ran in, or the person's own for a chat that had none.
 * @param {string} cwd
 */
export function folderOf(cwd) {
  if (!cwd) return process.env.HOME || homedir();
  if (!isAbsolute(cwd) || !existsSync(cwd)) throw new Error("The folder that chat ran in is gone.");
  return cwd;
}

/**
 * Runs a program in a terminal, in a folder.
 * @param {string} folder
 * @param {string} bin
 * @param {string[]} words
 */
export async function runInFolder(folder, bin, words) {
  const { env } = process;
  const command = [`cd ${quoteShell(folder)} &&`, quoteShell(bin), ...words].join(" ");
  // A script's interpreter often lies beside it.
  await openInTerminal(command, { ...env, PATH: [env.PATH, dirname(bin)].filter(Boolean).join(":") });
}

/**
 * @param {{ title: string, cwd: string }} chat
 * @param {Turn[]} turns
 * @param {string} source the name of the AI that the chat was had with
 */
function written({ title, cwd }, turns, source) {
  const where = cwd ? `, in ${cwd}` : "";
  const head = [
    `# ${title}`,
    `A conversation with ${source}${where}, carried over on ${new Date().toISOString().slice(0, 10)}.`,
  ];
  const said = turns.map(({ who, text }) => `## ${who === "person" ? "You" : source}\n\n${text}`);
  return `${[...head, ...said].join("\n\n")}\n`;
}

/**
 * @param {object} carried
 * @param {{ runtime: string, id: string, title: string, cwd: string }} carried.chat
 * @param {Turn[]} carried.turns
 * @param {string} carried.source the name of the AI that it was had with
 * @param {string} carried.to the runtime id of the AI to carry it on in
 */
export async function carryOver({ chat, turns, source, to }) {
  const carrier = carriers[to];
  if (!carrier || !Object.hasOwn(carriers, to))
    throw new Error("This build of Korvi can carry a chat over only to Claude Code, Codex or Gemini CLI.");
  const bin = programOf(carrier.name, carrier.program);
  if (turns.length === 0) throw new Error("That chat has nothing to carry on.");
  const folder = folderOf(chat.cwd);

  // The chat's id came from outside, so it names the file only through a hash.
  const hash = createHash("sha256").update(`${chat.runtime}:${chat.id}`).digest("hex").slice(0, 24);
  const path = inHome(`passport/carried/${hash}.md`);
  try {
    writeWhole(path, written(chat, turns, source), renameSync);
  } catch (error) {
    throw new Error(`Couldn't write the chat out: ${/** @type {Error} */ (error).message}`);
  }
  const prompt = `Read ${path}: it is a conversation that I had with ${source}. Carry it on from where it ends, and first tell me in a few lines where we stand.`;
  await runInFolder(folder, bin, carrier.asked(prompt).map(quoteShell));
  return { already: null };
}

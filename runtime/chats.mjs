// The person's chats: their list, a look into one, what they took, and carrying one on.
import { existsSync } from "node:fs";
import { dirname, isAbsolute } from "node:path";
import { findProgram } from "./programs.mjs";
import { newestFirst } from "./records.mjs";
import { openInTerminal, quoteShell } from "./terminal.mjs";
import { readEntries, tools, transcriptsOf } from "./transcripts.mjs";
import { Ledger, totalOf } from "./usage.mjs";

/** @typedef {import("./transcripts.mjs").Transcript} Transcript */

const weekDays = 7;
const usageDays = 90;
const previewTurns = 40;
const longestTurn = 8000;
const longestTitle = 120;

/** @param {number} days */
const daysAgo = (days) => Date.now() - days * 86_400_000;

/** @param {number} since */
const changedSince = (since) =>
  tools
    .flatMap(transcriptsOf)
    .filter(({ changedAt }) => changedAt >= since)
    .sort(newestFirst);

/**
 * The program's JSON reader refuses half a surrogate pair, and with it the whole answer.
 * @type {(text: string, longest: number) => string}
 */
const clip = (text, longest) =>
  (text.length > longest ? `${text.slice(0, longest)}…` : text).replace(/\p{Surrogate}/gu, "");

/**
 * Null when the file holds no conversation of the person's.
 * @param {Transcript} transcript
 * @param {Ledger} [ledger] takes what the chat spent
 */
async function readChat(transcript, ledger) {
  const { id, tool } = transcript;
  let at = 0;
  let cwd, givenTitle, madeTitle, opening, delegated;
  for await (const entry of readEntries(transcript)) {
    ledger?.add(tool.runtime, entry);
    cwd ??= entry.cwd;
    delegated ??= entry.delegated;
    givenTitle = entry.givenTitle ?? givenTitle;
    madeTitle = entry.madeTitle ?? madeTitle;
    if (entry.turn) at = Math.max(at, entry.at);
    // A command such as "/model" names the chat only until the person says something.
    if (entry.turn?.who === "person" && (!opening || /^\/[\w:-]+$/.test(opening))) opening = entry.turn.text;
  }
  const title = givenTitle ?? madeTitle ?? opening;
  if (!id || !at || !title || delegated) return null;
  return {
    runtime: tool.runtime,
    id,
    title: clip(title.replace(/\s+/g, " "), longestTitle),
    at,
    cwd: clip(cwd ?? "", Infinity),
  };
}

/** @param {"recent" | "all"} range */
export async function listChats(range) {
  const since = range === "all" ? 0 : daysAgo(weekDays);
  const ledger = new Ledger();
  const chats = new Map();
  for (const transcript of changedSince(since)) {
    const chat = await readChat(transcript, ledger);
    const key = `${transcript.tool.runtime}:${transcript.id}`;
    if (chat && chat.at >= since && !chats.has(key)) chats.set(key, chat);
  }
  const days = ledger
    .days(weekDays)
    .map(({ byRuntime }) => Object.values(byRuntime).reduce((sum, tokens) => sum + totalOf(tokens), 0));
  return { chats: [...chats.values()].sort((a, b) => b.at - a.at), tokens: { days } };
}

export async function reportUsage() {
  const ledger = new Ledger();
  for (const transcript of changedSince(daysAgo(usageDays + 1)))
    for await (const entry of readEntries(transcript)) ledger.add(transcript.tool.runtime, entry);
  return { days: ledger.days(usageDays), apps: {} };
}

/**
 * The id is only compared with those of the files found: it never becomes part of a path.
 * @param {string[]} words a chat's id, then options with one value each
 */
function findChat([id, ...rest]) {
  const options = new Map(rest.flatMap((name, index) => (index % 2 === 0 ? [[name, rest[index + 1]]] : [])));
  const tool = tools.find(({ runtime }) => runtime === options.get("--runtime"));
  if (!tool) throw new Error("This build of Korvi reads only the chats of Claude Code and Codex.");
  const transcript = transcriptsOf(tool)
    .sort(newestFirst)
    .find((file) => file.id === id);
  if (!transcript) throw new Error("That chat isn't on this computer any more.");
  return { transcript, options };
}

/** @param {string[]} words */
export async function previewChat(words) {
  const turns = [];
  let earlier = false;
  for await (const { turn } of readEntries(findChat(words).transcript)) {
    if (turn) turns.push({ ...turn, text: clip(turn.text, longestTurn) });
    if (turns.length > previewTurns) {
      turns.shift();
      earlier = true;
    }
  }
  return { turns, earlier };
}

/** @param {string[]} words */
export async function continueChat(words) {
  const { transcript, options } = findChat(words);
  const { runtime, name, program, resume } = transcript.tool;
  if ((options.get("--to") ?? runtime) !== runtime)
    throw new Error(`This build of Korvi can carry that chat on only in ${name}.`);
  if (options.has("--in-app")) throw new Error("This build of Korvi can carry a chat on only in a terminal.");

  const { env } = process;
  const bin = findProgram(program, { env, limitMs: 0 });
  if (!bin) throw new Error(`${name} isn't installed on this computer.`);
  const chat = await readChat(transcript);
  if (!chat) throw new Error("That chat has nothing to carry on.");
  if (!isAbsolute(chat.cwd) || !existsSync(chat.cwd)) throw new Error("The folder that chat ran in is gone.");

  const command = `cd ${quoteShell(chat.cwd)} && ${quoteShell(bin)} ${resume} ${chat.id}`;
  // A script's interpreter often lies beside it.
  await openInTerminal(command, { ...env, PATH: [env.PATH, dirname(bin)].filter(Boolean).join(":") });
  return { already: null };
}

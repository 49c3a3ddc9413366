// The person's chats: their list, a look into one, what they took, and carrying one on.
import { carryOver, folderOf, programOf, runInFolder } from "./carry.mjs";
import { listed, storedChats, turnsOf } from "./imports.mjs";
import { allTranscripts, keepAsSet } from "./kept.mjs";
import { newestFirst } from "./records.mjs";
import { readEntries, tools } from "./transcripts.mjs";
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
  allTranscripts()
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
  await keepAsSet();
  const since = range === "all" ? 0 : daysAgo(weekDays);
  const ledger = new Ledger();
  const chats = new Map();
  for (const transcript of changedSince(since)) {
    const chat = await readChat(transcript, ledger);
    const key = `${transcript.tool.runtime}:${transcript.id}`;
    if (chat && chat.at >= since && !chats.has(key)) chats.set(key, chat);
  }
  for (const [key, chat] of storedChats())
    if (chat.at >= since) chats.set(key, { ...listed(chat), title: clip(chat.title, longestTitle) });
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

/** What the person reads of a chat that Korvi keeps, as it names the AI that the chat was had with. */
const importedSources = new Map([
  ["chatgpt", "ChatGPT"],
  ["claude-ai", "Claude"],
]);

/**
 * The id is only compared with those of the chats found: it never becomes part of a path.
 * @param {string[]} words a chat's id, then options with one value each
 */
function findChat([id, ...rest]) {
  const options = new Map(rest.flatMap((name, index) => (index % 2 === 0 ? [[name, rest[index + 1]]] : [])));
  const runtime = options.get("--runtime") ?? "";
  const tool = tools.find((known) => known.runtime === runtime);
  if (tool) {
    const transcript = allTranscripts()
      .filter((file) => file.tool === tool)
      .sort(newestFirst)
      .find((file) => file.id === id);
    if (!transcript) throw new Error("That chat isn't on this computer any more.");
    return { options, transcript };
  }
  const imported = storedChats().get(`${runtime}:${id}`);
  if (imported) return { options, imported };
  if (importedSources.has(runtime) || runtime.startsWith("imported-"))
    throw new Error("That chat isn't on this computer any more.");
  throw new Error("This build of Korvi reads only the chats of Claude Code and Codex, and the chats that you import.");
}

/**
 * All that was said in the chat, oldest first.
 * @param {ReturnType<typeof findChat>} found
 */
async function turnsOfChat({ transcript, imported }) {
  if (imported) return turnsOf(imported).map(({ who, text }) => ({ who, text, note: false }));
  const turns = [];
  for await (const { turn } of readEntries(/** @type {Transcript} */ (transcript))) if (turn) turns.push(turn);
  return turns;
}

/** @param {string[]} words */
export async function previewChat(words) {
  const turns = await turnsOfChat(findChat(words));
  return {
    turns: turns.slice(-previewTurns).map((turn) => ({ ...turn, text: clip(turn.text, longestTurn) })),
    earlier: turns.length > previewTurns,
  };
}

/** @param {string[]} words */
export async function continueChat(words) {
  const found = findChat(words);
  const { options, transcript, imported } = found;
  if (options.has("--in-app")) throw new Error("This build of Korvi can carry a chat on only in a terminal.");
  const to = options.get("--to");

  if (transcript) {
    const { runtime, name, program, resume } = transcript.tool;
    // A chat that only its copy here still holds is carried over to its own AI as it would be to another.
    const carried = (to ?? runtime) !== runtime || transcript.kept;
    const bin = carried ? "" : programOf(name, program);
    const chat = await readChat(transcript);
    if (!chat) throw new Error("That chat has nothing to carry on.");
    if (carried) return carryOver({ chat, turns: await turnsOfChat(found), source: name, to: to ?? runtime });
    await runInFolder(folderOf(chat.cwd), bin, [resume, chat.id]);
    return { already: null };
  }

  const chat = listed(/** @type {import("./imports.mjs").Stored} */ (imported));
  const source = importedSources.get(chat.runtime) ?? chat.from ?? "another AI";
  // It has no AI of its own here to be resumed in.
  if (!to || to === chat.runtime) throw new Error("Choose an AI under Continue to carry that chat on in.");
  return carryOver({ chat, turns: await turnsOfChat(found), source, to });
}

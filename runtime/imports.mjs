// Chats brought in from an export of ChatGPT or claude.ai, or from a Markdown or text transcript, and kept in the
// passport folder. Each import is a folder of its own that appears whole or not at all.
import { createHash, randomUUID } from "node:crypto";
import {
  closeSync,
  mkdirSync,
  openSync,
  readdirSync,
  readFileSync,
  readSync,
  renameSync,
  rmSync,
  statSync,
  writeFileSync,
} from "node:fs";
import { basename, extname, join } from "node:path";
import { inHome } from "./home.mjs";
import { isCount, isObject, isText } from "./shapes.mjs";
import { members } from "./transcripts.mjs";
import { isZip, readFromZip } from "./zip.mjs";

/**
 * @typedef {{ who: "agent" | "person", text: string }} Turn
 * @typedef {{ runtime: string, id: string, title: string, at: number, cwd: "", url?: string, from?: string }} Listed
 * @typedef {Listed & { turns: Turn[] }} Imported
 * @typedef {Listed & { folder: string, start: number, length: number }} Stored where its turns lie, in bytes
 * @typedef {{ source: string, name?: string, chats: Imported[] }} Export
 */

const longestExport = 256 * 2 ** 20;
const longestTranscript = 32 * 2 ** 20;
const longestTitle = 120;
const exportName = "conversations.json";
const turnsFile = "turns.jsonl";

const notAnExport =
  "That file isn't an export Korvi can read. Choose ChatGPT's or claude.ai's export (its zip, or the conversations.json in it), or a Markdown or text transcript.";

/** @param {string} sentence */
const refuse = (sentence) => {
  throw new Error(sentence);
};

const importsFolder = () => inHome("passport/imported");

/** @param {string} text */
const hashOf = (text) => createHash("sha256").update(text).digest("hex").slice(0, 32);

/** The program shows and passes back ids of up to 200 bytes that cannot pass for an option. */
const keptId = (/** @type {unknown} */ id, /** @type {string} */ fallback) =>
  isText(id) && id !== "" && Buffer.byteLength(id) <= 200 && !id.startsWith("-") && !/\p{Cc}/u.test(id)
    ? id
    : hashOf(fallback);

/** @param {unknown} value seconds, as ChatGPT writes them */
const fromSeconds = (value) =>
  typeof value === "number" && Number.isFinite(value) && value > 0 ? Math.round(value * 1000) : 0;

/** @param {unknown} value an ISO 8601 time, as claude.ai writes them */
const fromStamp = (value) => (isText(value) && Date.parse(value)) || 0;

/** @type {(turns: Turn[], title: unknown) => string} */
const titleOf = (turns, title) =>
  ((isText(title) && title.trim()) || turns.find(({ who }) => who === "person")?.text || turns[0]?.text || "")
    .replace(/\s+/g, " ")
    .trim()
    .slice(0, longestTitle);

/**
 * When a conversation last changed: its own time of change, else its latest message, else its start.
 * @type {(read: (value: unknown) => number, updated: unknown, messages: unknown[], created: unknown) => number}
 */
const latest = (read, updated, messages, created) =>
  read(updated) || Math.max(0, ...messages.map(read)) || read(created);

/**
 * A conversation of a service, kept under the service's own id, with the address of its page there when the id can
 * stand in one.
 * @type {(runtime: string, turns: Turn[], chat: { id: unknown, title: unknown, at: number, page: string }) => Imported}
 */
function serviceChat(runtime, turns, { id, title, at, page }) {
  const kept = keptId(id, JSON.stringify(turns));
  return {
    runtime,
    id: kept,
    title: titleOf(turns, title),
    at,
    cwd: "",
    ...(/^[\w-]{1,100}$/.test(kept) && { url: `${page}${kept}` }),
    turns,
  };
}

/** @type {(who: Turn["who"], texts: unknown[]) => Turn | undefined} */
function turnOf(who, texts) {
  const text = texts.filter(isText).join("\n\n").trim();
  return text ? { who, text } : undefined;
}

/** The branch that the person last saw: from its newest message up through the ones it answers. */
function chatgptBranch(/** @type {Record<string, unknown>} */ conversation) {
  const mapping = members(conversation.mapping);
  const branch = [];
  const seen = new Set();
  /** @type {unknown} */
  let node = isText(conversation.current_node) ? conversation.current_node : Object.keys(mapping).at(-1);
  while (isText(node) && Object.hasOwn(mapping, node) && !seen.has(node)) {
    seen.add(node);
    const entry = members(mapping[node]);
    branch.push(members(entry.message));
    node = entry.parent;
  }
  return branch.reverse();
}

/** @type {Map<unknown, Turn["who"]>} */
const chatgptSpeakers = new Map([
  ["user", "person"],
  ["assistant", "agent"],
]);

/** @param {Record<string, unknown>} message */
function chatgptTurn(message) {
  const who = chatgptSpeakers.get(members(message.author).role);
  const hidden = members(message.metadata).is_visually_hidden_from_conversation === true;
  // What goes to a tool, such as code to run, is not said to the person.
  const aside = isText(message.recipient) && message.recipient !== "all";
  const content = members(message.content);
  if (!who || hidden || aside || !["text", "multimodal_text"].includes(/** @type {string} */ (content.content_type)))
    return undefined;
  const parts = Array.isArray(content.parts) ? content.parts : [];
  return turnOf(
    who,
    parts.map((part) => (isText(part) ? part : members(part).text)),
  );
}

/** @type {(conversation: Record<string, unknown>) => Imported | undefined} */
function fromChatgpt(conversation) {
  const messages = chatgptBranch(conversation);
  const turns = messages.map(chatgptTurn).filter((turn) => turn !== undefined);
  if (turns.length === 0) return undefined;
  return serviceChat("chatgpt", turns, {
    id: conversation.conversation_id ?? conversation.id,
    title: conversation.title,
    at: latest(
      fromSeconds,
      conversation.update_time,
      messages.map(({ create_time }) => create_time),
      conversation.create_time,
    ),
    page: "https://chatgpt.com/c/",
  });
}

/** @type {Map<unknown, Turn["who"]>} */
const claudeSpeakers = new Map([
  ["human", "person"],
  ["assistant", "agent"],
]);

/** @type {(conversation: Record<string, unknown>) => Imported | undefined} */
function fromClaude(conversation) {
  const messages = Array.isArray(conversation.chat_messages) ? conversation.chat_messages.map(members) : [];
  const turns = messages
    .map((message) => {
      const who = claudeSpeakers.get(message.sender);
      const blocks = Array.isArray(message.content) ? message.content.map(members) : [];
      const texts = blocks.filter(({ type }) => type === "text").map(({ text }) => text);
      return who && turnOf(who, texts.some(isText) ? texts : [message.text]);
    })
    .filter((turn) => turn !== undefined);
  if (turns.length === 0) return undefined;
  return serviceChat("claude-ai", turns, {
    id: conversation.uuid,
    title: conversation.name,
    at: latest(
      fromStamp,
      conversation.updated_at,
      messages.map(({ created_at }) => created_at),
      conversation.created_at,
    ),
    page: "https://claude.ai/chat/",
  });
}

/** The two services' exports are lists of conversations, told apart by how each keeps its messages. */
const services = [
  { source: "chatgpt", marks: "mapping", read: fromChatgpt },
  { source: "claude-ai", marks: "chat_messages", read: fromClaude },
];

/**
 * @param {Buffer} data
 * @returns {Export}
 */
function readConversations(data) {
  let value;
  try {
    value = JSON.parse(data.toString("utf8").replace(/^\uFEFF/, ""));
  } catch {
    return refuse(notAnExport);
  }
  const conversations = Array.isArray(value) ? value.filter(isObject) : [];
  const service = services.find(({ marks }) => conversations.some((conversation) => marks in conversation));
  if (!service) return refuse(Array.isArray(value) && value.length === 0 ? "That export holds no chats." : notAnExport);
  const chats = conversations.map(service.read).filter((chat) => chat !== undefined);
  if (chats.length === 0) refuse("That export holds no chats.");
  return { source: service.source, chats };
}

// Who speaks, as transcripts mark it: at the start of a line, as a heading, in bold or before a colon.
const people = ["you", "user", "human", "me", "person", "prompt", "question"];
const generic = ["assistant", "ai", "model", "bot", "answer", "response"];
const named = [
  "chatgpt",
  "gpt",
  "claude",
  "gemini",
  "bard",
  "copilot",
  "codex",
  "grok",
  "mistral",
  "llama",
  "deepseek",
];
const speaker = `(${[...people, ...generic, ...named].join("|")})(?:\\s+said)?`;
const speakerLines = [
  new RegExp(`^\\s{0,3}#{1,6}\\s+(?:\\*\\*|__)?${speaker}(?:\\*\\*|__)?\\s*:?\\s*$`, "iu"),
  new RegExp(`^\\s{0,3}(?:\\*\\*|__)${speaker}\\s*:?\\s*(?:\\*\\*|__)\\s*:?\\s*(.*)$`, "iu"),
  new RegExp(`^\\s{0,3}${speaker}\\s*:\\s*(.*)$`, "iu"),
];
const rule = /^\s{0,3}([-*_])(\s*\1){2,}\s*$/;

/** @param {string} line */
function speakerOf(line) {
  for (const pattern of speakerLines) {
    const found = line.match(pattern);
    if (found?.[1]) return { word: found[1], rest: found[2] ?? "" };
  }
  return undefined;
}

/**
 * @param {string[]} lines
 * @param {Turn["who"]} who
 */
function transcriptTurn(lines, who) {
  while (lines.length > 0 && (rule.test(lines[0] ?? "") || !lines[0]?.trim())) lines.shift();
  while (lines.length > 0 && (rule.test(lines.at(-1) ?? "") || !lines.at(-1)?.trim())) lines.pop();
  return turnOf(who, [lines.join("\n")]);
}

/**
 * @param {string} text
 * @param {string} path
 * @param {number} at
 * @returns {Imported | undefined}
 */
function fromTranscript(text, path, at) {
  const turns = [];
  let title;
  let agent;
  /** @type {{ who: Turn["who"], lines: string[] } | undefined} */
  let current;
  for (const line of text.replace(/^\uFEFF/, "").split(/\r?\n/)) {
    const said = speakerOf(line);
    if (!said) {
      if (current) current.lines.push(line);
      else title ??= line.match(/^\s{0,3}#\s+(.+?)\s*#*\s*$/)?.[1];
      continue;
    }
    const turn = current && transcriptTurn(current.lines, current.who);
    if (turn) turns.push(turn);
    const word = said.word.toLowerCase();
    const who = people.includes(word) ? "person" : "agent";
    if (who === "agent") agent ??= word;
    current = { who, lines: [said.rest] };
  }
  const last = current && transcriptTurn(current.lines, current.who);
  if (last) turns.push(last);
  if (!turns.some(({ who }) => who === "person") || !turns.some(({ who }) => who === "agent")) return undefined;

  const fileName = basename(path);
  const ai = agent && !generic.includes(agent) ? agent : undefined;
  const writtenName = ai && text.match(new RegExp(`\\b${ai}\\b`, "iu"))?.[0];
  return {
    runtime: `imported-${ai ?? "transcript"}`,
    id: hashOf(text),
    title: titleOf(turns, title),
    at,
    cwd: "",
    from: writtenName ?? fileName,
    turns,
  };
}

const transcriptKinds = new Map([
  [".md", "markdown"],
  [".markdown", "markdown"],
  [".txt", "text"],
]);

/** @param {string} path */
function firstBytes(path) {
  const file = openSync(path, "r");
  try {
    const start = Buffer.alloc(4);
    return start.subarray(0, readSync(file, start, 0, 4, 0));
  } finally {
    closeSync(file);
  }
}

/**
 * What a file holds, read whole, or the sentence that says why it can't be.
 * @param {string} path
 * @returns {Export}
 */
export function readExport(path) {
  let found;
  try {
    found = statSync(path);
  } catch (error) {
    const { code, message } = /** @type {NodeJS.ErrnoException} */ (error);
    return refuse(code === "ENOENT" ? "That file isn't there any more." : `Korvi can't read that file: ${message}`);
  }
  if (!found.isFile()) refuse("That isn't a file: choose the export itself.");
  try {
    if (isZip(firstBytes(path))) {
      const shallowest = (/** @type {import("./zip.mjs").ZipEntry[]} */ entries) =>
        entries
          .filter(({ name }) => basename(name) === exportName && !name.startsWith("__MACOSX/"))
          .sort((a, b) => a.name.split("/").length - b.name.split("/").length)[0];
      const entry = readFromZip(path, shallowest, longestExport);
      if (!entry) refuse("That zip holds no conversations.json, so it isn't an export of ChatGPT or claude.ai chats.");
      return readConversations(/** @type {{ data: Buffer }} */ (entry).data);
    }
    const extension = extname(path).toLowerCase();
    const kind = transcriptKinds.get(extension);
    if (kind) {
      if (found.size > longestTranscript) refuse("That transcript is larger than Korvi reads (32 MB).");
      const data = readFileSync(path);
      if (data.includes(0)) refuse(notAnExport);
      const chat = fromTranscript(data.toString("utf8"), path, Math.floor(found.mtimeMs));
      if (!chat)
        refuse(
          "Korvi found no conversation in that file: a transcript marks each turn, as “You:” and “Assistant:” do.",
        );
      return { source: kind, name: basename(path), chats: [/** @type {Imported} */ (chat)] };
    }
    if (extension !== ".json") refuse(notAnExport);
    if (found.size > longestExport) refuse("That export is larger than Korvi reads (256 MB).");
    return readConversations(readFileSync(path));
  } catch (error) {
    const { code, message } = /** @type {NodeJS.ErrnoException} */ (error);
    return refuse(code ? `Korvi can't read that file: ${message}` : message);
  }
}

/** @param {Listed} chat */
const keyOf = ({ runtime, id }) => `${runtime}:${id}`;

/** @returns {{ folder: string, chats: unknown }[]} oldest first */
function importFolders() {
  let names = [];
  try {
    names = readdirSync(importsFolder()).filter((name) => !name.startsWith("."));
  } catch {
    return [];
  }
  return names.sort().flatMap((name) => {
    const folder = join(importsFolder(), name);
    try {
      return [{ folder, chats: JSON.parse(readFileSync(join(folder, "index.json"), "utf8")).chats }];
    } catch {
      return [];
    }
  });
}

/**
 * Every imported chat once: its latest import, where two brought it.
 * @returns {Map<string, Stored>}
 */
export function storedChats() {
  const chats = new Map();
  for (const { folder, chats: listed } of importFolders())
    for (const chat of Array.isArray(listed) ? listed.filter(isObject) : []) {
      const { runtime, id, title, at, url, from, start, length } = chat;
      if (!isText(runtime) || !isText(id) || !isText(title) || !isCount(at) || !isCount(start) || !isCount(length))
        continue;
      const key = `${runtime}:${id}`;
      if ((chats.get(key)?.at ?? -1) > at) continue;
      const more = { ...(isText(url) && { url }), ...(isText(from) && { from }) };
      chats.set(key, { runtime, id, title, at, cwd: "", ...more, folder, start, length });
    }
  return chats;
}

/** @param {Stored} chat */
export const listed = ({ folder, start, length, ...chat }) => chat;

/**
 * The chat's turns, as the export gave them: one line of the import's file of turns.
 * @param {Stored} chat
 * @returns {Turn[]}
 */
export function turnsOf({ folder, start, length }) {
  try {
    const file = openSync(join(folder, turnsFile), "r");
    try {
      const line = Buffer.alloc(length);
      readSync(file, line, 0, length, start);
      const { turns } = JSON.parse(line.toString("utf8"));
      return Array.isArray(turns) ? turns.filter((turn) => isObject(turn) && isText(turn.text)) : [];
    } finally {
      closeSync(file);
    }
  } catch {
    return [];
  }
}

/** What an import that was cut short left, once it is surely not still being written. */
function sweepDrafts() {
  const before = Date.now() - 3_600_000;
  try {
    for (const name of readdirSync(importsFolder())) {
      const made = Number(name.match(/^\.(\d+)-\w+\.tmp$/)?.[1]);
      if (made && made < before) rmSync(join(importsFolder(), name), { recursive: true, force: true });
    }
  } catch {
    // There is no folder yet.
  }
}

/**
 * Keeps what an export brings that is not here yet, or is newer than what is.
 * @param {Export} found
 * @returns {number} how many chats were added
 */
function keepImport({ source, chats }) {
  const known = storedChats();
  /** @type {Map<string, Imported>} */
  const added = new Map();
  for (const chat of chats)
    if ((known.get(keyOf(chat))?.at ?? -1) < chat.at && (added.get(keyOf(chat))?.at ?? -1) < chat.at)
      added.set(keyOf(chat), chat);
  if (added.size === 0) return 0;

  const lines = [];
  const index = [];
  let start = 0;
  for (const { turns, ...chat } of added.values()) {
    const line = Buffer.from(`${JSON.stringify({ turns })}\n`);
    index.push({ ...chat, start, length: line.length });
    lines.push(line);
    start += line.length;
  }
  sweepDrafts();
  const name = `${Date.now()}-${randomUUID().slice(0, 8)}`;
  const draft = join(importsFolder(), `.${name}.tmp`);
  mkdirSync(draft, { recursive: true, mode: 0o700 });
  try {
    const write = (/** @type {string} */ file, /** @type {string | Buffer} */ data) =>
      writeFileSync(join(draft, file), data, { mode: 0o600, flush: true });
    write(turnsFile, Buffer.concat(lines));
    write("index.json", `${JSON.stringify({ source, at: Date.now(), chats: index }, null, 2)}\n`);
    renameSync(draft, join(importsFolder(), name));
  } finally {
    rmSync(draft, { recursive: true, force: true });
  }
  return added.size;
}

/** @param {string[]} words the path of the file */
export function importChats([path, ...rest]) {
  if (!path || rest.length > 0) refuse("Name one file to import.");
  const found = readExport(/** @type {string} */ (path));
  let chats;
  try {
    chats = keepImport(found);
  } catch (error) {
    return refuse(`Couldn't keep the chats: ${/** @type {Error} */ (error).message}`);
  }
  return { source: found.source, chats, ...(found.name && { name: found.name }) };
}

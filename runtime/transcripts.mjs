// Where Claude Code and Codex keep their chats, and what each record of those files means.
import { basename, join, relative, resolve } from "node:path";
import { readRecords, recordFiles } from "./records.mjs";
import { isCount, isObject, isText, textOrNull } from "./shapes.mjs";

/**
 * @typedef {Record<string, unknown>} Members
 * @typedef {{ who: "agent" | "person", text: string, note: boolean }} PreviewTurn
 * @typedef {{ input: number, output: number, cacheRead: number, cacheWrite: number }} Tokens
 * @typedef {import("./records.mjs").RecordFile & { tool: Tool, id?: string }} Transcript no id: not a chat to list
 *
 * @typedef {object} Entry
 * @property {string | null} [cwd]
 * @property {string | null} [givenTitle] the person's own name for the chat
 * @property {string | null} [madeTitle] the tool's name for it
 * @property {boolean} [delegated] the chat is one that an agent started for itself
 * @property {PreviewTurn} [turn]
 * @property {{ reply: string, tokens: Tokens }} [spent] records that repeat one reply of the model name it alike
 *
 * @typedef {object} Tool
 * @property {string} runtime
 * @property {string} name
 * @property {string} program
 * @property {string} resume the word before a chat's id
 * @property {(env: NodeJS.ProcessEnv) => (import("./records.mjs").RecordFile & { id?: string })[]} files
 * @property {(path: string) => (record: Members) => Entry} reader
 * @property {(record: Members) => Members | undefined} words what of a record is kept without the tools' output
 */

/** @type {(value: unknown) => Members} */
export const members = (value) => (isObject(value) ? value : {});

/** @param {unknown} value */
const count = (value) => (isCount(value) ? value : 0);

const chatId = /[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}(?=\.jsonl$)/;

/** @param {unknown} content a text, or blocks of which some are texts */
const textsOf = (content) =>
  (Array.isArray(content) ? content.map((block) => members(block).text) : [content]).filter(isText);

/** @type {(who: PreviewTurn["who"], texts: string[], note?: boolean) => PreviewTurn | undefined} */
function turnOf(who, texts, note = false) {
  const text = texts.join("\n\n").trim();
  return text ? { who, text, note } : undefined;
}

// Claude Code files these under the person's name, though the person never wrote them.
const inserted = /^\s*(<(system-reminder|local-command-|bash-|ide_|task-notification)|\[Request interrupted)/;

/** @param {string} text */
function asTyped(text) {
  if (!text.startsWith("<command-")) return text;
  return ["name", "args"].map((part) => text.match(`<command-${part}>([^]*?)</command-${part}>`)?.[1] ?? "").join(" ");
}

/** @param {Members} record */
function claudeTurn({ type, message, isMeta, isSidechain, isCompactSummary, isApiErrorMessage }) {
  if (isMeta || isSidechain || isCompactSummary) return undefined;
  const texts = textsOf(members(message).content);
  if (type === "assistant") return turnOf("agent", texts, isApiErrorMessage === true);
  return turnOf("person", texts.filter((text) => !inserted.test(text)).map(asTyped));
}

/** @type {(record: Members) => Entry} */
function readClaude(record) {
  if (record.type === "custom-title") return { givenTitle: textOrNull(record.customTitle) };
  if (record.type === "ai-title") return { madeTitle: textOrNull(record.aiTitle) };
  if (record.type !== "user" && record.type !== "assistant") return {};

  const entry = { cwd: textOrNull(record.cwd), turn: claudeTurn(record) };
  const { id, usage } = members(record.message);
  if (!isText(id) || !isObject(usage)) return entry;
  const tokens = {
    input: count(usage.input_tokens),
    output: count(usage.output_tokens),
    cacheRead: count(usage.cache_read_input_tokens),
    cacheWrite: count(usage.cache_creation_input_tokens),
  };
  return { ...entry, spent: { reply: id, tokens } };
}

/**
 * Only the texts that were said, with the counts and names that the chat list and usage read.
 * @type {Tool["words"]}
 */
function claudeWords(record) {
  if (record.type === "custom-title" || record.type === "ai-title") return record;
  if (record.type !== "user" && record.type !== "assistant") return undefined;
  const { id, role, content, usage } = members(record.message);
  // The reader takes any block's text: the tools' output and the model's thinking keep theirs elsewhere.
  const texts = Array.isArray(content) ? content.filter((block) => isText(members(block).text)) : content;
  if ((Array.isArray(texts) ? texts.length === 0 : !isText(texts)) && !isObject(usage)) return undefined;
  const kept = [
    "type",
    "timestamp",
    "cwd",
    "sessionId",
    "isMeta",
    "isSidechain",
    "isCompactSummary",
    "isApiErrorMessage",
  ];
  return {
    ...Object.fromEntries(kept.filter((key) => key in record).map((key) => [key, record[key]])),
    message: { id, role, content: texts, usage },
  };
}

const codexSaid = ["UserMessage", "AgentMessage", "user_message", "agent_message"];

/** @type {Tool["words"]} */
function codexWords(record) {
  const event = members(record.payload);
  if (record.type === "session_meta") {
    const { id, cwd, forked_from_id, source, timestamp } = event;
    return { ...record, payload: { id, cwd, forked_from_id, source, timestamp } };
  }
  if (record.type !== "event_msg") return undefined;
  const said = event.type === "item_completed" ? members(event.item).type : event.type;
  return event.type === "token_count" || codexSaid.includes(/** @type {string} */ (said)) ? record : undefined;
}

/** @type {(usage: Members) => Tokens} */
function codexTokens(usage) {
  const cacheRead = count(usage.cached_input_tokens);
  const cacheWrite = count(usage.cache_write_input_tokens);
  // Codex counts the cache as part of the input.
  const input = Math.max(0, count(usage.input_tokens) - cacheRead - cacheWrite);
  return { input, output: count(usage.output_tokens), cacheRead, cacheWrite };
}

/** @type {Map<unknown, PreviewTurn["who"]>} */
const codexSpeakers = new Map([
  ["UserMessage", "person"],
  ["AgentMessage", "agent"],
  // Older versions.
  ["user_message", "person"],
  ["agent_message", "agent"],
]);

/** @type {Tool["reader"]} */
function codexReader(path) {
  // A reply has no id, but its running total tells it apart within a chat and the forks that copy that chat.
  let origin = path;
  return ({ type, payload }) => {
    const event = members(payload);
    if (type === "session_meta") {
      origin = textOrNull(event.forked_from_id) ?? textOrNull(event.id) ?? path;
      return { cwd: textOrNull(event.cwd), delegated: "subagent" in members(event.source) };
    }
    if (type !== "event_msg") return {};
    if (event.type === "token_count") {
      const { total_token_usage: total, last_token_usage: last } = members(event.info);
      const reply = `${origin} ${Object.values(codexTokens(members(total)))}`;
      return { spent: { reply, tokens: codexTokens(members(last)) } };
    }
    const item = event.type === "item_completed" ? members(event.item) : event;
    const who = codexSpeakers.get(item.type);
    return { turn: who && turnOf(who, textsOf(item.content ?? item.message)) };
  };
}

/** @type {Tool} */
const claudeCode = {
  runtime: "claude-code",
  name: "Claude Code",
  program: "claude",
  resume: "--resume",
  reader: () => readClaude,
  words: claudeWords,
  files({ CLAUDE_CONFIG_DIR, HOME = "" }) {
    const projects = resolve(CLAUDE_CONFIG_DIR || join(HOME, ".claude"), "projects");
    // Deeper files are those of a chat's sub-agents.
    return recordFiles(projects).map((file) =>
      relative(projects, file.path).split("/").length === 2 ? withId(file) : file,
    );
  },
};

/** @type {Tool} */
export const codex = {
  runtime: "codex",
  name: "Codex",
  program: "codex",
  resume: "resume",
  reader: codexReader,
  words: codexWords,
  files({ CODEX_HOME, HOME = "" }) {
    const folder = CODEX_HOME || join(HOME, ".codex");
    return [...recordFiles(join(folder, "sessions")).map(withId), ...recordFiles(join(folder, "archived_sessions"))];
  },
};

/** @param {import("./records.mjs").RecordFile} file */
export const withId = (file) => ({ ...file, id: basename(file.path).match(chatId)?.[0] });

export const tools = [claudeCode, codex];

/** @type {(tool: Tool) => Transcript[]} */
export const transcriptsOf = (tool) => tool.files(process.env).map((file) => ({ ...file, tool }));

/** @param {Transcript} transcript */
export async function* readEntries({ tool, path, changedAt }) {
  const read = tool.reader(path);
  for await (const record of readRecords(path)) {
    const written = isText(record.timestamp) && Date.parse(record.timestamp);
    yield { ...read(record), at: written || Math.floor(changedAt) };
  }
}

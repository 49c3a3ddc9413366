// The passport's chat words: the list and a look into one chat, what they cost, importing an export, and carrying
// chats to another folder or app. Each handler is given the passport's state, its words and the scenario.
import { randomUUID } from "node:crypto";
import { basename, join, relative } from "node:path";
import { readState } from "./home.mjs";
import { refuse } from "./output.mjs";
import { optionalWord, readOptions, readWords } from "./words.mjs";

const dayMs = 86_400_000;
const weekDays = 7;
/** The runtimes whose chats live in a folder, and so can move to another. */
const foldered = ["claude-code", "codex"];

/** As the list gives it: without what its preview shows. */
const listed = ({ turns, earlier, ...chat }) => chat;

/** The local date, as the usage days name it. */
function dayOf(time) {
  const date = new Date(time);
  const twoDigits = (number) => String(number).padStart(2, "0");
  return `${date.getFullYear()}-${twoDigits(date.getMonth() + 1)}-${twoDigits(date.getDate())}`;
}

const totalOf = (usage) => usage.input + usage.output + usage.cacheRead + usage.cacheWrite;

function weekTokens(usage) {
  if (!usage?.days) return null;
  const days = Array.from({ length: weekDays }, (_, back) => dayOf(Date.now() - (weekDays - 1 - back) * dayMs));
  const byDay = new Map(usage.days.map(({ day, byRuntime }) => [day, Object.values(byRuntime)]));
  return { days: days.map((day) => (byDay.get(day) ?? []).reduce((sum, usage) => sum + totalOf(usage), 0)) };
}

function list(state, words, { passport }) {
  const [all, rest] = optionalWord(words, "all");
  readOptions(rest);
  const since = all ? 0 : Date.now() - weekDays * dayMs;
  const chats = state.chats.filter(({ at }) => at >= since).sort((a, b) => b.at - a.at);
  return { chats: chats.map(listed), tokens: weekTokens(passport?.usage) };
}

function findChat(state, id, runtime) {
  const found = state.chats.find((chat) => chat.id === id && chat.runtime === runtime);
  return found ?? refuse("That chat isn't on this computer any more.");
}

function preview(state, words) {
  const [id, { runtime }] = readWords(words, 1, { runtime: "needed" });
  const { title, turns, earlier = false } = findChat(state, id, runtime);
  if (turns?.length === 0)
    return { turns: [{ who: "agent", text: "Only this chat's title was kept.", note: true }], earlier };
  return { turns: turns ?? [{ who: "person", text: title }], earlier };
}

function usage(_state, words, { passport }) {
  readOptions(words);
  const paired = Object.fromEntries(readState().pairings.map(({ app }) => [app.id, app.name]));
  return { days: passport?.usage?.days ?? [], apps: { ...paired, ...passport?.usage?.apps } };
}

function importChats(state, words, { passport }) {
  const [path] = readWords(words, 1);
  const file = passport?.imports?.[basename(path)] ?? refuse("Korvi can't read that file as an export of chats.");
  const keyOf = ({ runtime, id }) => `${runtime}:${id}`;
  const known = new Set(state.chats.map(keyOf));
  const added = file.chats.filter((chat) => !known.has(keyOf(chat)));
  state.chats.push(...added);
  return { source: file.source, name: file.name, chats: added.length };
}

/** Erasing leaves each chat's title and an empty conversation. */
function erase(state, words) {
  readOptions(words);
  const kept = state.chats.filter(({ turns }) => turns?.length !== 0);
  for (const chat of kept) chat.turns = [];
  return { erased: kept.length };
}

/** Keeping words only drops the worker's remarks. */
function trim(state, words) {
  readOptions(words);
  const noted = state.chats.filter(({ turns }) => turns?.some(({ note }) => note));
  for (const chat of noted) chat.turns = chat.turns.filter(({ note }) => !note);
  return { trimmed: noted.length };
}

const appName = ({ passport }, bundle) => passport?.apps?.[bundle]?.name ?? basename(bundle, ".app");

const currentPlace = (chat) => chat.places?.find(({ until, copied }) => until === null && !copied);

/** Ends the chat's stay where it is now, and begins one in the app. */
function moveInto(chat, app, bundle) {
  const now = Date.now();
  const current = currentPlace(chat);
  if (current) current.until = now;
  chat.places = [...(chat.places ?? []), { app, bundle, since: now, until: null, copied: false, about: false }];
}

function carryOn(state, words, scenario) {
  const [id, options] = readWords(words, 1, { runtime: "needed", to: "text", "in-app": "text", title: "text" });
  const chat = findChat(state, id, options.runtime);
  const bundle = options["in-app"];
  if (!bundle) return { already: null };
  const current = currentPlace(chat);
  if (current?.bundle === bundle) return { already: current.app };
  moveInto(chat, appName(scenario, bundle), bundle);
  chat.at = Date.now();
  return { already: null };
}

const homeFolder = () => process.env.HOME ?? "/";

/** The folder as a path from the top, where the program may pass one from the home folder. */
const fromTop = (folder) => (folder.startsWith("~/") ? join(homeFolder(), folder.slice(2)) : folder);

const isWithin = (path, folder) => path === folder || path.startsWith(`${folder.replace(/\/$/, "")}/`);

function move(state, words) {
  const [id, rest] = words[0]?.startsWith("--") ? [undefined, words] : [words[0], words.slice(1)];
  const options = readOptions(rest, { from: "needed", into: "needed", copy: "flag" });
  const from = fromTop(options.from);
  const into = fromTop(options.into);
  if (into === from) refuse("The chats are in that folder already.");
  const chosen = state.chats.filter((chat) => isWithin(chat.cwd, from) && (id === undefined || chat.id === id));
  if (id !== undefined && chosen.length === 0) refuse("That chat isn't in that folder.");

  const movable = chosen.filter(({ runtime }) => foldered.includes(runtime));
  for (const chat of movable) {
    const cwd = join(into, relative(from, chat.cwd));
    if (options.copy) state.chats.push({ ...structuredClone(chat), id: randomUUID(), cwd, places: [] });
    else chat.cwd = cwd;
  }
  const codex = movable.filter(({ runtime }) => runtime === "codex").length;
  return { done: movable.length, codex, skipped: chosen.length - movable.length };
}

function copyToT3(state, words) {
  const [count, rest] = optionalWord(words, "count");
  const { from } = readOptions(rest, { from: "needed" });
  const since = Date.now() - weekDays * dayMs;
  const chats = state.chats.filter((chat) => isWithin(chat.cwd, fromTop(from)) && chat.at >= since);
  return count ? { count: chats.length } : { done: chats.length, failed: 0 };
}

function moveApp(state, words, scenario) {
  const [count, rest] = optionalWord(words, "count");
  const { from, "in-app": into } = readOptions(rest, { from: "needed", "in-app": "needed", pids: "text" });
  if (from === into) refuse("The chats are in that app already.");
  const chats = state.chats.filter((chat) => currentPlace(chat)?.bundle === from);
  if (count) return { chats: chats.length, shape: scenario.passport?.apps?.[into]?.shape ?? "windows" };
  for (const chat of chats) moveInto(chat, appName(scenario, into), into);
  return { chats: chats.length, failed: 0 };
}

function openIn(_state, words) {
  readOptions(words, { from: "needed", "in-app": "needed" });
  return { opened: true };
}

/** The program tells the worker that chat-places.json has changed. */
function places(_state, words) {
  readOptions(words);
  return { heard: true };
}

export const chatWords = {
  chats: list,
  preview,
  usage,
  "chats-import": importChats,
  "keep-erase": erase,
  "keep-trim": trim,
  continue: carryOn,
  move,
  "t3-copy": copyToT3,
  "move-app": moveApp,
  "open-in": openIn,
  places,
};

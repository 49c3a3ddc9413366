// The search of apps, AIs, chats and tasks at once, and the searches it remembers. Pure, so that it can be measured.
import type { Chat } from "../lib/chats.ts";
import { placeLabel, readChats } from "../lib/chatWords.ts";
import { readStored, writeStored } from "../lib/storage.ts";

export interface SearchApp {
  id: string;
  name: string;
  icon?: string | null;
}

export interface SearchAi {
  id: string;
  name: string;
}

export interface SearchRun {
  id: string;
  title: string;
  /** The app's name. */
  app: string;
  icon?: string | null;
  /** A time text, or milliseconds since 1970. */
  at: string | number;
}

export interface SearchLists {
  apps: readonly SearchApp[];
  ais: readonly SearchAi[];
  chats: readonly Chat[];
  runs: readonly SearchRun[];
}

export type Scope = "all" | "apps" | "chats" | "tasks";

export interface Found {
  apps: SearchApp[];
  ais: SearchAi[];
  chats: Chat[];
  runs: SearchRun[];
}

const text = (value: unknown) => (typeof value === "string" ? value : "");
const isRecord = <T>(item: T): item is T & object => !!item && typeof item === "object";

const chatTime = (chat: Chat) => (typeof chat.at === "number" && Number.isFinite(chat.at) ? chat.at : 0);

function runTime(run: SearchRun): number {
  const time = typeof run.at === "number" ? run.at : Date.parse(text(run.at));
  return Number.isFinite(time) ? time : 0;
}

/** Each chat's words in small letters, made once however often the person types. */
const chatWords = new WeakMap<Chat, readonly [title: string, place: string]>();

function wordsOf(chat: Chat) {
  let words = chatWords.get(chat);
  if (!words) {
    words = [text(chat.title).toLowerCase(), placeLabel(chat).toLowerCase()];
    chatWords.set(chat, words);
  }
  return words;
}

/** A list's chats, newest first, sorted once. */
const newestFirst = new WeakMap<readonly Chat[], Chat[]>();

function sortedChats(chats: readonly Chat[]): Chat[] {
  let sorted = newestFirst.get(chats);
  if (!sorted) {
    // Read as the chats view reads them: one without a name or an id cannot be opened, and is left out.
    sorted = (readChats(chats) ?? []).toSorted((a, b) => chatTime(b) - chatTime(a));
    newestFirst.set(chats, sorted);
  }
  return sorted;
}

/** The first `limit` items that pass, without looking further. */
function firstOf<T>(items: readonly T[], limit: number, passes: (item: T) => boolean): T[] {
  const found: T[] = [];
  for (const item of items) {
    if (found.length >= limit) break;
    if (passes(item)) found.push(item);
  }
  return found;
}

const sectionLimit = (scope: Scope) => (scope === "all" ? 4 : 60);

/** An empty query matches everything; any other is looked for, in small letters, inside the words. */
export function findIn(lists: SearchLists, query: string, scope: Scope): Found {
  const key = query.trim().toLowerCase();
  const has = (...words: unknown[]) => !key || words.some((word) => text(word).toLowerCase().includes(key));
  const limit = sectionLimit(scope);
  const wants = (...scopes: Scope[]) => scope === "all" || scopes.includes(scope);
  const listOf = <T>(list: readonly T[]) => (Array.isArray(list) ? list.filter(isRecord) : []);

  const apps = wants("apps") ? firstOf(listOf(lists.apps), key ? limit : 60, (app) => has(app.name)) : [];
  const ais = wants("apps") ? firstOf(listOf(lists.ais), key ? limit : 60, (ai) => has(ai.name)) : [];
  const chats = wants("chats")
    ? firstOf(sortedChats(lists.chats), limit, (chat) => {
        const [title, place] = wordsOf(chat);
        return !key || title.includes(key) || place.includes(key);
      })
    : [];

  let runs: SearchRun[] = [];
  if (wants("tasks")) {
    const seen = new Set<string>();
    runs = firstOf(listOf(lists.runs), !key && scope === "all" ? 3 : limit, (run) => {
      if (key) return has(run.title, run.app);
      const same = `${text(run.app)}\u0000${text(run.title)}`;
      if (seen.has(same)) return false;
      seen.add(same);
      return true;
    });
  }
  return { apps, ais, chats, runs };
}

type RecentItem = { chat: Chat; at: number } | { run: SearchRun; at: number };

/** Without a query: the chats and tasks found, newest first, four in all. */
export function recentOf(found: Found): RecentItem[] {
  return [
    ...found.chats.map((chat) => ({ chat, at: chatTime(chat) })),
    ...found.runs.map((run) => ({ run, at: runTime(run) })),
  ]
    .sort((a, b) => b.at - a.at)
    .slice(0, 4);
}

/**
 * `findIn` remembered per query and scope, so that typing back and forth costs nothing; new lists start afresh.
 */
export function createSearch(): (lists: SearchLists, query: string, scope: Scope) => Found {
  let seen: SearchLists | null = null;
  const answers = new Map<string, Found>();
  return (lists, query, scope) => {
    if (
      !seen ||
      seen.apps !== lists.apps ||
      seen.ais !== lists.ais ||
      seen.chats !== lists.chats ||
      seen.runs !== lists.runs ||
      answers.size > 200
    ) {
      seen = lists;
      answers.clear();
    }
    const key = `${scope}\u0000${query.trim().toLowerCase()}`;
    let found = answers.get(key);
    if (!found) {
      found = findIn(lists, query, scope);
      answers.set(key, found);
    }
    return found;
  };
}

// The remembered searches.

const searchesKey = "korvi.searches";
const kept = 6;

export function readSearches(stored: string | null = readStored(searchesKey)): string[] {
  try {
    const list: unknown = JSON.parse(stored ?? "null");
    return Array.isArray(list) ? list.filter((item): item is string => typeof item === "string").slice(0, kept) : [];
  } catch {
    return [];
  }
}

export const writeSearches = (list: readonly string[]) => writeStored(searchesKey, JSON.stringify(list));

/** The list with the query first, once whatever its case; null when the query is too short to keep. */
export function withSearch(list: readonly string[], query: string): string[] | null {
  const said = query.trim();
  if ([...said].length < 2) return null;
  const same = said.toLowerCase();
  return [said, ...list.filter((item) => item.toLowerCase() !== same)].slice(0, kept);
}

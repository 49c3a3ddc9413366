// The chat list's rules: time ranges, the folder tree, the lane's chips and days, and the history of where chats
// have been. All pure, so that a list of thousands can be measured and tested without drawing it.
import type { Chat } from "../lib/chats.ts";
import {
  aiName,
  dayLabelText,
  hasRealFolder,
  isHomeFolder,
  isOtherAgent,
  logoId,
  placeLabel,
  plainApp,
  sameDay,
  shortDateText,
} from "../lib/chatWords.ts";
import type { LocalApp } from "../lib/localApps.ts";
import { createStore } from "../lib/stores.ts";
import { agoText, clockTime, daysAgo, startOfDay } from "../lib/times.ts";
import { capitalised, shortPath } from "../lib/words.ts";

export const chatRanges = ["recent", "today", "yesterday", "week", "month", "all"] as const;
export type ChatRange = (typeof chatRanges)[number];

export const rangeWords: Record<ChatRange, { rows: string; lane: string; menu: string }> = {
  recent: { rows: "Recents", lane: "Recent", menu: "Recents" },
  today: { rows: "Today", lane: "Today", menu: "Today" },
  yesterday: { rows: "Yesterday", lane: "Yesterday", menu: "Yesterday" },
  week: { rows: "7 days", lane: "7d", menu: "Last 7 days" },
  month: { rows: "30 days", lane: "30d", menu: "Last 30 days" },
  all: { rows: "All time", lane: "All", menu: "All time" },
};

/** A range without chats, in whole sentences: in one place, with the coding AIs, and as the lane's title. */
export const noChats: Record<ChatRange, { in: (who: string) => string; coding: string; title: string }> = {
  recent: {
    in: (who) => `No chats in ${who} lately.`,
    coding: "No chats with Claude Code or Codex lately.",
    title: "No chats yet",
  },
  today: {
    in: (who) => `No chats in ${who} today.`,
    coding: "No chats with Claude Code or Codex today.",
    title: "No chats today",
  },
  yesterday: {
    in: (who) => `No chats in ${who} yesterday.`,
    coding: "No chats with Claude Code or Codex yesterday.",
    title: "No chats yesterday",
  },
  week: {
    in: (who) => `No chats in ${who} this week.`,
    coding: "No chats with Claude Code or Codex this week.",
    title: "No chats this week",
  },
  month: {
    in: (who) => `No chats in ${who} in the last 30 days.`,
    coding: "No chats with Claude Code or Codex in the last 30 days.",
    title: "No chats in the last 30 days",
  },
  all: {
    in: (who) => `No chats in ${who} on this computer.`,
    coding: "No chats with Claude Code or Codex on this computer.",
    title: "No chats yet",
  },
};

/** Ranges that only the full list holds. */
export const needsFullList = (range: ChatRange) => range === "month" || range === "all";

/** Today and yesterday are other days by the time the range is read again. */
export const readRange = (stored: string | null): ChatRange =>
  stored === "today" || stored === "yesterday" ? "recent" : (chatRanges.find((range) => range === stored) ?? "week");

export const chatsRange = createStore<ChatRange>({ key: "korvi.chatsRange", read: readRange, write: (range) => range });

export const chatsView = createStore<"tree" | "grid">({
  key: "korvi.chatsView",
  read: (stored) => (stored === "tree" ? "tree" : "grid"),
  write: (view) => view,
});

export const chatsLook = createStore<"folders" | "rows">({
  key: "korvi.chatsLook",
  read: (stored) => (stored === "folders" ? "folders" : "rows"),
  write: (look) => look,
});

/** The bundle of the app that a chat was last carried on in. */
export const carryApp = createStore<string>({ key: "korvi.carryApp", read: (stored) => stored ?? "", write: (b) => b });

/** When each footer of the main window, of failed runs and of refused actions, was last seen: ms since 1970. */
export interface FootSeen {
  failed: number;
  refused: number;
}

/** Both are 0 until stored; a stored time stands for its own footer alone. */
export function readFootSeen(stored: string | null): FootSeen {
  const seen: FootSeen = { failed: 0, refused: 0 };
  let read: unknown;
  try {
    read = JSON.parse(stored ?? "null");
  } catch {
    return seen;
  }
  if (typeof read !== "object" || read === null) return seen;
  for (const key of ["failed", "refused"] as const) {
    const time = (read as Partial<Record<keyof FootSeen, unknown>>)[key];
    if (typeof time === "number" && Number.isFinite(time)) seen[key] = time;
  }
  return seen;
}

export const footSeen = createStore<FootSeen>({
  key: "korvi.footSeen",
  read: readFootSeen,
  write: (seen) => JSON.stringify(seen),
});

export const pageSize = 60;
const recentCount = 30;
const dayMs = 86_400_000;

export const newestFirst = (chats: readonly Chat[]) => chats.toSorted((a, b) => b.at - a.at);

/** The chats of a range, newest first. */
export function inRange(chats: readonly Chat[], range: ChatRange, now = Date.now()): Chat[] {
  if (range === "recent") return newestFirst(chats).slice(0, recentCount);
  const midnight = startOfDay(now);
  const windows: Record<Exclude<ChatRange, "recent">, [number, number]> = {
    today: [midnight, Number.POSITIVE_INFINITY],
    yesterday: [midnight - dayMs, midnight],
    week: [now - 7 * dayMs, Number.POSITIVE_INFINITY],
    month: [now - 30 * dayMs, Number.POSITIVE_INFINITY],
    all: [Number.NEGATIVE_INFINITY, Number.POSITIVE_INFINITY],
  };
  const [from, to] = windows[range];
  // Narrowed first: a month of a long history is a fraction of it to sort.
  return newestFirst(chats.filter(({ at }) => at >= from && at < to));
}

export interface ChatFolder {
  /** The full path, or "site:" and the runtime. */
  key: string;
  name: string;
  site: boolean;
  folders: ChatFolder[];
  chats: Chat[];
  /** In it and below. */
  count: number;
  latest: number;
}

const partsOf = (path: string) => path.split("/").filter(Boolean);

/** How many leading path parts all chats share, leaving each at least one of its own. */
function commonPrefix(chats: readonly Chat[]): number {
  // Read each folder once, however many chats it holds.
  const folders = new Set<string>();
  for (const { cwd } of chats) if (cwd) folders.add(cwd);
  const paths = Array.from(folders, partsOf);
  const first = paths[0];
  if (!first) return 0;
  const most = Math.min(...paths.map((parts) => parts.length)) - 1;
  let shared = 0;
  while (shared < most && paths.every((parts) => parts[shared] === first[shared])) shared++;
  return shared;
}

const folder = (key: string, name: string, site = false): ChatFolder => ({
  key,
  name,
  site,
  folders: [],
  chats: [],
  count: 0,
  latest: 0,
});

function settle(node: ChatFolder): ChatFolder {
  let merged = node;
  while (!merged.site && merged.chats.length === 0 && merged.folders.length === 1) {
    const only = merged.folders[0] as ChatFolder;
    merged = { ...only, name: `${merged.name}/${only.name}` };
  }
  const folders = merged.folders.map(settle).sort((a, b) => b.latest - a.latest);
  const chats = merged.chats.sort((a, b) => b.at - a.at);
  const count = chats.length + folders.reduce((sum, { count }) => sum + count, 0);
  const latest = Math.max(chats[0]?.at ?? 0, ...folders.map(({ latest }) => latest));
  return { ...merged, folders, chats, count, latest };
}

/** The folders of a list; the shared start of the paths is taken from `every`. */
export function folderTree(chats: readonly Chat[], every: readonly Chat[] = chats): ChatFolder[] {
  const prefix = commonPrefix(every);
  const top = new Map<string, ChatFolder>();
  const below = new Map<string, Map<string, ChatFolder>>();
  const leaves = new Map<string, ChatFolder>();
  const take = (level: Map<string, ChatFolder>, key: string, name: string, site = false) => {
    const found = level.get(key) ?? folder(key, name, site);
    level.set(key, found);
    return found;
  };
  for (const chat of chats) {
    if (!chat.cwd) {
      take(top, `site:${chat.runtime}`, aiName(chat), true).chats.push(chat);
      continue;
    }
    // Many chats share a folder: its path is walked once.
    let node = leaves.get(chat.cwd);
    if (!node) {
      const parts = partsOf(chat.cwd);
      let level = top;
      for (let at = Math.min(prefix, parts.length - 1); at < parts.length; at++) {
        node = take(level, `/${parts.slice(0, at + 1).join("/")}`, parts[at] as string);
        level = below.get(node.key) ?? new Map();
        below.set(node.key, level);
      }
      if (node) leaves.set(chat.cwd, node);
    }
    node?.chats.push(chat);
  }
  const link = (node: ChatFolder): ChatFolder => ({
    ...node,
    folders: [...(below.get(node.key)?.values() ?? [])].map(link),
  });
  let folders = [...top.values()].map((node) => settle(link(node)));
  const real = folders.filter(({ site }) => !site);
  const sites = folders.filter(({ site }) => site);
  const only = real[0];
  if (real.length === 1 && only && only.folders.length > 0) {
    const own = only.chats.length
      ? [settle({ ...only, name: isHomeFolder(only.key) ? "Home" : only.name, folders: [] })]
      : [];
    folders = [...only.folders, ...own, ...sites];
  }
  return folders.sort((a, b) => Number(a.site) - Number(b.site) || b.latest - a.latest);
}

/** Every folder of a tree, each with its depth, in the order they are drawn. */
export function flatFolders(folders: readonly ChatFolder[], depth = 0): { folder: ChatFolder; depth: number }[] {
  return folders.flatMap((node) => [{ folder: node, depth }, ...flatFolders(node.folders, depth + 1)]);
}

/** The folder and those above it, outermost first; empty when it is not in the tree. */
export function folderPath(folders: readonly ChatFolder[], key: string): ChatFolder[] {
  for (const node of folders) {
    if (node.key === key) return [node];
    const inside = folderPath(node.folders, key);
    if (inside.length) return [node, ...inside];
  }
  return [];
}

const homeWritten = (path: string) => shortPath(path).replace(/(.)\/+$/, "$1");
const holds = (outer: string, inner: string) => inner === outer || inner.startsWith(`${outer}/`);

/** The folder to open for a path: itself, else the deepest that holds it, else the shallowest inside it. */
export function folderFor(folders: readonly ChatFolder[], path: string): ChatFolder | null {
  const wanted = homeWritten(path);
  const all = flatFolders(folders).filter(({ folder }) => !folder.site);
  const key = ({ folder }: { folder: ChatFolder }) => homeWritten(folder.key);
  const exact = all.find((entry) => key(entry) === wanted);
  const around = all.filter((entry) => holds(key(entry), wanted)).sort((a, b) => b.depth - a.depth)[0];
  const inside = all.filter((entry) => holds(wanted, key(entry))).sort((a, b) => a.depth - b.depth)[0];
  return (exact ?? around ?? inside)?.folder ?? null;
}

/** The AIs of a folder's newest chats, newest first. */
export function folderAis(node: ChatFolder): { id: string; name: string }[] {
  const all = [...node.chats, ...flatFolders(node.folders).flatMap(({ folder }) => folder.chats)];
  const seen = new Map<string, string>();
  for (const chat of newestFirst(all)) if (!seen.has(logoId(chat))) seen.set(logoId(chat), aiName(chat));
  return [...seen].map(([id, name]) => ({ id, name }));
}

export function newestChat(node: ChatFolder): Chat | undefined {
  return newestFirst([...node.chats, ...node.folders.map(newestChat).filter((chat) => chat !== undefined)])[0];
}

export const chipKey = (chat: Chat) => chat.cwd || `site:${chat.runtime}`;

interface ChatChip {
  key: string;
  name: string;
  /** A folder's or an agent's name, which the translator leaves alone; else words of ours. */
  named: boolean;
  title: string;
  count: number;
}

/** The twelve places with most chats. */
export function laneChips(chats: readonly Chat[]): ChatChip[] {
  const chips = new Map<string, ChatChip>();
  for (const chat of chats) {
    const key = chipKey(chat);
    const chip = chips.get(key);
    if (chip) chip.count++;
    else {
      const named = hasRealFolder(chat) || isOtherAgent(chat);
      const name = named ? placeLabel(chat) : "No folder";
      chips.set(key, { key, name, named, title: chat.cwd ? shortPath(chat.cwd) : name, count: 1 });
    }
  }
  return [...chips.values()].sort((a, b) => b.count - a.count).slice(0, 12);
}

/** Runs of the list that fall on one day, in the list's order. */
export function byDay<T>(items: readonly T[], timeOf: (item: T) => number, now = Date.now()) {
  const days: { key: number; label: string; items: T[] }[] = [];
  for (const item of items) {
    const key = startOfDay(timeOf(item));
    const last = days.at(-1);
    if (last?.key === key) last.items.push(item);
    else days.push({ key, label: dayLabelText(timeOf(item), now), items: [item] });
  }
  return days;
}

export function laneTime(at: number, now = Date.now()): string {
  return now - at < 60_000 && now >= at ? "now" : clockTime(at);
}

interface ChatStay {
  chat: Chat;
  app: string;
  since: number;
  until: number | null;
  /** The app it moved from. */
  from?: string;
  copied: boolean;
  about: boolean;
}

/** Where each chat has been, newest first. */
export function chatStays(chats: readonly Chat[]): ChatStay[] {
  const stays: ChatStay[] = [];
  for (const chat of chats) {
    let previous: ChatStay | undefined;
    const places = (chat.places ?? []).filter((place) => place.since !== null);
    for (const place of places.toSorted((a, b) => (a.since ?? 0) - (b.since ?? 0))) {
      const since = place.since ?? 0;
      const app = plainApp(place.app);
      if (!place.copied && previous?.app === app && sameDay(previous.since, since)) {
        previous.until = place.until;
        continue;
      }
      const moved = !place.copied && previous && previous.app !== app ? previous.app : undefined;
      const stay: ChatStay = { chat, app, since, until: place.until, copied: place.copied, about: place.about };
      if (moved) stay.from = moved;
      stays.push(stay);
      if (!place.copied) previous = stay;
    }
  }
  return stays.sort((a, b) => b.since - a.since);
}

export function stayLabel(stay: ChatStay, now = Date.now()): string {
  const where = stay.copied ? `Copied to ${stay.app}` : stay.from ? `${stay.from} → ${stay.app}` : stay.app;
  const start = clockTime(stay.since);
  if (stay.copied) return `${where} · ${start}`;
  if (stay.about) return stay.until === null ? `${where} · there now` : where;
  let end: string;
  if (stay.until === null) end = "now";
  else if (sameDay(stay.until, stay.since)) end = clockTime(stay.until);
  else if (daysAgo(stay.until, now) === 0) end = `today ${clockTime(stay.until)}`;
  else end = shortDateText(stay.until, now);
  return end === start ? `${where} · ${start}` : `${where} · ${start} – ${end}`;
}

export const stayCounts = (stay: ChatStay, app: string | null) => app === null || stay.app === app || stay.from === app;

export const stayApps = (stays: readonly ChatStay[]) =>
  [...new Set(stays.map(({ app }) => app))].sort((a, b) => a.localeCompare(b));

const appAliases: Record<string, string> = {
  "Claude Cowork": "Claude",
  "VS Code": "Visual Studio Code",
  "VS Code Insiders": "Visual Studio Code - Insiders",
  "Antigravity Chat": "Antigravity",
  "Antigravity IDE Chat": "Antigravity IDE",
};

/** A local app, or one that only chats name, which is drawn by the mark of its chats' AI. */
export type ChatApp = LocalApp & { mark?: string | null };

/** The local apps, with the chats that came from each, and the apps that only chats name. */
export function appsNamedByChats(
  apps: readonly LocalApp[],
  chats: readonly Chat[],
  iconFor: (name: string) => string | null | undefined = () => null,
): ChatApp[] {
  const named = new Map<string, { ids: string[]; mark: string }>();
  for (const chat of chats) {
    if (!chat.from) continue;
    const name = Object.hasOwn(appAliases, chat.from) ? (appAliases[chat.from] as string) : chat.from;
    const entry = named.get(name) ?? named.set(name, { ids: [], mark: logoId(chat) }).get(name);
    entry?.ids.push(chat.id);
  }
  const extended: ChatApp[] = apps.map((app) => {
    const more = named.get(app.name);
    named.delete(app.name);
    return more ? { ...app, chats: [...new Set([...app.chats, ...more.ids])] } : app;
  });
  for (const [name, { ids, mark }] of named)
    extended.push({
      name,
      bundle: null,
      icon: iconFor(name) ?? null,
      sessions: {},
      folders: [],
      open: false,
      movesIn: null,
      movesOut: false,
      chats: [...new Set(ids)],
      mark,
    });
  return extended;
}

/** Scrolls a row of chips sideways so that one outside its visible part sits in the middle. */
export function bringChipIntoView(chip: HTMLElement, row: HTMLElement): void {
  const start = chip.offsetLeft - row.offsetLeft;
  const end = start + chip.offsetWidth;
  if (start >= row.scrollLeft && end <= row.scrollLeft + row.clientWidth) return;
  row.scrollLeft = Math.max(0, start - (row.clientWidth - chip.offsetWidth) / 2);
}

export const counted = (count: number, one: string) => `${count} ${count === 1 ? one : `${one}s`}`;
export const ago = (chat: Chat) => capitalised(agoText(chat.at));
/** A folder's own name, the last part of its path. */
export const lastPart = (name: string) => name.split("/").at(-1) ?? name;

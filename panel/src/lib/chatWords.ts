// What a chat is called and where it has been, in the panel's words. The worker's records are outside text: every
// field is checked once, on the way in, so that a mistyped key shows less and breaks nothing.

import type { Chat, ChatPlace, ChatPreview, PreviewTurn } from "./chats.ts";
import { madeOnce } from "./madeOnce.ts";
import { clockTime, daysAgo, mediumDate, shortDate, startOfDay } from "./times.ts";
import { entryOf } from "./words.ts";

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);
const textOf = (value: unknown) => (typeof value === "string" ? value : "");
const givenText = (value: unknown) => (typeof value === "string" && value ? value : undefined);
const timeOf = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : null);

function readPlace(raw: unknown): ChatPlace | null {
  if (!isRecord(raw) || !textOf(raw.app)) return null;
  return {
    app: textOf(raw.app),
    bundle: textOf(raw.bundle),
    since: timeOf(raw.since),
    until: timeOf(raw.until),
    copied: raw.copied === true,
    about: raw.about === true,
  };
}

function readChat(raw: unknown): Chat | null {
  if (!isRecord(raw) || !textOf(raw.runtime) || !textOf(raw.id)) return null;
  const places = Array.isArray(raw.places) ? raw.places.map(readPlace).filter((place) => place !== null) : [];
  return {
    runtime: textOf(raw.runtime),
    id: textOf(raw.id),
    title: textOf(raw.title).trim() || "Untitled chat",
    at: timeOf(raw.at) ?? 0,
    cwd: textOf(raw.cwd),
    url: givenText(raw.url),
    from: givenText(raw.from),
    thread: givenText(raw.thread),
    places,
  };
}

const read = new WeakMap<readonly unknown[], Chat[]>();

/** The chats that can be shown. Kept by list, so that every view of one answer checks it once. */
export function readChats(list: readonly unknown[] | null | undefined): Chat[] | null {
  if (!Array.isArray(list)) return null;
  let chats = read.get(list);
  if (!chats) {
    chats = list.map(readChat).filter((chat) => chat !== null);
    read.set(list, chats);
  }
  return chats;
}

function readTurn(raw: unknown): PreviewTurn | null {
  if (!isRecord(raw) || typeof raw.text !== "string") return null;
  return { who: raw.who === "person" ? "person" : "agent", text: raw.text, note: raw.note === true };
}

export function readPreview(raw: unknown): ChatPreview {
  if (!isRecord(raw)) return { turns: [], earlier: false };
  const turns = Array.isArray(raw.turns) ? raw.turns.map(readTurn).filter((turn) => turn !== null) : [];
  return { turns, earlier: raw.earlier === true };
}

export const chatKey = (chat: Chat) => `${chat.runtime}:${chat.id}`;

/** The site of the web chat, as the person knows it. */
const aiNames = { "claude-code": "Claude Code", codex: "Codex", "claude-ai": "claude.ai", chatgpt: "ChatGPT" };

export const aiName = (chat: Chat) => entryOf(aiNames, chat.runtime) ?? chat.from ?? chat.runtime;

/** A web chat's site by the runtime of its chats, as an export names its source. */
export const webChatName = (runtime: string) =>
  runtime === "claude-ai" || runtime === "chatgpt" ? aiNames[runtime] : undefined;

const logoAliases = {
  cursor: "cursor-agent",
  "copilot-cli": "copilot",
  "gemini-cli": "gemini",
  "antigravity-ide": "antigravity",
  "antigravity-agent": "antigravity",
  "claude-cowork": "claude-code",
};

export function logoId(chat: Chat): string {
  const runtime = chat.runtime.replace(/^imported-/, "");
  return entryOf(logoAliases, runtime) ?? runtime;
}

export const isWebChat = (chat: Chat) => chat.runtime === "claude-ai" || chat.runtime === "chatgpt";
export const isOwnAgent = (runtime: string) => runtime === "claude-code" || runtime === "codex";
export const isOtherAgent = (chat: Chat) => !isOwnAgent(chat.runtime);

const lastPart = (path: string) => path.split("/").filter(Boolean).at(-1) ?? path;

export const placeLabel = (chat: Chat) => (chat.cwd ? lastPart(chat.cwd) : aiName(chat));

export const isHomeFolder = (path: string) => /^\/(Users|home)\/[^/]+\/?$/.test(path);

export const hasRealFolder = (chat: Chat) => chat.cwd !== "" && !isHomeFolder(chat.cwd);

/** "Codex Server" is Codex to the person. */
export const plainApp = (name: string) => name.replace(/ Server$/, "");

const placesOf = (chat: Chat) => chat.places ?? [];

export function appNow(chat: Chat): string | null {
  const place = placesOf(chat).find(({ until, copied }) => until === null && !copied);
  return place ? plainApp(place.app) : null;
}

/** The place the chat is in now, a copy too. */
export const currentPlace = (chat: Chat) => placesOf(chat).find(({ until }) => until === null) ?? null;

export function route(chat: Chat): string | null {
  const apps = placesOf(chat)
    .toSorted((a, b) => (a.since ?? 0) - (b.since ?? 0))
    .map(({ app }) => plainApp(app))
    .filter((app, at, all) => app !== all[at - 1]);
  return apps.length > 1 ? apps.slice(-3).join(" → ") : null;
}

/** The time today, else the day and month, and the year when it is another. */
export function shortDateText(at: number, now = Date.now()): string {
  if (daysAgo(at, now) === 0) return clockTime(at);
  return new Date(at).getFullYear() === new Date(now).getFullYear() ? shortDate(at) : mediumDate(at);
}

const weekdays = {
  near: madeOnce(() => new Intl.DateTimeFormat("en-US", { weekday: "short", day: "numeric", month: "short" })),
  far: madeOnce(
    () => new Intl.DateTimeFormat("en-US", { weekday: "short", day: "numeric", month: "short", year: "numeric" }),
  ),
};

export function dayLabelText(at: number, now = Date.now()): string {
  const ago = daysAgo(at, now);
  if (ago === 0) return "Today";
  if (ago === 1) return "Yesterday";
  const sameYear = new Date(at).getFullYear() === new Date(now).getFullYear();
  return (sameYear ? weekdays.near : weekdays.far)().format(at);
}

export const sameDay = (a: number, b: number) => startOfDay(a) === startOfDay(b);

export function placesText(chat: Chat, now = Date.now()): string {
  const date = (time: number | null) => (time === null ? "" : shortDateText(time, now));
  return placesOf(chat)
    .slice(0, 3)
    .map((place, at) => {
      // Each place is a whole phrase: the app with its times is one hole, as they are never apart.
      const app = plainApp(place.app);
      const start = place.about ? "" : date(place.since);
      const first = at === 0;
      if (place.copied) {
        const where = [app, start].filter(Boolean).join(" ");
        return first ? `Copied to ${where}` : `copied to ${where}`;
      }
      if (place.until === null) {
        if (start) return first ? `In ${app} since ${start}` : `in ${app} since ${start}`;
        return first ? `In ${app}` : `in ${app}`;
      }
      const during = [app, [start, date(place.until)].filter(Boolean).join(" – ")].filter(Boolean).join(" ");
      return first ? `Was in ${during}` : during;
    })
    .join(" · ");
}

/** Under a chat's title: its real folder, the app it is in now when the row names none, and where it has been.
 * `appOf` says whether the chats' apps are told apart, and `app` is the one found for it. */
export function chatSubtitle(chat: Chat, appOf: boolean, app: unknown): string {
  const been = route(chat);
  return [(hasRealFolder(chat) || isOtherAgent(chat)) && placeLabel(chat), appOf && !app && !been && appNow(chat), been]
    .filter(Boolean)
    .join(" · ");
}

// What a chat's row says of it: its AI, its place and where it is now. Every field is read with care.
import type { Chat, ChatPlace } from "../lib/chats.ts";
import { entryOf } from "../lib/words.ts";

const text = (value: unknown) => (typeof value === "string" ? value : "");

const aiNames: Record<string, string> = {
  "claude-code": "Claude Code",
  codex: "Codex",
  "claude-ai": "claude.ai",
  chatgpt: "ChatGPT",
};

export const chatAiName = (chat: Chat) =>
  entryOf(aiNames, text(chat.runtime)) ?? (text(chat.from) || text(chat.runtime));

const logoAliases: Record<string, string> = {
  cursor: "cursor-agent",
  "copilot-cli": "copilot",
  "gemini-cli": "gemini",
  "antigravity-ide": "antigravity",
  "antigravity-agent": "antigravity",
  "claude-cowork": "claude-code",
};

export function chatLogoId(chat: Chat): string {
  const runtime = text(chat.runtime).replace(/^imported-/, "");
  return entryOf(logoAliases, runtime) ?? runtime;
}

export const isWebChat = (chat: Chat) => chat.runtime === "claude-ai" || chat.runtime === "chatgpt";

const isOtherAgent = (chat: Chat) => chat.runtime !== "claude-code" && chat.runtime !== "codex";

export const placeLabel = (chat: Chat) => text(chat.cwd).replace(/\/+$/, "").split("/").at(-1) || chatAiName(chat);

/** A home folder itself is no project. */
const hasRealFolder = (chat: Chat) => !!text(chat.cwd) && !/^\/(Users|home)\/[^/]+\/?$/.test(text(chat.cwd));

const placesOf = (chat: Chat): ChatPlace[] =>
  Array.isArray(chat.places) ? chat.places.filter((place) => !!place && typeof place === "object") : [];

const appName = (place: ChatPlace) => text(place.app).replace(/ Server$/, "");

export function appNow(chat: Chat): string | null {
  const here = placesOf(chat).find((place) => place.until == null && !place.copied);
  return here ? appName(here) || null : null;
}

const sinceOf = (place: ChatPlace) => (typeof place.since === "number" ? place.since : 0);

/** The apps it went through, when more than one; the last three. */
export function chatRoute(chat: Chat): string | null {
  const names = placesOf(chat)
    .sort((a, b) => sinceOf(a) - sinceOf(b))
    .map(appName)
    .filter((name, at, all) => name && name !== all[at - 1]);
  return names.length > 1 ? names.slice(-3).join(" → ") : null;
}

/** `appOf` says whether the chats' apps are told apart, and `app` is the one it found. */
export function chatSubtitle(chat: Chat, appOf: boolean, app: unknown): string {
  const route = chatRoute(chat);
  return [
    (hasRealFolder(chat) || isOtherAgent(chat)) && placeLabel(chat),
    appOf && !app && !route && appNow(chat),
    route,
  ]
    .filter(Boolean)
    .join(" · ");
}

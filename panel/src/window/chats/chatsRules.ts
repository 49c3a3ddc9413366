// The Chats tab in words: when it shows, which apps hold which chats, what the filter and the shelf say, and what an
// import came to. Pure, so that the pages only draw it.

import type { CarryAi } from "../../chats/ChatPreview.tsx";
import { appsNamedByChats, type ChatApp } from "../../chats/chatList.ts";
import { type AiView, baseId } from "../../lib/ais.ts";
import type { Chat, ChatsImportResult } from "../../lib/chats.ts";
import { currentPlace, plainApp, readChats, webChatName } from "../../lib/chatWords.ts";
import { deployment } from "../../lib/deployment.ts";
import type { LocalApp } from "../../lib/localApps.ts";
import { knownRuntime } from "../../lib/runtimeCatalogue.ts";
import { entryOf } from "../../lib/words.ts";
import { plural } from "../activity/activity.ts";
import { chatsOf } from "../activity/localApp.ts";
import { isSignedOut } from "../model.ts";
import type { MainWindowProps } from "../props.ts";

type ChatsInputs = Pick<MainWindowProps, "chats" | "allChats" | "onContinueChat" | "onImportChats">;

/** The tab is there when chats can be carried on, and some were found or can be brought in. */
export const chatsAvailable = (props: ChatsInputs) =>
  !!props.onContinueChat &&
  ((props.chats?.length ?? 0) > 0 || (props.allChats?.length ?? 0) > 0 || !!props.onImportChats);

/** The widest list read so far, checked as the views check it. */
export const everyChat = (props: Pick<MainWindowProps, "chats" | "allChats">): Chat[] =>
  readChats(props.allChats) ?? readChats(props.chats) ?? [];

const runningIn = (app: LocalApp) => Object.values(app.sessions).reduce((sum, count) => sum + count, 0);

/** Nothing to list and nothing at work: the page offers an import in the list's place. */
export function showsImportPanel(props: ChatsInputs & Pick<MainWindowProps, "localApps">): boolean {
  if (!props.onContinueChat || !props.onImportChats || props.chats === null) return false;
  if (props.chats.length > 0 || (props.allChats?.length ?? 0) > 0) return false;
  return !(props.localApps ?? []).some((app) => runningIn(app) > 0);
}

/** The local apps, with the chats that name them, and the apps only chats know of. */
export const chatApps = (
  localApps: readonly LocalApp[] | null,
  chats: readonly Chat[],
  icons: Readonly<Record<string, string>>,
): ChatApp[] => appsNamedByChats(localApps ?? [], chats, (name) => icons[name]);

/** "Cursor Server (beta)" is Cursor to the person. */
export const shortName = (name: string) => plainApp(name.replace(/\s*\([^()]*\)$/, ""));

export interface AppChoice {
  app: ChatApp;
  name: string;
  chats: number;
  running: number;
  label: string;
}

const newest = (chats: readonly Chat[]) => chats.reduce((at, chat) => Math.max(at, chat.at), 0);

/**
 * The filter's apps: each that holds chats, and the picked one, the latest chat first, then the most chats. Null when
 * there is nothing to choose between.
 */
export function appChoices(
  apps: readonly ChatApp[],
  chats: readonly Chat[],
  picked: string | null,
): AppChoice[] | null {
  const held = apps
    .map((app) => ({ app, own: chatsOf(app, chats) }))
    .filter(({ app, own }) => own.length > 0 || app.name === picked);
  if (apps.length === 0 || (held.length < 2 && !held.some(({ app }) => app.name === picked))) return null;
  return held
    .toSorted((a, b) => newest(b.own) - newest(a.own) || b.own.length - a.own.length)
    .map(({ app, own }) => {
      const running = runningIn(app);
      const name = shortName(app.name);
      return {
        app,
        name,
        chats: own.length,
        running,
        label: choiceLabel(name, own.length, running, !app.open && app.bundle !== null),
      };
    });
}

/** A choice's name for a screen reader, one sentence whose holes are the name and the counts. */
function choiceLabel(name: string, chats: number, running: number, closed: boolean): string {
  const one = chats === 1;
  if (running > 0 && closed)
    return one ? `${name}, 1 chat, ${running} running, closed` : `${name}, ${chats} chats, ${running} running, closed`;
  if (running > 0) return one ? `${name}, 1 chat, ${running} running` : `${name}, ${chats} chats, ${running} running`;
  if (closed) return one ? `${name}, 1 chat, closed` : `${name}, ${chats} chats, closed`;
  return one ? `${name}, 1 chat` : `${name}, ${chats} chats`;
}

/** Of two or more apps with chats, the one a chat is open in, else the one whose list names it. */
export function chatOwner(apps: readonly ChatApp[]): ((chat: Chat) => ChatApp | null) | null {
  const holding = apps.filter((app) => app.chats.length > 0);
  if (holding.length < 2) return null;
  return (chat) => {
    const place = currentPlace(chat);
    const open =
      place &&
      apps.find((app) => (place.bundle && app.bundle === place.bundle) || shortName(app.name) === plainApp(place.app));
    return open ?? holding.find((app) => app.chats.includes(chat.id)) ?? null;
  };
}

const carriers = ["claude-code", "codex", "gemini", "opencode", "copilot", "devin", "mistral-vibe", "auggie", "grok"];

/** The AIs here that a chat can be carried on in: installed, signed in, and able to take one. */
export function carryAis(installed: readonly AiView[]): CarryAi[] {
  const ready = installed.filter((ai) => ai.installed && !isSignedOut(ai) && carriers.includes(baseId(ai.id)));
  const ids = [...new Set(ready.map(({ id }) => baseId(id)))];
  return ids.map((id) => ({ id, name: ready.find((ai) => baseId(ai.id) === id)?.name ?? id }));
}

/** The shelf: apps at work first, the busiest first, and closed apps with nothing running last. */
export function shelfApps(apps: readonly LocalApp[]): LocalApp[] {
  const idle = (app: LocalApp) => !app.open && runningIn(app) === 0;
  return apps.toSorted((a, b) => Number(idle(a)) - Number(idle(b)) || runningIn(b) - runningIn(a));
}

export function shelfLine(app: LocalApp): string {
  const running = runningIn(app);
  const line = app.chats.length > 0 ? plural(app.chats.length, "chat") : running > 0 ? `${running} running` : null;
  if (!line) return app.open ? "No chats" : "Closed";
  return app.open ? line : `${line} · closed`;
}

const tipNames = { codex: "Codex", "claude-code": "Claude Code" };
const aiName = (id: string) => entryOf(tipNames, baseId(id)) ?? knownRuntime(baseId(id))?.name ?? id;

/** What runs in it, and where it works. */
export function shelfTip(app: LocalApp): string {
  const ais = Object.entries(app.sessions)
    .filter(([, count]) => count > 0)
    .map(([id, count]) => `${aiName(id)} ×${count}`);
  return [...ais, app.folders[0]].filter(Boolean).join(" · ");
}

/** The web chats are named as the chats view names them. */
export function importNote({ source, chats, name }: ChatsImportResult): string {
  const from = name || webChatName(source);
  if (from) return chats === 1 ? `Added 1 chat from ${from}.` : `Added ${chats} chats from ${from}.`;
  return chats === 1 ? "Added 1 chat." : `Added ${chats} chats.`;
}

/** All chats, narrowed by words of the title or the folder. */
export function matchingChats(chats: readonly Chat[], text: string): Chat[] {
  const wanted = text.trim().toLowerCase();
  if (!wanted) return [...chats];
  return chats.filter(({ title, cwd }) => title.toLowerCase().includes(wanted) || cwd.toLowerCase().includes(wanted));
}

/** Where each vendor lets a person export their chats: a deployment's setting. */
export const exportPages: Readonly<Record<string, string>> = deployment.chatExports;

// A local AI app's page in words: its line, its AIs, its chats, its folders, and the apps it can take chats from.
import { baseId } from "../../lib/ais.ts";
import type { Chat } from "../../lib/chats.ts";
import type { LocalApp } from "../../lib/localApps.ts";
import { knownRuntime } from "../../lib/runtimeCatalogue.ts";
import { agoText } from "../../lib/times.ts";
import { shortPath } from "../../lib/words.ts";
import { plural } from "./activity.ts";

/** "Codex Server" is Codex to the person. */
export const plainName = (name: string) => name.replace(/ Server$/, "");

const runtimeName = (id: string) => knownRuntime(baseId(id))?.name ?? id;

/** A folder as one text, however it was written: the home folder as "~", and no trailing "/". */
const place = (path: string) => shortPath(path).replace(/(.)\/+$/, "$1");

/** The folder itself, or anything inside it. */
export function inFolder(path: string, folder: string): boolean {
  const [inside, outer] = [place(path), place(folder)];
  return inside === outer || inside.startsWith(`${outer}/`);
}

const newestFirst = (chats: Chat[]) => chats.toSorted((a, b) => b.at - a.at);

/** Its own chat list, else the chats that began in one of its folders. */
export function chatsOf(app: LocalApp, chats: readonly Chat[]): Chat[] {
  const listed = new Set(app.chats);
  if (listed.size > 0) return newestFirst(chats.filter(({ id }) => listed.has(id)));
  return newestFirst(chats.filter(({ cwd }) => cwd && app.folders.some((folder) => inFolder(cwd, folder))));
}

const running = (app: LocalApp) => Object.values(app.sessions).reduce((sum, count) => sum + count, 0);

/** Its chats, else as many as its AIs are running, and whether it is open. */
export function localAppLine(app: LocalApp): string {
  const count = app.chats.length || running(app);
  return [count > 0 && plural(count, "chat"), app.open ? "Open now" : "Closed"].filter(Boolean).join(" · ");
}

/** The AIs at work in it, the busiest first. */
export function aiRows(app: LocalApp): { id: string; name: string; count: number }[] {
  return Object.entries(app.sessions)
    .filter(([, count]) => count > 0)
    .sort(([, a], [, b]) => b - a)
    .map(([id, count]) => ({ id, name: runtimeName(id), count }));
}

export const shownChats = 8;

const lastPart = (path: string) => place(path).split("/").filter(Boolean).at(-1) ?? path;

export function chatRows(chats: readonly Chat[], now = Date.now()) {
  return chats.slice(0, shownChats).map((chat) => ({
    chat,
    place: chat.cwd ? lastPart(chat.cwd) : runtimeName(chat.runtime),
    ago: agoText(chat.at, now),
  }));
}

export const shownFolders = 12;

export function folderRows(app: LocalApp, chats: readonly Chat[]) {
  return app.folders.slice(0, shownFolders).map((path) => {
    const here = newestFirst(chats.filter(({ cwd }) => cwd && place(cwd) === place(path)));
    return { path, name: place(path) === "~" ? "Home" : lastPart(path), latest: here[0] ?? null, count: here.length };
  });
}

/** The other apps that give chats out, when this one takes them in. */
export function moveSources(app: LocalApp, apps: readonly LocalApp[]): (LocalApp & { bundle: string })[] {
  if (!app.movesIn || !app.bundle) return [];
  return apps.filter(
    (other): other is LocalApp & { bundle: string } =>
      other !== app && other.movesOut && !!other.bundle && other.bundle !== app.bundle,
  );
}

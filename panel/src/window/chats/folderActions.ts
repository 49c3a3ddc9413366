// What can be done with one folder of chats: open it in an app, move or copy its chats to another folder, and copy
// the last week's chats to the T3 Code app. What each came to is kept for every view that shows it.
import { useEffect, useState } from "preact/hooks";
import { lastPart } from "../../chats/chatList.ts";
import type { MoveChatsResult } from "../../lib/chats.ts";
import type { LocalApp } from "../../lib/localApps.ts";
import { isolated } from "../../lib/words.ts";
import type { MainWindowProps } from "../props.ts";
import { shortName } from "./chatsRules.ts";

/** Each sentence is translated on its own. */
export interface FolderNote {
  sentences: string[];
  failed: boolean;
}

let note: FolderNote | null = null;
const watchers = new Set<(note: FolderNote | null) => void>();

export function sayFolderNote(next: FolderNote | null) {
  note = next;
  for (const watcher of watchers) watcher(next);
}

export function useFolderNote(): FolderNote | null {
  const [shown, show] = useState(note);
  useEffect(() => {
    watchers.add(show);
    show(note);
    return () => void watchers.delete(show);
  }, []);
  return shown;
}

/** For tests, which each start with a fresh window. */
export const forgetFolderNote = () => sayFolderNote(null);

const failure = (refusal: unknown): FolderNote => ({
  sentences: [refusal instanceof Error ? refusal.message : String(refusal)],
  failed: true,
});

/** A folder as its own last part names it, kept whole in a sentence. */
export const folderName = (path: string) => isolated(lastPart(path.replace(/\/+$/, "")) || path);

/** The local apps that can open a folder: those with a bundle. */
export const openers = (apps: readonly LocalApp[]) =>
  apps.filter((app): app is LocalApp & { bundle: string } => !!app.bundle);

export const t3App = (apps: readonly LocalApp[]) =>
  openers(apps).find(({ name }) => name.startsWith("T3 Code")) ?? null;

export function copyQuestion(count: number, app: string) {
  const name = isolated(shortName(app));
  return count === 1 ? `Copy 1 chat to ${name}?` : `Copy ${count} chats to ${name}?`;
}

/** The count that really went, and how many did not. */
export function copiedText(done: number, failed: number, to: string): string {
  const name = isolated(to);
  if (failed > 0)
    return done === 1
      ? `Copied 1 chat to ${name}. ${failed} didn't go.`
      : `Copied ${done} chats to ${name}. ${failed} didn't go.`;
  return done === 1 ? `Copied 1 chat to ${name}.` : `Copied ${done} chats to ${name}.`;
}

export function movedSentences({ done, codex, skipped, into }: MoveChatsResult, copy: boolean): string[] {
  const to = folderName(into);
  let first: string;
  if (done === 0) first = copy ? "No chats were copied." : "No chats were moved.";
  else if (copy) first = done === 1 ? `Copied 1 chat to ${to}.` : `Copied ${done} chats to ${to}.`;
  else first = done === 1 ? `Moved 1 chat to ${to}.` : `Moved ${done} chats to ${to}.`;
  const sentences = [first];
  if (codex > 0 && done > 0)
    sentences.push(codex === 1 ? "1 of them is a Codex chat." : `${codex} of them are Codex chats.`);
  if (skipped > 0) sentences.push(skipped === 1 ? "1 chat was left out." : `${skipped} chats were left out.`);
  return sentences;
}

type Actor = Pick<MainWindowProps, "onMoveChats" | "onCopyChatsToT3" | "onOpenFolderIn">;

/** Opening says nothing when it works: the app comes to the front. */
export async function openFolderIn(props: Actor, from: string, bundle: string): Promise<void> {
  sayFolderNote(null);
  try {
    await props.onOpenFolderIn(from, bundle);
  } catch (refusal) {
    sayFolderNote(failure(refusal));
  }
}

/** The person picks the folder; picking none says nothing. */
export async function moveFolder(props: Actor, from: string, copy: boolean): Promise<void> {
  sayFolderNote(null);
  try {
    const moved = await props.onMoveChats(from, copy);
    if (moved) sayFolderNote({ sentences: movedSentences(moved, copy), failed: false });
  } catch (refusal) {
    sayFolderNote(failure(refusal));
  }
}

/** How many of the last week's chats a copy would take; with none, the note says so and the answer is 0. */
export async function countForT3(props: Actor, folders: readonly string[]): Promise<number> {
  sayFolderNote(null);
  try {
    let count = 0;
    for (const from of folders) count += (await props.onCopyChatsToT3(from, true)).count ?? 0;
    if (count === 0 && folders[0])
      sayFolderNote({ sentences: [`No chats from the last week in ${folderName(folders[0])}.`], failed: false });
    return count;
  } catch (refusal) {
    sayFolderNote(failure(refusal));
    return 0;
  }
}

/** Folder by folder; what went before a refusal is told with it. */
export async function copyToT3(props: Actor, folders: readonly string[], app: string): Promise<void> {
  let done = 0;
  let failed = 0;
  try {
    for (const from of folders) {
      const copied = await props.onCopyChatsToT3(from, false);
      done += copied.done ?? 0;
      failed += copied.failed ?? 0;
    }
    sayFolderNote({ sentences: [copiedText(done, failed, shortName(app))], failed: false });
  } catch (refusal) {
    const { sentences } = failure(refusal);
    sayFolderNote({
      sentences: done > 0 ? [copiedText(done, failed, shortName(app)), ...sentences] : sentences,
      failed: true,
    });
  }
}

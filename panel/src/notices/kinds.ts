// What notices there are: their kinds, which the person chooses among, and the categories that give them buttons.
import type { Category, Notice } from "../lib/notices.ts";
import { readStored, writeStored } from "../lib/storage.ts";
import type { Expression } from "../ui/StateGlyph.tsx";

export type NoticeKind = "ask" | "needs" | "pairing" | "pause" | "finished";

/** Asks always arrive; the person chooses the rest. */
export type ChosenKind = Exclude<NoticeKind, "ask">;

export type NoticePrefs = Readonly<Record<ChosenKind, boolean>>;

/** In the order that the settings list them. */
export const noticeKinds: readonly { kind: NoticeKind; name: string; sub: string }[] = [
  { kind: "ask", name: "Permission asks", sub: "An app asking to do something" },
  { kind: "needs", name: "Something needs you", sub: "Sign-outs, stops and updates" },
  { kind: "pairing", name: "New pairings", sub: "When an app is connected" },
  { kind: "pause", name: "Pause and resume", sub: "Before a timed pause ends" },
  { kind: "finished", name: "Finished tasks", sub: "Tasks longer than a minute" },
];

export const defaultPrefs: NoticePrefs = { needs: true, pairing: true, pause: true, finished: false };

const prefsKey = "korvi.notices";

/** What is stored over the defaults. Anything that is not a switch's state is left out. */
export function readNoticePrefs(stored = readStored(prefsKey)): NoticePrefs {
  let saved: unknown;
  try {
    saved = JSON.parse(stored ?? "null");
  } catch {
    return defaultPrefs;
  }
  const fields = typeof saved === "object" && saved !== null ? (saved as Record<string, unknown>) : {};
  const read = (kind: ChosenKind) => (typeof fields[kind] === "boolean" ? fields[kind] : defaultPrefs[kind]);
  return { needs: read("needs"), pairing: read("pairing"), pause: read("pause"), finished: read("finished") };
}

/** Stores the whole record with one kind changed. */
export function writeNoticePref(prefs: NoticePrefs, kind: ChosenKind, on: boolean): NoticePrefs {
  const changed = { ...prefs, [kind]: on };
  writeStored(prefsKey, JSON.stringify(changed));
  return changed;
}

export const passes = (kind: NoticeKind, prefs: NoticePrefs) => kind === "ask" || prefs[kind];

export type CategoryId = "ask" | "signin" | "review" | "keep" | "reconnect" | "start" | "update" | "plain";

const action = (id: string, label: string, destructive = false) =>
  destructive ? { id, label, destructive } : { id, label };

export const noticeCategories: readonly (Category & { id: CategoryId })[] = [
  { id: "ask", actions: [action("allow", "Allow once"), action("deny", "Deny", true)] },
  { id: "signin", actions: [action("signin", "Sign in")] },
  { id: "review", actions: [action("review", "Review")] },
  { id: "keep", actions: [action("keep", "Keep paused")] },
  { id: "reconnect", actions: [action("reconnect", "Reconnect"), action("restart", "Restart")] },
  { id: "start", actions: [action("start", "Start")] },
  { id: "update", actions: [action("update", "Restart now")] },
  { id: "plain", actions: [] },
];

/** The glyph's pose that matches a notice. */
export type Pose = Extract<Expression, "attention" | "ready" | "gone" | "paused">;

/** A notice as the panel decides on it; the program is sent its share. */
export interface PanelNotice {
  /** The same situation always gives the same id, so that a later withdrawal finds it. */
  id: string;
  kind: NoticeKind;
  category: CategoryId;
  title: string;
  body: string;
  /** A command or path, in a monospace line. */
  code: string | null;
  /** An app's name, or "korvi". */
  thread: string;
  /** ISO time of the event. */
  at: string;
  pose: Pose;
  /** The runtime, app, approval, run or version that it is about. */
  ref: string;
}

export const programNotice = ({ id, title, body, code, thread, category }: PanelNotice): Notice => ({
  id,
  title,
  body,
  code,
  thread,
  category,
});

// The passport's and the threads' records as the views read them, whatever shape the worker's answer took.
import type { Chat } from "../lib/chats.ts";
import type { PassportAgent, PendingFact, ThreadApp, ThreadShare } from "../lib/passport.ts";
import { maybeText, recordsOf, textOf } from "../lib/records.ts";

const sections = ["me", "brain", "feed"] as const;

export const sectionNames: Readonly<Record<PendingFact["section"], string>> = {
  me: "About you",
  brain: "Your world",
  feed: "Feed",
};

/** A fact needs an id to be settled by, and words to be read. */
export const readFacts = (facts: unknown): PendingFact[] =>
  recordsOf(facts, (fact) => {
    const id = textOf(fact.id);
    const text = textOf(fact.text);
    if (!id || !text) return null;
    const section = sections.find((known) => known === fact.section) ?? "me";
    return { id, text, section, page: textOf(fact.page), via: maybeText(fact.via), source: textOf(fact.source) };
  });

export const readAgents = (agents: unknown): PassportAgent[] =>
  recordsOf(agents, (agent) => {
    const runtime = textOf(agent.runtime);
    if (!runtime) return null;
    return {
      runtime,
      name: textOf(agent.name) || runtime,
      present: agent.present === true,
      connected: agent.connected === true,
    };
  });

export const readThreadApps = (apps: unknown): ThreadApp[] =>
  recordsOf(apps, (app) => {
    const key = textOf(app.key);
    if (!key) return null;
    return { key, name: textOf(app.name) || key, developer: maybeText(app.developer), folder: maybeText(app.folder) };
  });

export const readShares = (shares: unknown): ThreadShare[] =>
  recordsOf(shares, (share) => {
    const thread = textOf(share.thread);
    if (!thread) return null;
    const access = share.access === "continue" ? "continue" : "read";
    return { thread, title: textOf(share.title), access, app: textOf(share.app) };
  });

/** The chats that a thread can be shared from. */
export const readThreadChats = (chats: unknown): Required<Pick<Chat, "title" | "thread">>[] =>
  recordsOf(chats, (chat) => {
    const thread = textOf(chat.thread);
    return thread ? { thread, title: textOf(chat.title) } : null;
  });

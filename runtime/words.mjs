// The worker's command line: which words lead to which handler.

import { ask } from "./ask.mjs";
import { continueChat, listChats, previewChat, reportUsage } from "./chats.mjs";
import { importChats } from "./imports.mjs";
import { eraseKept, trimKept } from "./kept.mjs";
import { openFolderIn } from "./launchers.mjs";
import { watchLimits } from "./limits-watch.mjs";
import { review, shareBetweenAgents } from "./passport.mjs";
import { signIn, signOut } from "./profile.mjs";
import { status, version } from "./status.mjs";

/**
 * Gives the answer to print, if any, or throws the sentence that the person reads.
 * @typedef {(rest: string[]) => unknown} Handler
 */

/** @type {(sentence: string) => Handler} */
const refuse = (sentence) => () => {
  throw new Error(sentence);
};

/** @param {string} what */
const needsService = (what) => refuse(`${what} needs the Korvi service, which this build doesn't connect to.`);

const pairing = needsService("Pairing");
const backup = needsService("Backup");
const lending = needsService("Lending to apps");
const sharing = needsService("Sharing chats with apps");
const unknown = refuse("This build of Korvi can't do that.");

/**
 * A key is the whole command line, or its first words and "*" for whatever follows. The first that fits is taken.
 * @type {Record<string, Handler>}
 */
const handlers = {
  "--version": () => version,
  "--status --json": status,
  "--reset": () => undefined, // it keeps no pairing to clear
  // Started by a probe, never by the program.
  "limits watch *": (programs) => watchLimits(programs),
  "signin *": signIn,
  signout: signOut,
  ask,
  // This answer makes the program open the tool's own sign-in.
  "ai-signin *": () => ({ ok: false, unavailable: true }),

  store: () => ({ listings: [], sections: [] }),
  skills: () => ({ skills: [], claude: [] }),
  connections: () => ({ connections: [], catalogue: [] }),
  passport: review,
  "passport places": () => ({ places: [] }),
  "passport chats": () => listChats("recent"),
  "passport chats all": () => listChats("all"),
  "passport preview *": previewChat,
  "passport usage": reportUsage,
  "passport continue *": continueChat,
  "passport chats-import *": importChats,
  "passport keep-trim": trimKept,
  "passport keep-erase": eraseKept,
  "passport open-in *": openFolderIn,

  // The program reads these lines for phrases: "Pairing was declined" is what reaches the panel as a failure, while
  // "paired." or "paired with" would pass for a success.
  "login *": refuse("Pairing was declined: it needs the Korvi service, which this build doesn't connect to."),
  "": needsService("Serving apps"),
  "describe *": pairing,
  "decline *": pairing,
  "forget *": pairing,
  "skills *": lending,
  "connections *": lending,
  "passport backup *": backup,
  "passport restore *": backup,
  "passport threads-sync *": backup,
  "passport threads-apps *": sharing,
  "passport threads-apps-remove *": sharing,
  "passport thread-shares *": sharing,
  "passport thread-share *": sharing,
  "passport connect *": shareBetweenAgents,
  "passport disconnect *": shareBetweenAgents,
  "passport resume-lists *": shareBetweenAgents,
  "passport live-sync *": shareBetweenAgents,
};

/** @param {string[]} words */
export function handlerFor(words) {
  for (const [key, handler] of Object.entries(handlers)) {
    const fixed = key.split(" ").filter((word) => word && word !== "*");
    const rest = words.slice(fixed.length);
    const begins = fixed.every((word, index) => word === words[index]);
    if (begins && (key.endsWith("*") || rest.length === 0)) return { handler, rest };
  }
  return { handler: unknown, rest: words };
}

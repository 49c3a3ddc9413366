// The "passport" word: what apps have learned about the person, its encrypted backup, chat sharing between the
// coding agents, and the chat index shared with paired apps. Its state is passport.json, seeded from the scenario.
import { randomBytes, randomInt, scryptSync, timingSafeEqual } from "node:crypto";
import { chatWords } from "./chats.mjs";
import { readJson, readState } from "./home.mjs";
import { answer, refuse } from "./output.mjs";
import { readOptions, readSwitch, readWords, withState } from "./words.mjs";

const stateFile = "passport.json";

// No 0 and O, no 1, I and L, no U: a code that is read aloud or copied by hand stays one code.
const codeLetters = "23456789ABCDEFGHJKMNPQRSTVWXYZ";

/** The form in which codes are compared: a person may type one in lower case, or without its hyphens. */
const plainCode = (code) => code.toUpperCase().replace(/[\s-]/g, "");

const digest = (code, salt) => scryptSync(plainCode(code), salt, 32);

/** What checks a recovery code later. The code itself is kept nowhere. */
function lockFor(code) {
  const salt = randomBytes(16).toString("hex");
  return { salt, check: digest(code, salt).toString("hex") };
}

const opens = ({ salt, check }, code) =>
  check !== undefined && timingSafeEqual(digest(code, salt), Buffer.from(check, "hex"));

function newCode() {
  const letters = Array.from({ length: 20 }, () => codeLetters[randomInt(codeLetters.length)]).join("");
  return letters.match(/.{4}/g).join("-");
}

/** The parts of the scenario's passport that its words change. The rest is read from the scenario on each run. */
function seed(passport) {
  if (!passport) return seed({ enabled: false });
  const { backup, pending = [], facts = [], agents = null, chats = [], threadApps = [], shares = [] } = passport;
  return {
    enabled: passport.enabled ?? true,
    pending,
    facts,
    agents,
    resumeLists: passport.resumeLists ?? true,
    liveSync: passport.liveSync ?? true,
    threadsLocked: passport.threadsLocked ?? false,
    threadsSync: passport.threadsSync ?? false,
    backup: backup
      ? { on: true, at: backup.at, ...lockFor(backup.code), copy: { facts: backup.facts ?? facts } }
      : { on: false, at: null },
    chats,
    threadApps,
    shares,
  };
}

/** The passport part of the status: how many facts wait. */
export function passportStatus({ passport }) {
  const { enabled, pending } = readJson(stateFile) ?? seed(passport);
  return enabled ? { pending: pending.length } : undefined;
}

function review(state, words) {
  readOptions(words);
  const { enabled, pending, backup, agents, resumeLists, liveSync, threadsSync, threadsLocked } = state;
  return {
    enabled,
    pending,
    backup: backup.on,
    agents,
    resumeLists,
    liveSync,
    backupAt: backup.at,
    threadsSync,
    threadsLocked,
  };
}

function takeWaiting(state, id) {
  const fact = state.pending.find((waiting) => waiting.id === id) ?? refuse("That fact isn't waiting any more.");
  state.pending = state.pending.filter((waiting) => waiting !== fact);
  return fact;
}

function accept(state, words) {
  const [id, { text }] = readWords(words, 1, { text: "text" });
  const fact = takeWaiting(state, id);
  state.facts.push({ ...fact, text: text ?? fact.text });
  return { accepted: id };
}

function reject(state, words) {
  const [id] = readWords(words, 1);
  takeWaiting(state, id);
  return { rejected: id };
}

/** What a backup holds: the facts, and the chat index when chats go too. */
const contentOf = ({ facts, chats, threadsSync }) => (threadsSync ? { facts, chats } : { facts });

function backUpNow(state, { passport }) {
  if (!state.backup.on) refuse("Turn the backup on first.");
  const { reason, skipped = [] } = passport?.backupNow ?? {};
  if (reason) return { uploaded: false, reason };
  const content = contentOf(state);
  if (JSON.stringify(content) === JSON.stringify(state.backup.copy)) return { uploaded: false, reason: "unchanged" };
  state.backup = { ...state.backup, at: Date.now(), copy: content };
  return { uploaded: true, skipped };
}

function backup(state, words, scenario) {
  const [what] = readWords(words, 1);
  if (what === "now") return backUpNow(state, scenario);
  // A new code each time: whoever had the old one can no longer open what comes after.
  if (readSwitch([what])) {
    const code = newCode();
    state.backup = { on: true, at: null, ...lockFor(code) };
    return { code };
  }
  state.backup = { on: false, at: null };
  state.threadsSync = false;
  return { backup: false };
}

function restore(state, words) {
  const [code, { replace }] = readWords(words, 1, { replace: "flag" });
  const { copy } = state.backup;
  if (!copy) refuse("There is no backup to restore.");
  if (!opens(state.backup, code)) refuse("That recovery code doesn't open your backup.");
  const differs = JSON.stringify(state.facts) !== JSON.stringify(copy.facts);
  if (state.facts.length > 0 && differs && !replace)
    refuse("This computer's passport already has facts of its own. Replace them with the backup's?");
  state.facts = copy.facts;
  if (copy.chats) state.chats = copy.chats;
  state.backup.on = true;
  return { restored: copy.facts.length };
}

const setAgent = (connected) => (state, words) => {
  const [runtime] = readWords(words, 1);
  const agent = state.agents?.find((known) => known.runtime === runtime);
  if (!agent?.present) refuse(`${agent?.name ?? runtime} isn't on this computer, so there is nothing to connect.`);
  agent.connected = connected;
  return { runtime, connected };
};

const setSwitch = (key) => (state, words) => {
  state[key] = readSwitch(words);
  return { [key]: state[key] };
};

function syncThreads(state, words) {
  const [, { code }] = readWords(words, 1, { code: "text" });
  const on = readSwitch(words.slice(0, 1));
  if (on && code !== undefined && !opens(state.backup, code)) refuse("That recovery code doesn't open your backup.");
  if (on && code === undefined && !state.backup.on)
    refuse("Turn on the encrypted backup first, so that chats can go in it.");
  state.threadsSync = on;
  return { threadsSync: on };
}

function listThreadApps(state, words) {
  readOptions(words);
  return { apps: state.threadApps };
}

function removeThreadApp(state, words) {
  const [key] = readWords(words, 1);
  if (!state.threadApps.some((app) => app.key === key)) refuse("That app doesn't hold your chats any more.");
  state.threadApps = state.threadApps.filter((app) => app.key !== key);
  return { removed: key };
}

function listShares(state, words) {
  readOptions(words);
  return { shares: state.shares };
}

function share(state, words) {
  const [thread, { into: app, to: access }] = readWords(words, 1, { into: "needed", to: "needed" });
  const chat = state.chats.find((known) => known.thread === thread) ?? refuse("That chat isn't in your chat index.");
  if (!readState().pairings.some((pairing) => pairing.app.id === app))
    refuse(`This computer isn't paired with ${app}.`);
  if (!["read", "continue", "off"].includes(access)) refuse(`"${access}" isn't a way to share a chat.`);
  const at = state.shares.findIndex((shared) => shared.thread === thread && shared.app === app);
  const entry = { thread, title: chat.title, access, app };
  // A change of access leaves the share where it was in the list.
  if (access === "off") state.shares = state.shares.filter((_, index) => index !== at);
  else if (at >= 0) state.shares[at] = entry;
  else state.shares.push(entry);
  return { thread, app, access };
}

const handlers = {
  "": review,
  accept,
  reject,
  backup,
  restore,
  connect: setAgent(true),
  disconnect: setAgent(false),
  "resume-lists": setSwitch("resumeLists"),
  "live-sync": setSwitch("liveSync"),
  "threads-lock": setSwitch("threadsLocked"),
  "threads-sync": syncThreads,
  "threads-apps": listThreadApps,
  "threads-apps-remove": removeThreadApp,
  "thread-shares": listShares,
  "thread-share": share,
  ...chatWords,
};

export async function passport(scenario, words) {
  const [word = "", ...rest] = words;
  if (!Object.hasOwn(handlers, word)) refuse(`The scripted worker has no answer to "passport ${word}".`);
  answer(
    await withState(
      stateFile,
      () => seed(scenario.passport),
      (state) => handlers[word](state, rest, scenario),
    ),
  );
}

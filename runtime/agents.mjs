// The command-line agents that Korvi knows, and what each says about itself.
import { askProgram, askVersion, findProgram } from "./programs.mjs";
import { membersOf, textOrNull } from "./shapes.mjs";

/**
 * @typedef {import("./programs.mjs").Reply} Reply
 * @typedef {import("./programs.mjs").Search} Search
 * @typedef {{ authenticated: boolean | null, plan?: string | null }} Account
 *
 * @typedef {object} AccountQuestion
 * @property {string[]} args
 * @property {string} since older versions would take the words for a prompt, and spend the person's plan on it
 * @property {(reply: Reply) => Account} read
 * @property {string} login the command that signs in
 *
 * @typedef {{ id: string, displayName: string, program: string, account?: AccountQuestion }} Agent
 */

/** @param {Reply} reply */
function readClaudeAccount({ stdout }) {
  const { loggedIn, subscriptionType } = membersOf(stdout);
  return {
    authenticated: typeof loggedIn === "boolean" ? loggedIn : null,
    plan: textOrNull(subscriptionType)?.replace(/^./, (first) => first.toUpperCase()),
  };
}

/** @type {(signedIn: RegExp) => (reply: Reply) => Account} */
const readWords =
  (signedIn) =>
  ({ code, stdout, stderr }) => {
    const said = `${stdout}\n${stderr}`;
    if (/not logged in/i.test(said)) return { authenticated: false };
    return { authenticated: code === 0 && signedIn.test(said) ? true : null };
  };

/** @type {Agent[]} */
export const agents = [
  {
    id: "claude-code",
    displayName: "Claude Code",
    program: "claude",
    account: { args: ["auth", "status"], since: "2.1.41", read: readClaudeAccount, login: "claude auth login" },
  },
  {
    id: "codex",
    displayName: "Codex CLI",
    program: "codex",
    account: {
      args: ["login", "status"],
      since: "0.20.0",
      read: readWords(/logged in|API key/i),
      login: "codex login",
    },
  },
  { id: "opencode", displayName: "OpenCode", program: "opencode" },
  { id: "gemini", displayName: "Gemini", program: "gemini" },
  { id: "copilot", displayName: "GitHub Copilot", program: "copilot" },
  { id: "devin", displayName: "Devin", program: "devin" },
  { id: "mistral-vibe", displayName: "Mistral Vibe", program: "vibe" },
  { id: "auggie", displayName: "Augment", program: "auggie" },
  { id: "grok", displayName: "Grok", program: "grok" },
  {
    id: "cursor-agent",
    displayName: "Cursor",
    program: "cursor-agent",
    account: { args: ["status"], since: "2025.09", read: readWords(/logged in/i), login: "cursor-agent login" },
  },
];

/** @type {(version: string | null, least: string) => boolean} */
const isAtLeast = (version, least) => version !== null && version.localeCompare(least, "en", { numeric: true }) >= 0;

/**
 * @param {Agent} agent
 * @param {Search} search
 */
async function findAgent({ id, displayName, program, account }, search) {
  const bin = findProgram(program, search);
  if (!bin) return {};
  const found = { id, displayName, bin, version: await askVersion(bin, search) };
  const runtime = { ...found, costClass: "user-subscription", authenticated: null };
  if (!account || !isAtLeast(found.version, account.since)) return { runtime };

  const answer = account.read(await askProgram(bin, account.args, search));
  if (answer.authenticated === false) return { unusable: { ...found, authHint: `Run \`${account.login}\`.` } };
  return { runtime: { ...runtime, ...answer } };
}

/** @param {Search} search */
export async function findAgents(search) {
  const found = await Promise.all(agents.map((agent) => findAgent(agent, search)));
  return {
    runtimes: found.flatMap(({ runtime }) => runtime ?? []),
    unusable: found.flatMap(({ unusable }) => unusable ?? []),
  };
}

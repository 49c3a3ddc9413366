// The passport's review. This build keeps no facts and no backup, but it names the two coding agents whose chats
// could be shared, as it finds them, so that the person sees them and hears why sharing is not on.
import { findProgram } from "./programs.mjs";

const sharingAgents = [
  { runtime: "claude-code", name: "Claude Code", program: "claude" },
  { runtime: "codex", name: "Codex", program: "codex" },
];

export function review() {
  const search = { env: process.env, limitMs: 0 };
  const agents = sharingAgents.map(({ runtime, name, program }) => ({
    runtime,
    name,
    present: findProgram(program, search) !== undefined,
    connected: false,
  }));
  return { enabled: true, pending: [], backup: false, agents, resumeLists: false, liveSync: false };
}

/** Connecting, disconnecting and the two switches of chat sharing between the agents. */
export function shareBetweenAgents() {
  throw new Error("This build of Korvi can't share chats between Claude Code and Codex.");
}

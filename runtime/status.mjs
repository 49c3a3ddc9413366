// The answer to the program's probe.
import { findAgents } from "./agents.mjs";
import { codexLimits } from "./limits.mjs";
import { findOllama } from "./ollama.mjs";
import { loadPolicy } from "./policy.mjs";
import { owner } from "./profile.mjs";

export const version = "0.1.47";

/**
 * All tools are asked side by side.
 * @param {import("./programs.mjs").Search} search
 */
export async function findTools(search) {
  const [agents, ollama, limits] = await Promise.all([findAgents(search), findOllama(search), codexLimits(search.env)]);
  const runtimes = agents.runtimes.map((runtime) => (runtime.id === "codex" ? { ...runtime, limits } : runtime));
  return { runtimes: ollama ? [...runtimes, ollama] : runtimes, unusable: agents.unusable };
}

export async function status() {
  const tools = await findTools({ env: process.env, limitMs: 8000 });
  // The files come last, so that a change made while a slow tool was answering is not reported as undone.
  const { policy, problem } = loadPolicy();
  if (problem) {
    // The rest is still answered: without it the person would be left outside the window.
    console.error(`[korvi] ${problem}`);
    process.exitCode = 1;
  }
  return { version, paired: false, ...tools, policy, service: { state: "not-installed" }, owner: owner() };
}

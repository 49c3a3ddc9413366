// The answer to the program's probe.
import { findAgents } from "./agents.mjs";
import { withQuickAsk } from "./ask-drivers.mjs";
import { chromeDebugging } from "./chrome.mjs";
import { haveApps } from "./desktop-apps.mjs";
import { shareLimits } from "./limits.mjs";
import { keepWatching } from "./limits-watch.mjs";
import { findOllama } from "./ollama.mjs";
import { loadPolicy } from "./policy.mjs";
import { owner } from "./profile.mjs";

export const version = "0.1.47";

/**
 * All tools are asked side by side.
 * @param {import("./programs.mjs").Search} search
 */
export async function findTools(search) {
  const [agents, ollama, limits] = await Promise.all([
    findAgents(search),
    findOllama(search),
    shareLimits(search.env, Date.now()),
  ]);
  const runtimes = agents.runtimes.map((runtime) => {
    const known = limits.byRuntime[runtime.id];
    return known ? { ...runtime, limits: known } : runtime;
  });
  return { runtimes: (ollama ? [...runtimes, ollama] : runtimes).map(withQuickAsk), unusable: agents.unusable };
}

export async function status() {
  const { env } = process;
  const [tools, debugging] = await Promise.all([
    findTools({ env, limitMs: 8000 }),
    // Loopback answers at once: only a stuck listener would take the whole second.
    chromeDebugging({ env, limitMs: 1000 }),
  ]);
  // The files come last, so that a change made while a slow tool was answering is not reported as undone.
  const { policy, problem } = loadPolicy();
  if (problem) {
    // The rest is still answered: without it the person would be left outside the window.
    console.error(`[korvi] ${problem}`);
    process.exitCode = 1;
  }
  // Once the home folder is there, which the rules' file makes.
  await keepWatching(env);
  return {
    version,
    paired: false,
    ...tools,
    haveApps: haveApps(env),
    policy: { ...policy, chromeDebugging: debugging },
    service: { state: "not-installed" },
    owner: owner(),
    // It keeps no facts, so none ever waits for the person.
    passport: { pending: 0 },
  };
}

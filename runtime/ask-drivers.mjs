// The AI tools that a quick ask can go to, each with the driver that asks it.
import { askAuggie } from "./ask-auggie.mjs";
import { askClaude } from "./ask-claude.mjs";
import { askCodex } from "./ask-codex.mjs";
import { askCopilot } from "./ask-copilot.mjs";
import { askGemini } from "./ask-gemini.mjs";
import { askOllama } from "./ask-ollama.mjs";
import { askOpencode } from "./ask-opencode.mjs";

/** @type {Map<unknown, import("./ask-tool.mjs").Driver>} by runtime id, in the order a quick ask chooses one */
export const drivers = new Map([
  ["claude-code", askClaude],
  ["codex", askCodex],
  ["gemini", askGemini],
  ["copilot", askCopilot],
  ["opencode", askOpencode],
  ["auggie", askAuggie],
  ["ollama", askOllama],
]);

/**
 * What the probe says of each tool it found.
 * @template {{ id: string }} T
 * @param {T} runtime
 */
export const withQuickAsk = (runtime) => ({ ...runtime, quickAsk: drivers.has(runtime.id) });

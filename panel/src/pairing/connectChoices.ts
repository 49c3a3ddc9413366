// The AIs that an app can ask for in a connect link.
import { knownRuntime } from "../lib/runtimeCatalogue.ts";

interface ConnectChoice {
  id: string;
  short: string;
  /** How to get the AI ready. */
  hint: string;
  /** The runtimes that satisfy it. */
  expects: readonly string[];
}

const choice = (id: string, short: string, hint: string, expects = [id]): ConnectChoice => ({
  id,
  short,
  hint,
  expects,
});

export const connectChoices: readonly ConnectChoice[] = [
  choice(
    "claude",
    "Claude Code",
    `Install it from ${knownRuntime("claude-code")?.url}, then run \`claude\` once and sign in.`,
    ["claude-code"],
  ),
  choice("chatgpt", "Codex", "Install Codex, then run `codex` once and sign in.", ["codex"]),
  choice("gemini", "Gemini", "Install Gemini CLI, then run `gemini` once and sign in."),
  choice("copilot", "GitHub Copilot", "Install Copilot CLI, then run `copilot login`."),
  choice("grok", "Grok", "Install Grok Build, then run `grok login`."),
  choice("opencode", "OpenCode", "Install OpenCode, then run `opencode auth login`."),
  choice("devin", "Devin", "Install Devin CLI, then run `devin auth login`."),
  choice("mistral-vibe", "Mistral Vibe", "Install Vibe, then run `vibe --setup`."),
  choice("auggie", "Augment", "Install Auggie, then run `auggie auth login`."),
  choice("local", "Local models", "Install Ollama, then `ollama pull` a model before pairing.", [
    "ollama",
    "openai-api",
  ]),
];

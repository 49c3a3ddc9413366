// The AI tools that the panel can offer before they are installed.
import { deployment } from "./deployment.ts";
import { entryOf } from "./words.ts";

export interface KnownRuntime {
  id: string;
  name: string;
  blurb: string;
  costs: string;
  /** "Your computer" marks an AI that is free and runs here. */
  pays: string;
  supported: boolean;
  url: string;
  install?: string;
  download?: boolean;
  signIn?: string;
  signInNote?: string;
  signInBrowser?: boolean;
}

export const signInCommands = {
  "claude-code": "claude auth login",
  codex: "codex login",
  gemini: "gemini",
  grok: "grok login",
  "cursor-agent": "cursor-agent login",
  copilot: "copilot login",
  devin: "devin auth login",
  "mistral-vibe": "vibe --setup",
  auggie: "auggie auth login",
  opencode: "opencode auth login",
};

const scripts = deployment.installScripts;

export const runtimeCatalogue: readonly KnownRuntime[] = [
  {
    id: "claude-code",
    name: "Claude Code",
    blurb: "Anthropic's agent, in a terminal. Runs on the Claude plan you have.",
    costs: "Your Claude plan",
    pays: "Claude plan",
    url: "https://claude.com/product/claude-code",
    install: `curl -fsSL ${scripts["claude-code"]} | bash`,
  },
  {
    id: "codex",
    name: "Codex CLI",
    blurb: "OpenAI's agent, in a terminal. Runs on the ChatGPT plan you have.",
    costs: "Your ChatGPT plan",
    pays: "ChatGPT plan",
    url: "https://learn.chatgpt.com/docs/codex/cli",
    install: `curl -fsSL ${scripts.codex} | sh`,
  },
  {
    id: "ollama",
    name: "Ollama",
    blurb: "Open models, on your own machine. Nothing it answers leaves it.",
    costs: "Your computer",
    pays: "Your computer",
    url: "https://ollama.com",
    download: true,
    signInNote: "Nothing to sign in to",
  },
  {
    id: "opencode",
    name: "OpenCode",
    blurb: "An open-source terminal agent. Runs on your ChatGPT, GitHub Copilot or OpenCode Go plan.",
    costs: "Your ChatGPT, Copilot or Go plan",
    pays: "Your plan",
    url: "https://opencode.ai",
    install: "npm install -g opencode-ai",
  },
  {
    id: "gemini",
    name: "Gemini",
    blurb: "Google's agent, in a terminal. Runs on your Google account, or a Gemini API key.",
    costs: "Your Google account",
    pays: "Google account",
    url: "https://geminicli.com",
    install: "npm install -g @google/gemini-cli",
  },
  {
    id: "copilot",
    name: "GitHub Copilot",
    blurb: "GitHub's agent, in a terminal. Runs on your Copilot plan.",
    costs: "Your Copilot plan",
    pays: "Copilot plan",
    url: "https://github.com/features/copilot/cli",
    install: "npm install -g @github/copilot",
  },
  {
    id: "devin",
    name: "Devin",
    blurb: "Cognition's coding agent, in a terminal. Runs on your Devin plan.",
    costs: "Your Devin plan",
    pays: "Devin plan",
    url: "https://docs.devin.ai/cli",
    install: `curl -fsSL ${scripts.devin} | bash`,
  },
  {
    id: "mistral-vibe",
    name: "Mistral Vibe",
    blurb: "Mistral's agent, in a terminal. Runs on your Mistral plan, or a Mistral API key.",
    costs: "Your Mistral plan",
    pays: "Mistral plan",
    url: "https://mistral.ai/products/vibe",
    install: `curl -LsSf ${scripts["mistral-vibe"]} | bash`,
    signInBrowser: true,
  },
  {
    id: "auggie",
    name: "Augment",
    blurb: "Augment Code's agent, in a terminal. Runs on your Augment plan, for coding work.",
    costs: "Your Augment plan",
    pays: "Augment plan",
    url: "https://www.augmentcode.com/product/CLI",
    install: "npm install -g @augmentcode/auggie",
  },
  {
    id: "grok",
    name: "Grok",
    blurb: "xAI's agent, and Cursor's, in a terminal. One Grok plan for both.",
    costs: "Your Grok plan",
    pays: "Grok plan",
    url: "https://x.ai/cli",
    install: `curl -fsSL ${scripts.grok} | bash`,
  },
].map((entry) => ({ ...entry, supported: true, signIn: entryOf(signInCommands, entry.id) }));

export const knownRuntime = (id: string) => runtimeCatalogue.find((entry) => entry.id === id) ?? null;

/** For saying that a listing works with any AI. */
export const shortRuntimeNames = [
  ["claude-code", "Claude"],
  ["codex", "Codex"],
  ["gemini", "Gemini"],
  ["grok", "Grok"],
  ["ollama", "Ollama"],
] as const;

// An AI as the views show it, and the words for its state.
import { type KnownRuntime, knownRuntime, runtimeCatalogue, signInCommands } from "./runtimeCatalogue.ts";
import type { LimitWindow, ModelInfo, Status } from "./status.ts";
import { entryOf } from "./words.ts";

export interface AiView {
  id: string;
  name: string;
  installed: boolean;
  known: KnownRuntime | null;
  version: string | null;
  costClass: string | null;
  authenticated: boolean | null;
  authHint: string | null;
  updateTo: string | null;
  notSetUp: boolean;
  stopped: boolean;
  plan: string | null;
  limits: { windows: LimitWindow[] } | null;
  viaApp: string | null;
  endpoint: string | null;
  models: string[];
  detail: Record<string, ModelInfo>;
  choosesModel: boolean;
  defaultModel: string | null;
  /** Of an AI that is not installed: its desktop app, and the version of a copy that Korvi can't use. */
  haveApp: string | null;
  foundHere: string | null;
}

export const isAi = (id: string) => id !== "shell";

/** What follows an "@" only tells the accounts of one AI apart. */
export const baseId = (id: string) => id.replace(/@.*/s, "");

const view = (id: string, name: string, facts: Partial<AiView>): AiView => ({
  id,
  name,
  installed: true,
  known: knownRuntime(id),
  version: null,
  costClass: null,
  authenticated: null,
  authHint: null,
  updateTo: null,
  notSetUp: false,
  stopped: false,
  plan: null,
  limits: null,
  viaApp: null,
  endpoint: null,
  models: [],
  detail: {},
  choosesModel: false,
  defaultModel: null,
  haveApp: null,
  foundHere: null,
  ...facts,
});

export function aiViews(status: Status | null): AiView[] {
  if (!status) return [];
  const usable = status.runtimes.map(({ id, displayName, modelInfo, limits, running, bin: _, ...facts }) => {
    const windows = Array.isArray(limits?.windows) ? limits.windows.filter(Boolean) : [];
    return view(id, displayName, {
      ...facts,
      limits: windows.length > 0 ? { ...limits, windows } : null,
      detail: Object.fromEntries(modelInfo.map((model) => [model.name, model])),
      defaultModel: entryOf(status.policy?.defaultModels, id) ?? null,
      stopped: running === false,
    });
  });
  const unusable = status.unusable.map(({ id, displayName, version, authHint, updateTo, notSetUp, viaApp }) =>
    view(id, displayName, { version, authHint, updateTo, notSetUp, viaApp, authenticated: false }),
  );
  return [...usable.filter(({ id }) => isAi(id)), ...unusable];
}

export function missingAis(status: Status | null): AiView[] {
  // An AI signed in under another account is here all the same.
  const here = new Set(aiViews(status).map(({ id }) => baseId(id)));
  return runtimeCatalogue
    .filter(({ id }) => !here.has(id))
    .map(({ id, name }) => {
      const found = status?.foundOnly.find((tool) => tool.id === id);
      const haveApp = entryOf(status?.haveApps, id) ?? null;
      return view(id, name, { installed: false, haveApp, foundHere: found ? (found.version ?? "") : null });
    });
}

export function aiState(ai: Partial<Pick<AiView, "authenticated" | "updateTo" | "notSetUp">>): {
  tone: "ok" | "warn" | "dim";
  text: string;
} {
  if (ai.authenticated) return { tone: "ok", text: "Ready" };
  if (ai.updateTo) return { tone: "warn", text: "Needs updating" };
  if (ai.authenticated !== false) return { tone: "dim", text: "Not sure" };
  return ai.notSetUp ? { tone: "dim", text: "Not set up" } : { tone: "warn", text: "Needs signing in" };
}

export function signInCommand(ai: AiView): string | null {
  if (ai.authenticated !== false) return null;
  if (ai.updateTo) return ai.id === "claude-code" ? "claude update" : null;
  const command = entryOf(signInCommands, ai.id);
  return command && (!ai.authHint || ai.authHint.includes(command)) ? command : null;
}

/** The worker's hint, when it quotes another command than the one that is shown anyway. */
export function otherHint(ai: AiView, command: string | null): string | null {
  const quoted = Array.from(ai.authHint?.matchAll(/`([^`]+)`/g) ?? [], ([, text]) => text);
  return quoted.some((text) => text !== command) ? ai.authHint : null;
}

const costClassWords = { "user-subscription": "Your plan", "user-hardware": "Your computer", frontier: "Per token" };

export const costWords = (costClass: string | null) => entryOf(costClassWords, costClass) ?? costClass;

export function costLine(ai: AiView): string {
  if (ai.costClass === "user-hardware" || ai.known?.pays === "Your computer") return "Free · runs on your computer";
  return ai.known?.costs ?? ai.authHint ?? "";
}

export const canChooseModel = (ai: AiView) => ai.installed && (ai.choosesModel || ai.models.length > 1);

export const modelLabel = (ai: AiView, model: string) => entryOf(ai.detail, model)?.label ?? null;

export function cliDefaultModel(ai: AiView): string | null {
  const model = Object.values(ai.detail).find(({ cliDefault }) => cliDefault);
  return model ? (model.label ?? model.name) : null;
}

const efforts = [
  { id: "low", words: "Low", short: "Low" },
  { id: "medium", words: "Medium", short: "Med" },
  { id: "high", words: "High", short: "High" },
  { id: "xhigh", words: "Extra high", short: "X-High" },
  { id: "max", words: "Max", short: "Max" },
];

export const effortLevels = (id: string) => (id === "claude-code" || id === "codex" ? efforts : []);

const cardTints = {
  "claude-code": "#d97757",
  codex: "#6e7bff",
  ollama: "#8e8e93",
  gemini: "#4f8cff",
  opencode: "#8e8e93",
};

/** A runtime's own colour, which tints its cards. */
export const cardTint = (id: string) => entryOf(cardTints, baseId(id)) ?? "#8e8e93";

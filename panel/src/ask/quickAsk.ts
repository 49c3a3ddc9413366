// The quick ask's rules: which AI answers, what is sent, and how the conversation changes as an answer arrives.
import { baseId } from "../lib/ais.ts";
import type { AskTurn } from "../lib/ask.ts";
import type { Runtime } from "../lib/status.ts";
import { type KitMachine, modelOptions, modelRequest, type PickerOption, pickModelOption } from "./connectKit.ts";

export interface AskRoute {
  runtime: string;
  model: string;
}

/** Ends when the answer is complete; fails with an error whose message is a sentence, or "stopped". */
export type AskSend = (
  route: AskRoute,
  turns: readonly AskTurn[],
  onText: (text: string) => void,
  signal: AbortSignal,
) => Promise<void>;

export interface AskAi {
  /** The runtime id, possibly with "@" and an account. */
  id: string;
  name: string;
  installed: boolean;
}

export type AskRuntime = Pick<Runtime, "id" | "displayName" | "models" | "costClass"> & { account?: string | null };

/**
 * The AIs that a quick ask may go to: installed, not signed out, up to date, and not among those that the worker says
 * it cannot ask. A worker that does not say is left to try.
 */
export function askableAis(
  installed: readonly (AskAi & { authenticated: boolean | null; updateTo: string | null })[],
  runtimes: readonly Pick<Runtime, "id" | "quickAsk">[],
): AskAi[] {
  const refused = new Set(runtimes.filter(({ quickAsk }) => quickAsk === false).map(({ id }) => id));
  return installed
    .filter((ai) => ai.authenticated !== false && !ai.updateTo && !refused.has(ai.id))
    .map(({ id, name, installed }) => ({ id, name, installed }));
}

export interface QuickTurn extends AskTurn {
  /** The id of the AI that answers an AI turn. */
  ai?: string;
  /** The sentence shown in place of an answer that failed. */
  failed?: string;
}

export const suggestions = [
  "How much do I have left today?",
  "I want to build with Korvi",
  "Which apps used my AI this week?",
] as const;

export const noAnswer = "No answer. Try again.";
const longestFailure = 160;

/** This machine, online, with the offered AIs that the status knows. */
export function askMachine(runtimes: readonly AskRuntime[], ais: readonly AskAi[]): KitMachine {
  const offered = new Set(ais.map(({ id }) => id));
  return {
    label: "this-mac",
    state: "online",
    last_seen_at: null,
    runtimes: runtimes
      .filter(({ id }) => offered.has(id))
      .map((runtime) => ({
        id: runtime.id,
        display_name: runtime.account ? `${runtime.displayName} · ${runtime.account}` : runtime.displayName,
        models: runtime.models,
        cost_class: runtime.costClass,
      })),
  };
}

export const askOptions = (runtimes: readonly AskRuntime[], ais: readonly AskAi[]) =>
  modelOptions([askMachine(runtimes, ais)]);

/** The chosen option, Automatic when it matches none, and the route it asks for. */
export function askChoice(options: readonly PickerOption[], chosen: string | null) {
  const { selected } = pickModelOption(options, chosen);
  return { selected, route: modelRequest(selected) };
}

const sizeModels = new Set(["small", "large"]);

export function answeringAi(ais: readonly AskAi[], route: { model: string; runtime?: string }): AskAi | undefined {
  return (
    ais.find(({ id }) => id === route.runtime) ??
    (sizeModels.has(route.model) ? ais.find(({ id }) => baseId(id) === "claude-code") : undefined) ??
    ais[0]
  );
}

/** What goes to the AI: every turn with its text, as role and text alone. */
export const turnsToSend = (turns: readonly QuickTurn[]): AskTurn[] =>
  turns.filter(({ role, text }) => role === "you" || text !== "").map(({ role, text }) => ({ role, text }));

export function failureText(failure: unknown): string {
  const message = (failure instanceof Error ? failure.message : "").trim();
  return message && message.length <= longestFailure ? message : noAnswer;
}

/** Paragraphs part at two or more line feeds; a single one stays inside its paragraph. */
export const paragraphs = (text: string) => text.split(/\n{2,}/).filter((part) => part !== "");

const terminalAis = new Set(["claude-code", "codex"]);
export const opensInTerminal = (ai: string | undefined) => terminalAis.has(baseId(ai ?? ""));

/** The turns as an ask goes: each change keeps every earlier turn as it was, so that only the last redraws. */
export type TurnChange =
  | { kind: "ask"; text: string; ai: string }
  | { kind: "text"; text: string }
  | { kind: "failed"; message: string }
  | { kind: "stopped" };

function changeLast(turns: readonly QuickTurn[], change: (turn: QuickTurn) => QuickTurn): QuickTurn[] {
  const last = turns.at(-1);
  return last?.role === "ai" ? [...turns.slice(0, -1), change(last)] : [...turns];
}

export function changeTurns(turns: readonly QuickTurn[], change: TurnChange): QuickTurn[] {
  switch (change.kind) {
    case "ask":
      return [...turns, { role: "you", text: change.text }, { role: "ai", text: "", ai: change.ai }];
    case "text":
      return changeLast(turns, (turn) => ({ ...turn, text: turn.text + change.text }));
    case "failed":
      return changeLast(turns, (turn) => ({ ...turn, failed: change.message }));
    case "stopped": {
      const last = turns.at(-1);
      return last?.role === "ai" && !last.text && !last.failed ? turns.slice(0, -1) : [...turns];
    }
  }
}

// What the pairing sheets say of the app that asks, and of the AIs it would get.
import { baseId, isAi } from "../lib/ais.ts";
import type { Runtime, Status } from "../lib/status.ts";
import { entryOf, isolated } from "../lib/words.ts";
import { connectChoices } from "./connectChoices.ts";

export interface AskingApp {
  id?: string;
  name?: string;
  icon?: string;
}

export interface AiChoice {
  id: string;
  name: string;
  detail?: string;
}

export interface WantSummary {
  label: string;
  runtimeId: string;
  plan: string | null;
  have: { id: string; name: string; plan: string | null }[];
  hint: string;
  state: "missing" | "signed-out" | "ready";
}

export interface GrantLine {
  kind: string;
  text: string;
}

export const grantLines: readonly GrantLine[] = [
  { kind: "chat", text: "Chat with your AIs" },
  { kind: "lock", text: "No files, commands or web unless it asks you" },
];

/** An app describes itself, so only the fields that really are text are kept. */
export function askingApp(value: unknown): AskingApp | null {
  if (typeof value !== "object" || value === null || Array.isArray(value)) return null;
  const app: AskingApp = {};
  for (const key of ["id", "name", "icon"] as const) {
    const field: unknown = Reflect.get(value, key);
    if (typeof field === "string" && field.trim()) app[key] = field;
  }
  return app;
}

/** The app's name for a sentence of ours, else the fallback: the name is the app's own, never a text to translate. */
export function nameOf(app: AskingApp | null | undefined, fallback: string): string {
  const name = app?.name?.trim();
  return name ? isolated(name) : fallback;
}

const usableAis = (status: Status | null) =>
  (status?.runtimes ?? []).filter(({ id, authenticated }) => isAi(id) && authenticated !== false);

function detailOf({ plan, costClass, authenticated }: Runtime): string | undefined {
  if (plan) return `${plan} plan`;
  if (costClass === "user-hardware") return "On this computer";
  return authenticated ? "Signed in" : undefined;
}

export const aiChoices = (status: Status | null): AiChoice[] =>
  usableAis(status).map((ai) => ({ id: ai.id, name: ai.displayName, detail: detailOf(ai) }));

/** The rules may already keep an app to some of the AIs. */
export function aisForApp(status: Status | null, app: AskingApp | null | undefined): AiChoice[] {
  const allowed = entryOf(status?.policy?.appRuntimes, app?.id);
  return aiChoices(status).filter(({ id }) => !allowed?.length || allowed.includes(id) || allowed.includes(baseId(id)));
}

export function wantSummary(status: Status | null, want: string | null | undefined): WantSummary | null {
  const choice = connectChoices.find(({ id }) => id === want);
  if (!choice) return null;
  const isExpected = ({ id }: Runtime) => choice.expects.includes(id);
  const expected = (status?.runtimes ?? []).filter(isExpected);
  const usable = expected.some(({ authenticated }) => authenticated !== false);
  return {
    label: choice.short,
    runtimeId: choice.expects[0] ?? choice.id,
    plan: expected.find(({ authenticated }) => authenticated)?.plan ?? null,
    have: usableAis(status)
      .filter((ai) => !isExpected(ai))
      .map(({ id, displayName, plan }) => ({ id, name: displayName, plan })),
    hint: choice.hint,
    state: usable ? "ready" : expected.length ? "signed-out" : "missing",
  };
}

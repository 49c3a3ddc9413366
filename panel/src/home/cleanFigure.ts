// What the clean home shows of the AIs: which one leads, the week's figure and the words around it.
import type { ComponentChildren } from "preact";
import type { MenuAction } from "../ui/MenuItems.tsx";

/** An installed AI, as the home shows it. `week` is already used or left, as the person prefers. */
export interface HomeAi {
  id: string;
  /** The runtime id without its account. */
  kind: string;
  name: string;
  /** The plan's name followed by " plan". */
  plan?: string | null;
  week?: number | null;
  /** Chooses its own models and runs on this machine. */
  free?: boolean;
  /** Tasks this week. */
  tasks: number;
  /** The weekday of the next weekly reset. */
  resets?: string | null;
  trouble?: string | null;
}

export interface HomeCard {
  key: string;
  title: string;
  sub?: ComponentChildren;
  icon?: ComponentChildren;
  warn?: boolean;
  onOpen?: () => void;
  act?: { label: string; run: () => void; disabled?: boolean };
  onDismiss?: () => void;
}

export interface HomeAppRow {
  id: string;
  name: string;
  sub?: string | null;
  /** The line is the app's own task, not words of ours. */
  subLiteral?: boolean;
  /** An image address; without one the letter shows. */
  icon?: string | null;
  letter?: string | null;
  value?: string | null;
  tone?: "live" | "warn" | "bad" | null;
}

/** One AI that `AddAiSheet` can set up, and opening the page that sets it up. */
export interface AddEntry {
  id: string;
  kind: string;
  name: string;
  sub?: string | null;
  go: () => void;
}

/** An item of the account menu. Its `onPick` gets the button that opened the menu. */
export type HomeMenuItem = MenuAction;

export interface HomeWorking {
  title: string;
  /** The title is the app's own task. */
  literal?: boolean;
  app?: string | null;
  /** The app's icon, an image address. */
  icon?: string | null;
  /** How many more tasks are running. */
  more: number;
  open: () => void;
}

export interface HomeState {
  text: string;
  tone: string;
}

export const storedAiKey = "korvi.clean.ai";

/** "Claude Code" is Claude, "GitHub Copilot" is Copilot. */
export const shortName = (name: string) => name.replace(/ (Code|CLI)$/, "").replace(/^(GitHub|Mistral) /, "");

export const percent = (figure: number) => `${Math.round(figure)}%`;

export const captionOf = (used: boolean) => (used ? "Used this week" : "Left this week");

/** The one word beside an AI in the menus and the rows. */
export function shortWord(ai: HomeAi, used: boolean): { text: string; warn: boolean } {
  if (ai.trouble) return { text: ai.trouble, warn: true };
  if (ai.week != null) return { text: `${percent(ai.week)} ${used ? "used" : "left"}`, warn: false };
  return { text: ai.free ? "Free" : "Ready", warn: false };
}

/** The AI picked before, while it is still here; else the default, else the first. */
export function shownAi(ais: readonly HomeAi[], picked: string | null, defaultAi: string | null | undefined) {
  return ais.find(({ id }) => id === picked) ?? ais.find(({ id }) => id === defaultAi) ?? ais[0];
}

/** The AI closest to its limit: the most used, or the least left. */
export function leadAi(ais: readonly HomeAi[], used: boolean): HomeAi | undefined {
  let lead: HomeAi | undefined;
  for (const ai of ais) {
    if (ai.week == null) continue;
    if (!lead || (used ? ai.week > (lead.week ?? 0) : ai.week < (lead.week ?? 0))) lead = ai;
  }
  return lead;
}

export interface Figure {
  shown: HomeAi | undefined;
  many: boolean;
  lead: HomeAi | undefined;
  trouble: string | null;
  /** The big text: a percentage, "Free" or a count of tasks. */
  big: string;
  /** The part of `big` that is a percent sign, drawn smaller. */
  unit: boolean;
  caption: string;
  chip: { text: string; tone: string } | null;
  /** The words beside the chip. */
  line: string | null;
}

interface FigureInputs {
  ais: readonly HomeAi[];
  total: number | null | undefined;
  used: boolean;
  state: HomeState;
  defaultAi: string | null | undefined;
  picked: string | null;
}

export function homeFigure({ ais, total, used, state, defaultAi, picked }: FigureInputs): Figure {
  const shown = shownAi(ais, picked, defaultAi);
  const many = ais.length > 1;
  const lead = many ? leadAi(ais, used) : undefined;
  const trouble = (many ? ais.find((ai) => ai.trouble)?.trouble : shown?.trouble) || null;
  const figure = many ? (lead?.week ?? total ?? null) : (shown?.week ?? null);
  const singleFree = !many && !!shown?.free;
  const tasks = many ? ais.reduce((sum, ai) => sum + ai.tasks, 0) : (shown?.tasks ?? 0);

  const big = figure != null ? percent(figure) : singleFree ? "Free" : String(tasks);
  const caption = figure != null ? captionOf(used) : singleFree ? "This week" : "Tasks this week";

  const chipText = trouble ?? state.text;
  const chipTone = trouble || state.tone === "warn" ? "warn" : state.tone;
  const chipShown = !!trouble || state.tone !== "ok" || state.text !== "Ready" || (!many && !shown?.resets);
  const line = trouble ? null : many ? (lead?.name ?? "All your AIs") : shown?.resets ? `Resets ${shown.resets}` : null;

  return {
    shown,
    many,
    lead,
    trouble,
    big,
    unit: figure != null,
    caption,
    chip: chipShown ? { text: chipText, tone: chipTone } : null,
    line,
  };
}

/** Where logo `index` of `count` stands at `step`: its distance from the middle, negative to the left. */
export function logoPlace(index: number, step: number, count: number): number {
  const half = Math.floor(count / 2);
  return ((((index - step + half) % count) + count) % count) - half;
}

/** The entries whose name or line holds the query, in any case. */
export function matching(entries: readonly AddEntry[], query: string): AddEntry[] {
  const wanted = query.trim().toLowerCase();
  if (!wanted) return [...entries];
  return entries.filter(({ name, sub }) => `${name}\n${sub ?? ""}`.toLowerCase().includes(wanted));
}

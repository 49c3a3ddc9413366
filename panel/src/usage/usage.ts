// What the coding agents used, summed by AI, by app and by day, and the words for its figures.

import { baseId } from "../lib/ais.ts";
import type { TokenUsage, UsageDay } from "../lib/chats.ts";
import { leftOf, resetText, shownPercent } from "../lib/limits.ts";
import { madeOnce } from "../lib/madeOnce.ts";
import { knownRuntime } from "../lib/runtimeCatalogue.ts";
import type { LimitWindow } from "../lib/status.ts";
import { entryOf } from "../lib/words.ts";

export type Range = 1 | 7 | 30 | 90;
export type Count = "cost" | "tokens";

export const ranges: readonly { value: Range; label: string }[] = [
  { value: 1, label: "Today" },
  { value: 7, label: "7 days" },
  { value: 30, label: "30 days" },
  { value: 90, label: "90 days" },
];

export const counts: readonly { value: Count; label: string }[] = [
  { value: "cost", label: "Cost" },
  { value: "tokens", label: "Tokens" },
];

/** A sum always carries its cost: the worker's where it gave one, else the tokens priced. */
export type Usage = Required<TokenUsage>;

const none: Usage = { input: 0, output: 0, cacheRead: 0, cacheWrite: 0, turns: 0, cost: 0 };
const counted = ["input", "output", "cacheRead", "cacheWrite", "turns"] as const;

const amount = (value: unknown) => (typeof value === "number" && Number.isFinite(value) && value > 0 ? value : 0);

/** US dollars a million tokens. */
const prices = { input: 3, cacheRead: 0.3, cacheWrite: 3.75, output: 15 };

export const tokensOf = (usage: TokenUsage) => usage.input + usage.output + usage.cacheRead + usage.cacheWrite;

export const priced = (usage: Omit<TokenUsage, "cost">) =>
  (usage.input * prices.input +
    usage.cacheRead * prices.cacheRead +
    usage.cacheWrite * prices.cacheWrite +
    usage.output * prices.output) /
  1_000_000;

/** One entry as the worker sent it, whatever it holds: what is missing or mistyped counts as nothing. */
export function usageOf(entry: unknown): Usage {
  const record = (entry && typeof entry === "object" ? entry : {}) as Record<string, unknown>;
  const usage = { ...none };
  for (const key of counted) usage[key] = amount(record[key]);
  usage.cost =
    typeof record.cost === "number" && Number.isFinite(record.cost) ? Math.max(0, record.cost) : priced(usage);
  return usage;
}

export const sum = (usages: readonly Usage[]): Usage =>
  usages.reduce(
    (total, usage) => ({
      input: total.input + usage.input,
      output: total.output + usage.output,
      cacheRead: total.cacheRead + usage.cacheRead,
      cacheWrite: total.cacheWrite + usage.cacheWrite,
      turns: total.turns + usage.turns,
      cost: total.cost + usage.cost,
    }),
    none,
  );

/** What the AIs used that no app asked for; no field goes below 0. */
function rest(all: Usage, apps: Usage): Usage {
  const left = { ...none };
  for (const key of [...counted, "cost"] as const) left[key] = Math.max(0, all[key] - apps[key]);
  return left;
}

const shownValue = (usage: Usage, count: Count) => (count === "cost" ? usage.cost : tokensOf(usage));

interface Day {
  /** The local date, as 2026-01-31; empty when the worker sent none. */
  day: string;
  byRuntime: Record<string, Usage>;
  byApp: Record<string, Usage>;
}

const entriesOf = (table: unknown): Record<string, Usage> =>
  table && typeof table === "object" && !Array.isArray(table)
    ? Object.fromEntries(Object.entries(table).map(([key, entry]) => [key, usageOf(entry)]))
    : {};

/** The report's days, each read with care, since a worker's answer may lack keys or mistype them. */
export function daysOf(days: readonly UsageDay[] | unknown): Day[] {
  if (!Array.isArray(days)) return [];
  return days
    .filter((day): day is Record<string, unknown> => !!day && typeof day === "object")
    .map((day) => ({
      day: typeof day.day === "string" ? day.day : "",
      byRuntime: entriesOf(day.byRuntime),
      byApp: entriesOf(day.byApp),
    }));
}

export interface Row {
  id: string;
  name: string;
  usage: Usage;
  value: number;
  /** "You" is what the AIs did that no paired app asked for. */
  you?: boolean;
}

export interface Summary {
  days: Day[];
  ais: Row[];
  /** Empty when no app is named on the days shown. */
  apps: Row[];
  total: number;
  turns: number;
  /** One value a day, oldest first. */
  daily: number[];
}

const aiNames: Record<string, string> = { "claude-code": "Claude Code", codex: "Codex" };

export const aiName = (id: string, names?: Readonly<Record<string, string>>) =>
  entryOf(names, id) ?? entryOf(aiNames, id) ?? knownRuntime(baseId(id))?.name ?? id;

const byValue = (a: Row, b: Row) => b.value - a.value;

/**
 * Every AI that a shown day names is summed, so that the total is the sum of the chart's bars; each entry that gives
 * no cost is priced, in the total as in the chart.
 */
export function summarise(
  all: readonly Day[],
  {
    range,
    count,
    only,
    appNames,
    aiNames: names,
  }: {
    range: Range;
    count: Count;
    only?: string | null;
    appNames?: Readonly<Record<string, string>>;
    aiNames?: Readonly<Record<string, string>>;
  },
): Summary {
  const days = all.slice(-range);
  const counts = (id: string) => !only || id === only;
  const rows = (tables: Record<string, Usage>[], name: (id: string) => string) => {
    const gathered = new Map<string, Usage[]>();
    for (const table of tables)
      for (const [id, usage] of Object.entries(table)) gathered.set(id, [...(gathered.get(id) ?? []), usage]);
    return [...gathered].map(([id, usages]): Row => {
      const usage = sum(usages);
      return { id, name: name(id), usage, value: shownValue(usage, count) };
    });
  };

  const ais = rows(
    days.map(({ byRuntime }) => Object.fromEntries(Object.entries(byRuntime).filter(([id]) => counts(id)))),
    (id) => aiName(id, names),
  )
    .filter(({ usage }) => usage.turns > 0 || tokensOf(usage) > 0)
    .sort(byValue);

  const named = only
    ? []
    : rows(
        days.map(({ byApp }) => byApp),
        (id) => entryOf(appNames, id) ?? "An app",
      );
  const apps = named.filter(({ value, usage }) => value > 0 || usage.turns > 0);
  apps.sort((a, b) => b.usage.cost - a.usage.cost);
  if (named.length > 0) {
    const you = rest(sum(ais.map(({ usage }) => usage)), sum(named.map(({ usage }) => usage)));
    apps.push({ id: "", name: "You", usage: you, value: shownValue(you, count), you: true });
  }

  return {
    days,
    ais,
    apps,
    total: ais.reduce((total, { value }) => total + value, 0),
    turns: ais.reduce((total, { usage }) => total + usage.turns, 0),
    daily: days.map(({ byRuntime }) =>
      Object.entries(byRuntime)
        .filter(([id]) => counts(id))
        .reduce((total, [, usage]) => total + shownValue(usage, count), 0),
    ),
  };
}

// Figures.

const money = {
  cents: madeOnce(
    () => new Intl.NumberFormat("en-US", { style: "currency", currency: "USD", minimumFractionDigits: 2 }),
  ),
  whole: madeOnce(
    () => new Intl.NumberFormat("en-US", { style: "currency", currency: "USD", maximumFractionDigits: 0 }),
  ),
};

export const dollars = (value: number) => (value < 1000 ? money.cents : money.whole)().format(value);

const compact = {
  whole: madeOnce(() => new Intl.NumberFormat("en-US", { notation: "compact", maximumFractionDigits: 0 })),
  tenths: madeOnce(() => new Intl.NumberFormat("en-US", { notation: "compact", maximumFractionDigits: 1 })),
};

export const tokenFigure = (value: number) => (value < 1e9 ? compact.whole : compact.tenths)().format(value);

export const figure = (value: number, count: Count) => (count === "cost" ? dollars(value) : tokenFigure(value));

export function shareText(value: number, total: number): string {
  if (!(total > 0) || !(value > 0)) return "0%";
  const share = (value / total) * 100;
  if (share < 0.1) return "<0.1%";
  return `${share < 10 ? share.toFixed(1) : Math.round(share)}%`;
}

const turnCount = (turns: number) => turns.toLocaleString("en-US");
export const turnsText = (turns: number) => (turns === 1 ? "1 turn" : `${turnCount(turns)} turns`);

/** The turns and the other figure in one sentence, the figures its only holes. */
export const turnsAndTokens = (turns: number, tokens: string) =>
  turns === 1 ? `1 turn, ${tokens} tokens` : `${turnCount(turns)} turns, ${tokens} tokens`;
export const turnsAndCost = (turns: number, cost: string) =>
  turns === 1 ? `1 turn, ${cost} API equivalent` : `${turnCount(turns)} turns, ${cost} API equivalent`;

/** Noon, so that a change of the clocks cannot move the date. */
export function dateOf(day: string): Date | null {
  const [, year, month, date] = /^(\d{4})-(\d{2})-(\d{2})$/.exec(day) ?? [];
  return year ? new Date(Number(year), Number(month) - 1, Number(date), 12) : null;
}

const monthDay = madeOnce(() => new Intl.DateTimeFormat("en-US", { month: "short", day: "numeric" }));

export const dayText = (day: string) => {
  const date = dateOf(day);
  return date ? monthDay().format(date) : "";
};

export const dayOfMonth = (day: string) => String(dateOf(day)?.getDate() ?? "");

/** Each value's share of the largest (at least `least`), in percent; a floor keeps the smallest bar in sight. */
export const barHeights = (values: readonly number[], floor = 0, least = 0) => {
  const largest = Math.max(least, ...values);
  return values.map((value) => (largest > 0 ? Math.max(floor, (value / largest) * 100) : floor));
};

// Plan limits.

export interface UsagePlan {
  id: string;
  displayName: string;
  limits?: { windows?: readonly LimitWindow[] } | null;
}

export interface LimitRow {
  key: string;
  plan: UsagePlan;
  label: string;
  reset: string;
  /** As the person chose to see it. */
  figure: number;
  left: number;
}

/** The windows that say something, of the plans shown. */
export function limitRows(
  plans: readonly UsagePlan[],
  only: string | null | undefined,
  used: boolean,
  now = Date.now(),
) {
  const shown = plans.filter((plan) => !only || plan.id === only || baseId(plan.id) === only);
  return shown
    .map((plan) => ({
      plan,
      rows: (Array.isArray(plan.limits?.windows) ? plan.limits.windows : []).flatMap((window, at): LimitRow[] => {
        const left = leftOf(window);
        if (left === null) return [];
        return [
          {
            key: `${plan.id}:${window.id ?? at}`,
            plan,
            label: typeof window.label === "string" ? window.label : "",
            reset: typeof window.resetsAt === "number" ? resetText(window.resetsAt, now) : "",
            figure: shownPercent(left, used),
            left,
          },
        ];
      }),
    }))
    .filter(({ rows }) => rows.length > 0);
}

/** A limit is low with a tenth or less left. */
export const isLow = (row: LimitRow) => row.left <= 10;

/** The letters of an account's face: the first word's first, and the last word's when there are more. */
export function initials(name: string): string {
  const words = name.trim().split(/\s+/).filter(Boolean);
  const first = (word: string | undefined) => [...(word ?? "")][0] ?? "";
  return (first(words[0]) + (words.length > 1 ? first(words.at(-1)) : "")).toUpperCase();
}

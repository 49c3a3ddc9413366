// Which badges the person has earned, worked out afresh from what the window already knows; nothing is kept.

import { baseId } from "../lib/ais.ts";
import { madeOnce } from "../lib/madeOnce.ts";
import { type Glyph, glyphs, toolGlyph } from "./glyphs.ts";

export type BadgeKind = "milestones" | "collectables" | "challenges";
export type Metal = "bronze" | "silver" | "gold" | "platinum";
export type Hue = "pink" | "blue" | "violet" | "green" | "orange" | "teal" | "red" | "copper" | "ink" | "night";

export interface Badge {
  id: string;
  kind: BadgeKind;
  name: string;
  about: string;
  metal?: Metal;
  hue?: Hue;
  glyph: Glyph;
  /** The short text on the medal's ribbon. */
  band: string | null;
  earned: boolean;
  /** When it was earned, where that is known. */
  at: string | null;
  /** Never more than `need`. */
  have: number;
  need: number;
  unit: string;
  /** Of a first-task badge: the AI's name, which its words hold and a translator must leave alone. */
  ai?: string;
}

export interface BadgeInputs {
  /** The paired apps. */
  apps: readonly { pairedAt: string | null }[];
  /** The AIs installed and set up here, in their order. */
  ais: readonly { id: string; name: string }[];
  /** The policy's roots, and the other folders whose own rules give apps reach. */
  folders: number;
  /** Every run's start and the AI it ran on. */
  runs: readonly { at: string; runtime: string | null }[];
  /** When the account began. */
  since: string | null;
}

const dayMs = 86_400_000;
const metals: readonly Metal[] = ["bronze", "silver", "gold", "platinum"];

/** Local midnight of the Monday that begins the week of `time`. Made from the calendar, so that no hour is lost. */
function weekStart(time: number): number {
  const date = new Date(time);
  const back = (date.getDay() + 6) % 7;
  return new Date(date.getFullYear(), date.getMonth(), date.getDate() - back).getTime();
}

const weekBefore = (start: number) => {
  const date = new Date(start);
  return new Date(date.getFullYear(), date.getMonth(), date.getDate() - 7).getTime();
};

/** Weeks in a row with a run, from this week, or from last week while this one has none yet. */
export function weeksInARow(starts: readonly number[], now: number): number {
  const weeks = new Set(starts.map(weekStart));
  let week = weekStart(now);
  if (!weeks.has(week)) week = weekBefore(week);
  let count = 0;
  for (; weeks.has(week); week = weekBefore(week)) count += 1;
  return count;
}

interface Family {
  id: string;
  thresholds: readonly number[];
  name: (threshold: number) => string;
  about: string;
  unit: string;
  glyph: Glyph;
}

const families: readonly Family[] = [
  {
    id: "apps",
    thresholds: [1, 3, 5, 10],
    name: (n) => (n === 1 ? "First app" : `${n} apps`),
    about: "Apps that run on your own AI.",
    unit: "apps",
    glyph: glyphs.apps,
  },
  {
    id: "streak",
    thresholds: [2, 4, 8, 12],
    name: (n) => `${n}-week streak`,
    about: "Weeks in a row your computer did work for your apps.",
    unit: "weeks",
    glyph: glyphs.streak,
  },
  {
    id: "ais",
    thresholds: [2, 3],
    name: (n) => `${n} AIs`,
    about: "AIs ready on this computer.",
    unit: "AIs",
    glyph: glyphs.ais,
  },
  {
    id: "folders",
    thresholds: [1, 3],
    name: (n) => (n === 1 ? "House rules" : `${n} folders`),
    about: "Folders where you chose what apps may do.",
    unit: "folders",
    glyph: glyphs.folders,
  },
];

function milestones(values: Record<string, number>, pairedAt: readonly string[]): Badge[] {
  return families.flatMap((family) =>
    family.thresholds.map((threshold, place): Badge => {
      const value = values[family.id] ?? 0;
      const earned = value >= threshold;
      return {
        id: `${family.id}-${threshold}`,
        kind: "milestones",
        name: family.name(threshold),
        about: family.about,
        metal: metals[Math.min(place, metals.length - 1)],
        glyph: family.glyph,
        band: String(threshold),
        earned,
        at: earned && family.id === "apps" ? (pairedAt[threshold - 1] ?? null) : null,
        have: Math.min(value, threshold),
        need: threshold,
        unit: family.unit,
      };
    }),
  );
}

const hues: Readonly<Record<string, Hue>> = {
  "claude-code": "copper",
  claude: "copper",
  codex: "ink",
  "cursor-agent": "ink",
  gemini: "blue",
  "gemini-cli": "blue",
  grok: "night",
  ollama: "teal",
};

interface Run {
  time: number;
  at: string;
  runtime: string | null;
}

/** A badge earned once, at the moment given, or not yet. */
function once(fields: Omit<Badge, "kind" | "earned" | "have" | "need" | "unit" | "band"> & Partial<Badge>): Badge {
  return { kind: "collectables", band: null, have: 0, need: 1, unit: "", ...fields, earned: fields.at !== null };
}

function collectables(input: BadgeInputs, runs: readonly Run[], now: number): Badge[] {
  // Oldest first, so that finding one finds the first.
  const first = (test: (run: Run) => boolean) => runs.find(test)?.at ?? null;
  const hour = (run: Run) => new Date(run.time).getHours();
  const weekday = (run: Run) => new Date(run.time).getDay();
  const since = Date.parse(input.since ?? "");
  const known = !Number.isNaN(since);
  const yearOn = since + 365 * dayMs;
  const year = Math.min(365, known ? Math.max(0, Math.floor((now - since) / dayMs)) : 0);
  return [
    once({
      id: "founding",
      name: "Founding member",
      about: "With Korvi in its first year.",
      hue: "violet",
      glyph: glyphs.founding,
      band: "2026",
      at: known && new Date(since).getFullYear() <= 2026 ? input.since : null,
    }),
    ...input.ais.map(({ id, name }) =>
      once({
        id: `met-${id}`,
        name,
        about: `${name} did its first task for one of your apps.`,
        hue: hues[baseId(id)] ?? "violet",
        glyph: toolGlyph(id) ?? glyphs.ais,
        at: first((run) => run.runtime === id),
        ai: name,
      }),
    ),
    once({
      id: "night-owl",
      name: "Night owl",
      about: "Your computer worked for an app after midnight.",
      hue: "night",
      glyph: glyphs.nightOwl,
      at: first((run) => hour(run) < 5),
    }),
    once({
      id: "early-bird",
      name: "Early bird",
      about: "A task done before seven in the morning.",
      hue: "orange",
      glyph: glyphs.earlyBird,
      at: first((run) => hour(run) >= 5 && hour(run) < 7),
    }),
    once({
      id: "weekender",
      name: "Weekender",
      about: "Your apps kept going on a weekend.",
      hue: "green",
      glyph: glyphs.weekender,
      at: first((run) => weekday(run) === 0 || weekday(run) === 6),
    }),
    once({
      id: "one-year",
      name: "One year",
      about: "A year with Korvi.",
      hue: "red",
      glyph: glyphs.oneYear,
      band: "1 yr",
      at: known && yearOn <= now ? new Date(yearOn).toISOString() : null,
      have: year,
      need: 365,
      unit: "days",
    }),
  ];
}

const monthHues: readonly Hue[] = ["blue", "violet", "green", "teal", "pink", "orange"];
const monthNames = madeOnce(() => new Intl.DateTimeFormat("en-GB", { month: "long", timeZone: "UTC" }));
/** Named from the calendar, whatever zone the formatter was made in. */
const monthName = (year: number, month: number) => monthNames().format(Date.UTC(year, month, 15));
const challengeDays = 20;

/** This month and the two before it, each with the distinct local days on which a run began. */
function challenges(runs: readonly Run[], now: number): Badge[] {
  const today = new Date(now);
  return [0, 1, 2].map((back): Badge => {
    const month = new Date(today.getFullYear(), today.getMonth() - back, 1);
    const year = month.getFullYear();
    const index = month.getMonth();
    const days = new Set(
      runs
        .map(({ time }) => new Date(time))
        .flatMap((date) => (date.getFullYear() === year && date.getMonth() === index ? [date.getDate()] : [])),
    );
    const name = monthName(year, index);
    return {
      id: `month-${year}-${index + 1}`,
      kind: "challenges",
      name: `${name} 20 days`,
      about: `Your computer on for your apps on twenty days of ${name}.`,
      hue: monthHues[index % monthHues.length],
      glyph: glyphs.challenge,
      band: String(year),
      earned: days.size >= challengeDays,
      at: null,
      have: Math.min(days.size, challengeDays),
      need: challengeDays,
      unit: "days",
    };
  });
}

export function compute_badges(input: BadgeInputs, now = Date.now()): Badge[] {
  const runs = input.runs
    .map(({ at, runtime }) => ({ at, runtime, time: Date.parse(at) }))
    .filter(({ time }) => !Number.isNaN(time))
    .sort((a, b) => a.time - b.time);
  const pairedAt = input.apps.flatMap(({ pairedAt }) => pairedAt ?? []).sort();
  const values = {
    apps: input.apps.length,
    streak: weeksInARow(
      runs.map(({ time }) => time),
      now,
    ),
    ais: input.ais.length,
    folders: input.folders,
  };
  return [...milestones(values, pairedAt), ...collectables(input, runs, now), ...challenges(runs, now)];
}

/** The three earned last: by when, latest first, those of unknown date after. */
export function latestEarned(badges: readonly Badge[]): Badge[] {
  const time = ({ at }: Badge) => Date.parse(at ?? "");
  const later = (a: Badge, b: Badge) => {
    const [first, second] = [time(a), time(b)];
    if (Number.isNaN(first) || Number.isNaN(second)) return Number(Number.isNaN(first)) - Number(Number.isNaN(second));
    return second - first;
  };
  return badges
    .filter(({ earned }) => earned)
    .toSorted(later)
    .slice(0, 3);
}

export const earnedCount = (badges: readonly Badge[]) => badges.filter(({ earned }) => earned).length;

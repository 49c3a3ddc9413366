// How much a week of each plan holds, so that usage on several AIs adds up fairly.

export interface PlanGuess {
  /** In capacity units: a week of Claude Pro is 175, of ChatGPT Plus 66. */
  week: number;
  usd: number | null;
  name: string;
  sure: "table" | "ambiguous" | "guess";
}

const claude = /claude/;
const openai = /codex|openai|chatgpt/;
const proWeek = 175;
const plusWeek = 66;

const plans: readonly [runtime: RegExp, plan: RegExp, guess: PlanGuess][] = [
  [claude, /ultra|max\s*20\s*x/, { name: "Ultra", usd: 200, week: 10 * proWeek, sure: "table" }],
  [claude, /max\s*5\s*x|\bmax\b/, { name: "Max", usd: 100, week: 5 * proWeek, sure: "table" }],
  [claude, /team.*premium|premium/, { name: "Team Premium", usd: 125, week: 6.25 * proWeek, sure: "table" }],
  [claude, /team/, { name: "Team", usd: 25, week: 1.25 * proWeek, sure: "table" }],
  [claude, /\bpro\b/, { name: "Pro", usd: 20, week: proWeek, sure: "table" }],
  [openai, /pro\s*500/, { name: "Pro 500", usd: 500, week: 50 * plusWeek, sure: "table" }],
  [openai, /pro\s*200/, { name: "Pro 200", usd: 200, week: 20 * plusWeek, sure: "table" }],
  [openai, /pro\s*100/, { name: "Pro 100", usd: 100, week: 10 * plusWeek, sure: "table" }],
  [openai, /\bpro\b/, { name: "Pro", usd: 200, week: 20 * plusWeek, sure: "ambiguous" }],
  [openai, /premium/, { name: "Business Premium", usd: 125, week: 5 * plusWeek, sure: "table" }],
  [openai, /business|team/, { name: "Business", usd: 25, week: plusWeek, sure: "table" }],
  [openai, /enterprise|edu/, { name: "Enterprise", usd: null, week: plusWeek, sure: "table" }],
  [openai, /plus/, { name: "Plus", usd: 20, week: plusWeek, sure: "table" }],
];

export function guessPlan(runtime: string, plan: string | null | undefined): PlanGuess {
  const id = runtime.toLowerCase();
  const said = (plan ?? "").toLowerCase();
  if (/\bfree\b/.test(said)) return { week: plusWeek / 10, usd: 0, name: "Free", sure: "guess" };
  const row = plans.find(([runtimePattern, planPattern]) => runtimePattern.test(id) && planPattern.test(said));
  return row ? { ...row[2] } : { week: 100, usd: null, name: plan ?? "", sure: "guess" };
}

/** The percent used of all the weeks together, each weighted by what it holds; null for none. */
export function weightedWeekUsage(entries: readonly { used: number; week: number }[]): number | null {
  if (entries.length === 0) return null;
  const weeks = entries.reduce((sum, { week }) => sum + week, 0);
  if (weeks <= 0) return entries.reduce((sum, { used }) => sum + used, 0) / entries.length;
  return entries.reduce((sum, { used, week }) => sum + used * week, 0) / weeks;
}

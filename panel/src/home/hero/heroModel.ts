// What the status hero shows, worked out from what the window passes in.
import { baseId } from "../../lib/ais.ts";
import { resetText, shownPercent, weekLeft, weeklyWindow } from "../../lib/limits.ts";
import { knownRuntime } from "../../lib/runtimeCatalogue.ts";
import type { LimitWindow } from "../../lib/status.ts";
import { minutesText } from "../../lib/times.ts";
import { isolated } from "../../lib/words.ts";

/** An AI as the hero is given it. */
export interface HeroAi {
  id: string;
  name: string;
  installed: boolean;
  plan: string | null;
  limits: { windows?: readonly LimitWindow[] } | null;
  updateTo: string | null;
}

/** This week's AI time in milliseconds, and its tasks. */
export interface Week {
  total: number;
  runs: number;
}

export interface Fix {
  runtime: string;
  said: string;
  start?: boolean;
}

export interface Placed {
  ai: HeroAi;
  left: number | null;
  resetsAt: number | null;
}

export const planName = (plan: string | null) => plan?.replace(/ plan$/i, "") || null;
const signsInByBrowser = (id: string) => !!knownRuntime(baseId(id))?.signInBrowser;

export function placed(ai: HeroAi): Placed {
  const resetsAt = weeklyWindow(ai.limits)?.resetsAt;
  return { ai, left: weekLeft(ai.limits), resetsAt: typeof resetsAt === "number" ? resetsAt : null };
}

/** The installed AIs with their weeks, the lead, the average, and the few drawn as rings. */
export function heroFacts(ais: readonly HeroAi[]) {
  const installed = ais.filter(({ installed }) => installed).map(placed);
  const measured = installed.filter((entry): entry is Placed & { left: number } => entry.left !== null);
  // A stable sort keeps the first of equals first.
  const byLeast = [...measured].sort((a, b) => a.left - b.left);
  const lead = byLeast[0] ?? installed[0] ?? null;
  const average = measured.length
    ? Math.round(measured.reduce((sum, { left }) => sum + left, 0) / measured.length)
    : null;
  const resets = measured.flatMap(({ resetsAt }) => (resetsAt === null ? [] : [resetsAt]));
  return {
    installed,
    measured,
    lead,
    average,
    rings: byLeast.slice(0, 4),
    more: Math.max(0, measured.length - 4),
    soonest: resets.length ? Math.min(...resets) : null,
  };
}

export type Mark = "ready" | "working" | "paused" | "attention";

export const stageState = (mark: Mark, running: number): Mark => (mark === "ready" && running > 0 ? "working" : mark);

/** What is wrong with the fix's AI, in a sentence of its own: a piece cut from the reason is no text to translate. */
function troubleSentence(fix: Fix, ai: HeroAi | undefined, reason: string): string {
  if (ai?.updateTo) return `${isolated(ai.name)} is out of date.`;
  return !ai || fix.start ? reason : `${isolated(ai.name)} is signed out.`;
}

/** `ai` is the AI that the fix mends, when the hero shows it. */
export function fixSentence(fix: Fix | null, reason: string, waiting: boolean, ai?: HeroAi): string {
  if (waiting && fix) {
    if (fix.start) return "Starting it. This page updates by itself.";
    return signsInByBrowser(fix.runtime)
      ? "Finish in your browser, then come back here."
      : "Finish in Terminal, then come back here.";
  }
  return fix ? troubleSentence(fix, ai, reason) : reason;
}

export const againLabel = (fix: Fix) =>
  signsInByBrowser(fix.runtime) ? "Open your browser again" : "Open Terminal again";

export const troubleWord = (fix: Fix, ai: HeroAi) =>
  ai.updateTo ? "Out of date" : fix.start ? "Not running" : "Signed out";

/** The headline's figure and the words after it, when all is well. */
export function headline(
  facts: ReturnType<typeof heroFacts>,
  focused: Placed | null,
  { week, tasks, used }: { week: Week; tasks: Readonly<Record<string, number>>; used: boolean },
): { percent: number | null; figure: string; words: string } {
  if (focused && focused.left !== null) {
    const percent = shownPercent(focused.left, used);
    const { name } = focused.ai;
    return {
      percent,
      figure: `${percent}%`,
      words: used ? `of ${isolated(name)}’s week used` : `of ${isolated(name)}’s week left`,
    };
  }
  if (focused) {
    const count = tasks[focused.ai.id] ?? 0;
    const { name } = focused.ai;
    const words = count === 1 ? `task on ${isolated(name)} this week` : `tasks on ${isolated(name)} this week`;
    return { percent: null, figure: String(count), words };
  }
  if (facts.average !== null) {
    const percent = shownPercent(facts.average, used);
    return { percent, figure: `${percent}%`, words: used ? "of the week used" : "of the week left" };
  }
  return { percent: null, figure: minutesText(week.total), words: "this week" };
}

/** The reset in the disc's words: "resets in 2h 05m", or "now". */
export const discReset = (resetsAt: number, now = Date.now()) =>
  resetText(resetsAt, now)
    .replace(/^Resets /, "")
    .replace(/^in /, "resets in ");

export interface Segment {
  id: string;
  name: string;
  used: number;
  width: number;
  resetsAt: number | null;
}

/** The usage bar: each measured AI an equal share, or the focused one alone at its own width. */
export function usageSegments(measured: readonly (Placed & { left: number })[], focused: string | null): Segment[] {
  return measured.map(({ ai, left, resetsAt }) => {
    const used = 100 - left;
    const width = focused ? (ai.id === focused ? used : 0) : used / measured.length;
    return { id: ai.id, name: ai.name, used, width, resetsAt };
  });
}

/** Where a segment's tip sits, as a share of the bar, kept off the ends. */
export function tipAt(segments: readonly Segment[], index: number): number {
  const start = segments.slice(0, index).reduce((sum, { width }) => sum + width, 0);
  const middle = start + (segments[index]?.width ?? 0) / 2;
  return Math.min(88, Math.max(12, middle));
}

/** The second pill: the focused AI's reset, or the soonest of all, or the week's AI time. */
export function resetPill(facts: ReturnType<typeof heroFacts>, focused: Placed | null, week: Week, now = Date.now()) {
  if (focused) {
    if (focused.left === null) return "No weekly limit";
    return focused.resetsAt === null ? null : resetText(focused.resetsAt, now);
  }
  if (facts.soonest !== null) return resetText(facts.soonest, now);
  return `${minutesText(week.total)} of AI time`;
}

/** The line under an AI's name in the list. */
export function rowLine(
  { ai, left }: Placed,
  {
    fix,
    sentence,
    medal,
    used,
    tasks,
  }: {
    fix: Fix | null;
    sentence: string;
    medal: boolean;
    used: boolean;
    tasks: number;
  },
): string {
  if (fix?.runtime === ai.id) return sentence;
  const plan = planName(ai.plan);
  if (medal && plan && left !== null) return `${plan} plan`;
  if (left !== null) {
    const percent = shownPercent(left, used);
    return used ? `${percent}% of the week used` : `${percent}% of the week left`;
  }
  if (tasks > 0) return tasks === 1 ? "1 task this week" : `${tasks} tasks this week`;
  return "Ready";
}

/** Drawing the disc off centre as the pointer nears it: each of x and y between -1 and 1. */
export function parallax(dx: number, dy: number, discRadius: number) {
  const reach = discRadius + 14;
  const near = Math.max(0, 1 - Math.hypot(dx, dy) / reach);
  const clamp = (value: number) => Math.min(1, Math.max(-1, value));
  return { near, x: clamp((dx / reach) * near), y: clamp((dy / reach) * near) };
}

// An AI's usage-limit windows, and the words for when they reset.
import type { LimitWindow } from "./status.ts";

type Limits = { windows: readonly LimitWindow[] } | { windows?: readonly LimitWindow[] } | null | undefined;

const windowsOf = (limits: Limits) => (Array.isArray(limits?.windows) ? limits.windows : []);

/** An id with ":" belongs to one model's own window, not to the plan's week. */
const isWeekly = (window: LimitWindow) => window.kind === "weekly" && !window.id?.includes(":");

export const weeklyWindow = (limits: Limits): LimitWindow | null => windowsOf(limits).find(isWeekly) ?? null;

/** The week window of an AI's page: the weekly one, or else the first there is. */
export const weekOrFirstWindow = (limits: Limits): LimitWindow | null =>
  weeklyWindow(limits) ?? windowsOf(limits)[0] ?? null;

/** What is used of a window, kept within 0 to 100; null when it says nothing. */
export function usedOf(window: LimitWindow | null | undefined): number | null {
  const used = window?.usedPercent;
  return typeof used === "number" && Number.isFinite(used) ? Math.min(100, Math.max(0, used)) : null;
}

/** What is left of a window, to the nearest whole number. */
export function leftOf(window: LimitWindow | null | undefined): number | null {
  const used = usedOf(window);
  return used === null ? null : Math.round(100 - used);
}

export const weekLeft = (limits: Limits) => leftOf(weeklyWindow(limits));

/** A "left" figure in the form the person chose to see. */
export const shownPercent = (left: number, used: boolean) => (used ? 100 - left : left);

/** `resetsAt` is in seconds since 1970. */
export function resetText(resetsAt: number, now = Date.now()): string {
  const minutes = Math.max(0, Math.round((resetsAt * 1000 - now) / 60_000));
  if (minutes < 1) return "Resets now";
  if (minutes < 60) return `Resets in ${minutes}m`;
  if (minutes < 24 * 60) return `Resets in ${Math.floor(minutes / 60)}h ${String(minutes % 60).padStart(2, "0")}m`;
  return `Resets in ${Math.floor(minutes / 1440)}d ${Math.floor((minutes % 1440) / 60)}h`;
}

// Times and durations, in the panel's words. Days are calendar days in local time. An invalid time gives "".
import { madeOnce } from "./madeOnce.ts";

export type Time = string | number | Date;

/** Local midnight of the day that lies `days` after the time's own. */
export function startOfDay(time: Time, days = 0): number {
  const date = new Date(time);
  return new Date(date.getFullYear(), date.getMonth(), date.getDate() + days).getTime();
}

/** 0 for today, 1 for yesterday. Rounded, since a day can have 23 or 25 hours. */
export const daysAgo = (time: Time, now: Time = Date.now()) =>
  Math.round((startOfDay(now) - startOfDay(time)) / 86_400_000);

/**
 * Dates are written in English, as every text of the panel is: the translator writes them again in the language
 * that the person chose, and back in English when they return to it.
 */
function formatter(options: Intl.DateTimeFormatOptions) {
  // Made once: long lists format thousands of times.
  const format = madeOnce(() => new Intl.DateTimeFormat("en-US", options));
  return (time: Time) => {
    const date = new Date(time);
    return Number.isNaN(date.getTime()) ? "" : format().format(date);
  };
}

export const clockTime = formatter({ hour: "2-digit", minute: "2-digit", hourCycle: "h23" });
export const shortDate = formatter({ day: "numeric", month: "short" });
export const mediumDate = formatter({ day: "numeric", month: "short", year: "numeric" });
export const longDate = formatter({ day: "numeric", month: "long", year: "numeric" });
const dayAndMonth = formatter({ day: "numeric", month: "long" });

const nearDay = (time: Time) => ["Today", "Yesterday"][daysAgo(time)];

export const dayLabel = (time: Time) => nearDay(time) ?? dayAndMonth(time);

/** Whole sentences, so that each has its translation. */
export function whenText(time: Time): string {
  const clock = clockTime(time);
  if (!clock) return "";
  const day = daysAgo(time);
  return day === 0 ? `Today at ${clock}` : day === 1 ? `Yesterday at ${clock}` : `${shortDate(time)} at ${clock}`;
}

export function agoText(time: Time, now = Date.now()): string {
  const minutes = Math.floor((now - new Date(time).getTime()) / 60_000);
  if (minutes < 1) return "just now";
  if (minutes < 60) return `${minutes}m ago`;
  return [`${Math.floor(minutes / 60)}h ago`, "yesterday"][daysAgo(time, now)] ?? shortDate(time);
}

const inSixties = (count: number, large: string, small: string) =>
  count < 60 ? `${count}${small}` : `${Math.floor(count / 60)}${large}${count % 60 ? ` ${count % 60}${small}` : ""}`;

export function minutesText(ms: number): string {
  const minutes = Math.round(ms / 60_000);
  if (minutes >= 1) return inSixties(minutes, "h", "m");
  return ms > 0 ? "<1m" : "0m";
}

export function durationText(ms: number): string {
  const seconds = Math.max(0, Math.round(ms / 1000));
  return seconds < 3600 ? inSixties(seconds, "m", "s") : inSixties(Math.floor(seconds / 60), "h", "m");
}

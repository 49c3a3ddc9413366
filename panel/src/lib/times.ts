// Times and durations, in the panel's words. Days are calendar days in local time. An invalid time gives "".
import { longMonths, shortMonths } from "../i18n/dates.ts";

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
 * that the person chose, and back in English when they return to it. They are written by hand, as the engine's
 * English calendar writes them: its first date formatter costs Home's first drawing more than all the rest of it.
 */
function formatter(write: (date: Date) => string) {
  return (time: Time) => {
    const date = new Date(time);
    return Number.isNaN(date.getTime()) ? "" : write(date);
  };
}

const twoDigits = (value: number) => String(value).padStart(2, "0");

export const clockTime = formatter((date) => `${twoDigits(date.getHours())}:${twoDigits(date.getMinutes())}`);
export const shortDate = formatter((date) => `${shortMonths[date.getMonth()]} ${date.getDate()}`);
export const mediumDate = formatter(
  (date) => `${shortMonths[date.getMonth()]} ${date.getDate()}, ${date.getFullYear()}`,
);
export const longDate = formatter((date) => `${longMonths[date.getMonth()]} ${date.getDate()}, ${date.getFullYear()}`);
const dayAndMonth = formatter((date) => `${longMonths[date.getMonth()]} ${date.getDate()}`);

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

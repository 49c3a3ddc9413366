// Dates that the panel writes in English ("Mar 5", "Thu, Mar 5, 2026", "5 Mar 2026", "March"), written again in
// the chosen language's own form. The views keep writing English, so going back to English restores them.
import type { TableLanguage } from "./languages.ts";

/** The English calendar's names, as the engine writes them; the views write their dates with them. */
export const shortMonths = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];
export const longMonths = [
  "January",
  "February",
  "March",
  "April",
  "May",
  "June",
  "July",
  "August",
  "September",
  "October",
  "November",
  "December",
];
export const shortDays = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"];
export const longDays = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"];

const one = (names: readonly string[]) => `(${names.join("|")})`;
const S = one(shortMonths);
const L = one(longMonths);

interface DateForm {
  english: RegExp;
  /** The date that the text names, and how to write it. */
  read(parts: string[]): { date: Date; options: Intl.DateTimeFormatOptions };
}

const thisYear = () => new Date().getFullYear();
const on = (year: string | undefined, month: number, day: string | undefined) =>
  new Date(year ? Number(year) : thisYear(), month, day ? Number(day) : 1);
const yearOf = (year: string | undefined) => (year ? ({ year: "numeric" } as const) : {});

/** A day of the week, on some date that falls on it. */
const weekday = (index: number) => new Date(2001, 0, 7 + index);

const forms: readonly DateForm[] = [
  {
    // "Mar 5", "Mar 5, 2026", "Thu, Mar 5", "Thu, Mar 5, 2026"
    english: new RegExp(`^(?:${one(shortDays)}, )?${S} (\\d{1,2})(?:, (\\d{4}))?$`),
    read: ([, day, month = "", date, year]) => ({
      date: on(year, shortMonths.indexOf(month), date),
      options: { ...(day ? { weekday: "short" } : {}), month: "short", day: "numeric", ...yearOf(year) },
    }),
  },
  {
    // "March 5", "March 5, 2026"
    english: new RegExp(`^${L} (\\d{1,2})(?:, (\\d{4}))?$`),
    read: ([, month = "", date, year]) => ({
      date: on(year, longMonths.indexOf(month), date),
      options: { month: "long", day: "numeric", ...yearOf(year) },
    }),
  },
  {
    // "5 Mar 2026", the badges' British form
    english: new RegExp(`^(\\d{1,2}) ${S} (\\d{4})$`),
    read: ([, date, month = "", year]) => ({
      date: on(year, shortMonths.indexOf(month), date),
      options: { day: "numeric", month: "short", year: "numeric" },
    }),
  },
  {
    // "March 2026", "March"
    english: new RegExp(`^${L}(?: (\\d{4}))?$`),
    read: ([, month = "", year]) => ({
      date: on(year, longMonths.indexOf(month), undefined),
      options: { month: "long", ...yearOf(year) },
    }),
  },
  {
    english: new RegExp(`^${one(longDays)}$`),
    read: ([, day = ""]) => ({ date: weekday(longDays.indexOf(day)), options: { weekday: "long" } }),
  },
  {
    english: new RegExp(`^${one(shortDays)}$`),
    read: ([, day = ""]) => ({ date: weekday(shortDays.indexOf(day)), options: { weekday: "short" } }),
  },
];

const locale = (language: TableLanguage) => (language === "zh" ? "zh-Hans" : language);

export function byDate(text: string, language: TableLanguage): string | null {
  for (const form of forms) {
    const parts = form.english.exec(text);
    if (!parts) continue;
    const { date, options } = form.read([...parts]);
    return new Intl.DateTimeFormat(locale(language), options).format(date);
  }
  return null;
}

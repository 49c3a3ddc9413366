// Drawn only in the gallery: an app's week, its AI time with a bar for each day, and how many tasks it ran, did
// here, were refused or failed.
import { minutesText } from "../lib/times.ts";
import { barHeights } from "./usage.ts";
import "./WeekCard.css";

export interface Week {
  /** Milliseconds of AI time. */
  total: number;
  /** Milliseconds of AI time on each of the seven days, today last. */
  days: readonly number[];
  runs: number;
  actions: number;
  blocked: number;
  failed: number;
}

export interface WeekCardProps {
  week: Week;
  title?: string | null;
}

const amount = (value: unknown) => (typeof value === "number" && Number.isFinite(value) && value > 0 ? value : 0);

/** "<1m" for any use under a minute. */
export const aiTime = (ms: number) => (ms > 0 && ms < 60_000 ? "<1m" : minutesText(ms));

const plural = (count: number, one: string, many: string) => `${count} ${count === 1 ? one : many}`;

export function WeekCard({ week, title }: WeekCardProps) {
  const given = Array.isArray(week?.days) ? week.days.slice(-7) : [];
  const days = [...Array<number>(7 - given.length).fill(0), ...given.map(amount)];
  const heights = barHeights(days, 0, 1);
  const weekday = new Intl.DateTimeFormat("en-US", { weekday: "long" });
  const letter = new Intl.DateTimeFormat("en-US", { weekday: "narrow" });
  const today = new Date();
  const dateOf = (at: number) => new Date(today.getFullYear(), today.getMonth(), today.getDate() - (6 - at), 12);
  const runs = amount(week?.runs);
  const actions = amount(week?.actions);
  const blocked = amount(week?.blocked);
  const failed = amount(week?.failed);
  return (
    <section class="wk ce-card">
      {title && <h2 class="wk-title">{title}</h2>}
      <p class="wk-time">
        <b>{aiTime(amount(week?.total))}</b> AI time this week
      </p>
      <ol class="wk-days">
        {days.map((day, at) => (
          <li key={at} title={`${weekday.format(dateOf(at))} · ${aiTime(day)}`} data-now={at === 6 ? "" : undefined}>
            <span class="wk-bar">
              <i style={{ height: `${heights[at]}%` }} />
            </span>
            <span class="wk-day" aria-hidden="true">
              {letter.format(dateOf(at))}
            </span>
            <span class="vh">
              {weekday.format(dateOf(at))}, {aiTime(day)}
            </span>
          </li>
        ))}
      </ol>
      <p class="wk-foot">
        <span class="wk-label">This week</span>
        <span>{plural(runs, "task", "tasks")}</span>
        {actions > 0 && (
          <span>
            {actions} on your computer{blocked > 0 && ` · ${blocked} refused`}
          </span>
        )}
        {failed > 0 && <span class="wk-failed">{failed} failed</span>}
      </p>
    </section>
  );
}

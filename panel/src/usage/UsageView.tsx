// What the coding agents used over a chosen range, by AI, by app and by day, beside the plans' limits.
import type { ComponentChildren } from "preact";
import { useMemo, useState } from "preact/hooks";
import type { UsageDay } from "../lib/chats.ts";
import { classes } from "../lib/classes.ts";
import { useUsageShown } from "../lib/stores.ts";
import { entryOf } from "../lib/words.ts";
import { PersonIcon } from "../ui/cleanIcons.tsx";
import { CleanSection } from "../ui/cleanParts.tsx";
import { SegmentedChoice } from "../ui/SegmentedChoice.tsx";
import { AppIcon, LogoTile } from "../ui/tiles.tsx";
import {
  barHeights,
  type Count,
  counts,
  dayOfMonth,
  daysOf,
  dayText,
  dollars,
  figure,
  isLow,
  type LimitRow,
  limitRows,
  type Range,
  type Row,
  ranges,
  type Summary,
  shareText,
  summarise,
  tokenFigure,
  tokensOf,
  turnsAndCost,
  turnsAndTokens,
  turnsText,
  type UsagePlan,
} from "./usage.ts";
import "./UsageView.css";

export interface UsageViewProps {
  /** Oldest first; null while it is being read. */
  days: readonly UsageDay[] | null;
  /** The runtimes of the status; those without a limit window show none. */
  plans: readonly UsagePlan[];
  /** One AI alone, without the split by app. */
  only?: string | null;
  appNames: Readonly<Record<string, string>>;
  appIcons?: Readonly<Record<string, string | null>>;
  /** The clean design's layout. */
  clean?: boolean;
}

interface Shown {
  clean: boolean;
  summary: Summary;
  count: Count;
  range: Range;
  only: string | null;
  limits: ReturnType<typeof limitRows>;
  appIcons: Readonly<Record<string, string | null>>;
  used: boolean;
  onFlip: () => void;
  choices: { range: ComponentChildren; count: ComponentChildren };
}

export function UsageView({ days, plans, only = null, appNames, appIcons = {}, clean = false }: UsageViewProps) {
  const [range, setRange] = useState<Range>(7);
  const [count, setCount] = useState<Count>("cost");
  const [used, onFlip] = useUsageShown();
  const read = useMemo(() => (days ? daysOf(days) : null), [days]);
  const aiNames = useMemo(() => Object.fromEntries(plans.map(({ id, displayName }) => [id, displayName])), [plans]);
  const summary = useMemo(
    () => read && summarise(read, { range, count, only, appNames, aiNames }),
    [read, range, count, only, appNames, aiNames],
  );
  if (!summary) return <p class="us-counting">Counting…</p>;

  const shown: Shown = {
    clean,
    summary,
    count,
    range,
    only,
    limits: limitRows(plans, only, used),
    appIcons,
    used,
    onFlip,
    choices: {
      range: <SegmentedChoice label="How far back" value={range} options={ranges} onPick={setRange} />,
      count: <SegmentedChoice label="Count" value={count} options={counts} onPick={setCount} />,
    },
  };
  return clean ? <CleanUsage {...shown} /> : <PlainUsage {...shown} />;
}

const rangeWords = (range: Range) =>
  range === 1 ? "today" : (ranges.find(({ value }) => value === range)?.label ?? "");

interface RowsProps {
  rows: readonly Row[];
  shown: Shown;
  /** Rows of paired apps, rather than of AIs. */
  apps?: boolean;
}

function Lead({ row, shown, apps }: Omit<RowsProps, "rows"> & { row: Row }) {
  if (row.you)
    return (
      <span class="ce-disc us-you" aria-hidden="true">
        <PersonIcon size={16} />
      </span>
    );
  if (apps) return <AppIcon app={{ name: row.name, icon: entryOf(shown.appIcons, row.id) ?? null }} />;
  return <LogoTile id={row.id} name={row.name} />;
}

// The clean design.

function CleanUsage(shown: Shown) {
  const { summary, count, range, only, limits } = shown;
  const total = figure(summary.total, count);
  const cents = count === "cost" ? total.lastIndexOf(".") : -1;
  const line =
    count === "cost"
      ? turnsAndTokens(summary.turns, tokenFigure(summary.ais.reduce((sum, { usage }) => sum + tokensOf(usage), 0)))
      : turnsAndCost(summary.turns, dollars(summary.ais.reduce((sum, { usage }) => sum + usage.cost, 0)));
  return (
    <div class="us us-clean">
      {shown.choices.range}
      <div class="us-head">
        <p class="us-caption">
          {count === "cost" ? "API equivalent" : "Tokens"}, {rangeWords(range)}
        </p>
        <p class="us-total">
          {cents < 0 ? total : total.slice(0, cents)}
          {cents >= 0 && <small>{total.slice(cents)}</small>}
        </p>
        <p class="us-line">{line}</p>
      </div>
      {shown.choices.count}
      <CleanChart summary={summary} count={count} range={range} />
      {!only && summary.ais.length > 0 && (
        <CleanSection title="By AI">
          <Rows rows={summary.ais} shown={shown} />
        </CleanSection>
      )}
      {summary.apps.length > 0 && (
        <CleanSection title="By app">
          <Rows rows={summary.apps} shown={shown} apps />
        </CleanSection>
      )}
      {limits.length > 0 && (
        <CleanSection title="Plan limits">
          <ul class="ce-card us-rows">
            {limits.flatMap(({ rows }) =>
              rows.map((row) => (
                <Line
                  key={row.key}
                  lead={<LogoTile id={row.plan.id} name={row.plan.displayName} />}
                  name={limits.length > 1 ? `${row.plan.displayName} · ${row.label}` : row.label}
                  note={row.reset}
                  figure={<LimitFigure row={row} shown={shown} />}
                  bar={row.figure}
                  low={isLow(row)}
                />
              )),
            )}
          </ul>
        </CleanSection>
      )}
    </div>
  );
}

interface LineProps {
  lead: ComponentChildren;
  name: string;
  note: ComponentChildren;
  figure: ComponentChildren;
  /** The bar under the words, in percent; none draws no bar. */
  bar?: number | null;
  low?: boolean;
}

function Line({ lead, name, note, figure, bar, low }: LineProps) {
  return (
    <li class={classes("us-row", low && "is-low")}>
      <span class="us-lead">{lead}</span>
      <span class="us-words">
        <b translate={false}>{name}</b>
        <small>{note}</small>
      </span>
      {figure}
      {bar != null && <Track percent={bar} />}
    </li>
  );
}

/** The clean design draws each row's share as a bar; the default one says it. */
function Rows({ rows, shown, apps }: RowsProps) {
  const { count, summary, clean } = shown;
  if (rows.length === 0) return null;
  const note = (row: Row) =>
    clean
      ? turnsAndTokens(row.usage.turns, tokenFigure(tokensOf(row.usage)))
      : [
          turnsText(row.usage.turns),
          count === "cost"
            ? `${shareText(row.value, summary.total)} of cost`
            : `${shareText(row.value, summary.total)} of tokens`,
          count === "cost" && `${tokenFigure(tokensOf(row.usage))} tokens`,
        ]
          .filter(Boolean)
          .join(" · ");
  return (
    <ul class={classes("us-rows", clean && "ce-card")}>
      {rows.map((row) => (
        <Line
          key={row.id || "you"}
          lead={<Lead row={row} shown={shown} apps={apps} />}
          name={row.name}
          note={note(row)}
          figure={<span class="us-fig">{figure(row.value, count)}</span>}
          bar={clean ? (summary.total > 0 ? (row.value / summary.total) * 100 : 0) : null}
        />
      ))}
    </ul>
  );
}

function Track({ percent }: { percent: number }) {
  return (
    <span class="ce-track us-track" aria-hidden="true">
      <i style={{ width: `${Math.min(100, Math.max(0, percent))}%` }} />
    </span>
  );
}

function LimitFigure({ row, shown }: { row: LimitRow; shown: Shown }) {
  return (
    <button
      type="button"
      class="us-fig us-flip"
      title={shown.used ? "Show what is left" : "Show what is used"}
      onClick={shown.onFlip}
    >
      {row.figure}% {shown.used ? "used" : "left"}
    </button>
  );
}

function Bars({ summary, count, floor }: { summary: Summary; count: Count; floor: number }) {
  const heights = barHeights(summary.daily, floor);
  return (
    <ol class="us-bars" data-many={summary.days.length > 30 ? "90" : summary.days.length > 7 ? "30" : undefined}>
      {summary.days.map(({ day }, at) => {
        const tip = [dayText(day), figure(summary.daily[at] ?? 0, count)].filter(Boolean).join(" · ");
        return (
          <li key={`${day}:${at}`} title={tip} data-now={at === summary.days.length - 1 ? "" : undefined}>
            <i style={{ height: `${heights[at]}%` }} />
            <span class="vh">{tip}</span>
          </li>
        );
      })}
    </ol>
  );
}

function CleanChart({ summary, count, range }: { summary: Summary; count: Count; range: Range }) {
  const { days } = summary;
  if (days.length === 0) return null;
  const first = days[0]?.day ?? "";
  const last = days.at(-1)?.day ?? "";
  const labels =
    range === 1
      ? ["Today"]
      : days.length <= 7
        ? days.map(({ day }) => dayOfMonth(day))
        : [dayText(first), dayText(last)];
  return (
    <figure class="us-chart" aria-label={count === "cost" ? "Daily cost" : "Daily tokens"}>
      <Bars summary={summary} count={count} floor={6} />
      <div class={classes("us-axis", days.length <= 7 && "is-each")} aria-hidden="true">
        {labels.map((label, at) => (
          <span key={at}>{label}</span>
        ))}
      </div>
    </figure>
  );
}

// The default design. Drawn only in the gallery: the window has the clean look alone.

function PlainUsage(shown: Shown) {
  const { summary, count, only, limits } = shown;
  const { days } = summary;
  const axis = [
    days[0],
    days.length > 2 ? days[Math.floor(days.length / 2)] : undefined,
    days.length > 1 ? days.at(-1) : undefined,
  ];
  return (
    <div class="us us-plain">
      {shown.choices.range}
      <div class="ms-rows us-card">
        <div class="us-card-head">
          <div class="us-card-figures">
            <p class="us-total">{figure(summary.total, count)}</p>
            <p class="us-line">
              {turnsText(summary.turns)}
              {count === "cost" && " · API equivalent"}
            </p>
          </div>
          {shown.choices.count}
        </div>
        {!only && <Rows rows={summary.ais} shown={shown} />}
      </div>
      {summary.apps.length > 0 && (
        <section class="us-sec">
          <h2>By app</h2>
          <div class="ms-rows us-card">
            <Rows rows={summary.apps} shown={shown} apps />
          </div>
        </section>
      )}
      {days.length > 0 && (
        <section class="us-sec">
          <h2>{count === "cost" ? "Daily cost" : "Daily tokens"}</h2>
          <figure class="ms-rows us-card us-daily">
            <Bars summary={summary} count={count} floor={0} />
            <div class="us-axis" aria-hidden="true">
              {axis.map((day, at) => (
                <span key={at}>{day ? dayText(day.day) : ""}</span>
              ))}
            </div>
          </figure>
        </section>
      )}
      {limits.length > 0 && (
        <section class="us-sec">
          <h2>Plan limits</h2>
          {limits.map(({ plan, rows }) => (
            <div key={plan.id} class="ms-rows us-card us-plan">
              <p class="us-plan-head">
                <LogoTile id={plan.id} name={plan.displayName} />
                <b translate={false}>{plan.displayName}</b>
              </p>
              <ul>
                {rows.map((row) => (
                  <li key={row.key} class={classes("us-limit", isLow(row) && "is-low")}>
                    <span class="us-words">
                      {row.label}
                      {row.reset && (
                        <>
                          {" · "}
                          <small>{row.reset.replace(/^R/, "r")}</small>
                        </>
                      )}
                    </span>
                    <LimitFigure row={row} shown={shown} />
                    <Track percent={row.figure} />
                  </li>
                ))}
              </ul>
            </div>
          ))}
        </section>
      )}
    </div>
  );
}

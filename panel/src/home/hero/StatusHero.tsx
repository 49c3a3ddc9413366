// Drawn only in the gallery: the top of Home: whether this machine serves, and how much of each AI's week is left.
import { useState } from "preact/hooks";
import { resetText, shownPercent } from "../../lib/limits.ts";
import { useUsageShown } from "../../lib/stores.ts";
import { isolated } from "../../lib/words.ts";
import { LogoTile } from "../../ui/tiles.tsx";
import { AiWallet, type RecentRun, type Share, type WalletCard } from "./AiWallet.tsx";
import {
  againLabel,
  type Fix,
  fixSentence,
  type HeroAi,
  headline,
  heroFacts,
  type Mark,
  type Placed,
  planName,
  resetPill,
  rowLine,
  type Segment,
  stageState,
  tipAt,
  troubleWord,
  usageSegments,
  type Week,
} from "./heroModel.ts";
import { Medal } from "./Medal.tsx";
import { barColour } from "./tables.ts";
import { UsedLeftFlip } from "./UsedLeftFlip.tsx";
import { usePressOnce } from "./usePressOnce.ts";
import "../../ui/cleanParts.css";
import "./StatusHero.css";

export interface StatusHeroProps {
  week: Week;
  ais: readonly HeroAi[];
  tasks: Readonly<Record<string, number>>;
  onOpen: (id: string) => void;
  mark: Mark;
  stateText: string;
  ok: boolean;
  reason: string;
  fix: Fix | null;
  onFix: (fix: Fix) => void;
  /** The runs in progress. */
  runs: readonly unknown[];
  onGetMore?: () => void;
  action?: { label: string; run: () => void } | null;
  busy?: boolean;
  /** Medal mode: the stage draws a ring per AI. */
  ring?: boolean;
  /** Deck mode: the stage holds the deck of AI cards. */
  wallet?: boolean;
  recent?: Readonly<Record<string, readonly RecentRun[]>>;
  shares?: Readonly<Record<string, readonly Share[]>>;
  onOpenRun?: (run: string) => void;
  onSeeRuns?: () => void;
  onUsage?: () => void;
}

export function StatusHero(props: StatusHeroProps) {
  const { week, ais, tasks, fix, ok, ring: medal = false, wallet: deck = false } = props;
  const [used] = useUsageShown();
  const [focusId, setFocusId] = useState<string | null>(null);
  const { waiting, press } = usePressOnce(fix, props.onFix);
  const facts = heroFacts(ais);
  const focused = facts.installed.find(({ ai }) => ai.id === focusId) ?? null;
  const state = stageState(props.mark, props.runs.length);
  const fixAi = fix ? facts.installed.find(({ ai }) => ai.id === fix.runtime) : undefined;
  const sentence = fixSentence(fix, props.reason, waiting, fixAi?.ai);
  const concerns = (id: string) => fix?.runtime === id;
  const showFixPill = deck && !props.action && !!fix;

  const open = (id: string) => {
    if (!concerns(id)) return props.onOpen(id);
    // A fix already under way is not run a second time.
    if (!waiting) press();
  };

  const cards: WalletCard[] = facts.installed.map(({ ai, left, resetsAt }) => ({
    id: ai.id,
    name: ai.name,
    plan: planName(ai.plan),
    left,
    resets: resetsAt,
    tasks: tasks[ai.id] ?? 0,
    warn: concerns(ai.id),
    warnWord: fix && concerns(ai.id) ? troubleWord(fix, ai) : null,
    warnSub: concerns(ai.id) ? sentence : null,
  }));

  return (
    <section class="nx-hero" data-state={state} aria-label="This machine">
      {deck && cards.length > 0 ? (
        <div class="nx-stage is-deck" data-state={state}>
          <AiWallet
            cards={cards}
            lead={facts.lead?.ai.id ?? null}
            onOpen={open}
            recent={props.recent}
            shares={props.shares}
            onOpenRun={props.onOpenRun}
            onSeeRuns={props.onSeeRuns}
            onFocus={setFocusId}
          />
        </div>
      ) : (
        <Medal state={state} medal={medal} rings={facts.rings} used={used} />
      )}

      <Headline
        ok={ok}
        lines={headline(facts, focused, { week, tasks, used })}
        stateText={props.stateText}
        sentence={deck && props.reason ? sentence : null}
      />

      {deck && ok && facts.measured.length > 0 && (
        <UsageBar segments={usageSegments(facts.measured, focused?.ai.id ?? null)} />
      )}

      <div class="nx-actions">
        {props.action && (
          <button type="button" class="btn btn-go nx-action" disabled={props.busy} onClick={props.action.run}>
            {props.action.label}
          </button>
        )}
        {showFixPill && fix && (
          <button type="button" class="nx-pill nx-fix" onClick={press}>
            <span class="nx-pill-logo">
              <LogoTile id={fix.runtime} name={fixAi?.ai.name ?? fix.runtime} />
            </span>
            <span class="nx-fix-text">{waiting ? againLabel(fix) : sentence}</span>
          </button>
        )}
        {!showFixPill && (
          <div class="nx-pills">
            <Pills {...props} facts={facts} focused={focused} medal={medal} />
          </div>
        )}
      </div>

      {(facts.installed.length > 0 || props.onGetMore) && (
        <section class="nx-ais" aria-label="Your AIs">
          <div class="nx-ais-head">
            <h2>Your AIs</h2>
            {medal && props.onGetMore && (
              <button type="button" class="nx-link" onClick={props.onGetMore}>
                Get more
              </button>
            )}
          </div>
          {facts.installed.length > 0 && (
            <ul class="nx-rows">
              {facts.installed.map((entry) => (
                <AiRow
                  key={entry.ai.id}
                  entry={entry}
                  line={rowLine(entry, { fix, sentence, medal, used, tasks: tasks[entry.ai.id] ?? 0 })}
                  lead={entry === facts.lead && !concerns(entry.ai.id)}
                  medal={medal}
                  used={used}
                  onPress={() => open(entry.ai.id)}
                />
              ))}
            </ul>
          )}
          {(!medal || facts.installed.length === 0) && props.onGetMore && (
            <button type="button" class="btn nx-more" onClick={props.onGetMore}>
              Get more AIs
            </button>
          )}
        </section>
      )}
    </section>
  );
}

function Headline({
  ok,
  lines,
  stateText,
  sentence,
}: {
  ok: boolean;
  lines: ReturnType<typeof headline>;
  stateText: string;
  sentence: string | null;
}) {
  if (!ok)
    return (
      <div class="nx-head is-words">
        <p class="nx-state">{stateText}</p>
        {sentence && <p class="nx-reason">{sentence}</p>}
      </div>
    );
  return (
    <div class="nx-head">
      <p class="nx-headline">
        <span class="nx-figure">
          {lines.percent === null ? lines.figure : <UsedLeftFlip>{lines.figure}</UsedLeftFlip>}
        </span>{" "}
        <span class="nx-words">{lines.words}</span>
      </p>
    </div>
  );
}

const lowered = (text: string) => text.replace(/^R/, "r");

function UsageBar({ segments }: { segments: readonly Segment[] }) {
  const [tip, setTip] = useState<number | null>(null);
  const pointed = tip === null ? undefined : segments[tip];
  return (
    <div class="nx-usage">
      <div
        class="nx-usage-track"
        role="img"
        aria-label={segments.map(({ name, used }) => `${isolated(name)} ${used}% used`).join(", ")}
        onPointerLeave={() => setTip(null)}
      >
        {segments.map(
          (segment, index) =>
            segment.width > 0 && (
              <span
                key={segment.id}
                class="nx-seg"
                style={{ width: `${segment.width}%`, background: barColour(segment.id) }}
                onPointerEnter={() => setTip(index)}
              />
            ),
        )}
      </div>
      {pointed && tip !== null && (
        <div class="nx-tip" style={{ left: `${tipAt(segments, tip)}%` }} aria-hidden="true">
          <span class="nx-pill-logo">
            <LogoTile id={pointed.id} name={pointed.name} />
          </span>
          <span class="nx-tip-name" translate={false}>
            {pointed.name}
          </span>
          <span class="nx-tip-value">
            {pointed.resetsAt === null
              ? `${pointed.used}% used`
              : `${pointed.used}% used · ${lowered(resetText(pointed.resetsAt))}`}
          </span>
        </div>
      )}
    </div>
  );
}

function Pills({
  week,
  tasks,
  onUsage,
  facts,
  focused,
  medal,
}: StatusHeroProps & { facts: ReturnType<typeof heroFacts>; focused: Placed | null; medal: boolean }) {
  const count = focused ? (tasks[focused.ai.id] ?? 0) : week.runs;
  const reset = resetPill(facts, focused, week);
  return (
    <>
      {onUsage ? (
        <button type="button" class="nx-pill is-button" onClick={onUsage}>
          Usage
        </button>
      ) : (
        <span class="nx-pill">{count === 1 ? "1 task" : `${count} tasks`}</span>
      )}
      {reset && <span class="nx-pill">{reset}</span>}
      {medal && facts.more > 0 && <span class="nx-pill">+{facts.more} more</span>}
    </>
  );
}

function AiRow({
  entry,
  line,
  lead,
  medal,
  used,
  onPress,
}: {
  entry: Placed;
  line: string;
  lead: boolean;
  medal: boolean;
  used: boolean;
  onPress: () => void;
}) {
  const { ai, left } = entry;
  return (
    <li>
      <button type="button" class="nx-row" data-lead={lead || undefined} onClick={onPress}>
        <span class="nx-row-logo">
          <LogoTile id={ai.id} name={ai.name} />
        </span>
        <span class="nx-row-main">
          <span class="nx-row-name" translate={false}>
            {ai.name}
          </span>
          <span class="nx-row-line">{line}</span>
          {!medal && lead && left !== null && (
            <span class="ce-track nx-row-bar" aria-hidden="true">
              <i style={{ width: `${left}%` }} />
            </span>
          )}
        </span>
        {medal && left !== null && <span class="nx-row-pct">{shownPercent(left, used)}%</span>}
      </button>
    </li>
  );
}

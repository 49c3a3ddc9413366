// "AI subscriptions": the AIs the person has, those that can be added, and the week's figure for all of them.
import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import { AiMark } from "../ui/AiMark.tsx";
import { BarsIcon, ChevronIcon } from "../ui/cleanIcons.tsx";
import { CleanBar, CleanPage, RoundButton } from "../ui/cleanParts.tsx";
import { rove } from "../ui/roving.ts";
import "./SubscriptionsPage.css";

export type SubscriptionsTab = "available" | "yours";

export interface AvailableAi {
  id: string;
  kind: string;
  name: string;
  sub?: string | null;
}

export interface MyAi extends AvailableAi {
  /** The shown percent of its weekly window. */
  week?: number | null;
  /** Its trouble word, or "Free" or "Ready". */
  value: string;
  trouble: boolean;
}

export interface SubscriptionsPageProps {
  tab: SubscriptionsTab;
  onTab: (tab: SubscriptionsTab) => void;
  available: readonly AvailableAi[];
  mine: readonly MyAi[];
  total?: number | null;
  used: boolean;
  onOpen: (id: string) => void;
  /** Opens the page of an AI that is not here yet, which shows how to get it and set it up. */
  onSetUp: (id: string) => void;
  usage?: ComponentChildren;
  onUsage?: (() => void) | null;
  onBack: () => void;
}

/** "Copilot, Gemini and 2 more". */
export function othersLine(available: readonly AvailableAi[]): string {
  const names = available.slice(0, 2).map(({ name }) => name.replace(/^GitHub /, ""));
  const more = available.length - names.length;
  return more > 0 ? `${names.join(", ")} and ${more} more` : names.join(", ");
}

const tabs: [SubscriptionsTab, string][] = [
  ["available", "Available"],
  ["yours", "Yours"],
];

export function SubscriptionsPage(props: SubscriptionsPageProps) {
  const { tab, onTab, available, mine, usage, onUsage, onBack } = props;
  const [view, setView] = useState<"list" | "usage">("list");

  if (view === "usage" && usage)
    return (
      <CleanPage className="ce-subs" view="usage" bar={<CleanBar onBack={() => setView("list")} title="Usage" />}>
        {usage}
      </CleanPage>
    );

  const usageButton = tab === "yours" && usage && (
    <RoundButton
      label="Usage"
      onClick={() => {
        onUsage?.();
        setView("usage");
      }}
    >
      <BarsIcon />
    </RoundButton>
  );
  return (
    <CleanPage
      className="ce-subs"
      view={tab}
      bar={<CleanBar onBack={onBack} title="AI subscriptions" end={usageButton} />}
    >
      {tab === "available" ? <AddHero available={available} /> : <WeekHero {...props} />}
      <Tabs tab={tab} onTab={onTab} counts={{ available: available.length, yours: mine.length }} />
      {tab === "available" ? (
        available.length ? (
          <div class="ce-card ce-subs-rows">
            {available.map((ai) => (
              <AiRow key={ai.id} ai={ai} onPick={() => props.onSetUp(ai.id)}>
                <span class="ce-subs-set">Set up</span>
              </AiRow>
            ))}
          </div>
        ) : (
          <p class="ce-subs-none">Every AI Korvi knows is here already.</p>
        )
      ) : (
        <>
          {mine.length > 0 && (
            <div class="ce-card ce-subs-rows">
              {mine.map((ai) => (
                <AiRow key={ai.id} ai={ai} onPick={() => props.onOpen(ai.id)}>
                  <MyValue ai={ai} />
                </AiRow>
              ))}
            </div>
          )}
          {available.length > 0 && <AddAnother available={available} onPick={() => onTab("available")} />}
        </>
      )}
    </CleanPage>
  );
}

/** An AI as a row of either tab: its mark, its name over its line, and what the tab says of it at the end. */
function AiRow({ ai, onPick, children }: { ai: AvailableAi; onPick: () => void; children: ComponentChildren }) {
  return (
    <button type="button" class="ce-row" onClick={onPick}>
      <AiMark kind={ai.kind} name={ai.name} size={36} />
      <span class="ce-words">
        <span class="ce-said" translate={false}>
          {ai.name}
        </span>
        {ai.sub && <span class="ce-sub">{ai.sub}</span>}
      </span>
      {children}
    </button>
  );
}

function AddHero({ available }: { available: readonly AvailableAi[] }) {
  // The first in the middle, in front.
  const marks = [available[1], available[0], available[2]].filter((ai): ai is AvailableAi => !!ai);
  return (
    <header class="ce-subs-hero">
      {marks.length > 0 && (
        <span class="ce-subs-marks" aria-hidden="true">
          {marks.map((ai) => (
            <AiMark key={ai.id} kind={ai.kind} name={ai.name} size={ai === available[0] ? 56 : 44} />
          ))}
        </span>
      )}
      <p class="ce-subs-big">Add an AI</p>
      <p class="ce-subs-line">Use every plan you pay for.</p>
    </header>
  );
}

function WeekHero({ total, used, mine }: SubscriptionsPageProps) {
  return (
    <header class="ce-subs-hero">
      <p class="ce-subs-line">{used ? "Used this week" : "Left this week"}</p>
      <p class="ce-subs-figure">
        {total == null ? (
          "–"
        ) : (
          <>
            {Math.round(total)}
            <small>%</small>
          </>
        )}
      </p>
      <p class="ce-subs-line">
        {mine.length} {mine.length === 1 ? "AI" : "AIs"}
      </p>
    </header>
  );
}

interface TabsProps {
  tab: SubscriptionsTab;
  onTab: (tab: SubscriptionsTab) => void;
  counts: Record<SubscriptionsTab, number>;
}

function Tabs({ tab, onTab, counts }: TabsProps) {
  const onKey = (event: KeyboardEvent) => {
    const at = tabs.findIndex(([id]) => id === tab);
    const to = rove(event.key, ["ArrowLeft", "ArrowRight"], at, tabs.length);
    const next = to === undefined ? undefined : tabs[to];
    if (!next) return;
    event.preventDefault();
    onTab(next[0]);
    (event.currentTarget as HTMLElement).querySelectorAll<HTMLElement>("[role=tab]")[to ?? 0]?.focus();
  };
  return (
    <div class="ce-subs-tabs" role="tablist" aria-label="Show" onKeyDown={onKey}>
      {tabs.map(([id, label]) => (
        <button
          key={id}
          type="button"
          role="tab"
          aria-selected={tab === id}
          tabIndex={tab === id ? 0 : -1}
          onClick={() => onTab(id)}
        >
          {label}
          <span class="ce-subs-count">{counts[id]}</span>
        </button>
      ))}
    </div>
  );
}

function MyValue({ ai }: { ai: MyAi }) {
  if (ai.week != null && !ai.trouble) {
    const figure = Math.round(ai.week);
    return (
      <span class="ce-end ce-meter">
        <span>{figure}%</span>
        <span class="ce-meter-bar" aria-hidden="true">
          <i style={{ width: `${Math.max(0, Math.min(100, figure))}%` }} />
        </span>
      </span>
    );
  }
  return (
    <span class="ce-end ce-subs-value" data-bad={ai.trouble || undefined}>
      {ai.value}
    </span>
  );
}

function AddAnother({ available, onPick }: { available: readonly AvailableAi[]; onPick: () => void }) {
  return (
    <div class="ce-card ce-subs-another">
      <button type="button" class="ce-row" onClick={onPick}>
        <span class="ce-subs-pair" aria-hidden="true">
          {available.slice(0, 2).map((ai) => (
            <AiMark key={ai.id} kind={ai.kind} name={ai.name} size={30} />
          ))}
        </span>
        <span class="ce-words">
          <span class="ce-said">Add another AI</span>
          <span class="ce-sub">{othersLine(available)}</span>
        </span>
        <span class="ce-end">
          <ChevronIcon size={16} />
        </span>
      </button>
    </div>
  );
}

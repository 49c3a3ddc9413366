// The deck home's wallet of apps and AIs, and the status screen's AI tiles.
import type { ComponentChildren } from "preact";
import { classes } from "../../lib/classes.ts";
import { useHomeList } from "../../lib/stores.ts";
import { AiMark } from "../../ui/AiMark.tsx";
import { ChevronRightIcon, CompassIcon, PlusIcon } from "../../ui/icons.tsx";
import { AppIcon } from "../../ui/tiles.tsx";
import { aiNameOf } from "../activity/runPage.tsx";
import { addableAis } from "../model.ts";
import type { WindowView } from "../view.ts";
import { openAiCard } from "./actions.ts";
import {
  percentText,
  shortAiName,
  tileLine,
  type WalletAi,
  type WalletApp,
  walletAis,
  walletApps,
} from "./deckRules.ts";
import "./deckParts.css";
import "./deckWallet.css";

const shownRows = 4;

function Section({
  title,
  tour,
  onSeeAll,
  list,
  children,
}: {
  title: string;
  tour?: string;
  onSeeAll?: () => void;
  list: boolean;
  children: ComponentChildren;
}) {
  return (
    <section class="wl-sec" data-tour={tour}>
      <div class="wl-head">
        <h2>{title}</h2>
        {onSeeAll && (
          <button type="button" class="rv-more" onClick={onSeeAll}>
            See all
          </button>
        )}
      </div>
      <ul class={list ? "wl-rows" : "wl-tiles"}>{children}</ul>
    </section>
  );
}

function AppItem({ view, entry, list }: { view: WindowView; entry: WalletApp; list: boolean }) {
  const { app, line, short, dot, problem, lastAi } = entry;
  const open = () => view.go({ set: { openApp: app.id } });
  const face = (
    <span class="wl-face">
      <AppIcon app={app} />
      {dot && <i class="wl-dot" data-tone={dot} aria-hidden="true" />}
    </span>
  );
  if (!list)
    return (
      <li>
        <button type="button" class="wl-tile rv-caption" onClick={open}>
          {face}
          <b translate={false}>{app.name}</b>
          <small class={classes(problem && "is-warn")}>{short}</small>
        </button>
      </li>
    );
  return (
    <li>
      <button type="button" class="rv-row wl-row" onClick={open}>
        {face}
        <span class="rv-words">
          <b translate={false}>{app.name}</b>
          <small>{line}</small>
        </span>
        {problem ? (
          <span class="wl-fix">Fix</span>
        ) : (
          lastAi && (
            <span class="wl-chip">
              <AiMark kind={lastAi} name={aiNameOf(view, lastAi)} size={16} />
              <span>Last used</span>
              <span class="vh"> {aiNameOf(view, lastAi)}</span>
            </span>
          )
        )}
        <ChevronRightIcon />
      </button>
    </li>
  );
}

function AddItem({
  list,
  label,
  line,
  icon,
  onPick,
}: {
  list: boolean;
  label: string;
  line?: string;
  icon: ComponentChildren;
  onPick: () => void;
}) {
  return (
    <li>
      <button type="button" class={list ? "rv-row wl-row is-add" : "wl-tile rv-caption is-add"} onClick={onPick}>
        <span class="wl-face wl-plus" aria-hidden="true">
          {icon}
        </span>
        {list ? (
          <span class="rv-words">
            <b>{label}</b>
            {line && <small>{line}</small>}
          </span>
        ) : (
          <b>{label}</b>
        )}
      </button>
    </li>
  );
}

function Ring({ left }: { left: number | null }) {
  const round = 2 * Math.PI * 16;
  return (
    <svg class="wl-ring" viewBox="0 0 40 40" aria-hidden="true">
      <circle cx="20" cy="20" r="16" class="wl-ring-track" />
      {left !== null && (
        <circle
          cx="20"
          cy="20"
          r="16"
          class="wl-ring-left"
          stroke-dasharray={`${(round * left) / 100} ${round}`}
          transform="rotate(-90 20 20)"
        />
      )}
    </svg>
  );
}

function AiItem({ view, entry, list, used }: { view: WindowView; entry: WalletAi; list: boolean; used: boolean }) {
  const { ai, line, value, left } = entry;
  const open = () => openAiCard(view, ai.id);
  if (!list)
    return (
      <li>
        <button type="button" class="wl-tile rv-caption" onClick={open}>
          <span class="wl-face wl-ringed">
            <Ring left={left} />
            <AiMark kind={ai.id} name={ai.name} size={28} />
          </span>
          <b translate={false}>{shortAiName(ai.name)}</b>
          <small class={classes(value.kind === "fix" && "is-warn")}>
            {value.kind === "fix"
              ? "Fix"
              : value.kind === "free"
                ? "Free"
                : value.kind === "week"
                  ? percentText(value.figure, used)
                  : line}
          </small>
        </button>
      </li>
    );
  return (
    <li>
      <button type="button" class="rv-row wl-row" onClick={open}>
        <AiMark kind={ai.id} name={ai.name} size={36} />
        <span class="rv-words">
          <b translate={false}>{ai.name}</b>
          <small class={classes(value.kind === "fix" && "is-warn")}>{line}</small>
        </span>
        {value.kind === "fix" && <span class="wl-fix">Fix</span>}
        {value.kind === "free" && (
          <span class="wl-value">
            <b>Free</b>
            <small>on this computer</small>
          </span>
        )}
        {value.kind === "week" && (
          <span class="wl-value">
            <b>{value.figure}%</b>
            <small>{value.note}</small>
          </span>
        )}
      </button>
    </li>
  );
}

/** Your apps and your AIs, as rows or tiles. */
export function DeckWallet({ view, used }: { view: WindowView; used: boolean }) {
  const list = useHomeList();
  const { model, props } = view;
  if (model.installed.length === 0) return null;
  const serving = {
    grace: view.grace,
    paused: !!props.status?.paused,
    toneOk: model.tone.tone === "ok",
    live: !!props.status?.connected,
  };
  const apps = walletApps(model.apps, model.runs, serving);
  const ais = walletAis(model.installed, model.tone.fix, used);
  const explore = props.catalog.length > 0 ? () => view.show("explore") : null;
  const moreAi = (tab: "available" | "yours") => () => view.go({ set: { addingAi: true, addingTab: tab } });
  return (
    <div class="wl">
      {(apps.length > 0 || explore) && (
        <Section
          title="Your apps"
          list={list}
          onSeeAll={apps.length > 0 ? () => view.go({ set: { allAppsOpen: true } }) : undefined}
        >
          {apps.slice(0, shownRows).map((entry) => (
            <AppItem key={entry.app.id} view={view} entry={entry} list={list} />
          ))}
          {explore && (
            <AddItem list={list} label={list ? "Explore apps" : "Explore"} icon={<CompassIcon />} onPick={explore} />
          )}
        </Section>
      )}
      <Section title="Your AIs" tour="ais" list={list} onSeeAll={moreAi("yours")}>
        {ais.slice(0, shownRows).map((entry) => (
          <AiItem key={entry.ai.id} view={view} entry={entry} list={list} used={used} />
        ))}
        <AddItem
          list={list}
          label={list ? "Add an AI" : "Add AI"}
          line={list ? "Use one you pay for" : undefined}
          icon={<PlusIcon />}
          onPick={moreAi("available")}
        />
      </Section>
    </div>
  );
}

const fewAis = 3;

/** Every AI that is set up here, and a few that could be. */
export function AiTiles({ view }: { view: WindowView }) {
  const { model, props } = view;
  const setUp = model.installed.filter(({ notSetUp }) => !notSetUp);
  const addable = setUp.length < fewAis ? addableAis(props.status).slice(0, fewAis - setUp.length) : [];
  const waiting = addableAis(props.status).length > 0 || model.installed.some(({ notSetUp }) => notSetUp);
  return (
    <section class="home-ais" aria-labelledby="home-ais">
      <div class="wl-head">
        <h2 id="home-ais">Your AIs</h2>
        {waiting && (
          <button type="button" class="rv-more" onClick={() => view.go({ set: { addingAi: true } })}>
            More
          </button>
        )}
      </div>
      {setUp.length === 0 && (
        <p class="home-ais-none">
          None found yet. Install Claude Code or Codex and sign in, or run Ollama, and this machine can start helping.
        </p>
      )}
      <ul class="home-ais-grid">
        {setUp.map((ai) => {
          const word = tileLine(ai, {
            fix: model.tone.fix,
            defaultId: model.defaultAi?.id ?? null,
            tasks: model.week.byRuntime.get(ai.id) ?? 0,
          });
          return (
            <li key={ai.id}>
              <button type="button" class="home-ai rv-caption" onClick={() => openAiCard(view, ai.id)}>
                <span class="home-ai-mark">
                  <AiMark kind={ai.id} name={ai.name} size={36} />
                  {word.warn && <i class="home-ai-badge" aria-hidden="true" />}
                </span>
                <b translate={false}>{ai.name}</b>
                <small class={classes(word.warn && "is-warn")}>{word.text}</small>
              </button>
            </li>
          );
        })}
        {addable.map((ai) => (
          <li key={ai.id}>
            <div class="home-ai rv-caption is-dim">
              <span class="home-ai-mark">
                <AiMark kind={ai.id} name={ai.name} size={36} />
              </span>
              <b translate={false}>{ai.name}</b>
              {ai.known?.url && (
                <button
                  type="button"
                  class="btn home-ai-get"
                  aria-label={`Get ${ai.name}`}
                  onClick={() => ai.known?.url && void props.onOpenListing(ai.known.url)}
                >
                  Get
                </button>
              )}
            </div>
          </li>
        ))}
      </ul>
    </section>
  );
}

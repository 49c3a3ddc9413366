// The deck home's hero: the week or the passport, the deck of AIs it opens, and the row of pills under it.
import type { ComponentChildren } from "preact";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import { UsedLeftFlip } from "../../home/hero/UsedLeftFlip.tsx";
import type { AiView } from "../../lib/ais.ts";
import { classes } from "../../lib/classes.ts";
import { shownPercent } from "../../lib/limits.ts";
import { prefersReducedMotion } from "../../lib/motion.ts";
import { useHeaderIcons } from "../../lib/stores.ts";
import { useWindowEvent } from "../../lib/windowEvents.ts";
import { AiMark } from "../../ui/AiMark.tsx";
import { ChatIcon, ChevronDownIcon, PlusIcon, QuestionIcon } from "../../ui/icons.tsx";
import { BrandMark, StateGlyph } from "../../ui/StateGlyph.tsx";
import { openAsk } from "../ask/askTransition.ts";
import { addableAis, weekLeftOf } from "../model.ts";
import type { WindowView } from "../view.ts";
import { openAiCard } from "./actions.ts";
import {
  type Box,
  cardFrames,
  cardSources,
  cardTiming,
  deckTiming,
  flight,
  openClip,
  pocketClip,
} from "./deckMotion.ts";
import {
  dragSwitches,
  foldOutLine,
  type HeroView,
  heroWheelStep,
  holderName,
  iconValue,
  needsFix,
  otherView,
  percentText,
  pillText,
  restingHeroWheel,
  shortAiName,
  slotNote,
  terminalAi,
  usedWord,
  weekShares,
} from "./deckRules.ts";
import { HomeWallet } from "./HomeWallet.tsx";
import { fixLabel } from "./homeRules.ts";
import "./deckParts.css";
import "./deckHero.css";

export interface DeckState {
  view: HeroView;
  onView: (view: HeroView) => void;
  open: boolean;
  onOpen: (open: boolean) => void;
  /** The deck's content stays drawn a moment after it closed, while it goes. */
  leaving: boolean;
  used: boolean;
  onFix: (ai: AiView) => void;
}

const box = (element: Element): Box => {
  const { left, top, width, height } = element.getBoundingClientRect();
  return { left, top, width, height };
};

const px = (value: number) => `${value}px`;

/** The point a card's transforms are taken about, where it lies before them. */
function originOf(card: HTMLElement) {
  const parent = card.offsetParent;
  const base = parent ? box(parent) : { left: 0, top: 0 };
  const [x = 0, y = 0] = getComputedStyle(card).transformOrigin.split(" ").map(Number.parseFloat);
  return {
    x: base.left + (parent?.clientLeft ?? 0) + card.offsetLeft + (x || 0),
    y: base.top + (parent?.clientTop ?? 0) + card.offsetTop + (y || 0),
  };
}

/** In the passport view the deck comes out of the passport's pocket, each card from its tab, and goes back in. */
function pocketMotion(stage: HTMLElement, deck: HTMLElement, open: boolean): Animation[] {
  const pocket = stage.querySelector<HTMLElement>(".rv-pass");
  if (!pocket) return [];
  // The deck's own fade would hide the cards on their way.
  for (const own of deck.getAnimations?.() ?? []) own.cancel();
  const fill = open ? "backwards" : "forwards";
  const shut = pocketClip(box(pocket), box(stage));
  const clip = stage.animate(
    { clipPath: open ? [shut, openClip] : [openClip, shut] },
    { ...deckTiming(open), fill: open ? "none" : "forwards" },
  );
  const cards = [...deck.querySelectorAll<HTMLElement>(".deck-card")];
  const tabs = new Map(
    [...pocket.querySelectorAll<HTMLElement>("[data-pass-ai]")].map((tab) => [tab.dataset.passAi ?? "", box(tab)]),
  );
  const sources = cardSources(
    cards.map((card) => card.dataset.ai ?? ""),
    tabs,
    box(pocket),
  );
  const flights = cards.flatMap((card, place) => {
    const from = sources.get(card.dataset.ai ?? "");
    if (!from) return [];
    const frames = cardFrames(flight(box(card), from, originOf(card)), open);
    return [card.animate(frames, { ...cardTiming(open, place, cards.length), fill })];
  });
  return [clip, ...flights];
}

/**
 * The hero grows or shrinks to its new height instead of jumping there, and in the passport view the deck moves out
 * of the passport and back. Closing, what moved holds its end until the deck's content has gone.
 */
function useDeckMotion(
  element: { current: HTMLElement | null },
  { open, shown, passport }: { open: boolean; shown: boolean; passport: boolean },
) {
  const last = useRef<number | null>(null);
  const was = useRef(open);
  const running = useRef<Animation[]>([]);
  const growing = useRef<Animation | null>(null);
  useLayoutEffect(() => {
    const hero = element.current;
    if (!hero) return;
    const toggled = was.current !== open;
    was.current = open;
    // A height still on its way is where the next move starts.
    const moving = growing.current?.playState === "running";
    const drawn = hero.offsetHeight;
    if (toggled || !shown) {
      for (const animation of running.current) animation.cancel();
      running.current = [];
    }
    const height = hero.offsetHeight;
    const from = moving ? drawn : last.current;
    last.current = height;
    if (!toggled || !hero.animate || prefersReducedMotion()) return;
    const stage = hero.querySelector<HTMLElement>(".rv-stage");
    const deck = stage?.querySelector<HTMLElement>(".rv-deck");
    // Closing, the deck is still drawn while it goes: the hero shrinks to its height without it.
    const gap = stage ? Number.parseFloat(getComputedStyle(stage).rowGap) || 0 : 0;
    const to = open || !deck ? height : height - deck.offsetHeight - gap;
    growing.current =
      from === null || from === to
        ? null
        : hero.animate([{ height: px(from) }, { height: px(to) }], {
            ...deckTiming(open),
            fill: open ? "none" : "forwards",
          });
    const pocket = passport && stage && deck ? pocketMotion(stage, deck, open) : [];
    running.current = [...(growing.current ? [growing.current] : []), ...pocket];
  });
  useLayoutEffect(
    () => () => {
      for (const animation of running.current) animation.cancel();
    },
    [],
  );
}

/** Sideways drags and the sideways wheel move the hero to its other view; a click that ends a drag is swallowed. */
function useViewGestures(onMove: () => void) {
  const drag = useRef<{ x: number; moved: boolean } | null>(null);
  const swallow = useRef(false);
  const wheel = useRef(restingHeroWheel);
  return {
    onPointerDown: (event: PointerEvent) => {
      if (event.button === 0) drag.current = { x: event.clientX, moved: false };
    },
    onPointerMove: (event: PointerEvent) => {
      const now = drag.current;
      if (!now || now.moved || Math.abs(event.clientX - now.x) <= dragSwitches) return;
      now.moved = true;
      swallow.current = true;
      onMove();
    },
    onPointerUp: () => {
      drag.current = null;
    },
    onPointerCancel: () => {
      drag.current = null;
      swallow.current = false;
    },
    onClickCapture: (event: MouseEvent) => {
      if (!swallow.current) return;
      swallow.current = false;
      event.preventDefault();
      event.stopPropagation();
    },
    onWheel: (event: WheelEvent) => {
      if (Math.abs(event.deltaX) <= Math.abs(event.deltaY)) return;
      const step = heroWheelStep(wheel.current, event.deltaX, event.timeStamp);
      wheel.current = step.wheel;
      if (step.moves) onMove();
    },
  };
}

/** Closes on a press outside, or Escape. */
function useDismiss(open: boolean, inside: (target: Element) => boolean, close: () => void) {
  useWindowEvent(
    "mousedown",
    ({ target }) => {
      if (!(target instanceof Element && inside(target))) close();
    },
    open,
  );
  useWindowEvent(
    "keydown",
    (event) => {
      if (event.key !== "Escape" || event.defaultPrevented) return;
      event.preventDefault();
      close();
    },
    open,
  );
}

function Slots({ view }: { view: WindowView }) {
  const { props } = view;
  const addable = addableAis(props.status);
  const [chosen, setChosen] = useState<string | null>(null);
  const slots = useRef<HTMLDivElement>(null);
  const picked = addable.slice(0, 4).find(({ id }) => id === chosen) ?? null;
  useDismiss(
    !!picked,
    (target) => !!slots.current?.contains(target),
    () => setChosen(null),
  );
  const setUp = (ai: AiView) => {
    if (ai.installed) return void props.onSignIn(ai.id);
    if (ai.known?.install) return void props.onInstall(ai.id);
    if (ai.known?.url) void props.onOpenListing(ai.known.url);
  };
  return (
    <div class="rv-empty">
      <div class="rv-slots" ref={slots}>
        {addable.slice(0, 4).map((ai) => (
          <button
            key={ai.id}
            type="button"
            class={classes("rv-slot", ai.id === chosen && "is-chosen")}
            aria-expanded={ai.id === chosen}
            onClick={() => setChosen(ai.id === chosen ? null : ai.id)}
          >
            <AiMark kind={ai.id} name={ai.name} size={40} />
            <span translate={false}>{shortAiName(ai.name)}</span>
          </button>
        ))}
        {picked && (
          <div class="rv-slot-detail">
            <p>
              <span>Runs on</span> <b>{picked.known?.pays}</b>
            </p>
            <button type="button" class="btn btn-go" disabled={props.busy} onClick={() => setUp(picked)}>
              Set up
            </button>
          </div>
        )}
      </div>
      <h2 class="rv-title">Add your first AI</h2>
      <p class="rv-note">{picked ? slotNote(picked) : "Your apps run on it."}</p>
      {addable.length > 4 && (
        <button type="button" class="rv-link" onClick={() => view.go({ set: { addingAi: true } })}>
          See all
        </button>
      )}
    </div>
  );
}

const tiltX = 3;
const tiltY = 4;

function Passport({ view, deck }: { view: WindowView; deck: DeckState }) {
  const { status } = view.props;
  const [tilt, setTilt] = useState({ x: 0, y: 0 });
  const left = view.model.combinedLeft;
  const behind = view.model.installed.slice(0, 3);
  const name = holderName(status?.owner, status?.machine.hostname);
  const onMove = (event: PointerEvent) => {
    if (prefersReducedMotion()) return;
    const box = (event.currentTarget as HTMLElement).getBoundingClientRect();
    const across = Math.max(-1, Math.min(1, (event.clientX - box.left - box.width / 2) / (box.width / 2 || 1)));
    const down = Math.max(-1, Math.min(1, (event.clientY - box.top - box.height / 2) / (box.height / 2 || 1)));
    setTilt({ x: -down * tiltX, y: across * tiltY });
  };
  return (
    <button
      type="button"
      class="rv-pass"
      aria-expanded={deck.open}
      aria-label={`Your passport, ${name}. ${deck.open ? "Fold away your AIs" : "Show your AIs"}`}
      onClick={() => deck.onOpen(!deck.open)}
      onPointerMove={onMove}
      onPointerLeave={() => setTilt({ x: 0, y: 0 })}
    >
      <span class="rv-pass-behind" aria-hidden="true">
        {behind.map((ai, at) => (
          <span key={ai.id} class="rv-pass-ai" data-pass-ai={ai.id} style={{ "--i": at }}>
            <AiMark kind={ai.id} name={ai.name} size={20} />
          </span>
        ))}
      </span>
      <span class="rv-pass-card" style={{ "--rx": `${tilt.x}deg`, "--ry": `${tilt.y}deg` }}>
        <span class="rv-pass-top">
          <BrandMark />
          <span>Passport</span>
        </span>
        <b class="rv-pass-name" translate={false}>
          {name}
        </b>
        <span class="rv-pass-week">
          {left === null
            ? "No weekly limits"
            : deck.used
              ? `${shownPercent(left, true)}% used this week`
              : `${shownPercent(left, false)}% left this week`}
        </span>
      </span>
    </button>
  );
}

function WhyPopover({ view, used, onClose }: { view: WindowView; used: boolean; onClose: (refocus: boolean) => void }) {
  const [how, setHow] = useState(false);
  const shares = weekShares(view.model.installed, used);
  const left = view.model.combinedLeft;
  const pop = useRef<HTMLDivElement>(null);
  useWindowEvent("mousedown", ({ target }) => {
    if (!(target instanceof Element && target.closest(".rv-why, .rv-info"))) onClose(false);
  });
  useLayoutEffect(() => pop.current?.focus({ preventScroll: true }), []);
  // Escape closes this alone: it goes no further, to the deck that would fold away with it.
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== "Escape") return;
    event.stopPropagation();
    onClose(true);
  };
  return (
    <div ref={pop} class="rv-why" role="dialog" aria-label="This week, per AI" tabIndex={-1} onKeyDown={onKeyDown}>
      {how ? (
        <>
          <p class="rv-why-lede">A week on a bigger plan holds more work, so it counts for more of the total.</p>
          <ul class="rv-why-bars">
            {shares.map((share) => (
              <li key={share.id}>
                <span translate={false}>{share.name}</span>
                <span class="rv-why-bar" aria-hidden="true">
                  <i style={{ width: `${share.width}%` }} />
                </span>
                <b>{share.share}%</b>
              </li>
            ))}
          </ul>
          <p class="rv-why-note">Sized from each vendor’s stated limits and measured usage.</p>
        </>
      ) : (
        <>
          <h3 class="rv-why-title">This week, per AI</h3>
          <ul class="rv-why-rows">
            {shares.map((share) => (
              <li key={share.id}>
                <span>
                  <b translate={false}>{share.name}</b>
                  {share.plan && <small translate={false}>{share.plan}</small>}
                </span>
                <span>{percentText(share.figure, used)}</span>
              </li>
            ))}
            {left !== null && (
              <li class="is-total">
                <b>All together</b>
                <span>{percentText(shownPercent(left, used), used)}</span>
              </li>
            )}
          </ul>
          <button type="button" class="rv-link" onClick={() => setHow(true)}>
            How it’s counted
          </button>
        </>
      )}
    </div>
  );
}

function Week({ view, deck }: { view: WindowView; deck: DeckState }) {
  const { model } = view;
  const [why, setWhy] = useState(false);
  const info = useRef<HTMLButtonElement>(null);
  const { installed, combinedLeft, tone } = model;
  const label = `${installed.length === 1 ? (installed[0]?.name ?? "") : "All your AIs"} · this week`;
  const explains = installed.length > 1 && installed.some((ai) => weekLeftOf(ai) !== null);
  const dim = tone.tone !== "ok" && !tone.fix;
  const figure = combinedLeft === null ? null : shownPercent(combinedLeft, deck.used);
  const runs = model.week.runs.length;
  const figureText = figure === null ? (runs === 1 ? "1 task" : `${runs} tasks`) : percentText(figure, deck.used);
  return (
    <div class="rv-week">
      <p class="rv-label">
        <span>{label}</span>
        {explains && (
          <button
            ref={info}
            type="button"
            class="rv-info"
            aria-label="This week, per AI"
            aria-expanded={why}
            onClick={() => setWhy(!why)}
          >
            <QuestionIcon />
          </button>
        )}
      </p>
      {why && (
        <WhyPopover
          view={view}
          used={deck.used}
          onClose={(refocus) => {
            setWhy(false);
            if (refocus) info.current?.focus();
          }}
        />
      )}
      <div class={classes("rv-figrow", dim && "is-dim")}>
        <button
          type="button"
          class="rv-fig"
          aria-expanded={deck.open}
          aria-label={deck.open ? `${figureText}. Fold away your AIs` : `${figureText}. Show your AIs`}
          onClick={() => deck.onOpen(!deck.open)}
        >
          {figure === null ? (
            <>
              <span class="rv-big">{model.week.runs.length}</span>
              <span class="rv-unit">{model.week.runs.length === 1 ? "task" : "tasks"}</span>
            </>
          ) : (
            <span class="rv-big">
              {figure}
              <small>%</small>
            </span>
          )}
        </button>
        {figure !== null && <UsedLeftFlip>{usedWord(deck.used)}</UsedLeftFlip>}
      </div>
    </div>
  );
}

function Deck({ view, deck }: { view: WindowView; deck: DeckState }) {
  const icons = useHeaderIcons();
  const { model } = view;
  const fix = model.tone.fix;
  const openAi = (id: string) => openAiCard(view, id);
  const first = model.installed[0];
  return (
    <div class={classes("rv-deck", deck.leaving && "is-leaving")}>
      {icons ? (
        <div class="rv-icons">
          {model.installed.map((ai, at) => (
            <button
              key={ai.id}
              type="button"
              class="rv-icon rv-caption"
              style={{ "--i": at }}
              onClick={() => openAi(ai.id)}
            >
              <AiMark kind={ai.id} name={ai.name} size={36} />
              <b translate={false}>{shortAiName(ai.name)}</b>
              <small class={classes(needsFix(ai, fix) && "is-warn")}>{iconValue(ai, fix, deck.used)}</small>
            </button>
          ))}
        </div>
      ) : (
        <HomeWallet view={view} />
      )}
      <div class="rv-deck-acts">
        {first && (
          <button type="button" class="btn" onClick={() => openAi(first.id)}>
            View all
          </button>
        )}
        <button type="button" class="btn" onClick={() => view.go({ set: { addingAi: true } })}>
          <PlusIcon />
          Get more
        </button>
      </div>
    </div>
  );
}

function FoldOut({ view, deck }: { view: WindowView; deck: DeckState }) {
  const { model } = view;
  const fix = model.tone.fix;
  return (
    <ul class="rv-list">
      {model.installed.map((ai, at) => {
        const left = weekLeftOf(ai);
        const broken = needsFix(ai, fix);
        return (
          <li key={ai.id} class="rv-list-row" style={{ "--i": at }}>
            <button type="button" class="rv-list-open" onClick={() => openAiCard(view, ai.id)}>
              <AiMark kind={ai.id} name={ai.name} size={28} />
              <span class="rv-words">
                <b translate={false}>{ai.name}</b>
                <small>{foldOutLine(ai, fix, model.defaultAi?.id ?? null)}</small>
              </span>
              {left !== null && (
                <span class="rv-list-week">
                  <span>{shownPercent(left, deck.used)}%</span>
                  <span class="rv-bar" aria-hidden="true">
                    <i style={{ width: `${shownPercent(left, deck.used)}%` }} />
                  </span>
                </span>
              )}
            </button>
            {broken && (
              <button type="button" class="btn rv-list-fix" onClick={() => deck.onFix(ai)}>
                {fixLabel(ai, fix)}
              </button>
            )}
          </li>
        );
      })}
    </ul>
  );
}

function Pills({ view, deck }: { view: WindowView; deck: DeckState }) {
  const { model, props } = view;
  const { installed } = model;
  const asks = terminalAi(installed, model.defaultAi);
  return (
    <div class="rv-pills">
      {installed.length > 0 && (
        <button
          type="button"
          class="rv-pill rv-pill-head"
          aria-expanded={deck.open}
          aria-label={`${pillText(installed.length)}. ${deck.open ? "Fold away your AIs" : "Show your AIs"}`}
          onClick={() => deck.onOpen(!deck.open)}
        >
          <span class="rv-pill-marks" aria-hidden="true">
            {installed.slice(0, 3).map((ai) => (
              <AiMark key={ai.id} kind={ai.id} name={ai.name} size={20} />
            ))}
          </span>
          <span>{pillText(installed.length)}</span>
          <ChevronDownIcon />
        </button>
      )}
      {!deck.open && deck.view === "night" && (props.onQuickAsk || asks) && (
        <button
          type="button"
          class="rv-pill a6-askpill"
          onClick={() => void (props.onQuickAsk ? openAsk(view) : asks && props.onAsk(asks.id))}
        >
          <ChatIcon />
          <span>Chat</span>
        </button>
      )}
    </div>
  );
}

function Stage({ view, deck }: { view: WindowView; deck: DeckState }): ComponentChildren {
  if (view.model.installed.length === 0) return <Slots view={view} />;
  if (deck.view === "passport") return <Passport view={view} deck={deck} />;
  if (view.grace)
    return (
      <div class="rv-starting" role="status">
        <StateGlyph kind="thinking" size={40} />
        <span>Starting up</span>
      </div>
    );
  return <Week view={view} deck={deck} />;
}

const views: readonly [HeroView, string][] = [
  ["night", "This week"],
  ["passport", "Your passport"],
];

export function DeckHero({ view, deck }: { view: WindowView; deck: DeckState }) {
  const hero = useRef<HTMLElement>(null);
  const icons = useHeaderIcons();
  const shown = deck.open || deck.leaving;
  useDeckMotion(hero, { open: deck.open, shown, passport: deck.view === "passport" });
  const move = () => {
    deck.onOpen(false);
    deck.onView(otherView(deck.view));
  };
  const gestures = useViewGestures(move);
  // The deck's own parts, the AI pages it opens and the menus over it keep it open.
  useDismiss(
    deck.open && !view.nav.openAi,
    (target) => !!target.closest(".rv-hero, .pick-menu, .tabs"),
    () => deck.onOpen(false),
  );
  return (
    <section ref={hero} class="rv-hero" data-view={deck.view} data-open={deck.open || undefined} aria-label="This week">
      <div class="rv-stage">
        <div class="rv-view" {...gestures}>
          <Stage view={view} deck={deck} />
        </div>
        {shown && view.model.installed.length > 0 && <Deck view={view} deck={deck} />}
      </div>
      <Pills view={view} deck={deck} />
      {deck.open && !icons && view.model.installed.length > 0 && <FoldOut view={view} deck={deck} />}
      <div class="rv-dots" role="tablist" aria-label="Home view">
        {views.map(([id, label]) => (
          <button
            key={id}
            type="button"
            role="tab"
            class="rv-dot"
            aria-label={label}
            aria-selected={deck.view === id}
            onClick={() => {
              deck.onOpen(false);
              deck.onView(id);
            }}
          />
        ))}
      </div>
    </section>
  );
}

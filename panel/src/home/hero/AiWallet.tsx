// The deck of AI cards: one card per AI, the front one whole, the others peeking above it.
import type { TargetedKeyboardEvent, TargetedPointerEvent, TargetedWheelEvent } from "preact";
import { useEffect, useMemo, useRef, useState } from "preact/hooks";
import { baseId } from "../../lib/ais.ts";
import { classes } from "../../lib/classes.ts";
import { resetText, shownPercent } from "../../lib/limits.ts";
import { prefersReducedMotion } from "../../lib/motion.ts";
import { useUsageShown } from "../../lib/stores.ts";
import { useLatest } from "../../lib/timers.ts";
import { isolated } from "../../lib/words.ts";
import { toolMarks } from "../../ui/logos.ts";
import { initialOf, LogoTile } from "../../ui/tiles.tsx";
import { CountUp } from "./CountUp.tsx";
import {
  dragOffset,
  dragPlace,
  gestureOf,
  moveTo,
  panelHeight,
  pressOf,
  restingWheel,
  rotated,
  swipeTurn,
  type Turn,
  tiltOf,
  wheelStep,
} from "./deckRules.ts";
import { cardSkins } from "./tables.ts";
import { readWalletOrder, storeWalletOrder, walletOrder } from "./walletOrder.ts";
import "../../ui/cleanParts.css";
import "./AiWallet.css";

export interface WalletCard {
  id: string;
  name: string;
  plan: string | null;
  /** The week's percentage left, or null without a weekly window. */
  left: number | null;
  /** Seconds since 1970. */
  resets: number | null;
  tasks: number;
  warn: boolean;
  warnWord?: string | null;
  warnSub?: string | null;
}

/** One app's part of an AI's week. */
export interface Share {
  app: string;
  icon: string | null;
  ms: number;
}

/** An AI's latest runs, newest first: each app's newest is the one a share row opens. */
export interface RecentRun {
  app: string;
  run: string;
}

export interface AiWalletProps {
  /** Every press opens its AI, and a sideways swipe turns the deck. */
  direct?: boolean;
  cards: readonly WalletCard[];
  lead: string | null;
  onOpen: (id: string) => void;
  recent?: Readonly<Record<string, readonly RecentRun[]>>;
  shares?: Readonly<Record<string, readonly Share[]>>;
  onOpenRun?: (run: string) => void;
  onSeeRuns?: () => void;
  onFocus?: (id: string | null) => void;
}

const leaveMs = 260;
const focusedPeek = 10;
const defaultPeek = 32;

type Gesture =
  | { kind: "press"; id: string; x: number; y: number; pointer: number }
  | { kind: "drag"; id: string; x: number; y: number; pointer: number; dy: number }
  | { kind: "swipe"; id: string; x: number; y: number; pointer: number; dx: number };

function peekOf(element: Element | null): number {
  const peek = element ? Number.parseFloat(getComputedStyle(element).getPropertyValue("--peek")) : Number.NaN;
  return Number.isFinite(peek) ? peek : defaultPeek;
}

const cardLabel = (card: WalletCard, focused: string | null, direct: boolean) => {
  if (direct || focused === card.id) return `Open ${isolated(card.name)}`;
  return focused ? "Show all" : `Show ${isolated(card.name)}`;
};

export function AiWallet(props: AiWalletProps) {
  const { direct = false, cards, lead, onOpen, shares = {}, recent = {} } = props;
  const [used] = useUsageShown();
  const [stored, setStored] = useState(readWalletOrder);
  const [focused, setFocused] = useState<string | null>(null);
  const [gesture, setGesture] = useState<Gesture | null>(null);
  const [leaving, setLeaving] = useState<{ id: string; turn: Turn } | null>(null);
  const [tilt, setTilt] = useState<ReturnType<typeof tiltOf> | null>(null);
  const deck = useRef<HTMLDivElement>(null);
  const swallow = useRef(false);
  const wheel = useRef(restingWheel);
  const leaveTimer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const latest = useLatest(props);

  useEffect(() => () => clearTimeout(leaveTimer.current), []);

  const byId = useMemo(() => new Map(cards.map((card) => [card.id, card])), [cards]);
  const skins = useMemo(() => cardSkins(cards.map(({ id }) => id)), [cards]);
  const ids = cards.map(({ id }) => id);
  const order = walletOrder(
    ids,
    lead,
    cards.filter(({ warn }) => warn).map(({ id }) => id),
    stored,
  );
  const front = order.at(-1) ?? null;
  const focus = focused && byId.has(focused) ? focused : null;

  // A focused AI that leaves the deck takes the focus with it.
  useEffect(() => {
    if (focused && !byId.has(focused)) setFocused(null);
  }, [focused, byId]);

  const changeFocus = (id: string | null) => {
    setFocused(id);
    latest.current.onFocus?.(id);
  };

  const reorder = (next: string[]) => {
    setStored(next);
    storeWalletOrder(next);
  };

  const bringToFront = (id: string) => reorder([...order.filter((other) => other !== id), id]);

  const turn = (direction: Turn) => {
    if (order.length < 2 || leaving) return;
    const apply = () => {
      setLeaving(null);
      reorder(rotated(order, direction));
    };
    if (prefersReducedMotion()) return apply();
    setLeaving({ id: direction === "left" ? (front ?? "") : (order[0] ?? ""), turn: direction });
    leaveTimer.current = setTimeout(apply, leaveMs);
  };

  const press = (card: WalletCard) => {
    const what = pressOf(card, focus, direct);
    if (what === "open") return onOpen(card.id);
    if (what === "unfocus") return changeFocus(null);
    bringToFront(card.id);
    changeFocus(card.id);
  };

  const peek = peekOf(deck.current);
  const count = order.length;
  const dragged = gesture?.kind === "drag" ? gesture : null;
  const from = dragged ? order.indexOf(dragged.id) : -1;
  const offset = dragged ? dragOffset(from, dragged.dy, count, peek) : 0;
  const shown = dragged ? moveTo(order, from, dragPlace(offset, count, peek)) : order;

  function onPointerDown(event: TargetedPointerEvent<HTMLButtonElement>, id: string) {
    if (event.button !== 0) return;
    swallow.current = false;
    setGesture({ kind: "press", id, x: event.clientX, y: event.clientY, pointer: event.pointerId });
  }

  function onPointerMove(event: TargetedPointerEvent<HTMLButtonElement>, id: string) {
    if (!gesture || gesture.pointer !== event.pointerId) {
      if (id === front && !prefersReducedMotion())
        setTilt(tiltOf(event.clientX, event.clientY, event.currentTarget.getBoundingClientRect()));
      return;
    }
    // A press whose release went elsewhere.
    if (gesture.kind === "press" && !(event.buttons & 1)) return setGesture(null);
    const [dx, dy] = [event.clientX - gesture.x, event.clientY - gesture.y];
    if (gesture.kind === "drag") return setGesture({ ...gesture, dy });
    if (gesture.kind === "swipe") return setGesture({ ...gesture, dx });
    const kind = gestureOf(dx, dy, { canDrag: !focus && count > 1, canSwipe: direct && count > 1 });
    if (!kind) return;
    event.currentTarget.setPointerCapture?.(event.pointerId);
    setTilt(null);
    setGesture(kind === "drag" ? { ...gesture, kind, dy } : { ...gesture, kind, dx });
  }

  function onPointerUp(event: TargetedPointerEvent<HTMLButtonElement>) {
    if (!gesture || gesture.pointer !== event.pointerId) return;
    setGesture(null);
    if (gesture.kind === "press") return;
    swallow.current = true;
    if (gesture.kind === "drag") {
      const target = dragPlace(dragOffset(from, gesture.dy, count, peek), count, peek);
      if (target !== from) reorder(moveTo(order, from, target));
      return;
    }
    const direction = swipeTurn(gesture.dx);
    if (direction) turn(direction);
  }

  function onClick(card: WalletCard) {
    // The click that ends a drag or a swipe.
    if (swallow.current) {
      swallow.current = false;
      return;
    }
    press(card);
  }

  function onKeyDown(event: TargetedKeyboardEvent<HTMLDivElement>) {
    if (event.key === "Escape" && focus) {
      event.stopPropagation();
      return changeFocus(null);
    }
    if (direct && (event.key === "ArrowLeft" || event.key === "ArrowRight")) {
      event.preventDefault();
      return turn(event.key === "ArrowLeft" ? "left" : "right");
    }
    const id = (event.target as HTMLElement).dataset?.ai;
    const step = event.key === "ArrowUp" ? -1 : event.key === "ArrowDown" ? 1 : 0;
    if (!event.altKey || !step || !id || focus) return;
    event.preventDefault();
    const at = order.indexOf(id);
    const to = Math.min(count - 1, Math.max(0, at + step));
    if (to !== at) reorder(moveTo(order, at, to));
  }

  function onWheel(event: TargetedWheelEvent<HTMLDivElement>) {
    if (!direct || count < 2 || Math.abs(event.deltaX) <= Math.abs(event.deltaY)) return;
    event.preventDefault();
    const step = wheelStep(wheel.current, event.deltaX, event.timeStamp);
    wheel.current = step.wheel;
    if (step.turn) turn(step.turn);
  }

  const focusedCard = focus ? byId.get(focus) : undefined;
  const focusedShares = focus ? (shares[focus] ?? []) : [];
  const cardsHeight = `calc(var(--card-h) + ${(count - 1) * (focus ? focusedPeek : peek)}px)`;

  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: the keys and the wheel belong to the cards inside.
    <div
      class={classes("deck", direct && "is-direct", focus && "is-focused", dragged && "is-dragging")}
      ref={deck}
      onKeyDown={onKeyDown}
      onWheel={onWheel}
    >
      <div class="deck-stack" style={{ height: cardsHeight }}>
        {order.map((id) => {
          const card = byId.get(id);
          if (!card) return null;
          const place = shown.indexOf(id);
          const isFront = id === front;
          const y = id === dragged?.id ? offset : place * (focus ? focusedPeek : peek);
          const behind = count - 1 - place;
          const swipe = isFront && gesture?.kind === "swipe" ? gesture.dx : 0;
          const tilted = isFront && tilt && !gesture;
          return (
            <button
              key={id}
              type="button"
              class={classes(
                "nx-wcard",
                "deck-card",
                isFront && "is-front",
                id === dragged?.id && "is-dragged",
                gesture?.kind === "swipe" && isFront && "is-swiped",
                leaving?.id === id && `is-leaving-${leaving.turn}`,
                focus && !isFront && "is-behind",
              )}
              data-ai={id}
              data-skin={skins.get(id)}
              aria-label={cardLabel(card, focus, direct)}
              style={{
                "--y": `${y}px`,
                "--x": `${swipe}px`,
                "--s": focus && !isFront ? 1 - behind * 0.04 : 1,
                "--rx": tilted ? `${tilt.rotateX}deg` : "0deg",
                "--ry": tilted ? `${tilt.rotateY}deg` : "0deg",
                "--gx": tilted ? tilt.glossX : 0.5,
                "--gy": tilted ? tilt.glossY : 0,
                zIndex: id === dragged?.id ? count + 1 : place,
              }}
              onPointerDown={(event) => onPointerDown(event, id)}
              onPointerMove={(event) => onPointerMove(event, id)}
              onPointerUp={onPointerUp}
              onPointerCancel={() => setGesture(null)}
              onPointerLeave={() => isFront && setTilt(null)}
              onClick={() => onClick(card)}
            >
              <CardFace card={card} used={used} front={isFront} />
            </button>
          );
        })}
      </div>
      {focusedCard && (
        <section
          class="deck-panel"
          aria-label={`Latest runs on ${isolated(focusedCard.name)}`}
          style={{ height: `${panelHeight(direct, focusedShares.length)}px` }}
        >
          {!direct && (
            <SharesList
              shares={focusedShares}
              recent={recent[focusedCard.id] ?? []}
              onOpenRun={props.onOpenRun}
              onSeeRuns={
                props.onSeeRuns &&
                (() => {
                  changeFocus(null);
                  props.onSeeRuns?.();
                })
              }
            />
          )}
          <button
            type="button"
            class="deck-open"
            onClick={() => {
              changeFocus(null);
              onOpen(focusedCard.id);
            }}
          >
            {`Open ${isolated(focusedCard.name)}`}
          </button>
        </section>
      )}
    </div>
  );
}

function CardFace({ card, used, front }: { card: WalletCard; used: boolean; front: boolean }) {
  const mark = toolMarks[baseId(card.id)];
  const percent = card.left === null ? null : shownPercent(card.left, used);
  return (
    <>
      {mark && (
        <svg class="deck-art" viewBox="0 0 24 24" aria-hidden="true">
          <path d={mark} fill-rule="evenodd" />
        </svg>
      )}
      <span class="deck-gloss" aria-hidden="true" />
      <span class="deck-top">
        <span class="deck-logo">
          <LogoTile id={card.id} name={card.name} />
        </span>
        <span class="deck-name" translate={false}>
          {card.name}
        </span>
        {card.plan && (
          <span class="deck-plan" translate={false}>
            {card.plan}
          </span>
        )}
      </span>
      {card.warn ? (
        <span class="deck-body">
          <span class="deck-warn">{card.warnWord || "Needs you"}</span>
          {card.warnSub && <span class="deck-sub">{card.warnSub}</span>}
        </span>
      ) : percent !== null ? (
        <span class="deck-body">
          <span class="deck-figure">
            <span class="deck-big">
              <CountUp to={percent} delay={front ? 300 : 0} suffix="%" />
            </span>
            <span class="deck-sub">{used ? "used this week" : "left this week"}</span>
          </span>
          <span class="deck-bar" aria-hidden="true">
            <i style={{ width: `${percent}%` }} />
          </span>
        </span>
      ) : (
        <span class="deck-body">
          <span class="deck-figure">
            <span class="deck-big">{card.tasks > 0 ? card.tasks : "Ready"}</span>
            {card.tasks > 0 && <span class="deck-sub">{card.tasks === 1 ? "task this week" : "tasks this week"}</span>}
          </span>
        </span>
      )}
      {card.resets !== null && !card.warn && <span class="deck-reset">{resetText(card.resets)}</span>}
    </>
  );
}

function SharesList({
  shares,
  recent,
  onOpenRun,
  onSeeRuns,
}: {
  shares: readonly Share[];
  recent: readonly RecentRun[];
  onOpenRun?: (run: string) => void;
  onSeeRuns?: () => void;
}) {
  const total = shares.reduce((sum, { ms }) => sum + Math.max(0, ms), 0);
  return (
    <>
      <div class="deck-panel-head">
        <span>This week</span>
        {shares.length > 0 && onSeeRuns && (
          <button type="button" class="deck-see" onClick={onSeeRuns}>
            See runs
          </button>
        )}
      </div>
      {shares.length === 0 ? (
        <p class="deck-none">Nothing used it this week</p>
      ) : (
        <ul class="deck-shares">
          {shares.slice(0, 3).map((share) => {
            const percent = total > 0 ? Math.round((Math.max(0, share.ms) / total) * 100) : 0;
            const run = recent.find(({ app }) => app === share.app)?.run;
            const body = (
              <>
                <ShareIcon share={share} />
                {/* An app's name stays as it is; "Other" gathers the rest. */}
                <span class="deck-share-name" translate={share.app === "Other" ? undefined : false}>
                  {share.app}
                </span>
                <span class="ce-track" aria-hidden="true">
                  <i style={{ width: `${Math.max(3, percent)}%` }} />
                </span>
                <span class="deck-share-pct">{percent}%</span>
              </>
            );
            return (
              <li key={share.app}>
                {run && onOpenRun ? (
                  <button type="button" class="deck-share" onClick={() => onOpenRun(run)}>
                    {body}
                  </button>
                ) : (
                  <span class="deck-share">{body}</span>
                )}
              </li>
            );
          })}
        </ul>
      )}
    </>
  );
}

function ShareIcon({ share }: { share: Share }) {
  if (share.icon) return <img class="deck-share-icon" src={share.icon} alt="" />;
  return (
    <span class="deck-share-icon" aria-hidden="true">
      {share.app === "Other" ? "…" : initialOf(share.app)}
    </span>
  );
}

// The card deck's rules, apart from its events: focus, dragging to a place, rotating, the wheel, and tilt.

const dragStart = 5;
const swipeStart = 8;
const swipeRotates = 50;
const stretch = 0.25;

export type Press = "focus" | "open" | "unfocus";

/** What a press on a card does. */
export function pressOf(card: { id: string; warn: boolean }, focused: string | null, direct: boolean): Press {
  if (direct || card.id === focused || (card.warn && focused === null)) return "open";
  return focused === null ? "focus" : "unfocus";
}

/** Where a dragged card is drawn, in pixels from the top place; beyond either end it gives only a quarter. */
export function dragOffset(place: number, movement: number, count: number, peek: number): number {
  const offset = place * peek + movement;
  const last = Math.max(0, count - 1) * peek;
  if (offset < 0) return offset * stretch;
  return offset > last ? last + (offset - last) * stretch : offset;
}

export const dragPlace = (offset: number, count: number, peek: number) =>
  Math.min(Math.max(0, count - 1), Math.max(0, Math.round(offset / (peek || 1))));

export function moveTo<T>(items: readonly T[], from: number, to: number): T[] {
  const moved = [...items];
  const [item] = moved.splice(from, 1);
  if (item !== undefined) moved.splice(to, 0, item);
  return moved;
}

/** What a pointer's movement has become: nothing yet, a vertical drag, or a sideways swipe. */
export function gestureOf(dx: number, dy: number, { canDrag, canSwipe }: { canDrag: boolean; canSwipe: boolean }) {
  if (canSwipe && Math.abs(dx) > swipeStart && Math.abs(dx) > Math.abs(dy)) return "swipe";
  if (canDrag && Math.abs(dy) >= dragStart) return "drag";
  return null;
}

export type Turn = "left" | "right";

/** To the left the front card goes to the back; to the right the back card comes to the front. */
export function rotated<T>(order: readonly T[], turn: Turn): T[] {
  if (order.length < 2) return [...order];
  return turn === "left" ? [...order.slice(-1), ...order.slice(0, -1)] : [...order.slice(1), ...order.slice(0, 1)];
}

export const swipeTurn = (dx: number): Turn | null =>
  Math.abs(dx) >= swipeRotates ? (dx < 0 ? "left" : "right") : null;

/** A horizontal wheel or touchpad gesture, read as turns. */
interface Wheel {
  sum: number;
  at: number;
  lockedUntil: number;
  /** After a turn: false until a quiet movement, then it fires again after a little more. */
  armed: boolean;
  again: boolean;
}

export const restingWheel: Wheel = { sum: 0, at: -Infinity, lockedUntil: -Infinity, armed: true, again: false };

const wheelFires = 40;
const wheelAgain = 8;
const wheelQuiet = 4;
const wheelLock = 200;
const wheelRest = 160;

/** `dx` is the wheel's horizontal movement; a positive one moves the content to the left. */
export function wheelStep(wheel: Wheel, dx: number, now: number): { wheel: Wheel; turn: Turn | null } {
  const state = now - wheel.at > wheelRest ? restingWheel : wheel;
  const at = { ...state, at: now };
  if (now < state.lockedUntil) return { wheel: at, turn: null };
  if (!state.armed) {
    const quiet = Math.abs(dx) < wheelQuiet;
    return { wheel: { ...at, armed: quiet, sum: 0 }, turn: null };
  }
  const sum = state.sum + dx;
  if (Math.abs(sum) < (state.again ? wheelAgain : wheelFires)) return { wheel: { ...at, sum }, turn: null };
  const turn = sum > 0 ? "left" : "right";
  return { wheel: { sum: 0, at: now, lockedUntil: now + wheelLock, armed: false, again: true }, turn };
}

const clampShare = (share: number) => Math.min(0.5, Math.max(-0.5, share));

/** The front card's tilt towards the pointer, in degrees, and where its gloss sits (0 to 1 across). */
export function tiltOf(x: number, y: number, card: { left: number; top: number; width: number; height: number }) {
  const across = clampShare((x - card.left) / (card.width || 1) - 0.5);
  const down = clampShare((y - card.top) / (card.height || 1) - 0.5);
  return { rotateX: -12 * down, rotateY: 12 * across, glossX: across + 0.5, glossY: down + 0.5 };
}

/** The height of the panel under a focused card. */
export const panelHeight = (direct: boolean, shares: number) =>
  direct ? 44 : 34 + 38 * Math.min(3, Math.max(1, shares)) + 38;

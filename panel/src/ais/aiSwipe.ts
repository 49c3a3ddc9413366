// Used only by views drawn in the gallery: swiping an AI's card sideways to its neighbours, by a drag or a fling.

export type Side = "prev" | "next";

/** Which neighbours there are to go to. */
export interface Sides {
  prev: boolean;
  next: boolean;
}

const switchDistance = 50;
const slidePx = 318;
const slideMs = 220;
const unlockMs = 50;
const wheelDistance = 40;
const quietMs = 160;
const wheelLockMs = 200;

/** A distance moved to the left is negative and goes to the next AI. */
export function sideOf(distance: number, sides: Sides): Side | null {
  if (distance <= -switchDistance && sides.next) return "next";
  if (distance >= switchDistance && sides.prev) return "prev";
  return null;
}

/** Towards a side without a neighbour the rail resists. */
export const dragOffset = (distance: number, sides: Sides) =>
  (distance < 0 ? sides.next : sides.prev) ? distance : distance / 4;

export interface WheelState {
  sum: number;
  done: boolean;
  armed: boolean;
  last: number;
  lockedAt: number;
}

export const freshWheel = (): WheelState => ({ sum: 0, done: false, armed: false, last: 0, lockedAt: 0 });

export type WheelStep = { kind: "ignore" } | { kind: "move"; offset: number } | { kind: "switch"; distance: number };

/**
 * One wheel event, `dx` as a distance (the negated wheel delta). A finished gesture stays finished until the
 * fling's tail has calmed below 4 px and a fresh push of 8 px or more comes.
 */
export function wheelStep(state: WheelState, dx: number, dy: number, sides: Sides, now: number) {
  const ignore = { state, step: { kind: "ignore" } as WheelStep };
  if (Math.abs(dx) <= Math.abs(dy)) return ignore;
  let next = { ...state, last: dx };
  if (next.done) {
    if (now - next.lockedAt < wheelLockMs) return { ...ignore, state: next };
    if (Math.abs(dx) < 4) return { state: { ...next, armed: true }, step: { kind: "ignore" } as WheelStep };
    if (!next.armed || Math.abs(dx) < 8) return { ...ignore, state: next };
    next = { ...freshWheel(), last: dx };
  }
  const sum = next.sum + dragOffset(dx, sides);
  if (Math.abs(sum) < wheelDistance)
    return { state: { ...next, sum }, step: { kind: "move", offset: sum } as WheelStep };
  return {
    state: { ...next, sum: 0, done: true, armed: false, lockedAt: now },
    step: { kind: "switch", distance: sum * 10 } as WheelStep,
  };
}

/** What the page lends the swiper while it is drawn. */
export interface Rail {
  sides: Sides;
  /** `still` draws the offset without the slide's animation. */
  setOffset: (offset: number, still: boolean) => void;
  go: (side: Side) => void;
}

/** The lock and the wheel's state outlive the page, which is drawn anew for every AI. */
export function createSwiper() {
  let locked = false;
  let wheel = freshWheel();
  let quiet: ReturnType<typeof setTimeout> | undefined;
  let rail: Rail | null = null;

  function switchTo(side: Side) {
    const at = rail;
    if (locked || !at) return;
    locked = true;
    at.setOffset(side === "next" ? -slidePx : slidePx, false);
    setTimeout(() => {
      (rail ?? at).setOffset(0, true);
      at.go(side);
      setTimeout(() => {
        locked = false;
      }, unlockMs);
    }, slideMs);
  }

  /** A drag or a wheel gesture has ended at this distance. */
  function release(distance: number) {
    if (!rail || locked) return;
    const side = sideOf(distance, rail.sides);
    if (side) switchTo(side);
    else rail.setOffset(0, false);
  }

  function onWheel(deltaX: number, deltaY: number) {
    if (!rail) return false;
    const { state, step } = wheelStep(wheel, -deltaX, deltaY, rail.sides, Date.now());
    wheel = state;
    if (Math.abs(deltaX) <= Math.abs(deltaY)) return false;
    clearTimeout(quiet);
    quiet = setTimeout(() => {
      if (!wheel.done) rail?.setOffset(0, false);
      wheel = freshWheel();
    }, quietMs);
    if (step.kind === "move" && !locked) rail.setOffset(step.offset, false);
    if (step.kind === "switch") release(step.distance);
    return true;
  }

  return {
    attach(to: Rail | null) {
      rail = to;
    },
    isLocked: () => locked,
    switchTo,
    release,
    onWheel,
  };
}

export type Swiper = ReturnType<typeof createSwiper>;

export const swiper = createSwiper();

// How the deck opens out of the passport and folds back into it: the timings and the geometry, apart from the page.

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface Timing {
  delay: number;
  duration: number;
  easing: string;
}

const opening = { duration: 440, easing: "cubic-bezier(0.25, 0.8, 0.25, 1)" };
const closing = { duration: 340, easing: "cubic-bezier(0.65, 0, 0.35, 1)" };

/** The hero's height and the stage's clip. */
export const deckTiming = (open: boolean): Timing => ({ delay: 0, ...(open ? opening : closing) });

/**
 * Card `place` of `count`, back card first. Opening, each card sets off a little after the one behind it and arrives
 * with it; closing, the front card goes first and all arrive together.
 */
export function cardTiming(open: boolean, place: number, count: number): Timing {
  const { duration, easing } = open ? opening : closing;
  const step = open ? 12 * place : 10 * Math.max(0, count - 1 - place);
  return { delay: open ? 20 + step : step, duration: Math.max(0, duration - step), easing };
}

const px = (value: number) => `${Math.round(value * 100) / 100}px`;

/** The stage cut down to the passport's pocket. */
export function pocketClip(pocket: Box, stage: Box): string {
  const top = pocket.top - stage.top;
  const left = pocket.left - stage.left;
  const right = stage.left + stage.width - (pocket.left + pocket.width);
  const bottom = stage.top + stage.height - (pocket.top + pocket.height);
  return `inset(${[top, right, bottom, left].map(px).join(" ")} round 16px)`;
}

/** The stage with room for the cards' shadows. */
export const openClip = "inset(-120px round 16px)";

const pocketDepth = 84;
const pocketStep = 19;

/**
 * Where each card comes from: its tab behind the passport card, or, without one, the pocket itself, each such card a
 * little lower than the one before.
 */
export function cardSources(ids: readonly string[], tabs: ReadonlyMap<string, Box>, pocket: Box): Map<string, Box> {
  let loose = 0;
  return new Map(
    ids.map((id) => {
      const tab = tabs.get(id);
      if (tab) return [id, tab];
      const top = pocket.top + pocketDepth + pocketStep * loose++;
      return [id, { left: pocket.left, top, width: pocket.width, height: pocket.height }];
    }),
  );
}

export interface Flight {
  x: number;
  y: number;
  scale: number;
}

/**
 * The translation and scale, about `origin`, that draw a box that lies at `to` over `from` instead: as wide, centred
 * on it and with their tops together.
 */
export function flight(to: Box, from: Box, origin: { x: number; y: number }): Flight {
  const scale = to.width > 0 ? from.width / to.width : 1;
  const x = from.left + from.width / 2 - origin.x - scale * (to.left + to.width / 2 - origin.x);
  const y = from.top - origin.y - scale * (to.top - origin.y);
  return { x, y, scale };
}

/** The keyframes of one card, from its source to its place; closing plays them backwards. */
export function cardFrames({ x, y, scale }: Flight, open: boolean): Keyframe[] {
  const away = { translate: `${px(x)} ${px(y)}`, scale: String(Math.round(scale * 10_000) / 10_000) };
  const home = { translate: "0px 0px", scale: "1" };
  return open ? [away, home] : [home, away];
}

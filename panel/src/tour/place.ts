// Where the tour's spotlight and card go: measured from the stop's element, kept inside the window.
import { clamp } from "../lib/numbers.ts";
import { defaultPad, type TourStop } from "./stops.ts";

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface Spot extends Box {
  radius: number;
}

export interface CardPlace {
  left: number;
  top: number;
  /** From the card's left edge to where its arrow points. */
  arrow: number;
  above: boolean;
}

export interface Place {
  spot: Spot;
  card: CardPlace;
}

const gap = 14;
const margin = 12;
const edge = 16;
const arrowEdge = 22;
export const cardFallback = { width: 300, height: 140 };

/** The element's box, or for a tight stop the smallest box around its children that have a height. */
function boxOf(element: Element, tight: boolean): Box {
  const own = element.getBoundingClientRect();
  const parts = tight
    ? [...element.children].map((child) => child.getBoundingClientRect()).filter((b) => b.height > 0)
    : [];
  if (parts.length === 0) return { left: own.left, top: own.top, width: own.width, height: own.height };
  const left = Math.min(...parts.map((b) => b.left));
  const top = Math.min(...parts.map((b) => b.top));
  const right = Math.max(...parts.map((b) => b.right));
  const bottom = Math.max(...parts.map((b) => b.bottom));
  return { left, top, width: right - left, height: bottom - top };
}

function radiusOf(element: Element, tight: boolean): number {
  if (tight) return 18;
  const radius = Number.parseFloat(getComputedStyle(element).borderTopLeftRadius);
  return radius > 0 ? radius : 12;
}

/** The element's box and corner radius, before the stop's padding. */
export const measure = (stop: TourStop, element: Element): Spot => ({
  ...boxOf(element, !!stop.tight),
  radius: radiusOf(element, !!stop.tight),
});

/** The spotlight grown by the stop's padding, and the card below it when it fits there or cannot fit above. */
export function placeOf(
  measured: Spot,
  pad: number,
  card: { width: number; height: number },
  view: { width: number; height: number },
): Place {
  const spot = {
    left: measured.left - pad,
    top: measured.top - pad,
    width: measured.width + 2 * pad,
    height: measured.height + 2 * pad,
    radius: measured.radius + pad,
  };
  const bottom = measured.top + measured.height;
  const fitsBelow = bottom + pad + gap + card.height + margin <= view.height;
  const fitsAbove = measured.top - pad - gap - card.height - margin >= 0;
  const above = !fitsBelow && fitsAbove;
  const centre = measured.left + measured.width / 2;
  const left = clamp(centre - card.width / 2, edge, view.width - edge - card.width);
  return {
    spot,
    card: {
      left,
      top: above ? measured.top - pad - gap - card.height : bottom + pad + gap,
      arrow: clamp(centre - left, arrowEdge, card.width - arrowEdge),
      above,
    },
  };
}

/** Whether the new place is worth drawing: a side changed, or some value moved by half a pixel or more. */
export function moved(before: Place | null, after: Place): boolean {
  if (!before || before.card.above !== after.card.above) return true;
  const values = (place: Place) => [...Object.values(place.spot), place.card.left, place.card.top, place.card.arrow];
  const old = values(before);
  return values(after).some((value, at) => Math.abs(value - (old[at] ?? 0)) >= 0.5);
}

export const padOf = (stop: TourStop) => stop.pad ?? defaultPad;

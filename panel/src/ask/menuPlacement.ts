// Where the model menu and its flyout go in the window, and whether the pointer is on its way to the flyout.
import { clamp } from "../lib/numbers.ts";

export type Box = Pick<DOMRectReadOnly, "top" | "bottom" | "left" | "right">;

export interface Point {
  x: number;
  y: number;
}

export interface Size {
  width: number;
  height: number;
}

const gap = 6;
const margin = 8;
const tallest = 380;
const lowest = 160;
const flyoutWidth = 220;

/** `top` when it hangs below the button, `bottom` (from the window's bottom) when it stands above it. */
export function placeMenu(
  button: Box,
  menu: { width: number; contentHeight: number },
  window: Size,
): { above: boolean; top?: number; bottom?: number; left: number; maxHeight: number } {
  const below = window.height - button.bottom - gap - margin;
  const over = button.top - gap - margin;
  const above = below < Math.min(tallest, menu.contentHeight) && over > below;
  const maxHeight = Math.floor(clamp(above ? over : below, lowest, tallest));
  const left = clamp(button.left, margin, window.width - margin - menu.width);
  return above
    ? { above, bottom: window.height - button.top + gap, left, maxHeight }
    : { above, top: button.bottom + gap, left, maxHeight };
}

export function placeFlyout(
  menu: Pick<Box, "left" | "right">,
  rowTop: number,
  window: Size,
): { top: number; left: number; maxHeight: number } {
  const right = menu.right + 4;
  const left =
    right + flyoutWidth <= window.width - margin
      ? right
      : menu.left - 4 - flyoutWidth >= margin
        ? menu.left - 4 - flyoutWidth
        : window.width - margin - flyoutWidth;
  const top = clamp(rowTop - 5, margin, window.height - 168);
  return { top, left, maxHeight: Math.min(320, window.height - top - margin) };
}

/**
 * Whether the pointer, moving from `last` to `now`, heads for the flyout: it moved across toward the flyout's near
 * edge and stays inside the triangle from `last` to that edge, widened by 8 px at its ends and 2 px to spare.
 */
export function headingFor(flyout: Box, last: Point, now: Point): boolean {
  const toRight = last.x < flyout.left;
  if (!toRight && last.x <= flyout.right) return false;
  const edge = toRight ? flyout.left : flyout.right;
  const moved = now.x - last.x;
  if (toRight ? moved <= 0 : moved >= 0) return false;
  const share = Math.min(1, moved / (edge - last.x));
  const high = last.y + share * (flyout.top - margin - last.y);
  const low = last.y + share * (flyout.bottom + margin - last.y);
  return now.y >= high - 2 && now.y <= low + 2;
}

// Moves a list's rows to their new places when what the list shows changes: new rows fade in, moved rows slide.
import { useLayoutEffect, useRef } from "preact/hooks";
import { prefersReducedMotion } from "../lib/motion.ts";

const timing = { duration: 360, easing: "cubic-bezier(0.2, 0.7, 0.2, 1)" };

type Places = Map<string, { x: number; y: number }>;

/** Where each row carrying a data-flip key lies within the list; none while the list is hidden. */
function placesIn(list: HTMLElement): Places | null {
  const frame = list.getBoundingClientRect();
  if (!list.getClientRects().length) return null;
  const places: Places = new Map();
  for (const row of list.querySelectorAll<HTMLElement>(":scope > [data-flip]")) {
    const { left, top } = row.getBoundingClientRect();
    places.set(row.dataset.flip ?? "", { x: left - frame.left, y: top - frame.top });
  }
  return places;
}

function move(row: HTMLElement, from: { x: number; y: number } | undefined, to: { x: number; y: number }) {
  if (!from) {
    row.animate(
      [
        { opacity: 0, transform: "translateY(-8px)" },
        { opacity: 1, transform: "none" },
      ],
      timing,
    );
    return;
  }
  const dx = from.x - to.x;
  const dy = from.y - to.y;
  if (Math.abs(dx) > 0.5 || Math.abs(dy) > 0.5)
    row.animate([{ transform: `translate(${dx}px, ${dy}px)` }, { transform: "none" }], timing);
}

/** Placed among the rows (it draws nothing), it animates them whenever `watch` changes. */
export function FlipRows({ watch }: { watch: unknown }) {
  const mark = useRef<HTMLTemplateElement>(null);
  const before = useRef<{ watch: unknown; places: Places | null } | null>(null);
  useLayoutEffect(() => {
    const list = mark.current?.parentElement;
    if (!list) return;
    const places = placesIn(list);
    const last = before.current;
    before.current = { watch, places };
    if (!last?.places || !places || Object.is(last.watch, watch) || prefersReducedMotion()) return;
    for (const row of list.querySelectorAll<HTMLElement>(":scope > [data-flip]")) {
      const to = places.get(row.dataset.flip ?? "");
      if (to && typeof row.animate === "function") move(row, last.places.get(row.dataset.flip ?? ""), to);
    }
  });
  return <template ref={mark} />;
}

// Moments that the page marks on its own clock, for `make bench` to read.
import { useLayoutEffect } from "preact/hooks";

const scheduled = new Set<string>();

/** Marks `name` once a page, at the start of the first frame that draws what `drawn` stands for. */
export function useFirstDrawn(name: string, drawn: boolean) {
  useLayoutEffect(() => {
    if (!drawn || scheduled.has(name)) return;
    scheduled.add(name);
    requestAnimationFrame(() => performance.mark(name));
  }, [name, drawn]);
}

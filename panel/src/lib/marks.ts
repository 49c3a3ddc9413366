// Moments that the page marks on its own clock, for `make bench` to read.
import { useLayoutEffect } from "preact/hooks";

const scheduled = new Set<string>();

/**
 * Marks `name` once a page, in the first frame that draws what `drawn` stands for, once that frame has laid it out and
 * before it paints. A resize observer's first report comes there, also when the drawing was made while the frame ran
 * its animation callbacks, as a press in one is; a callback of the next frame would come a frame later then, after
 * whatever else ran in between.
 */
export function useFirstDrawn(name: string, drawn: boolean) {
  useLayoutEffect(() => {
    if (!drawn || scheduled.has(name)) return;
    scheduled.add(name);
    const watcher = new ResizeObserver(() => {
      watcher.disconnect();
      performance.mark(name);
    });
    watcher.observe(document.documentElement);
  }, [name, drawn]);
}

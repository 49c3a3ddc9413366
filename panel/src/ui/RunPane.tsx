// The run page's content, in a pane of its own when the page asks for one, else bare.
import type { ComponentChildren } from "preact";

export function RunPane({ pane, children }: { pane: boolean; children?: ComponentChildren }) {
  return pane ? <div class="pane run-pane">{children}</div> : children;
}

// Opening and closing the quick ask: the home's ask pill grows into the question box, and shrinks back into it.
import { cardTransition } from "../ais/aiTransition.ts";
import type { WindowView } from "../view.ts";

const askPill = () => document.querySelector<HTMLElement>(".rv-hero .a6-askpill");
const askBox = () => document.querySelector<HTMLElement>(".qa-box");

/** The document says which way the transition runs while it does. */
function marked(way: "in" | "out", running: Promise<void>): Promise<void> {
  document.documentElement.dataset.askVt = way;
  return running.finally(() => delete document.documentElement.dataset.askVt);
}

export function openAsk(view: Pick<WindowView, "go">, seed = ""): Promise<void> {
  const open = () => view.go({ set: { askOpen: true, askSeed: seed } });
  return marked("in", cardTransition(open, askPill, askBox, "ask-box"));
}

export function closeAsk(view: Pick<WindowView, "go">): Promise<void> {
  const close = () => view.go({ set: { askOpen: false, askSeed: "" } });
  return marked("out", cardTransition(close, askBox, askPill, "ask-box"));
}

// Opening and closing an AI's page: its card on Home grows into the page, and the page shrinks back into it.
import { prefersReducedMotion } from "../../lib/motion.ts";
import type { WindowView } from "../view.ts";

interface Transition {
  ready: Promise<unknown>;
  finished: Promise<unknown>;
  skipTransition(): void;
}

type Start = (update: () => Promise<void>) => Transition;

/** However the page draws, the transition is over by then. */
export const transitionMs = 300;
/** The AI's page as a whole: the limits pane, or the AI screen. */
const pageSelector = ".ce-page.ce-ai, .aic-screen";

/**
 * Where the web view turns view transitions off, because they crash it without compositing, the call is missing:
 * it is looked for, never assumed.
 */
function starter(): Start | null {
  const start = (document as { startViewTransition?: Start }).startViewTransition;
  return typeof start === "function" && !prefersReducedMotion() ? start.bind(document) : null;
}

/** The AI's card: in a wallet of Home's, else among its icons. Ids are compared, never spliced into a selector. */
export function aiCard(id: string): HTMLElement | null {
  const cards = document.querySelectorAll<HTMLElement>(".rv-stage .nx-wcard[data-ai], .ch-stack .nx-wcard[data-ai]");
  const card = [...cards].find((element) => element.dataset.ai === id);
  const icons = [...document.querySelectorAll<HTMLElement>(".ch-icons[data-ai-id]")].find(
    (element) => element.dataset.aiId === id,
  );
  return card ?? icons?.querySelector<HTMLElement>(".ch-ai") ?? null;
}

const aiPage = () => document.querySelector<HTMLElement>(pageSelector);

/** A macrotask: the render that `change` asked for has run by then. */
const drawn = () => new Promise<void>((done) => setTimeout(done));

/**
 * Makes `change` inside the view transition `named`, from the element `from` finds now to the one `to` finds once
 * the change is drawn. Without view transitions, without either element, or under reduced motion it changes at once.
 */
export function cardTransition(
  change: () => void,
  from: () => HTMLElement | null,
  to: () => HTMLElement | null,
  named = "ai-card",
): Promise<void> {
  const start = starter();
  const before = start && from();
  if (!start || !before) {
    change();
    return Promise.resolve();
  }
  const marked = new Set<HTMLElement>();
  const mark = (element: HTMLElement) => {
    element.style.setProperty("view-transition-name", named);
    marked.add(element);
  };
  const unmark = () => {
    for (const element of marked) element.style.removeProperty("view-transition-name");
    marked.clear();
  };
  mark(before);
  // The update runs later, once the old picture is taken: `running` is set by then.
  const running: Transition = start(async () => {
    unmark();
    change();
    await drawn();
    const after = to();
    if (after) mark(after);
    else running.skipTransition();
  });
  // A skipped transition rejects `ready`; that is no failure of the page's.
  running.ready.catch(() => undefined);
  return new Promise((resolve) => {
    const over = () => {
      clearTimeout(cap);
      unmark();
      resolve();
    };
    const cap = setTimeout(() => {
      running.skipTransition();
      over();
    }, transitionMs);
    running.finished.then(over, over);
  });
}

/** Opens an AI's page, growing it out of the AI's card where Home shows one. */
export function openAiPage(view: Pick<WindowView, "go">, id: string): Promise<void> {
  return cardTransition(
    () => view.go({ set: { openAi: id, aiTab: null, setupAi: null } }),
    () => aiCard(id),
    aiPage,
  );
}

/** Closes the AI's page, back into its card when Home shows one again. */
export function closeAiPage(view: Pick<WindowView, "go" | "nav">): Promise<void> {
  const id = view.nav.openAi;
  return cardTransition(
    () => view.go({ set: { openAi: null, aiTab: null, setupAi: null } }),
    aiPage,
    () => (id ? aiCard(id) : null),
  );
}

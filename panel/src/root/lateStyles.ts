// The page's stylesheet holds only the rules that the first classes can match, and the whole sheet in a comment at its
// end (panel/lateStyles.ts). The whole sheet is set over it before the page first holds any other class.
import { options, type VNode } from "preact";
import first from "../../firstClasses.json";
import { lateMark } from "../../lateStyles.ts";

const firstClasses: ReadonlySet<string> = new Set(first);

const foreign = (names: unknown) =>
  typeof names === "string" && names.split(/\s+/).some((name) => name !== "" && !firstClasses.has(name));

/** The whole sheet, but its faces, from the first sheet's text. */
export function readWholeSheet(text: string): string | null {
  const at = text.lastIndexOf(lateMark);
  return at < 0 ? null : text.slice(at + lateMark.length, text.lastIndexOf("*/"));
}

/**
 * Watches what the panel draws, from its first drawing on. The whole sheet is read and set over the first one at the
 * person's first move or key in the window, or as soon as any class outside the first ones is about to be drawn,
 * whichever comes first. It is read at once, from the program, so that nothing is ever drawn without its rules; read
 * ahead, it held 1.5 MiB more on Home. The first sheet stays for its faces, whose rules the whole one leaves out so
 * that no text waits on loading them again; its other rules are the same in both.
 */
export function holdLateStyles() {
  const link = document.querySelector<HTMLLinkElement>('link[rel="stylesheet"]');
  if (!link?.sheet) return;

  const earlier = options.diffed;
  const intents = ["pointermove", "pointerdown", "keydown", "wheel"] as const;
  let done = false;

  const apply = () => {
    if (done) return;
    done = true;
    options.diffed = earlier;
    watcher.disconnect();
    for (const intent of intents) removeEventListener(intent, apply, { capture: true });
    const request = new XMLHttpRequest();
    request.open("GET", link.href, false);
    try {
      request.send();
    } catch {
      // The program serves its own files from memory; were this to fail, the first sheet is all there is.
    }
    const whole = readWholeSheet(request.responseText);
    if (whole) {
      const sheet = new CSSStyleSheet();
      sheet.replaceSync(whole);
      document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
    }
    performance.mark("whole-sheet");
  };

  // As each element is drawn, before the drawing is put on the screen; elements only made are not drawn.
  options.diffed = (vnode: VNode<{ class?: unknown; className?: unknown }>) => {
    if (typeof vnode.type === "string" && (foreign(vnode.props.class) || foreign(vnode.props.className))) apply();
    earlier?.(vnode);
  };
  // Classes that code outside the panel's drawing sets.
  const watcher = new MutationObserver((changes) => {
    for (const change of changes) {
      const elements = change.type === "attributes" ? [change.target] : Array.from(change.addedNodes);
      for (const element of elements) {
        if (!(element instanceof Element)) continue;
        if (foreign(element.getAttribute("class"))) return apply();
        for (const inner of element.querySelectorAll("[class]"))
          if (foreign(inner.getAttribute("class"))) return apply();
      }
    }
  });
  watcher.observe(document.documentElement, {
    subtree: true,
    childList: true,
    attributes: true,
    attributeFilter: ["class"],
  });
  // The person's first move in the window is well ahead of what it leads to.
  for (const intent of intents) addEventListener(intent, apply, { capture: true, passive: true });
}

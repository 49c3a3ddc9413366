// The page's stylesheet holds only the rules that the splash and Home can match, and the whole sheet packed in a
// comment at its end (panel/lateStyles.ts). The whole sheet is set over it before the page first holds anything else.
import { options, type VNode } from "preact";
import first from "../../firstClasses.json";
import { lateMark } from "../../lateStyles.ts";

const firstClasses: ReadonlySet<string> = new Set(first);

const foreign = (names: unknown) =>
  typeof names === "string" && names.split(/\s+/).some((name) => name !== "" && !firstClasses.has(name));

/** The whole sheet, but its faces, from the first sheet's text. */
export async function readWholeSheet(text: string): Promise<string | null> {
  const at = text.lastIndexOf(lateMark);
  if (at < 0) return null;
  const packed = Uint8Array.from(atob(text.slice(at + lateMark.length, text.lastIndexOf("*/"))), (char) =>
    char.charCodeAt(0),
  );
  return new Response(new Blob([packed]).stream().pipeThrough(new DecompressionStream("gzip"))).text();
}

/**
 * Watches what the panel draws, from its first drawing on. The whole sheet is read and set over the first one at the
 * person's first move or key in the window, or as soon as any class outside the first ones is about to be drawn,
 * whichever comes first; should that come before the sheet has been read, the page is hidden until it is in. The first
 * sheet stays for its faces, whose rules the whole one leaves out so that no text waits on loading them again; its
 * other rules are the same in both.
 */
export function holdLateStyles() {
  const link = document.querySelector<HTMLLinkElement>('link[rel="stylesheet"]');
  if (!link?.sheet) return;

  let whole: string | null | undefined;
  let reading = false;
  let wanted = false;
  let done = false;
  const earlier = options.vnode;
  const intents = ["pointermove", "pointerdown", "keydown", "wheel"] as const;

  const apply = () => {
    if (done || whole === undefined) return;
    done = true;
    options.vnode = earlier;
    watcher.disconnect();
    for (const intent of intents) removeEventListener(intent, want, { capture: true });
    if (whole) {
      const sheet = new CSSStyleSheet();
      sheet.replaceSync(whole);
      document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
    }
    performance.mark("whole-sheet");
    document.documentElement.style.removeProperty("visibility");
  };
  const read = async () => {
    if (reading) return;
    reading = true;
    for (let tries = 3; whole === undefined; tries--) {
      try {
        whole = await readWholeSheet(await (await fetch(link.href)).text());
      } catch {
        if (tries <= 1) whole = null;
      }
    }
    if (wanted) apply();
  };
  const want = () => {
    wanted = true;
    void read();
    apply();
  };
  const need = () => {
    if (!done && whole === undefined) document.documentElement.style.visibility = "hidden";
    want();
  };

  options.vnode = (vnode: VNode<{ class?: unknown; className?: unknown }>) => {
    if (typeof vnode.type === "string" && (foreign(vnode.props.class) || foreign(vnode.props.className))) need();
    earlier?.(vnode);
  };
  // Classes that code outside the panel's drawing sets.
  const watcher = new MutationObserver((changes) => {
    for (const change of changes) {
      const elements = change.type === "attributes" ? [change.target] : Array.from(change.addedNodes);
      for (const element of elements) {
        if (!(element instanceof Element)) continue;
        if (foreign(element.getAttribute("class"))) return need();
        for (const inner of element.querySelectorAll("[class]"))
          if (foreign(inner.getAttribute("class"))) return need();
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
  for (const intent of intents) addEventListener(intent, want, { capture: true, passive: true });
}

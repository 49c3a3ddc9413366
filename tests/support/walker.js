// The page's side of the walk through the window: what can be pressed, pressing it, and what followed.
// Run once in each page as a script; it keeps its state on `window.walker`.
(() => {
  if (window.walker) return;
  const errors = [];
  const refusals = [];
  const calls = [];
  let pending = 0;
  addEventListener("error", (event) => errors.push(String(event.message)));
  addEventListener("unhandledrejection", (event) => errors.push(String(event.reason?.message ?? event.reason)));
  const logError = console.error.bind(console);
  console.error = (...args) => {
    errors.push(args.map(String).join(" "));
    logError(...args);
  };

  // The bridge's own object is frozen, but the fetch beneath it is not: every command passes here.
  const send = window.fetch.bind(window);
  window.fetch = (address, options) => {
    if (!String(address).endsWith("/.bridge/call")) return send(address, options);
    const text = String(options?.body ?? "");
    let name = "";
    try {
      name = JSON.parse(text.slice(text.indexOf("{"))).name;
    } catch {}
    const listening = name.startsWith("plugin:");
    if (!listening) {
      calls.push(name);
      pending++;
    }
    const settled = (refusal) => {
      if (listening) return;
      pending--;
      if (refusal !== undefined) refusals.push({ name, text: refusal });
    };
    return send(address, options).then(
      (answer) => {
        if (answer.ok) settled();
        else
          answer
            .clone()
            .text()
            .then(settled, () => settled(""));
        return answer;
      },
      (error) => {
        settled(String(error?.message ?? error));
        throw error;
      },
    );
  };

  let changed = performance.now();
  new MutationObserver(() => {
    changed = performance.now();
  }).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });

  const selector = [
    "button",
    "a[href]",
    "summary",
    "select",
    "input[type=checkbox]",
    "input[type=radio]",
    ...["button", "tab", "switch", "option", "menuitem", "menuitemradio", "menuitemcheckbox", "radio", "checkbox"].map(
      (role) => `[role=${role}]`,
    ),
  ].join(",");

  const words = (text) =>
    (text ?? "")
      .replace(/[\u2068\u2069]/g, "")
      .replace(/\s+/g, " ")
      .trim();
  const shown = (element) => {
    if (element.closest("[inert], [aria-hidden=true]")) return false;
    if (element.disabled || element.getAttribute("aria-disabled") === "true") return false;
    if (!element.getClientRects().length) return false;
    const style = getComputedStyle(element);
    return style.visibility !== "hidden" && style.pointerEvents !== "none";
  };
  // A row's time moves on while the walk goes, so it is no part of the row's name.
  const timeless = (text) => text.replace(/just now|\bnow\b|\d+[smhd]\b|\d{1,2}:\d{2}/g, "");
  const label = (element) =>
    timeless(
      words(element.getAttribute("aria-label")) || words(element.textContent).slice(0, 80) || words(element.title),
    );
  const role = (element) => element.getAttribute("role") ?? element.localName;

  const backButtons = ".ch-back, .ce-round[aria-label='Back'], .banner .back, .ce-back";

  /** The topmost open sheet or menu, or else the page under its tab: named by its label or first heading. */
  /** The open sheet or menu that lies over the rest: only what it holds can be pressed, as a person sees it. */
  function topmost() {
    const open = [...document.querySelectorAll("[role=dialog], [role=alertdialog], dialog[open], [role=menu]")].filter(
      (sheet) => sheet.getClientRects().length && !sheet.closest("[inert]"),
    );
    return open.at(-1);
  }

  function place() {
    const top = topmost();
    const tab = words(document.querySelector(".tabs [aria-pressed=true]")?.textContent);
    const within = top ?? document.querySelector("main") ?? document.body;
    const heading = [...within.querySelectorAll("h1, h2, h3, [role=heading]")].find(
      (element) => element.getClientRects().length && !element.closest("[inert], [aria-hidden=true]"),
    );
    const name = words(top?.getAttribute("aria-label")) || words(heading?.textContent);
    return [top ? "sheet" : tab || "page", name].filter(Boolean).join(": ");
  }

  /** What can be pressed now, one of each name, in the order that the page holds them. */
  function controls({ frame = false } = {}) {
    const seen = new Set();
    const found = [];
    for (const element of (topmost() ?? document).querySelectorAll(selector)) {
      // A control inside another is pressed through the outer one.
      if (element.parentElement?.closest(selector) && role(element) !== "option") continue;
      if (!shown(element)) continue;
      if (frame && !element.closest("header.banner, nav.tabs")) continue;
      const key = `${role(element)}: ${label(element)}`;
      if (seen.has(key)) continue;
      seen.add(key);
      found.push(key);
    }
    return found;
  }

  function find(key) {
    return [...(topmost() ?? document).querySelectorAll(selector)].find(
      (element) => shown(element) && `${role(element)}: ${label(element)}` === key,
    );
  }

  function press(key) {
    const element = find(key);
    if (!element) return false;
    element.scrollIntoView({ block: "center" });
    const { left, top, width, height } = element.getBoundingClientRect();
    const at = {
      bubbles: true,
      cancelable: true,
      composed: true,
      clientX: left + width / 2,
      clientY: top + height / 2,
    };
    element.dispatchEvent(new PointerEvent("pointerdown", { ...at, pointerId: 1, isPrimary: true }));
    element.dispatchEvent(new MouseEvent("mousedown", at));
    element.focus?.({ preventScroll: true });
    element.dispatchEvent(new PointerEvent("pointerup", { ...at, pointerId: 1, isPrimary: true }));
    element.dispatchEvent(new MouseEvent("mouseup", at));
    element.click();
    return true;
  }

  /** Until the commands that the press sent are answered and the page has held still for a moment. */
  async function settle(most = 4000) {
    const start = performance.now();
    await new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)));
    while (performance.now() - start < most) {
      if (pending === 0 && performance.now() - changed > 120) break;
      await new Promise((later) => setTimeout(later, 30));
    }
  }

  function state() {
    const main = document.querySelector("main");
    // biome-ignore lint/performance/useDomNodeTextContent: what the person reads is the text as it is laid out
    const text = words(document.body.innerText);
    return {
      place: place(),
      controls: controls(),
      // The banner and the tab bar, the same on every page.
      frame: controls({ frame: true }),
      // A page's way back, which may be named after the page it goes back to.
      back: [...document.querySelectorAll(backButtons)]
        .filter(shown)
        .map((element) => `${role(element)}: ${label(element)}`),
      blank: !main || text === "" || document.querySelector("main.broken") !== null,
      text,
    };
  }

  /** Escape, as the person presses it, on whatever has the focus. */
  function pressEscape() {
    const target = document.activeElement ?? document.body;
    for (const type of ["keydown", "keyup"])
      target.dispatchEvent(new KeyboardEvent(type, { key: "Escape", code: "Escape", bubbles: true, cancelable: true }));
  }

  window.walker = {
    controls,
    press,
    escape: pressEscape,
    settle,
    state,
    /** What has happened since the last look. */
    news() {
      const news = { errors: errors.splice(0), refusals: refusals.splice(0), calls: calls.splice(0) };
      return news;
    },
  };
})();

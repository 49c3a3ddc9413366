import { afterEach, describe, expect, it, vi } from "vitest";
import { show_page, startNav } from "../navigation.ts";
import { testView } from "../testView.ts";
import { aiCard, cardTransition, closeAiPage, openAiPage, transitionMs } from "./aiTransition.ts";

type Update = () => Promise<void>;

/**
 * A web view with view transitions: it takes the old picture's names, runs the update, and ends when told. As in the
 * web view, a skipped transition rejects its `ready`, and a rejection that nothing handles fails the test run.
 */
function withTransitions({ ends = true } = {}) {
  const seen: { before: string[]; after: string[] } = { before: [], after: [] };
  let refuse: (reason: Error) => void = () => undefined;
  const ready = new Promise((_, reject) => {
    refuse = reject;
  });
  const skip = vi.fn(() => refuse(new Error("Skipping view transition because skipTransition() was called.")));
  const names = () =>
    [...document.querySelectorAll<HTMLElement>("*")]
      .filter((element) => element.style.getPropertyValue("view-transition-name"))
      .map((element) => element.className);
  const start = vi.fn((update: Update) => {
    seen.before = names();
    const updated = Promise.resolve().then(update);
    const finished = updated.then(() => {
      seen.after = names();
      return ends ? undefined : new Promise(() => {});
    });
    return { ready, finished, skipTransition: skip };
  });
  Object.assign(document, { startViewTransition: start });
  return { start, skip, seen, names };
}

function element(html: string): void {
  document.body.insertAdjacentHTML("beforeend", html);
}

afterEach(() => {
  Reflect.deleteProperty(document, "startViewTransition");
  document.body.innerHTML = "";
  vi.unstubAllGlobals();
});

describe("the ai-card transition", () => {
  it("changes at once where the web view has no view transitions, or no card to start from", async () => {
    const change = vi.fn();
    const done = cardTransition(
      change,
      () => null,
      () => null,
    );
    expect(change).toHaveBeenCalledOnce();
    await done;

    const { start } = withTransitions();
    cardTransition(
      change,
      () => null,
      () => null,
    );
    expect(change).toHaveBeenCalledTimes(2);
    expect(start).not.toHaveBeenCalled();
  });

  it("changes at once under reduced motion", () => {
    const { start } = withTransitions();
    vi.stubGlobal("matchMedia", (query: string) => ({ matches: query.includes("reduce") }));
    element('<div class="rv-stage"><div class="nx-wcard" data-ai="codex"></div></div>');
    const change = vi.fn();
    cardTransition(
      change,
      () => aiCard("codex"),
      () => null,
    );
    expect(change).toHaveBeenCalledOnce();
    expect(start).not.toHaveBeenCalled();
  });

  it("grows the card into the page, and leaves no name behind", async () => {
    const { seen, skip, names } = withTransitions();
    element('<div class="ch-icons" data-ai-id="claude-code"><span class="ch-ai"></span></div>');
    const change = vi.fn(() => element('<div class="aic-screen"></div>'));
    await cardTransition(
      change,
      () => aiCard("claude-code"),
      () => document.querySelector(".aic-screen"),
    );
    expect(change).toHaveBeenCalledOnce();
    expect(seen).toEqual({ before: ["ch-ai"], after: ["aic-screen"] });
    expect(skip).not.toHaveBeenCalled();
    expect(names()).toEqual([]);
  });

  it("skips the animation when the element to end on is not drawn", async () => {
    const { skip } = withTransitions();
    element('<div class="aic-screen"></div>');
    await cardTransition(
      vi.fn(),
      () => document.querySelector(".aic-screen"),
      () => aiCard("codex"),
    );
    expect(skip).toHaveBeenCalled();
  });

  it("is over within 300 ms whatever the web view does", async () => {
    vi.useFakeTimers();
    const { skip } = withTransitions({ ends: false });
    element('<div class="aic-screen"></div>');
    let over = false;
    void cardTransition(
      vi.fn(),
      () => document.querySelector(".aic-screen"),
      () => document.body,
    ).then(() => {
      over = true;
    });
    await vi.advanceTimersByTimeAsync(transitionMs - 1);
    expect(over).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(over).toBe(true);
    expect(skip).toHaveBeenCalled();
  });

  it("finds a card whatever its id holds, on the deck or in the clean home's wallet", () => {
    element('<div class="rv-stage"><div class="nx-wcard" data-ai="odd&quot;id"></div></div>');
    element('<div class="ch-stack"><button class="nx-wcard deck-card" data-ai="codex"></button></div>');
    expect(aiCard('odd"id')?.className).toBe("nx-wcard");
    expect(aiCard("codex")?.className).toBe("nx-wcard deck-card");
    expect(aiCard("other")).toBeNull();
  });
});

describe("opening and closing an AI page", () => {
  it("opens on its first tab without a held sheet, and closes back to where it was", async () => {
    const view = testView({}, { addingAi: true, aiTab: "Models", setupAi: "grok" });
    await openAiPage(view, "codex");
    expect(view.nav).toMatchObject({ openAi: "codex", aiTab: null, setupAi: null, addingAi: true });
    await closeAiPage(view);
    expect(view.nav).toMatchObject({ openAi: null, addingAi: true });
  });
});

it("forgets a held set-up sheet when the tab page changes", () => {
  expect(show_page({ ...startNav, openAi: "grok", setupAi: "grok" }, "activity")).toMatchObject({
    openAi: null,
    setupAi: null,
  });
});

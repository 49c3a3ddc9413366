import { render, screen, waitFor } from "@testing-library/preact";
import { afterEach, describe, expect, it, vi } from "vitest";
import { setLanguage } from "../i18n/languages.ts";
import { startTranslator } from "../i18n/translator.ts";
import { UnfoldButton, UpdateCards } from "./Frame.tsx";
import { sampleView } from "./settings/sampleView.ts";

const box = (top: number, height: number) => ({ top, height }) as DOMRect;

/** A window whose `.app` starts 100 px down, with a visible back button at `top`. */
function page(top: number | null) {
  const main = document.createElement("main");
  const app = document.createElement("div");
  app.className = "app";
  vi.spyOn(app, "getBoundingClientRect").mockReturnValue(box(100, 600));
  main.append(app);
  if (top !== null) {
    const back = document.createElement("button");
    back.className = "ch-back";
    vi.spyOn(back, "getBoundingClientRect").mockReturnValue(box(top, 36));
    Object.defineProperty(back, "offsetParent", { value: app });
    app.append(back);
  }
  // Drawn beside the back button, not over it.
  const room = document.createElement("div");
  app.append(room);
  document.body.append(main);
  return room;
}

afterEach(() => {
  document.querySelector("main")?.remove();
  vi.restoreAllMocks();
});

describe("the unfold button", () => {
  const unfold = () => screen.getByRole("button", { name: "Unfold" });

  it("sits level with the page's back button, and follows it when the page draws again", () => {
    const room = page(130);
    const view = render(<UnfoldButton onUnfold={() => {}} drawn="status|app:notes" />, { container: room });
    expect(unfold().style.top).toBe("30px");
    vi.spyOn(document.querySelector(".ch-back") as HTMLElement, "getBoundingClientRect").mockReturnValue(box(200, 36));
    view.rerender(<UnfoldButton onUnfold={() => {}} drawn="status|app:notes" />);
    expect(unfold().style.top).toBe("100px");
  });

  it("keeps its own place on a page without a back button", () => {
    render(<UnfoldButton onUnfold={() => {}} drawn="status" />, { container: page(null) });
    expect(unfold().style.top).toBe("");
  });
});

describe("the update cards", () => {
  afterEach(() => setLanguage("system"));

  it.each([
    [{ update: "0.2.0" }, "Korvi 0.2.0 ist bereit"],
    [{ updateDownload: { version: "0.2.0", done: 1, total: null } }, "Korvi 0.2.0 wird geladen"],
  ])("are translated like every other sentence (%#)", async (props, german) => {
    const { container } = render(<UpdateCards view={sampleView(props)} onReady={() => {}} />);
    const stop = startTranslator(container);
    setLanguage("de");
    await waitFor(() => expect(container.querySelector("b")?.textContent).toBe(german));
    stop();
  });
});

import { act, fireEvent, render, screen } from "@testing-library/preact";
import { afterEach, expect, test, vi } from "vitest";
import { isolated } from "../../lib/words.ts";
import { AiWallet, type WalletCard } from "./AiWallet.tsx";

afterEach(() => void vi.unstubAllGlobals());

const card = (id: string, facts: Partial<WalletCard> = {}): WalletCard => ({
  id,
  name: id.toUpperCase(),
  plan: null,
  left: 40,
  resets: null,
  tasks: 0,
  warn: false,
  ...facts,
});
const deck = [card("a"), card("b"), card("c")];

function show(props: Partial<Parameters<typeof AiWallet>[0]> = {}, reducedMotion = true) {
  vi.stubGlobal("matchMedia", () => ({ matches: reducedMotion }));
  const onOpen = vi.fn();
  const onFocus = vi.fn();
  const view = render(<AiWallet cards={deck} lead="a" onOpen={onOpen} onFocus={onFocus} {...props} />);
  return { ...view, onOpen, onFocus };
}

/** The ids from the back card to the front one. */
const order = () => [...document.querySelectorAll<HTMLElement>(".nx-wcard")].sort(byPlace).map((c) => c.dataset.ai);
const byPlace = (a: HTMLElement, b: HTMLElement) => Number(a.style.zIndex) - Number(b.style.zIndex);
const stored = () => JSON.parse(localStorage.getItem("korvi.walletOrder") ?? "null");

test("a press focuses a card in front, the focused card opens, and Escape lets go", () => {
  const shares = {
    b: [
      { app: "Fieldnotes", icon: null, ms: 3000 },
      { app: "Other", icon: null, ms: 1000 },
    ],
  };
  const { onOpen, onFocus } = show({ shares, onSeeRuns: vi.fn() });
  expect(order()).toEqual(["b", "c", "a"]);
  fireEvent.click(screen.getByRole("button", { name: `Show ${isolated("B")}` }));
  expect(order()).toEqual(["c", "a", "b"]);
  expect(stored()).toEqual(["c", "a", "b"]);
  expect(onFocus).toHaveBeenLastCalledWith("b");
  const panel = screen.getByRole("region", { name: `Latest runs on ${isolated("B")}` });
  expect(panel.textContent).toContain("Fieldnotes75%");
  expect(panel.textContent).toContain("…Other25%");
  expect(panel.style.height).toBe(`${34 + 38 * 2 + 38}px`);
  expect(screen.getAllByRole("button", { name: "Show all" })).toHaveLength(2);

  fireEvent.click(document.querySelector('.nx-wcard[data-ai="b"]') as HTMLElement);
  expect(onOpen).toHaveBeenLastCalledWith("b");

  fireEvent.keyDown(screen.getAllByRole("button", { name: "Show all" })[0] as HTMLElement, { key: "Escape" });
  expect(screen.queryByRole("region")).toBeNull();
  expect(onFocus).toHaveBeenLastCalledWith(null);
});

test("with nothing used, the focused panel says so, and its open button lets go and opens", () => {
  const { onOpen, onFocus } = show();
  fireEvent.click(screen.getByRole("button", { name: `Show ${isolated("C")}` }));
  expect(screen.getByRole("region").textContent).toContain("Nothing used it this week");
  expect(screen.queryByRole("button", { name: "See runs" })).toBeNull();
  const open = screen
    .getAllByRole("button", { name: `Open ${isolated("C")}` })
    .find((button) => button.classList.contains("deck-open"));
  fireEvent.click(open as HTMLElement);
  expect(onOpen).toHaveBeenLastCalledWith("c");
  expect(onFocus).toHaveBeenLastCalledWith(null);
});

test("a warned card stays in front, and opens at once while nothing is focused", () => {
  localStorage.setItem("korvi.walletOrder", JSON.stringify(["b", "a", "c"]));
  const { onOpen } = show({ cards: [card("a", { warn: true, warnWord: "Signed out" }), card("b"), card("c")] });
  expect(order()).toEqual(["b", "c", "a"]);
  expect(screen.getByText("Signed out")).toBeTruthy();
  fireEvent.click(screen.getByRole("button", { name: `Show ${isolated("A")}` }));
  expect(onOpen).toHaveBeenCalledWith("a");
});

test("a drag moves a card to the nearest place, stores it, and its click does nothing else", () => {
  const { onOpen, onFocus } = show();
  const back = screen.getByRole("button", { name: `Show ${isolated("B")}` });
  fireEvent.pointerDown(back, { button: 0, pointerId: 1, clientX: 10, clientY: 0 });
  fireEvent.pointerMove(back, { buttons: 1, pointerId: 1, clientX: 10, clientY: 4 });
  expect(back.classList.contains("is-dragged")).toBe(false);
  fireEvent.pointerMove(back, { buttons: 1, pointerId: 1, clientX: 12, clientY: 40 });
  expect(back.classList.contains("is-dragged")).toBe(true);
  fireEvent.pointerUp(back, { pointerId: 1 });
  fireEvent.click(back);
  expect(order()).toEqual(["c", "b", "a"]);
  expect(stored()).toEqual(["c", "b", "a"]);
  expect(onOpen).not.toHaveBeenCalled();
  expect(onFocus).not.toHaveBeenCalled();
});

test("in direct mode every press opens, and a swipe or the keys turn the deck after it leaves", () => {
  vi.useFakeTimers();
  const { onOpen } = show({ direct: true }, false);
  fireEvent.click(screen.getByRole("button", { name: `Open ${isolated("B")}` }));
  expect(onOpen).toHaveBeenCalledWith("b");

  const front = screen.getByRole("button", { name: `Open ${isolated("A")}` });
  fireEvent.pointerDown(front, { button: 0, pointerId: 2, clientX: 200, clientY: 0 });
  fireEvent.pointerMove(front, { buttons: 1, pointerId: 2, clientX: 140, clientY: 6 });
  fireEvent.pointerUp(front, { pointerId: 2 });
  expect(front.classList.contains("is-leaving-left")).toBe(true);
  expect(order()).toEqual(["b", "c", "a"]);
  act(() => void vi.advanceTimersByTime(260));
  expect(order()).toEqual(["a", "b", "c"]);

  fireEvent.keyDown(front, { key: "ArrowRight" });
  act(() => void vi.advanceTimersByTime(260));
  expect(order()).toEqual(["b", "c", "a"]);
});

test("a sideways wheel turns the deck once its movement adds up", () => {
  show({ direct: true });
  const stack = document.querySelector(".deck") as HTMLElement;
  fireEvent.wheel(stack, { deltaX: 25, deltaY: 0 });
  expect(order()).toEqual(["b", "c", "a"]);
  fireEvent.wheel(stack, { deltaX: 25, deltaY: 2 });
  expect(order()).toEqual(["a", "b", "c"]);
  fireEvent.wheel(stack, { deltaX: 2, deltaY: 30 });
  expect(order()).toEqual(["a", "b", "c"]);
});

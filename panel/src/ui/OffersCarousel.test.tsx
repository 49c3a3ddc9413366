import { act, fireEvent, render, screen } from "@testing-library/preact";
import { afterEach, expect, test, vi } from "vitest";
import { OffersCarousel } from "./OffersCarousel.tsx";

afterEach(() => void vi.unstubAllGlobals());

const carousel = (keys: string[]) => (
  <OffersCarousel
    offers={keys.map((key) => ({ key, title: key }))}
    slot={({ key }) => <a href="#open">Open {key}</a>}
  />
);

function show(keys: string[], reducedMotion = false) {
  vi.useFakeTimers();
  vi.stubGlobal("matchMedia", () => ({ matches: reducedMotion }));
  const view = render(carousel(keys));
  const track = document.querySelector(".ch-track") as Element;
  const scrollTo = vi.fn(({ left }: ScrollToOptions) => fireEvent.scroll(track, { target: { scrollLeft: left } }));
  Object.assign(track, { scrollTo });
  return { ...view, scrollTo };
}

const wait = (ms: number) => act(() => void vi.advanceTimersByTime(ms));
const current = () => screen.getByRole("button", { current: true }).getAttribute("aria-label");

test("it moves on every five seconds, and round again", async () => {
  show(["a", "b"]);
  await wait(4999);
  expect(current()).toBe("a");
  await wait(1);
  expect(current()).toBe("b");
  await wait(5000);
  expect(current()).toBe("a");
});

test("it rests under the focus, until the focused offer is dismissed", async () => {
  const { scrollTo, rerender } = show(["a", "b", "c"]);
  await act(() => screen.getByText("Open a").focus());
  await wait(5000);
  expect(scrollTo).not.toHaveBeenCalled();
  rerender(carousel(["b", "c"]));
  await wait(5000);
  expect(current()).toBe("c");
});

test("one offer has no dots and stays", async () => {
  const { scrollTo } = show(["a"]);
  await wait(5000);
  expect(screen.queryByRole("button")).toBeNull();
  expect(scrollTo).not.toHaveBeenCalled();
});

test("under reduced motion only a dot moves it, and at once", async () => {
  const { scrollTo } = show(["a", "b"], true);
  await wait(5000);
  fireEvent.click(screen.getByRole("button", { name: "b" }));
  expect(scrollTo.mock.calls).toEqual([[{ left: 40, behavior: "instant" }]]);
});

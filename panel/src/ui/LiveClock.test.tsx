import { act, render } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { elapsedText, LiveClock } from "./LiveClock.tsx";

test.each([
  [3_725_000, "1:02:05"],
  [65_000, "1:05"],
  [59_999, "0:59"],
  [-4000, "0:00"],
  [36_000_000, "10:00:00"],
])("%i ms read %s", (ms, text) => {
  expect(elapsedText(ms)).toBe(text);
});

const wait = (ms: number) =>
  act(() => {
    vi.advanceTimersByTime(ms);
  });

test("the clock ticks as each second passes and stops when it goes", () => {
  vi.useFakeTimers();
  vi.setSystemTime(10_000_500);
  const now = vi.fn(Date.now);
  const view = render(<LiveClock since={new Date(10_000_000 - 65_000)} now={now} />);
  const shown = [view.container.textContent];
  for (const ms of [499, 1, 1000, 1000, 1000]) {
    wait(ms);
    shown.push(view.container.textContent);
  }
  expect(shown).toEqual(["1:05", "1:05", "1:06", "1:07", "1:08", "1:09"]);
  view.unmount();
  const reads = now.mock.calls.length;
  wait(5000);
  expect(now).toHaveBeenCalledTimes(reads);
});

test("a time that is no time shows nothing and sets no timer", () => {
  vi.useFakeTimers();
  const now = vi.fn(Date.now);
  const view = render(<LiveClock since="soon" now={now} />);
  wait(5000);
  expect([view.container.textContent, now.mock.calls.length]).toEqual(["", 1]);
});

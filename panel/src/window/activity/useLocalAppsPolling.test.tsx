import { render } from "@testing-library/preact";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import type { Nav } from "../navigation.ts";
import { sampleView } from "./sampleView.ts";
import { useLocalAppsPolling } from "./useLocalAppsPolling.ts";

function Polls({ nav, onReadLocalApps }: { nav: Partial<Nav>; onReadLocalApps: () => void }) {
  useLocalAppsPolling(sampleView({ props: { onReadLocalApps }, nav }));
  return null;
}

let hidden = false;
beforeEach(() => {
  vi.useFakeTimers();
  hidden = false;
  vi.spyOn(document, "hidden", "get").mockImplementation(() => hidden);
});
afterEach(() => vi.restoreAllMocks());

it("reads at once, every 8 s, not while hidden, and again on coming back", () => {
  const read = vi.fn();
  render(<Polls nav={{ page: "activity" }} onReadLocalApps={read} />);
  expect(read).toHaveBeenCalledTimes(1);
  vi.advanceTimersByTime(16_000);
  expect(read).toHaveBeenCalledTimes(3);
  hidden = true;
  vi.advanceTimersByTime(16_000);
  expect(read).toHaveBeenCalledTimes(3);
  hidden = false;
  document.dispatchEvent(new Event("visibilitychange"));
  expect(read).toHaveBeenCalledTimes(4);
});

it.each([
  [{ page: "context" }, 1],
  [{ page: "context", openLocalApp: "Zed" }, 1],
  [{ page: "activity", openRun: "r1" }, 0],
  [{ page: "status" }, 0],
] as const)("on %j reads %i times", (nav, times) => {
  const read = vi.fn();
  render(<Polls nav={nav} onReadLocalApps={read} />);
  vi.advanceTimersByTime(7_999);
  expect(read).toHaveBeenCalledTimes(times);
});

import { act, fireEvent, render, renderHook, screen, within } from "@testing-library/preact";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { sampleStatus } from "../../gallery/samples.ts";
import { MainWindow } from "./MainWindow.tsx";
import { sampleWindowProps } from "./testView.ts";
import { UpdateSheet } from "./UpdateSheet.tsx";
import { useUpdateCheck } from "./useUpdateCheck.ts";

beforeEach(() => void vi.useFakeTimers());
afterEach(() => void vi.useRealTimers());
const pass = (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));

test.each([
  [async () => null, { at: "current" }],
  [async () => "2.0", { at: "ready", version: "2.0" }],
  [
    () => Promise.reject("This build of Korvi has no update source."),
    { at: "failed", reason: "This build of Korvi has no update source." },
  ],
])("a check ends only after its pause (%#)", async (onCheckUpdate, end) => {
  const { result } = renderHook(() => useUpdateCheck({ onCheckUpdate }));
  act(() => result.current.open());
  await pass(1099);
  expect(result.current.check).toEqual({ at: "checking" });
  await pass(1);
  expect(result.current.check).toEqual(end);
});

test("an update announced while a check runs waits for the check's pause", async () => {
  const base = { onCheckUpdate: async () => "2.0", onRestartToUpdate: vi.fn() };
  const { result, rerender } = renderHook((more: object) => useUpdateCheck({ ...base, ...more }), { initialProps: {} });
  act(() => result.current.open());
  rerender({ update: "2.0" });
  await pass(1099);
  expect(result.current.check).toEqual({ at: "checking" });
  await pass(1);
  expect(result.current.check).toEqual({ at: "ready", version: "2.0" });
});

test("a closed sheet stays closed until the update is ready", async () => {
  const base = { onCheckUpdate: async () => null, onRestartToUpdate: vi.fn() };
  const { result, rerender } = renderHook((more: object) => useUpdateCheck({ ...base, ...more }), { initialProps: {} });
  act(() => result.current.open());
  act(() => result.current.onClose());
  rerender({ updateDownload: { version: "2.0", done: 1, total: 2 } });
  await pass(1100);
  expect(result.current.check).toBeNull();
  rerender({ update: "2.0" });
  act(() => result.current.onRestart?.());
  expect(result.current.check).toEqual({ at: "updating", version: "2.0" });
  expect(base.onRestartToUpdate).toHaveBeenCalledOnce();
});

test("the bar stops at full, and Escape closes the sheet except while updating", () => {
  const calls = { onRetry: vi.fn(), onClose: vi.fn() };
  const view = render(<UpdateSheet {...calls} check={{ at: "downloading", version: "2.0", done: 3, total: 2 }} />);
  expect(screen.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("100");
  fireEvent.keyDown(document.body, { key: "Escape" });
  view.rerender(<UpdateSheet {...calls} check={{ at: "updating", version: "2.0" }} />);
  fireEvent.keyDown(document.body, { key: "Escape" });
  expect(calls.onClose).toHaveBeenCalledOnce();
});

test("the row and the card open an update that is ready at once, without a check", () => {
  const onCheckUpdate = vi.fn(async () => null);
  const { result } = renderHook(() => useUpdateCheck({ onCheckUpdate, update: "2.0", onRestartToUpdate: vi.fn() }));
  act(() => result.current.onClose());
  act(() => result.current.open());
  expect(result.current.check).toEqual({ at: "ready", version: "2.0" });
  expect(onCheckUpdate).not.toHaveBeenCalled();
});

test("without the program's own version, the row and the sheet name the worker's", async () => {
  render(<MainWindow {...sampleWindowProps({ appVersion: null, status: sampleStatus({ version: "0.1.40" }) })} />);
  fireEvent.click(
    within(screen.getByRole("navigation", { name: "Sections" })).getByRole("button", { name: "Activity" }),
  );
  fireEvent.click(screen.getByRole("button", { name: "Settings" }));
  const row = screen.getByRole("button", { name: /Software update/ });
  expect(row.textContent).toContain("0.1.40");
  fireEvent.click(row);
  await pass(1100);
  expect(screen.getByRole("dialog", { name: "Updates" }).textContent).toContain("0.1.40 is the newest.");
});

test("a failed check says why in the program's words, and a failed install where to get it", () => {
  const calls = { onRetry: vi.fn(), onClose: vi.fn() };
  const view = render(<UpdateSheet {...calls} check={{ at: "failed", reason: "This build has no update source." }} />);
  expect(screen.getByRole("dialog").textContent).toContain("This build has no update source.");
  view.rerender(<UpdateSheet {...calls} check={{ at: "failed" }} />);
  expect(screen.getByRole("dialog").textContent).toContain("Check your connection and try again.");
  view.rerender(<UpdateSheet {...calls} check={{ at: "failed", version: "2.0", reason: "Offline." }} />);
  expect(screen.getByRole("dialog").textContent).toContain("Try again, or download it from");
});

import { act, cleanup } from "@testing-library/preact";
import { expect, onTestFinished, test, vi } from "vitest";
import { refusing } from "../../fakeBridge.ts";
import { renderFeature } from "../../renderFeature.ts";
import { useModels } from "./useModels.ts";

const model = "qwen3:8b";

const frame = () => act(() => new Promise<void>((drawn) => requestAnimationFrame(() => drawn())));

test.each([
  ["korvi://pull", "pull"],
  ["korvi://install", "install"],
] as const)("%s is shown, and only a good end refreshes the status", async (event, shownAs) => {
  const refreshStatus = vi.fn();
  const panel = await renderFeature((bridge) => useModels(bridge, refreshStatus));
  for (const [progress, refreshes] of [
    [{ model, done: false }, 0],
    [{ model, done: true, error: "Disk full." }, 0],
    [{ model, done: true, error: null }, 1],
  ] as const) {
    await panel.emit(event, progress);
    await frame();
    expect(panel.now().props[shownAs]).toEqual(progress);
    expect(refreshStatus).toHaveBeenCalledTimes(refreshes);
  }
});

test("a flood of progress is drawn once a frame, and the end of a pull at once", async () => {
  vi.useFakeTimers({ toFake: ["requestAnimationFrame", "cancelAnimationFrame"] });
  onTestFinished(() => void vi.useRealTimers());
  let renders = 0;
  const panel = await renderFeature((bridge) => {
    renders++;
    return useModels(bridge, vi.fn());
  });
  const before = renders;
  for (let completed = 1; completed <= 50; completed++)
    await panel.emit("korvi://pull", { model, total: 50, completed });
  expect(panel.now().props.pull).toBeNull();
  await act(() => void vi.advanceTimersToNextFrame());
  expect([panel.now().props.pull?.completed, renders - before]).toEqual([50, 1]);

  await panel.emit("korvi://pull", { model, total: 50, completed: 51 });
  await panel.emit("korvi://pull", { model, done: true, error: null });
  expect(panel.now().props.pull).toEqual({ model, done: true, error: null });
  await act(() => void vi.advanceTimersToNextFrame());
  expect(panel.now().props.pull).toEqual({ model, done: true, error: null });
  // Preact waits for a frame after an effect, with a timer as its fallback: the frame ends the wait, so that no timer
  // is left to fire once the page's globals are gone.
  cleanup();
  vi.advanceTimersToNextFrame();
});

test("a pull shows as starting, and ends with the refusal when it cannot start", async () => {
  const panel = await renderFeature((bridge) => useModels(bridge, vi.fn()));
  await panel.run(({ props }) => props.onPullModel("ollama", model));
  expect(panel.now().props.pull).toEqual({ model, status: "Starting…" });
  panel.answers.pull_model = refusing("That isn't a model name.");
  await panel.run(({ props }) => props.onPullModel("ollama", "?"));
  expect(panel.now().props.pull).toEqual({ model: "?", done: true, error: "That isn't a model name." });
});

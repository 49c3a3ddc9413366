import { expect, test, vi } from "vitest";
import { refusing } from "../../fakeBridge.ts";
import { renderFeature } from "../../renderFeature.ts";
import { useModels } from "./useModels.ts";

const model = "qwen3:8b";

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
    expect(panel.now().props[shownAs]).toEqual(progress);
    expect(refreshStatus).toHaveBeenCalledTimes(refreshes);
  }
});

test("a pull shows as starting, and ends with the refusal when it cannot start", async () => {
  const panel = await renderFeature((bridge) => useModels(bridge, vi.fn()));
  await panel.run(({ props }) => props.onPullModel("ollama", model));
  expect(panel.now().props.pull).toEqual({ model, status: "Starting…" });
  panel.answers.pull_model = refusing("That isn't a model name.");
  await panel.run(({ props }) => props.onPullModel("ollama", "?"));
  expect(panel.now().props.pull).toEqual({ model: "?", done: true, error: "That isn't a model name." });
});

import { act, renderHook } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { hubModel } from "../../gallery/stories/modelSamples.ts";
import type { ModelResult } from "../lib/models.ts";
import { useModelSearch } from "./useModelSearch.ts";

/** A search whose answers the test gives, one query at a time. */
function controlled() {
  const waiting = new Map<string, { resolve(found: ModelResult[]): void; reject(why: string): void }>();
  const onSearch = vi.fn(
    (query: string) => new Promise<ModelResult[]>((resolve, reject) => waiting.set(query, { resolve, reject })),
  );
  const answer = async (query: string, found: ModelResult[] | string) => {
    const call = waiting.get(query);
    await act(async () => (typeof found === "string" ? call?.reject(found) : call?.resolve(found)));
  };
  return { onSearch, answer };
}

const qwen = [hubModel("Qwen/Qwen3-8B-GGUF")];
const llama = [hubModel("meta/Llama-GGUF")];

test("waits for a pause in the typing, and asks for the empty query at once", async () => {
  vi.useFakeTimers();
  const { onSearch } = controlled();
  const { rerender } = renderHook(({ text }) => useModelSearch(onSearch, text, { empty: "all" }), {
    initialProps: { text: "" },
  });
  expect(onSearch).toHaveBeenCalledWith("");
  for (const text of ["q", "qw", "qwe", " qwen "]) {
    rerender({ text });
    await act(() => void vi.advanceTimersByTime(200));
  }
  expect(onSearch).toHaveBeenCalledTimes(1);
  await act(() => void vi.advanceTimersByTime(100));
  expect(onSearch.mock.calls).toEqual([[""], ["qwen"]]);
  rerender({ text: "" });
  expect(onSearch).toHaveBeenCalledTimes(3);
});

test("a slow older answer never replaces a newer one", async () => {
  vi.useFakeTimers();
  const { onSearch, answer } = controlled();
  const { result, rerender } = renderHook(({ text }) => useModelSearch(onSearch, text, { empty: "none" }), {
    initialProps: { text: "qwen" },
  });
  await act(() => void vi.advanceTimersByTime(300));
  rerender({ text: "llama" });
  await act(() => void vi.advanceTimersByTime(300));
  await answer("llama", llama);
  await answer("qwen", qwen);
  expect(result.current).toMatchObject({ results: llama, searching: false, error: null });
});

test("a failure keeps the results it had, and an empty box shows none when asked to", async () => {
  vi.useFakeTimers();
  const { onSearch, answer } = controlled();
  const { result, rerender } = renderHook(({ text }) => useModelSearch(onSearch, text, { empty: "none" }), {
    initialProps: { text: "qwen" },
  });
  expect(result.current.results).toBeNull();
  await act(() => void vi.advanceTimersByTime(300));
  expect(result.current.searching).toBe(true);
  await answer("qwen", qwen);
  rerender({ text: "qwen3" });
  await act(() => void vi.advanceTimersByTime(300));
  await answer("qwen3", "Couldn't reach Hugging Face just now. ");
  expect(result.current).toMatchObject({
    results: qwen,
    searching: false,
    error: "Couldn't reach Hugging Face just now. ",
  });

  // Trying again asks at once, and an answer clears the failure.
  act(() => result.current.retry());
  expect(onSearch).toHaveBeenCalledTimes(3);
  await answer("qwen3", qwen);
  expect(result.current).toMatchObject({ results: qwen, error: null });

  rerender({ text: "  " });
  expect(result.current.results).toBeNull();
  expect(onSearch).toHaveBeenCalledTimes(3);
});

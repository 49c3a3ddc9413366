// Runs one of the root's feature hooks against the fake program.
import { renderHook } from "@testing-library/preact";
import { type Answers, fakeBridge, settle } from "./fakeBridge.ts";
import type { Bridge } from "./src/root/bridge.ts";
import { type Calls, useCalls } from "./src/root/useCalls.ts";

export async function renderFeature<Feature>(
  useFeature: (bridge: Bridge, calls: Calls) => Feature,
  answers: Answers = {},
) {
  const program = fakeBridge(answers);
  const { result, rerender } = renderHook(() => {
    const calls = useCalls();
    return { ...useFeature(program.bridge, calls), calls };
  });
  await settle();
  return {
    ...program,
    rerender,
    now: () => result.current,
    /** Starts something and lets the page catch up. Gives what it gave. */
    async run<T>(action: (feature: typeof result.current) => T) {
      const [outcome] = await Promise.all([action(result.current), settle()]);
      return outcome;
    },
  };
}

export async function focusWindow(): Promise<void> {
  dispatchEvent(new Event("korvi-window-back"));
  await settle();
}

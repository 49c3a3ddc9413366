// A program for the tests to play.
import { act } from "@testing-library/preact";
import { vi } from "vitest";
import type { Bridge } from "./src/root/bridge.ts";
import type { Commands, Events } from "./src/root/protocol.ts";

/** A command answers its entry's value, or what its function gives or throws; one without an entry answers null. */
export type Answers = Partial<Record<keyof Commands, unknown>>;

export const refusing = (sentence: string) => () => Promise.reject(sentence);

/** Lets answers arrive and the page catch up. With fake timers, it also lets `ms` pass. */
export async function settle(ms = 0): Promise<void> {
  for (const wait of [0, ms, 0, 0])
    await act(
      async () =>
        void (await (vi.isFakeTimers() ? vi.advanceTimersByTimeAsync(wait) : new Promise((next) => setTimeout(next)))),
    );
}

export function fakeBridge(answers: Answers = {}) {
  const calls: [name: keyof Commands, args: unknown][] = [];
  const listeners = new Set<{ event: string; handler(payload: unknown): void }>();
  const bridge = {
    async invoke(name: keyof Commands, args: unknown) {
      calls.push([name, args]);
      const answer = answers[name] ?? null;
      return typeof answer === "function" ? answer(args) : answer;
    },
    async on(event: string, handler: () => void) {
      const listener = { event, handler };
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  } as unknown as Bridge;

  return {
    bridge,
    answers,
    /** The arguments of every call of one command so far. */
    sent: (name: keyof Commands) => calls.filter((call) => call[0] === name).map((call) => call[1]),
    async emit<Name extends keyof Events>(event: Name, payload: Events[Name]) {
      for (const listener of listeners) if (listener.event === event) listener.handler(payload);
      await settle();
    },
  };
}

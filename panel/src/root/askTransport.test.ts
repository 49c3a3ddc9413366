import { describe, expect, test, vi } from "vitest";
import type { AskEvent } from "../lib/ask.ts";
import { askId, askTransportOf } from "./askTransport.ts";
import type { Bridge } from "./bridge.ts";

/** A program that answers `quick_ask` as told and lets the test send the ask's events. */
function program(answer: (args: unknown) => Promise<unknown> = async () => null) {
  const calls: [string, unknown][] = [];
  const handlers = new Set<(event: AskEvent) => void>();
  const bridge = {
    invoke: async (name: string, args: unknown) => {
      calls.push([name, args]);
      return name === "quick_ask" ? answer(args) : null;
    },
    on: async (_event: string, handler: (event: AskEvent) => void) => {
      handlers.add(handler);
      return () => handlers.delete(handler);
    },
  } as unknown as Bridge;
  const idOf = () => (calls.find(([name]) => name === "quick_ask")?.[1] as { id: string } | undefined)?.id ?? "";
  return {
    bridge,
    calls,
    handlers,
    idOf,
    emit: (event: Partial<AskEvent>) => {
      for (const handler of handlers) handler({ id: idOf(), type: "text", text: null, message: null, ...event });
    },
  };
}

const route = { runtime: "codex", model: "auto" };
const turns = [{ role: "you", text: "Hi" }] as const;
const ticks = () => new Promise((next) => setTimeout(next));

test("an ask id is small letters and digits: the time, then up to six random characters", () => {
  expect([askId(1_700_000_000_000, 0.123456789), askId(36, 0.5), askId(36, 0)]).toEqual([
    "askloyw3v284fzzzx",
    "ask10i",
    "ask10",
  ]);
  expect(askId()).toMatch(/^ask[a-z0-9]{8,14}$/);
});

describe("askTransportOf", () => {
  test("sends the question once subscribed, passes its own pieces on and ends at done", async () => {
    const fake = program();
    const pieces: string[] = [];
    const asking = askTransportOf(fake.bridge)(route, turns, (text) => pieces.push(text), new AbortController().signal);
    await ticks();
    expect(fake.calls).toEqual([["quick_ask", { id: fake.idOf(), runtime: "codex", model: "auto", turns }]]);
    fake.emit({ text: "Hel" });
    fake.emit({ text: "" });
    fake.emit({ id: "ask-other", text: "not mine" });
    fake.emit({ id: "ask-other", type: "done" });
    fake.emit({ text: "lo" });
    fake.emit({ type: "done" });
    await expect(asking).resolves.toBeUndefined();
    expect([pieces, fake.handlers.size]).toEqual([["Hel", "lo"], 0]);
  });

  test.each([
    ["an error event's message", { type: "error", message: "Out of credit." }, "Out of credit."],
    ["an error event without one", { type: "error" }, ""],
  ] as const)("fails with %s, and unsubscribes", async (_, event, message) => {
    const fake = program();
    const asking = askTransportOf(fake.bridge)(route, turns, () => {}, new AbortController().signal);
    await ticks();
    fake.emit(event);
    await expect(asking).rejects.toThrow(new Error(message));
    expect(fake.handlers.size).toBe(0);
  });

  test.each([
    ["plain text", "That ask has no name.", "That ask has no name."],
    ["an error", new Error("Couldn't reach the AI."), "Couldn't reach the AI."],
    ["neither", { code: 3 }, ""],
  ])("a refusal as %s fails with its text", async (_, refusal, message) => {
    const fake = program(() => Promise.reject(refusal));
    const asking = askTransportOf(fake.bridge)(route, turns, () => {}, new AbortController().signal);
    await expect(asking).rejects.toThrow(new Error(message));
    expect(fake.handlers.size).toBe(0);
  });

  test("a stop before sending asks nothing; a stop after sending stops the program's ask", async () => {
    const early = program();
    const stopped = new AbortController();
    stopped.abort();
    await expect(askTransportOf(early.bridge)(route, turns, () => {}, stopped.signal)).rejects.toThrow("stopped");
    expect([early.calls, early.handlers.size]).toEqual([[], 0]);

    const late = program();
    const stop = new AbortController();
    const remove = vi.spyOn(stop.signal, "removeEventListener");
    const asking = askTransportOf(late.bridge)(route, turns, () => {}, stop.signal);
    await ticks();
    stop.abort();
    await expect(asking).rejects.toThrow("stopped");
    expect(late.calls.map(([name, args]) => [name, (args as { id: string }).id])).toEqual([
      ["quick_ask", late.idOf()],
      ["quick_ask_stop", late.idOf()],
    ]);
    expect(late.handlers.size).toBe(0);
    expect(remove).toHaveBeenCalledWith("abort", expect.any(Function));
  });

  test("a stop while the question is still being sent ends the ask at once", async () => {
    const fake = program(() => new Promise(() => {}));
    const stop = new AbortController();
    const asking = askTransportOf(fake.bridge)(route, turns, () => {}, stop.signal);
    await ticks();
    stop.abort();
    await expect(asking).rejects.toThrow("stopped");
    expect([fake.calls.map(([name]) => name), fake.handlers.size]).toEqual([["quick_ask", "quick_ask_stop"], 0]);
  });

  test("a failed stop is ignored, and a subscription that fails fails the ask", async () => {
    const fake = program();
    fake.bridge.invoke = (async (name: string) => {
      if (name === "quick_ask_stop") throw "gone";
      return null;
    }) as Bridge["invoke"];
    const stop = new AbortController();
    const asking = askTransportOf(fake.bridge)(route, turns, () => {}, stop.signal);
    await ticks();
    stop.abort();
    await expect(asking).rejects.toThrow("stopped");

    const deaf = { invoke: vi.fn(), on: () => Promise.reject(new Error("No events.")) } as unknown as Bridge;
    await expect(askTransportOf(deaf)(route, turns, () => {}, stop.signal)).rejects.toThrow("No events.");
    expect(deaf.invoke).not.toHaveBeenCalled();
  });
});

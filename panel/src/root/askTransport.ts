// The quick ask over the bridge: one question, its answer in pieces as events, and its stop.
import type { AskSend } from "../ask/quickAsk.ts";
import type { Bridge } from "./bridge.ts";

/** Only small letters and digits, as `quick_ask` accepts. */
export const askId = (now = Date.now(), random = Math.random()) =>
  `ask${now.toString(36)}${random.toString(36).slice(2, 8)}`;

/** The bridge refuses with plain text; the view reads an error's message. */
const asError = (failure: unknown) =>
  failure instanceof Error ? failure : new Error(typeof failure === "string" ? failure : "");

export function askTransportOf(bridge: Pick<Bridge, "invoke" | "on">): AskSend {
  return async ({ runtime, model }, turns, onText, signal) => {
    const id = askId();
    let end!: { done(): void; fail(error: Error): void };
    const ended = new Promise<void>((done, fail) => {
      end = { done, fail };
    });
    // Subscribed before asking, so that no piece of the answer is missed.
    const unsubscribe = await bridge.on("korvi://ask", (event) => {
      if (event.id !== id) return;
      if (event.type === "text") {
        if (event.text) onText(event.text);
      } else if (event.type === "done") end.done();
      else if (event.type === "error") end.fail(new Error(event.message ?? ""));
    });
    const onAbort = () => {
      bridge.invoke("quick_ask_stop", { id }).catch(() => {});
      end.fail(new Error("stopped"));
    };
    try {
      if (signal.aborted) throw new Error("stopped");
      signal.addEventListener("abort", onAbort, { once: true });
      const sent = bridge.invoke("quick_ask", { id, runtime, model, turns: [...turns] }).then(
        () => ended,
        (refusal: unknown) => Promise.reject(asError(refusal)),
      );
      await Promise.race([sent, ended]);
    } finally {
      signal.removeEventListener("abort", onAbort);
      unsubscribe();
    }
  };
}

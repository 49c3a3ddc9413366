// The tokens that the person's chats took, day by day.

/** @typedef {import("./transcripts.mjs").Tokens} Tokens */

/** @param {Date} date */
const localDay = (date) =>
  [date.getFullYear(), date.getMonth() + 1, date.getDate()].map((part) => String(part).padStart(2, "0")).join("-");

/** @param {Tokens} tokens */
export const totalOf = ({ input, output, cacheRead, cacheWrite }) => input + output + cacheRead + cacheWrite;

/** Counts each reply of a model once, however many records and files repeat it. */
export class Ledger {
  /** @type {Map<string, { runtime: string, at: number, tokens: Tokens }>} */
  #replies = new Map();

  /**
   * @param {string} runtime
   * @param {import("./transcripts.mjs").Entry & { at: number }} entry
   */
  add(runtime, { at, spent }) {
    if (!spent || totalOf(spent.tokens) === 0) return;
    const known = this.#replies.get(spent.reply) ?? { at, tokens: spent.tokens };
    // A reply's count grows while it streams, and a copy of it may bear a later time.
    const tokens = spent.tokens.output > known.tokens.output ? spent.tokens : known.tokens;
    this.#replies.set(spent.reply, { runtime, at: Math.min(at, known.at), tokens });
  }

  /**
   * The last days by the local calendar, oldest first.
   * @param {number} length
   */
  days(length) {
    /** @type {Map<string, Record<string, Tokens & { turns: number }>>} */
    const days = new Map();
    const now = new Date();
    for (let ago = length - 1; ago >= 0; ago--)
      days.set(localDay(new Date(now.getFullYear(), now.getMonth(), now.getDate() - ago)), {});

    for (const { runtime, at, tokens } of this.#replies.values()) {
      const byRuntime = days.get(localDay(new Date(at)));
      if (!byRuntime) continue;
      byRuntime[runtime] ??= { input: 0, output: 0, cacheRead: 0, cacheWrite: 0, turns: 0 };
      for (const kind of /** @type {const} */ (["input", "output", "cacheRead", "cacheWrite"]))
        byRuntime[runtime][kind] += tokens[kind];
      byRuntime[runtime].turns++;
    }
    return [...days].map(([day, byRuntime]) => ({ day, byRuntime }));
  }
}

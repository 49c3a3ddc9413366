// Reading the pull state that the main window keeps.
import type { PullEvent } from "../lib/models.ts";

export const pullRunning = (pull: PullEvent | null | undefined): pull is PullEvent => !!pull && pull.done !== true;

/** Null until the runtime has told both sizes. */
export function pullPercent(pull: PullEvent | null | undefined): number | null {
  const { total, completed } = pull ?? {};
  if (typeof total !== "number" || typeof completed !== "number" || !(total > 0)) return null;
  return Math.min(100, Math.round((completed / total) * 100));
}

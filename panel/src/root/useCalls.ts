// How the person's actions reach the program: whether one is under way, and how the last one failed.
import { useState } from "preact/hooks";

type Action<T> = () => Promise<T>;

export interface Calls {
  busy: boolean;
  /** The program's sentence. It stays until the person starts another action. */
  error: string | null;
  setError(error: string | null): void;
  /** Runs an action of the person's and shows its refusal. Gives whether it succeeded. */
  reported(action: Action<unknown>): Promise<boolean>;
  /** The same, with the panel marked busy meanwhile. */
  busily(action: Action<unknown>): Promise<boolean>;
  /** Only marks the panel busy: the outcome is the caller's, and the error is left alone. */
  whileBusy<T>(action: Action<T>): Promise<T>;
}

/** For a call whose failure nobody needs to hear of. */
export const ignore = () => {};

export function useCalls(): Calls {
  // A count, since actions overlap.
  const [running, setRunning] = useState(0);
  const [error, setError] = useState<string | null>(null);

  async function whileBusy<T>(action: Action<T>) {
    setRunning((count) => count + 1);
    try {
      return await action();
    } finally {
      setRunning((count) => count - 1);
    }
  }

  async function reported(action: Action<unknown>) {
    setError(null);
    try {
      await action();
      return true;
    } catch (refusal) {
      setError(String(refusal));
      return false;
    }
  }

  return {
    busy: running > 0,
    error,
    setError,
    reported,
    whileBusy,
    busily: (action) => reported(() => whileBusy(action)),
  };
}

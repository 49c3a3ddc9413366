// A fix that was pressed stays waiting until the fix itself changes.
import { useState } from "preact/hooks";
import type { Fix } from "./heroModel.ts";

const keyOf = (fix: Fix | null | undefined) => (fix ? `${fix.runtime}\n${fix.said}` : null);

export function usePressOnce(fix: Fix | null | undefined, run: (fix: Fix) => void) {
  const [pressed, setPressed] = useState<string | null>(null);
  const key = keyOf(fix);
  return {
    waiting: key !== null && key === pressed,
    press() {
      if (!fix) return;
      setPressed(key);
      run(fix);
    },
  };
}

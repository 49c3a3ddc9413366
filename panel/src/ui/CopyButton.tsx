// Copies a text, and says so for a moment.
import { useState } from "preact/hooks";
import { useTimeout } from "../lib/timers.ts";
import { isolated } from "../lib/words.ts";
import { CheckIcon, CopyIcon } from "./icons.tsx";

export function CopyButton({ what }: { what: string }) {
  const [copies, setCopies] = useState(0);
  useTimeout(() => setCopies(0), 1500, copies);
  const copy = () =>
    navigator.clipboard?.writeText(what).then(
      () => setCopies((count) => count + 1),
      () => {},
    );
  return (
    <button
      type="button"
      class="icon-btn copy-btn"
      aria-label={copies ? `Copied ${isolated(what)}` : `Copy ${isolated(what)}`}
      onClick={copy}
    >
      {copies ? <CheckIcon /> : <CopyIcon />}
    </button>
  );
}

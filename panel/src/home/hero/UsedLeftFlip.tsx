// A figure that, pressed, switches every percentage in the panel between what is used and what is left.
import type { ComponentChildren } from "preact";
import { useUsageShown } from "../../lib/stores.ts";
import "./UsedLeftFlip.css";

export function UsedLeftFlip({ children }: { children: ComponentChildren }) {
  const [used, flip] = useUsageShown();
  return (
    <button
      type="button"
      class="nx-flip"
      title={used ? "Show what's left" : "Show what's used"}
      onClick={(event) => {
        // The figure may sit inside something that opens when pressed.
        event.stopPropagation();
        flip();
      }}
    >
      {children}
    </button>
  );
}

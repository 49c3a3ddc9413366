// Lays a pairing sheet over the screen.
import type { ComponentChildren } from "preact";
import { useLayoutEffect, useRef } from "preact/hooks";
import { sheetTitleId } from "./SheetFrame.tsx";

export function PairingOverlay({ children }: { children: ComponentChildren }) {
  const dialog = useRef<HTMLElement>(null);
  useLayoutEffect(() => {
    const before = document.activeElement;
    return () => {
      // The screen behind stays inert until this render is through.
      if (before instanceof HTMLElement)
        queueMicrotask(() => document.activeElement === document.body && before.focus());
    };
  }, []);
  // The dialog itself takes the focus, for each sheet in turn, so that a stray Enter allows nothing.
  useLayoutEffect(() => {
    if (!dialog.current?.contains(document.activeElement)) dialog.current?.focus({ preventScroll: true });
  });

  return (
    <div class="apv ask-over" data-theme="light">
      <div class="apv-scrim" />
      <section
        ref={dialog}
        class="ask-over-sheet"
        role="dialog"
        aria-modal="true"
        aria-labelledby={sheetTitleId}
        tabIndex={-1}
      >
        {children}
      </section>
    </div>
  );
}

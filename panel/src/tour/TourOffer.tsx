// The offer of a tour, once, to someone who has just come in.
import { useId, useRef } from "preact/hooks";
import { BrandMark } from "../ui/StateGlyph.tsx";
import { useFocusTrap } from "../ui/useFocusTrap.ts";
import "./tour.css";

interface Props {
  /** How many stops the tour makes. */
  stops: number;
  onStart: () => void;
  onLater: () => void;
}

export function TourOffer({ stops, onStart, onLater }: Props) {
  const id = useId();
  const sheet = useRef<HTMLDivElement>(null);
  const later = useRef<HTMLButtonElement>(null);
  useFocusTrap(sheet, { onEscape: onLater });
  // Enter starts the tour, unless it is pressed on the way out.
  const onKeyDown = (event: KeyboardEvent) => {
    if (event.key !== "Enter" || event.target === later.current) return;
    event.preventDefault();
    onStart();
  };
  return (
    <div class="tour-veil">
      {/* For the pointer: the keyboard has Escape and the sheet's own button. */}
      <button type="button" class="tour-scrim" aria-hidden="true" tabIndex={-1} onClick={onLater} />
      <div
        ref={sheet}
        class="tour-sheet"
        role="dialog"
        aria-modal="true"
        aria-labelledby={id}
        tabIndex={-1}
        onKeyDown={onKeyDown}
      >
        <span class="tour-mark">
          <BrandMark />
        </span>
        <h2 id={id} class="fr-title fr-title-sm">
          Time for a quick tour?
        </h2>
        <p class="fr-lede">See where your AIs, apps and tasks live. {stops} quick stops.</p>
        <div class="tour-choice">
          <button type="button" class="btn btn-go" data-focus onClick={onStart}>
            Start tour
          </button>
          <button ref={later} type="button" class="btn btn-quiet" onClick={onLater}>
            Maybe later
          </button>
        </div>
      </div>
    </div>
  );
}

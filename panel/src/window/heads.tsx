// The banner over a sub-page: the way back, a band in the middle, and what else the page puts there.
import type { ComponentChildren } from "preact";
import { ChevronLeftIcon } from "../ui/icons.tsx";
import "./heads.css";

/** `literal` when the label is a name, which the translator must leave alone. */
export function BackButton({ label, literal, onBack }: { label: string; literal?: boolean; onBack: () => void }) {
  return (
    <button type="button" class="back head-back" onClick={onBack}>
      <ChevronLeftIcon />
      <span translate={literal ? false : undefined}>{label}</span>
    </button>
  );
}

interface Props {
  back: ComponentChildren;
  /** A name in it goes in an element marked not to be translated. */
  band?: ComponentChildren;
  end?: ComponentChildren;
  /** The page's own head, under the bar or in its middle. */
  children?: ComponentChildren;
}

export function HeadBar({ back, band, end, children }: Props) {
  return (
    <div class="head-bar">
      {back}
      {band && (
        <p class="head-band" aria-hidden="true">
          {band}
        </p>
      )}
      {children}
      {end && <span class="run-head-end">{end}</span>}
    </div>
  );
}

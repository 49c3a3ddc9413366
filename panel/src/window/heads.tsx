// The banner over a sub-page: the way back, a band in the middle, and what else the page puts there.
import type { ComponentChildren } from "preact";
import { ChevronLeftIcon } from "../ui/icons.tsx";
import "./heads.css";

export function BackButton({ label, onBack }: { label: string; onBack: () => void }) {
  return (
    <button type="button" class="back head-back" onClick={onBack}>
      <ChevronLeftIcon />
      <span>{label}</span>
    </button>
  );
}

interface Props {
  back: ComponentChildren;
  band?: string;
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

// The mark that shows the machine's state.
import type { ComponentChildren } from "preact";
import { classes } from "../lib/classes.ts";
import "./StateGlyph.css";

export type Expression = "ready" | "serving" | "paused" | "thinking" | "connecting" | "attention" | "gone" | "snap";

export const glyphBody = "M397.4 256.1A158 158 0 1 0 397.4 487.9A116 116 0 0 1 397.4 256.1Z";
export const glyphArc = "M431.6 274.9A110 110 0 0 1 431.6 469.1";

const decorations: Record<Expression, () => ComponentChildren> = {
  ready: () => null,
  serving: () => <path class="bx-st" d="M473 250A153 153 0 0 1 473 494" stroke-width="15" stroke-dasharray="0.1 31" />,
  paused: () => (
    <>
      <path class="bx-z1" d="M352 352h72l-72 78h72" stroke-width="21" />
      <path class="bx-z2" d="M452 280h46l-46 50h46" stroke-width="16" />
    </>
  ),
  thinking: () => (
    <g fill="currentColor" stroke="none">
      <circle class="bx-th" cx="455" cy="298" r="21" />
      <circle class="bx-th bx-th2" cx="485" cy="372" r="21" />
      <circle class="bx-th bx-th3" cx="455" cy="446" r="21" />
    </g>
  ),
  connecting: () => (
    <g class="bx-ob">
      <path class="bx-halo" d={glyphArc} stroke-width="41" />
      <path d={glyphArc} stroke-width="17" />
    </g>
  ),
  attention: () => (
    <g class="bx-at">
      <path d="M460 288v92" stroke-width="46" />
      <circle cx="460" cy="454" r="28" fill="currentColor" stroke="none" />
    </g>
  ),
  gone: () => (
    <>
      <path class="bx-xa" d={glyphArc} stroke-width="17" />
      <path class="bx-xx" d="M382 327l90 90M472 327l-90 90" stroke-width="24" />
    </>
  ),
  snap: () => <path class="bx-snap" d={glyphArc} stroke-width="17" />,
};

interface Props {
  kind: Expression;
  size?: number;
  className?: string;
  eye?: boolean;
}

export function StateGlyph({ kind, size = 44, className, eye }: Props) {
  return (
    <svg
      class={classes("bx", className)}
      viewBox="105 162 420 420"
      width={size}
      height={size}
      data-expression={kind}
      aria-hidden="true"
    >
      <path class="bx-body" d={glyphBody} fill="currentColor" stroke="none" />
      <path class="bx-arc" d={glyphArc} stroke-width="17" />
      {decorations[kind]()}
      {eye && <path class="bx-eye" d="M178 356q26 30 52 0" stroke-width="25" />}
    </svg>
  );
}

export function BrandMark() {
  return (
    <svg viewBox="0 0 24 24" width="24" height="24" role="img" aria-label="Korvi" fill="currentColor">
      <title>Korvi</title>
      <path d="M16.7 5.4a9 9 0 1 0 0 13.2 6.6 6.6 0 0 1 0-13.2zM18.2 6.1a6.55 6.55 0 0 1 0 11.8 8.3 8.3 0 0 0 0-11.8z" />
    </svg>
  );
}

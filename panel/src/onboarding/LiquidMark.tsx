// The product mark, filling like a glass.
import { useId } from "preact/hooks";
import { glyphArc, glyphBody } from "../ui/StateGlyph.tsx";
import "./LiquidMark.css";

/** A body of liquid far wider than the mark, so that its surface can roll sideways. */
const wave = `M-480 190q60-44 120 0${"t120 0".repeat(8)}V580H-480Z`;

export function LiquidMark() {
  const glass = useId();
  return (
    <svg class="dia-liquid" viewBox="105 162 420 420" aria-hidden="true">
      <clipPath id={glass}>
        <path d={glyphBody} />
      </clipPath>
      <path d={glyphBody} opacity="0.07" />
      <g clip-path={`url(#${glass})`}>
        <path class="dia-liquid-wave is-behind" d={wave} opacity="0.25" />
        <path class="dia-liquid-wave" d={wave} />
      </g>
      <path class="dia-liquid-arc" d={glyphArc} pathLength={1} />
    </svg>
  );
}

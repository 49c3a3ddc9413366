// Drawn only in the gallery: the mascot: the state glyph's crescent with a face, and its arc raised like an arm.
import { glyphArc, glyphBody } from "../../ui/StateGlyph.tsx";
import "./MascotGlyph.css";

export function MascotGlyph() {
  return (
    <svg class="kovi" viewBox="105 162 420 420" aria-hidden="true">
      <path class="kovi-body" d={glyphBody} />
      <g class="kovi-face">
        <ellipse class="kovi-cheek" cx="176" cy="418" rx="22" ry="13" />
        <ellipse class="kovi-cheek" cx="262" cy="420" rx="18" ry="12" />
        <g class="kovi-eyes">
          <ellipse cx="190" cy="360" rx="15" ry="21" />
          <ellipse cx="246" cy="362" rx="14" ry="20" />
        </g>
        <path class="kovi-mouth" d="M196 410q22 22 44 0" />
      </g>
      <path class="kovi-arm" d={glyphArc} />
    </svg>
  );
}

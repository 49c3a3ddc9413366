// Tiles fanned out like a hand of cards, the middle one largest.
import { type ComponentChildren, toChildArray } from "preact";
import "./Fan.css";

export function Fan({ children }: { children: ComponentChildren }) {
  const tiles = toChildArray(children);
  return (
    <div class="dia-fan" aria-hidden="true">
      {tiles.map((tile, index) => {
        const at = index - (tiles.length - 1) / 2;
        const far = Math.abs(at);
        return (
          <span key={index} style={{ "--at": at, "--far": far, zIndex: Math.round(tiles.length - far) }}>
            {tile}
          </span>
        );
      })}
    </div>
  );
}

// The product's tile scans for AIs, and those it finds gather around it.
import { classes } from "../lib/classes.ts";
import type { Runtime } from "../lib/status.ts";
import { LogoTile, ProductTile } from "../ui/tiles.tsx";
import "./Gathering.css";

// biome-ignore format: one row for each number of AIs
const places: [x: number, y: number][][] = [
  [[84, -6]],
  [[-86, 6], [86, -8]],
  [[-88, 10], [88, -4], [56, -64]],
  [[-88, 12], [88, -2], [-58, -62], [60, -64]],
];

export function Gathering({ ais, looking }: { ais: Runtime[]; looking: boolean }) {
  const shown = ais.slice(0, places.length);
  return (
    <div class={classes("fr-gather", looking && "is-looking")} aria-hidden="true">
      <i class="fr-scan" />
      {shown.map(({ id, displayName }, index) => {
        const [x, y] = places[shown.length - 1]?.[index] ?? [0, 0];
        const line = { width: `${Math.hypot(x, y) - 64}px`, rotate: `${Math.atan2(y, x)}rad` };
        return (
          <span key={id} class="fr-gathered" style={{ "--delay": `${index * 0.18}s` }}>
            <i style={line} />
            <span style={{ translate: `${x}px ${y}px` }}>
              <LogoTile id={id} name={displayName} />
            </span>
          </span>
        );
      })}
      <ProductTile kind={looking ? "thinking" : "ready"} />
    </div>
  );
}

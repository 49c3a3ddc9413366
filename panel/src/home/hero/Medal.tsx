// Drawn only in the gallery: the hero's stage outside the deck, two halos, the rings of what each AI has left, and
// the disc in the middle.
import type { TargetedPointerEvent } from "preact";
import { useState } from "preact/hooks";
import { shownPercent } from "../../lib/limits.ts";
import { prefersReducedMotion } from "../../lib/motion.ts";
import { isolated } from "../../lib/words.ts";
import { logoFor } from "../../ui/logos.ts";
import { BrandMark } from "../../ui/StateGlyph.tsx";
import { initialOf } from "../../ui/tiles.tsx";
import { discReset, type Mark, type Placed, parallax } from "./heroModel.ts";
import { ringColour } from "./tables.ts";

const radii = [70, 53, 36, 19];
const emptyRadius = 74;
const stroke = 10;
/** Pixels to a unit of the 160-unit square. */
const medalScale = 1.5;
const centre = 80;

/** The disc fills what the innermost ring leaves, in pixels. */
export function discRadius(rings: number, medal: boolean): number {
  const inner = !medal ? 62 : rings === 0 ? emptyRadius : (radii[Math.min(rings, 4) - 1] ?? emptyRadius);
  return (inner - stroke / 2 - 4) * medalScale;
}

const at = (radius: number, share: number) => {
  const angle = share * 2 * Math.PI;
  return { x: centre + radius * Math.sin(angle), y: centre - radius * Math.cos(angle), degrees: share * 360 };
};

function Ring({
  entry,
  rank,
  lit,
  onPoint,
}: {
  entry: Placed & { left: number };
  rank: number;
  lit: string | null;
  onPoint: (id: string | null) => void;
}) {
  const radius = radii[rank] ?? emptyRadius;
  const length = 2 * Math.PI * radius;
  const share = Math.min(100, Math.max(0, entry.left)) / 100;
  const end = at(radius, share);
  const logo = logoFor(entry.ai.id);
  const side = stroke - 1;
  const state = lit === null ? undefined : lit === entry.ai.id ? "lit" : "dim";
  return (
    <g
      class="nx-ring"
      data-state={state}
      style={{ color: ringColour(rank) }}
      onPointerEnter={() => onPoint(entry.ai.id)}
      onPointerLeave={() => onPoint(null)}
    >
      <circle class="nx-ring-track" cx={centre} cy={centre} r={radius} stroke-width={stroke} />
      {share > 0 && (
        <circle
          class="nx-ring-arc"
          cx={centre}
          cy={centre}
          r={radius}
          stroke-width={stroke}
          stroke-dasharray={`${length * share} ${length}`}
          transform={`rotate(-90 ${centre} ${centre})`}
        />
      )}
      {share > 0 && (
        <path
          class="nx-ring-head"
          d="M-1.6 -2.6L1.4 0L-1.6 2.6"
          transform={`translate(${end.x} ${end.y}) rotate(${end.degrees})`}
        />
      )}
      {logo ? (
        <image
          class="nx-ring-logo"
          href={logo}
          x={centre - side / 2}
          y={centre - radius - side / 2}
          width={side}
          height={side}
          clip-path="circle(50%)"
        />
      ) : (
        <text class="nx-ring-letter" x={centre} y={centre - radius}>
          {initialOf(entry.ai.name)}
        </text>
      )}
      <circle class="nx-ring-hit" cx={centre} cy={centre} r={radius} stroke-width={17} />
    </g>
  );
}

interface Props {
  state: Mark;
  /** Rings are drawn only in medal mode. */
  medal: boolean;
  rings: readonly (Placed & { left: number })[];
  used: boolean;
}

export function Medal({ state, medal, rings, used }: Props) {
  const [pointed, setPointed] = useState<string | null>(null);
  const [ripples, setRipples] = useState(0);
  const radius = discRadius(rings.length, medal);
  const lit = rings.find(({ ai }) => ai.id === pointed) ?? null;
  const size = radius >= 60 ? "full" : radius >= 34 ? "compact" : "tiny";
  const summary = rings
    .map(({ ai, left }) => {
      const percent = shownPercent(left, used);
      return used ? `${isolated(ai.name)} ${percent}% used` : `${isolated(ai.name)} ${percent}% left`;
    })
    .join(", ");

  function onPointerMove(event: TargetedPointerEvent<HTMLDivElement>) {
    if (prefersReducedMotion()) return;
    const box = event.currentTarget.getBoundingClientRect();
    const shift = parallax(event.clientX - box.left - box.width / 2, event.clientY - box.top - box.height / 2, radius);
    const style = event.currentTarget.style;
    style.setProperty("--nx-px", shift.x.toFixed(3));
    style.setProperty("--nx-py", shift.y.toFixed(3));
    style.setProperty("--nx-near", shift.near.toFixed(3));
  }

  function onPointerLeave(event: TargetedPointerEvent<HTMLDivElement>) {
    for (const name of ["--nx-px", "--nx-py", "--nx-near"]) event.currentTarget.style.setProperty(name, "0");
  }

  return (
    <div
      class="nx-stage"
      data-state={state}
      data-medal={medal || undefined}
      style={{ "--disc": `${radius}px` }}
      onPointerMove={onPointerMove}
      onPointerLeave={onPointerLeave}
    >
      <span class="nx-halo nx-halo-a" aria-hidden="true" />
      <span class="nx-halo nx-halo-b" aria-hidden="true" />
      <span class="nx-sky" aria-hidden="true" />
      {medal && (
        <svg
          class="nx-medal"
          viewBox="0 0 160 160"
          width={160 * medalScale}
          height={160 * medalScale}
          role="img"
          aria-label={summary || "No weekly limits yet"}
        >
          {rings.length === 0 ? (
            <circle class="nx-ring-empty" cx={centre} cy={centre} r={emptyRadius} stroke-width={stroke} />
          ) : (
            rings.map((entry, rank) => (
              <Ring key={entry.ai.id} entry={entry} rank={rank} lit={pointed} onPoint={setPointed} />
            ))
          )}
        </svg>
      )}
      <button
        type="button"
        class="nx-disc"
        data-size={size}
        aria-label="Korvi"
        onClick={() => prefersReducedMotion() || setRipples((count) => count + 1)}
      >
        {ripples > 0 && <span key={ripples} class="nx-ripple" aria-hidden="true" />}
        {lit ? (
          <span class="nx-disc-lit" aria-hidden="true">
            <span class="nx-disc-pct">{shownPercent(lit.left, used)}%</span>
            {size !== "tiny" && (
              <span class="nx-disc-name" translate={false}>
                {lit.ai.name}
              </span>
            )}
            {size === "full" && lit.resetsAt !== null && <span class="nx-disc-reset">{discReset(lit.resetsAt)}</span>}
          </span>
        ) : (
          <span class="nx-disc-mark" aria-hidden="true">
            <BrandMark />
          </span>
        )}
        {state === "paused" && (
          <span class="nx-disc-z" aria-hidden="true">
            z
          </span>
        )}
        {state === "attention" && <span class="nx-disc-dot" aria-hidden="true" />}
      </button>
    </div>
  );
}

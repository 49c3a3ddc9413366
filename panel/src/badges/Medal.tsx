// A badge's medal: a round one for a milestone, a hexagon for the rest, grey until it is earned. Decoration only.
import type { SVGAttributes } from "preact";
import { useId, useRef } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { prefersReducedMotion } from "../lib/motion.ts";
import type { Badge } from "./badges.ts";
import { lookOf, paletteOf } from "./palettes.ts";
import "./Medal.css";

const centre = 50;
/** Where the emblem's 24-unit box lands, scaled to 60 units. */
const emblemAt = { hex: [20, 6], round: [20, 0] } as const;
const emblemScale = 60 / 24;
/** The most the large medal turns each way, in degrees, at the pointer's furthest. */
const tilt = 24;

function hexagon(distance: number): string {
  const side = 0.866 * distance;
  const half = distance / 2;
  const corners = [
    [centre, centre - distance],
    [centre + side, centre - half],
    [centre + side, centre + half],
    [centre, centre + distance],
    [centre - side, centre + half],
    [centre - side, centre - half],
  ];
  return corners.map(([x, y]) => `${x?.toFixed(2)},${y?.toFixed(2)}`).join(" ");
}

type Paint = Pick<
  SVGAttributes<SVGElement>,
  "fill" | "stroke" | "stroke-opacity" | "stroke-width" | "stroke-dasharray" | "stroke-dashoffset"
>;

/** The medal's outline, drawn `inset` units inside its edge. */
function Shape({ hex, inset, ...paint }: { hex: boolean; inset: number } & Paint) {
  return hex ? (
    <polygon points={hexagon(49 - inset)} {...paint} />
  ) : (
    <circle cx={centre} cy={centre} r={47 - inset} {...paint} />
  );
}

/** The straight gradients: their name, the colours they take, and the line they run along. */
const linear: readonly [string, "frame" | "band" | "emblem", readonly [number, number, number, number]][] = [
  ["frame", "frame", [0, 0, 1, 1]],
  ["inner", "frame", [1, 1, 0, 0]],
  ["band", "band", [0, 0, 0, 1]],
  ["emblem", "emblem", [0, 0, 0, 1]],
];

/** A four-pointed glint. */
const sparkle = "M82 9c.6 3.4 1.9 4.7 5 5.3-3.1.6-4.4 1.9-5 5.3-.6-3.4-1.9-4.7-5-5.3 3.1-.6 4.4-1.9 5-5.3z";

function Stops({ colours }: { colours: readonly string[] }) {
  return colours.map((colour, at) => (
    <stop key={colour + String(at)} offset={at / Math.max(1, colours.length - 1)} stop-color={colour} />
  ));
}

function Progress({ have, need }: { have: number; need: number }) {
  const length = 2 * Math.PI * 51;
  return (
    <circle
      class="bdg-arc"
      cx={centre}
      cy={centre}
      r={51}
      stroke-dasharray={`${(length * have) / need} ${length}`}
      transform={`rotate(-90 ${centre} ${centre})`}
    />
  );
}

export function Medal({ badge, size }: { badge: Badge; size: "s" | "l" }) {
  const raw = useId();
  const id = (part: string) => `bdg${raw.replace(/\W/g, "")}-${part}`;
  const url = (part: string) => `url(#${id(part)})`;
  const svg = useRef<SVGSVGElement>(null);
  const hex = badge.kind !== "milestones";
  const palette = paletteOf(lookOf(badge));
  const [x, y] = emblemAt[hex ? "hex" : "round"];
  const glyph = { d: badge.glyph.d, "fill-rule": badge.glyph.evenOdd ? "evenodd" : undefined } as const;
  const turns = size === "l";

  const onPointerMove = (event: PointerEvent) => {
    const element = svg.current;
    if (!element || prefersReducedMotion()) return;
    const box = element.getBoundingClientRect();
    const across = (event.clientX - box.left) / box.width - 0.5;
    const down = (event.clientY - box.top) / box.height - 0.5;
    element.style.setProperty("--ry", `${(across * tilt).toFixed(2)}deg`);
    element.style.setProperty("--rx", `${(down * -tilt).toFixed(2)}deg`);
  };
  const onPointerLeave = () => {
    svg.current?.style.removeProperty("--ry");
    svg.current?.style.removeProperty("--rx");
  };

  return (
    <svg
      ref={svg}
      class={classes("bdg-medal", `bdg-${size}`, hex && "is-hex", !badge.earned && "is-locked")}
      viewBox="-4 -8 108 116"
      aria-hidden="true"
      focusable="false"
      onPointerMove={turns ? onPointerMove : undefined}
      onPointerLeave={turns ? onPointerLeave : undefined}
    >
      <defs>
        {linear.map(([part, colours, [x1, y1, x2, y2]]) => (
          <linearGradient key={part} id={id(part)} x1={x1} y1={y1} x2={x2} y2={y2}>
            <Stops colours={palette[colours]} />
          </linearGradient>
        ))}
        <radialGradient id={id("face")} cx="0.35" cy="0.3" r="0.85">
          <Stops colours={palette.face} />
        </radialGradient>
        <filter id={id("soft")} x="-20%" y="-200%" width="140%" height="500%">
          <feGaussianBlur stdDeviation="2.4" />
        </filter>
        <clipPath id={id("edge")}>
          <Shape hex={hex} inset={0} />
        </clipPath>
        <clipPath id={id("glyph")}>
          <path {...glyph} clip-rule={glyph["fill-rule"]} transform={`translate(${x} ${y}) scale(${emblemScale})`} />
        </clipPath>
      </defs>
      <ellipse cx={centre} cy={99} rx={30} ry={4.5} fill="#000" opacity={0.22} filter={url("soft")} />
      <Shape hex={hex} inset={0} fill={url("frame")} />
      <Shape hex={hex} inset={5.5} fill={url("inner")} />
      <Shape hex={hex} inset={9.5} fill={url("face")} />
      <Shape
        hex={hex}
        inset={9.5}
        fill="none"
        stroke="#000"
        stroke-opacity={palette.pale ? 0.1 : 0.28}
        stroke-width={1.4}
      />
      {badge.band && (
        <g clip-path={url("edge")}>
          <polygon points="-2,76 102,58 102,104 -2,104" fill={url("band")} />
          <line x1={-2} y1={76} x2={102} y2={58} stroke="#fff" stroke-opacity={0.55} stroke-width={1.1} />
          <text
            class="bdg-band"
            x={hex ? 33 : 30}
            y={90}
            transform={`rotate(-10 ${hex ? 33 : 30} 90)`}
            font-size={badge.band.length > 3 ? 13 : 17}
          >
            {badge.band}
          </text>
        </g>
      )}
      <Shape
        hex={hex}
        inset={0.6}
        fill="none"
        stroke="#fff"
        stroke-opacity={0.7}
        stroke-width={0.9}
        stroke-dasharray={hex ? undefined : "70 300"}
        stroke-dashoffset={hex ? undefined : 120}
      />
      <g transform={`translate(${x} ${y}) scale(${emblemScale})`}>
        <path {...glyph} fill={palette.depth} transform="translate(0.2 0.3)" />
        <path {...glyph} fill={url("emblem")} />
        <path
          {...glyph}
          fill="none"
          stroke="#fff"
          stroke-opacity={badge.earned ? 0.45 : 0.6}
          stroke-width={0.8}
          vector-effect="non-scaling-stroke"
        />
      </g>
      <g clip-path={url("glyph")}>
        <ellipse cx={centre} cy={y + 10} rx={34} ry={18} fill="#fff" opacity={0.28} />
      </g>
      {badge.earned && <path class="bdg-sparkle" d={sparkle} fill="#fff" />}
      {turns && !badge.earned && badge.kind === "milestones" && badge.have > 0 && (
        <Progress have={badge.have} need={badge.need} />
      )}
    </svg>
  );
}

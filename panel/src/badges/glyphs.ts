// The emblems that the medals carry: filled shapes in a 24-unit box, some drawn with the even-odd rule.
import { baseId } from "../lib/ais.ts";
import { toolMarks } from "../ui/logos.ts";

export interface Glyph {
  d: string;
  evenOdd: boolean;
}

const fixed = (value: number) => Number(value.toFixed(2));

function roundedSquare(x: number, y: number, side: number, radius: number): string {
  const straight = side - 2 * radius;
  const corner = (dx: number, dy: number) => `a${radius} ${radius} 0 0 1 ${dx} ${dy}`;
  return (
    `M${x + radius} ${y}h${straight}${corner(radius, radius)}v${straight}${corner(-radius, radius)}` +
    `h${-straight}${corner(-radius, -radius)}v${-straight}${corner(radius, -radius)}z`
  );
}

/** A circle as two arcs, so that it can be cut out of what lies under it. */
const circle = (x: number, y: number, r: number) =>
  `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0z`;

/** A star of `points` points about the centre, its first point straight up. */
function star(x: number, y: number, outer: number, inner: number, points: number): string {
  const corners = Array.from({ length: points * 2 }, (_, step) => {
    const radius = step % 2 === 0 ? outer : inner;
    const angle = (Math.PI * step) / points;
    return `${fixed(x + radius * Math.sin(angle))} ${fixed(y - radius * Math.cos(angle))}`;
  });
  return `M${corners.join("L")}z`;
}

const plain = (d: string): Glyph => ({ d, evenOdd: false });

export const glyphs = {
  apps: plain([3, 13].flatMap((y) => [3, 13].map((x) => roundedSquare(x, y, 8, 2.2))).join("")),
  streak: {
    d:
      "M12 1.5C13 5 17.5 7.6 18.6 12.2c.9 3.9-1.3 8.3-6.6 8.3s-7.5-4.4-6.6-8.3C6 9.7 7.6 8.3 8.6 6.5c.4 1.7 1.1 2.8 2.2 3.4C10.5 6.9 10.9 4.1 12 1.5z" +
      "M12 11.5c1.6 1.6 3 3.1 3 5a3 3 0 0 1-6 0c0-1.9 1.4-3.4 3-5z",
    evenOdd: true,
  },
  ais: plain("M12 2c.9 5.6 3.4 8.6 10 10-6.6 1.4-9.1 4.4-10 10-.9-5.6-3.4-8.6-10-10 6.6-1.4 9.1-4.4 10-10z"),
  folders: plain("M2.5 6.5a2 2 0 0 1 2-2h4.8l2.2 2.4h8a2 2 0 0 1 2 2v9.6a2 2 0 0 1-2 2h-15a2 2 0 0 1-2-2z"),
  founding: plain(star(12, 12.8, 10.5, 4.4, 5)),
  nightOwl: plain("M14.2 2.2a10 10 0 1 0 7.6 15.3A8.2 8.2 0 0 1 14.2 2.2z"),
  earlyBird: plain(
    circle(12, 12, 5.2) +
      Array.from({ length: 8 }, (_, ray) => {
        const angle = (Math.PI * ray) / 4;
        return circle(fixed(12 + 9 * Math.sin(angle)), fixed(12 - 9 * Math.cos(angle)), 1.6);
      }).join(""),
  ),
  weekender: plain("M1.5 20.5 8.6 8.2l4.2 6.6 3.1-4.4 6.6 10.1z"),
  oneYear: plain(
    "M5.5 2h13v3c0 3.2-2.4 5.4-4.6 7 2.2 1.6 4.6 3.8 4.6 7v3h-13v-3c0-3.2 2.4-5.4 4.6-7-2.2-1.6-4.6-3.8-4.6-7z",
  ),
  challenge: { d: [10.5, 7.4, 4.2, 1.6].map((r) => circle(12, 12, r)).join(""), evenOdd: true },
} satisfies Record<string, Glyph>;

/** The marks drawn with the even-odd rule; the rest fill as they wind. */
const evenOddMarks = new Set(["claude-code", "claude", "cursor-agent", "cursor", "ollama"]);

/** An AI's own mark, where the panel has one. */
export function toolGlyph(id: string): Glyph | null {
  const key = baseId(id);
  const d = toolMarks[key];
  return d ? { d, evenOdd: evenOddMarks.has(key) } : null;
}

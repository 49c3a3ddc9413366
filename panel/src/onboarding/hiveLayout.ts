// Where the balls of the hive lie, and how they answer the pointer. Places are in px from the centre.

export interface Point {
  x: number;
  y: number;
}

interface Cell extends Point {
  size: number;
  opacity: number;
  /** Seconds until it appears. */
  delay: number;
}

export const mostAis = 7;

const pitch = 84;
const rowHeight = (pitch * Math.sqrt(3)) / 2;

const within = (reach: number) => Array.from({ length: reach * 2 + 1 }, (_, index) => index - reach);
const between = (a: Point, b: Point) => Math.hypot(a.x - b.x, a.y - b.y);

/** The first `count` cells are the AIs'. The blank ones shrink and fade outwards. */
export function hiveCells(count: number, height: number): Cell[] {
  const shiftX = count >= 2 && count <= 4 ? pitch / 2 : 0;
  const shiftY = count === 3 ? rowHeight / 3 : 0;
  const grid = within(5)
    .flatMap((row) =>
      within(6).map((column) => {
        const x = column * pitch + (row % 2 ? pitch / 2 : 0) - shiftX;
        const y = row * rowHeight - shiftY;
        // Rounded, so that the cells of one ring tie.
        return { x, y, distance: Math.round(Math.hypot(x, y) * 1000) / 1000 };
      }),
    )
    .sort((a, b) => a.distance - b.distance || a.y - b.y || a.x - b.x);
  const rim = grid[count - 1]?.distance ?? 0;

  return grid.flatMap(({ x, y, distance }, index) => {
    const delay = distance / 900;
    if (index < count) return { x, y, size: count === 1 ? 92 : 76, opacity: 1, delay };
    const beyond = distance - rim;
    const near = 1 - beyond / 250;
    const pull = 1 - Math.min(0.3, beyond / 560);
    if (near < 0.16 || Math.abs(y * pull) > height / 2 + 20) return [];
    const size = Math.round(70 * (0.3 + 0.62 * near ** 2));
    return { x: x * pull, y: y * pull, size, opacity: Math.max(0.35, near), delay };
  });
}

export const lensScale = (cell: Point, pointer: Point) => 1 + 0.16 * Math.exp(-((between(cell, pointer) / 58) ** 2));

/** The ball that is named. The one that `held` the tip keeps it a little further, so that it doesn't flicker. */
export function tipCell(balls: Cell[], pointer: Point, held: number | null): number | null {
  const gaps = balls.map((ball) => between(ball, pointer) - ball.size / 2);
  if (held !== null && (gaps[held] ?? Infinity) <= 16) return held;
  const least = Math.min(...gaps);
  return least <= 4 ? gaps.indexOf(least) : null;
}

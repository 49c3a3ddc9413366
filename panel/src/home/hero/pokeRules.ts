// Used only by views drawn in the gallery: what a poke on the state tile sets going, a bounce, a spinning jump, or
// only a burst of glints.

const pokeWindow = 1800;
const restAfter = 1600;

export interface Poke {
  presses: number[];
  animation: { kind: "spin"; spins: number; jump: number; ms: number } | { kind: "bounce"; ms: number } | null;
  /** When a spin under way ends; the tile returns to rest no sooner than 300 ms after it. */
  spinUntil: number;
  returnAt: number;
}

export function poke(
  before: { presses: readonly number[]; spinUntil: number; resting: boolean },
  now: number,
  still: boolean,
): Poke {
  const presses = [...before.presses.filter((at) => now - at < pokeWindow), now];
  const spins = Math.min(Math.max(presses.length - 2, 0), 4);
  const spinning = now < before.spinUntil;
  let animation: Poke["animation"] = null;
  if (!still && !spinning && !(before.resting && spins === 0))
    animation =
      spins > 0 ? { kind: "spin", spins, jump: 10 + 6 * spins, ms: 520 + 260 * spins } : { kind: "bounce", ms: 700 };
  const spinUntil = animation?.kind === "spin" ? now + animation.ms : before.spinUntil;
  return { presses, animation, spinUntil, returnAt: Math.max(now + restAfter, spinUntil + 300) };
}

/** For motion that script drives. The stylesheet stills all other by itself. */
export const prefersReducedMotion = () => matchMedia("(prefers-reduced-motion: reduce)").matches;

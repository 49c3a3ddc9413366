// Values made at their first use and kept: the formatters, whose first making loads locale data, and the drawings at
// data addresses, of which the first drawing of the window needs few.
export function madeOnce<T>(make: () => T): () => T {
  let made: { value: T } | undefined;
  return () => {
    made ??= { value: make() };
    return made.value;
  };
}

/**
 * Gives `target` a property for each entry, whose value is made at its first reading and kept. A reading that makes
 * nothing keeps nothing, so that the next one tries again.
 */
export function madeOnFirstLook<T extends object>(target: T, makers: Readonly<Record<string, () => unknown>>): T {
  for (const [key, make] of Object.entries(makers))
    Object.defineProperty(target, key, {
      enumerable: true,
      configurable: true,
      get() {
        const value = make();
        if (value !== undefined) Object.defineProperty(target, key, { value, enumerable: true, writable: true });
        return value;
      },
    });
  return target;
}

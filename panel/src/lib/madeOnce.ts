// A value made at its first use and kept: the formatters, whose first making loads locale data that the first drawing
// of the window has no need of.
export function madeOnce<T>(make: () => T): () => T {
  let made: { value: T } | undefined;
  return () => {
    made ??= { value: make() };
    return made.value;
  };
}

// Moving through a row or column of controls by keyboard.

/** Where `key` leads from `at` (-1 for nowhere yet), wrapping at the ends. Undefined for any other key. */
export function rove(key: string, [previous, next]: [string, string], at: number, count: number): number | undefined {
  if (key === next) return (at + 1) % count;
  if (key === "End" || (key === previous && at <= 0)) return count - 1;
  if (key === previous) return at - 1;
  return key === "Home" ? 0 : undefined;
}

/** The item of a column that an arrow, Home or End leads to from the focused one; such a key goes no further. */
export function roveColumn(event: KeyboardEvent, items: readonly HTMLElement[]): HTMLElement | undefined {
  const to = rove(
    event.key,
    ["ArrowUp", "ArrowDown"],
    items.indexOf(document.activeElement as HTMLElement),
    items.length,
  );
  if (to === undefined) return undefined;
  event.preventDefault();
  return items[to];
}

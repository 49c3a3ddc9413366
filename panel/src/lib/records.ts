// Reading the worker's records warily: a missing or mistyped key shows less, and never takes a page down.

export type Fields = Readonly<Record<string, unknown>>;

export const textOf = (value: unknown): string => (typeof value === "string" ? value : "");

/** Absent, rather than empty, when it is not a text. */
export const maybeText = (value: unknown): string | undefined => (typeof value === "string" ? value : undefined);

export const countOf = (value: unknown): number => (typeof value === "number" && Number.isFinite(value) ? value : 0);

/** The items of a list that `read` makes something of; anything but a list is an empty one. */
export function recordsOf<T>(list: unknown, read: (fields: Fields) => T | null | undefined): T[] {
  if (!Array.isArray(list)) return [];
  return list.flatMap((item) => {
    const made = item !== null && typeof item === "object" ? read(item as Fields) : null;
    return made == null ? [] : [made];
  });
}

export const textsOf = (list: unknown): string[] =>
  Array.isArray(list) ? list.filter((item): item is string => typeof item === "string") : [];

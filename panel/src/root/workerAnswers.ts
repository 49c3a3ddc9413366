// The program passes the worker's answers on unchecked, so a list may be missing or hold anything.

/** The records of a list; none when it is not a list. */
export const recordsOf = <T extends object>(list: T[] | null | undefined): T[] =>
  Array.isArray(list) ? list.filter((entry) => typeof entry === "object" && entry !== null) : [];

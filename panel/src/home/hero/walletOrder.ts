// The order of the AI card deck, which survives restarts. The last id is the front card.
import { readStored, writeStored } from "../../lib/storage.ts";

const key = "korvi.walletOrder";

/** Anything but a list of texts counts as no order. */
export function readWalletOrder(): string[] | null {
  try {
    const stored: unknown = JSON.parse(readStored(key) ?? "null");
    return Array.isArray(stored) && stored.every((id) => typeof id === "string") ? stored : null;
  } catch {
    return null;
  }
}

export const storeWalletOrder = (ids: readonly string[]) => writeStored(key, JSON.stringify(ids));

const moveToEnd = (ids: readonly string[], wanted: (id: string) => boolean) => [
  ...ids.filter((id) => !wanted(id)),
  ...ids.filter(wanted),
];

/**
 * The ids present, in the stored order (without one, in their own order with the lead in front), those the stored
 * order lacks at the back in their own order, and the `front` ids always in front.
 */
export function walletOrder(
  ids: readonly string[],
  lead: string | null | undefined,
  front: readonly (string | null | undefined)[] = [],
  stored = readWalletOrder(),
): string[] {
  const present = new Set(ids);
  const ordered = stored ? [...new Set(stored)].filter((id) => present.has(id)) : moveToEnd(ids, (id) => id === lead);
  const known = new Set(ordered);
  const fronted = new Set(front.filter((id): id is string => !!id));
  return moveToEnd([...ids.filter((id) => !known.has(id)), ...ordered], (id) => fronted.has(id));
}

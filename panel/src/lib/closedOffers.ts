// The offers that the person has dismissed on the home page.
import { readStored, writeStored } from "./storage.ts";

const storageKey = "korvi.clean.offers";

export function readClosedOffers(): string[] {
  try {
    const stored: unknown = JSON.parse(readStored(storageKey) ?? "[]");
    if (!Array.isArray(stored)) return [];
    const keys = stored.filter((key) => typeof key === "string");
    // Older versions had the one offer, and a key of its own for it.
    return readStored("korvi.clean.offer") === "closed" && !keys.includes("ai") ? [...keys, "ai"] : keys;
  } catch {
    return [];
  }
}

export function closeOffer(key: string): string[] {
  const keys = [...new Set([...readClosedOffers(), key])];
  writeStored(storageKey, JSON.stringify(keys));
  return keys;
}

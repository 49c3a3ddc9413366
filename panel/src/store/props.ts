// The store's share of the main window's properties.
import type { Listing, StoreSection } from "../lib/listings.ts";

export interface StoreProps {
  catalog: readonly Listing[];
  exploreSections: StoreSection[] | null;
}

// What the store browser shows of a catalogue: its categories, the matches of a search, the featured cards, the sections.
import type { Listing, StoreSection } from "../lib/listings.ts";

/** From this many listings, the featured cards show without sections of the store's own. */
const cardsFrom = 8;
/** Above this many listings, the search box shows, and in the store layout the category chips. */
export const searchAbove = 12;

export const searchKey = (find: string) => find.trim().toLowerCase();

/** The distinct categories, as they first appear. */
export const storeCategories = (catalog: readonly Listing[]) => [
  ...new Set(catalog.flatMap(({ category }) => (category ? [category] : []))),
];

export function storeMatches(catalog: readonly Listing[], find: string, category: string | null): Listing[] {
  const key = searchKey(find);
  return catalog.filter(
    (listing) =>
      (!category || listing.category === category) &&
      (!key ||
        [listing.name, listing.blurb, listing.category, listing.developer].join(" ").toLowerCase().includes(key)),
  );
}

export function featuredCards(catalog: readonly Listing[], sent: boolean): Listing[] {
  if (!sent && catalog.length < cardsFrom) return [];
  return catalog.filter((listing) => listing.tagline && listing.previews?.length);
}

const allApps: StoreSection = { id: "all", kind: "all", title: "All apps" };

/** The sections sent, with "All apps" at the end when they have none; else the store's own three. */
export function storeSections(catalog: readonly Listing[], sent: readonly StoreSection[] | null): StoreSection[] {
  if (sent) return sent.some(({ kind }) => kind === "all") ? [...sent] : [...sent, allApps];
  const picks = catalog.filter((listing) => listing.featured || listing.collection).slice(0, 8);
  return [
    { id: "featured", kind: "cards", title: "Featured" },
    { id: "start", kind: "shelf", title: "Start with something great", listingIds: picks.map(({ id }) => id) },
    allApps,
  ];
}

/** The listings a shelf names that the catalogue holds, in the shelf's order. */
export const shelfListings = (catalog: readonly Listing[], ids: readonly string[] | undefined) =>
  (ids ?? []).flatMap((id) => catalog.find((listing) => listing.id === id) ?? []);

/** The address that a listing's main button opens. */
export const listingAddress = (listing: Listing, paired: boolean) => (paired && listing.openUrl) || listing.url || null;

// What a listing from the worker's store may bring into the page: texts as texts, pictures from safe addresses only.
// The program passes the store's answer on unchecked, so any key may be missing or of another type.
import type { Listing, StoreSection } from "../lib/listings.ts";

/** A picture the page may draw: an image at a data address, or one at an https address. */
export function safePicture(address: unknown): string | undefined {
  if (typeof address !== "string") return undefined;
  if (/^data:image\//i.test(address)) return address;
  return URL.canParse(address) && new URL(address).protocol === "https:" ? address : undefined;
}

export const safePictures = (list: readonly unknown[] | null | undefined): string[] =>
  Array.isArray(list) ? list.flatMap((address) => safePicture(address) ?? []) : [];

type Raw = Record<string, unknown>;

const textOf = (value: unknown) => (typeof value === "string" && value.trim() ? value : undefined);
const textsOf = (value: unknown) =>
  Array.isArray(value) ? value.filter((one): one is string => typeof one === "string" && one.trim() !== "") : undefined;
const markerOf = (value: unknown) => value === true || (typeof value === "string" && value !== "");

const textKeys = [
  "blurb",
  "tagline",
  "about",
  "url",
  "openUrl",
  "category",
  "kind",
  "developer",
  "price",
  "version",
  "news",
  "updated",
] as const;

/** Only what is there and of its type is kept; a record without an id and a name is none. */
export function readListing(raw: unknown): Listing | null {
  if (typeof raw !== "object" || raw === null) return null;
  const record = raw as Raw;
  const id = textOf(record.id);
  const name = textOf(record.name);
  if (!id || !name) return null;
  const listing: Listing = { id, name };
  for (const key of textKeys) {
    const value = textOf(record[key]);
    if (value) listing[key] = value;
  }
  const runtimes = textsOf(record.runtimes);
  const sites = textsOf(record.sites);
  if (runtimes) listing.runtimes = runtimes;
  if (sites) listing.sites = sites;
  if (markerOf(record.featured)) listing.featured = true;
  if (markerOf(record.collection)) listing.collection = true;
  const icon = safePicture(record.icon);
  const inUse = safePicture(record.inUse);
  if (icon) listing.icon = icon;
  if (inUse) listing.inUse = inUse;
  if (Array.isArray(record.shots)) listing.shots = safePictures(record.shots);
  if (Array.isArray(record.previews)) listing.previews = safePictures(record.previews);
  return listing;
}

/** The readable listings, the first of each id. */
export function readCatalog(list: readonly unknown[] | null | undefined): Listing[] {
  const seen = new Set<string>();
  return (Array.isArray(list) ? list : []).flatMap((raw) => {
    const listing = readListing(raw);
    if (!listing || seen.has(listing.id)) return [];
    seen.add(listing.id);
    return [listing];
  });
}

const sectionKinds: readonly string[] = ["cards", "shelf", "all"] satisfies StoreSection["kind"][];

/** Sections of a kind the store knows; none when no list was sent. */
export function readSections(list: readonly unknown[] | null | undefined): StoreSection[] | null {
  if (!Array.isArray(list)) return null;
  return list.flatMap((raw) => {
    if (typeof raw !== "object" || raw === null) return [];
    const record = raw as Raw;
    const kind = record.kind;
    if (typeof kind !== "string" || !sectionKinds.includes(kind)) return [];
    const section: StoreSection = {
      id: textOf(record.id) ?? kind,
      kind: kind as StoreSection["kind"],
      title: textOf(record.title) ?? "",
    };
    const subtitle = textOf(record.subtitle);
    const ids = textsOf(record.listingIds);
    if (subtitle) section.subtitle = subtitle;
    if (ids) section.listingIds = ids;
    return [section];
  });
}

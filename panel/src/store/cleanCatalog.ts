// How the clean store sorts and words its listings: categories and their titles, the action word, search, picks.
import type { Listing } from "../lib/listings.ts";
import { entryOf } from "../lib/words.ts";

const titles: Readonly<Record<string, string>> = {
  "Files & Productivity": "Apps for work",
  Build: "Build your own",
  Developer: "For developers",
};
const firstCategories = Object.keys(titles);

const categoryOf = (listing: Listing) => listing.category || "Apps";

export const categoryTitle = (category: string) => entryOf(titles, category) ?? category;

/** The work, build and developer groups first, then the others as they first appear. */
export function categoriesOf(catalog: readonly Listing[]): string[] {
  const present = [...new Set(catalog.map(categoryOf))];
  return [
    ...firstCategories.filter((category) => present.includes(category)),
    ...present.filter((category) => !firstCategories.includes(category)),
  ];
}

export const inCategory = (catalog: readonly Listing[], category: string) =>
  catalog.filter((listing) => categoryOf(listing) === category);

export const actionWord = (listing: Listing, paired: boolean) =>
  paired ? "Open" : listing.category === "Developer" ? "View" : "Get";

export const withoutStop = (text: string | null | undefined) => (text ?? "").trim().replace(/\.$/, "");

/** Listings whose words hold the query, in any case. */
export function matching(catalog: readonly Listing[], query: string): Listing[] {
  const key = query.trim().toLowerCase();
  if (!key) return [];
  return catalog.filter(({ name, blurb, kind, category, developer }) =>
    [name, blurb, kind, category, developer].filter(Boolean).join(" ").toLowerCase().includes(key),
  );
}

export const featuredOf = (catalog: readonly Listing[]) =>
  catalog.filter((listing) => listing.featured && listing.tagline && listing.category !== "Developer");

/** Up to five kinds, in small letters, to search for. */
export const discoverKinds = (catalog: readonly Listing[]) =>
  [...new Set(catalog.flatMap(({ kind }) => (kind ? [kind.toLowerCase()] : [])))].slice(0, 5);

export const suggestedOf = (catalog: readonly Listing[]) =>
  catalog.filter((listing) => listing.category !== "Developer").slice(0, 3);

interface Ground {
  from: string;
  to: string;
  stop: string;
  glow: string;
}

const grounds: Readonly<Record<string, Ground>> = {
  pellary: { from: "#3d3a5c", to: "#14131c", stop: "62%", glow: "rgba(150,140,255,.45)" },
  tarnel: { from: "#9cc0ff", to: "#3d6fd6", stop: "65%", glow: "rgba(255,255,255,.5)" },
  builder: { from: "#5b6bb0", to: "#1b2142", stop: "65%", glow: "rgba(140,160,255,.4)" },
};
const otherGround: Ground = { from: "#4a4a52", to: "#151518", stop: "65%", glow: "rgba(255,255,255,.25)" };

/** A featured card's background, and the glow behind its art. */
export function featuredGround(id: string) {
  const { from, to, stop, glow } = entryOf(grounds, id) ?? otherGround;
  return {
    "--ex-ground": `radial-gradient(120% 90% at 85% 0%, ${from}, ${to} ${stop})`,
    "--ex-glow": glow,
  };
}

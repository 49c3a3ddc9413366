import { describe, expect, test } from "vitest";
import type { Listing } from "../lib/listings.ts";
import { builtinCatalogue } from "./builtinCatalogue.ts";
import { readCatalog, readListing, readSections, safePicture } from "./outsideListings.ts";
import { featuredCards, listingAddress, shelfListings, storeMatches, storeSections } from "./storeRules.ts";

const many = (count: number, more: Partial<Listing> = {}): Listing[] =>
  Array.from({ length: count }, (_, at) => ({ id: `app${at}`, name: `App ${at}`, ...more }));

describe("what an outside listing may bring", () => {
  test.each([
    ["data:image/png;base64,AA==", true],
    ["DATA:image/svg+xml,%3Csvg%3E", true],
    ["https://cdn.example/icon.png", true],
    ["http://cdn.example/icon.png", false],
    ["data:text/html,<script>", false],
    ["javascript:alert(1)", false],
    ["file:///etc/passwd", false],
    ["/icon.png", false],
    [42, false],
  ])("the picture %j is drawn: %s", (address, drawn) => {
    expect(safePicture(address) !== undefined).toBe(drawn);
  });

  test("mistyped keys are dropped, unsafe pictures left out, and the rest kept as it was sent", () => {
    const listing = readListing({
      id: "x",
      name: "<b>X</b>",
      blurb: 7,
      about: { html: "<p>hi</p>" },
      category: "Games",
      runtimes: ["codex", 3, null, ""],
      featured: "yes",
      icon: "http://tracker.example/pixel.gif",
      shots: ["https://a.example/1.png", "ftp://b/2.png", {}],
      previews: "https://a.example/p.png",
      extra: "ignored",
    });
    expect(listing).toEqual({
      id: "x",
      name: "<b>X</b>",
      category: "Games",
      runtimes: ["codex"],
      featured: true,
      shots: ["https://a.example/1.png"],
    });
  });

  test("a catalogue keeps records with an id and a name, the first of each id", () => {
    const catalog = readCatalog([
      null,
      "x",
      { id: "a" },
      { id: 1, name: "One" },
      { id: "a", name: "A" },
      { id: "a", name: "B" },
    ]);
    expect(catalog).toEqual([{ id: "a", name: "A" }]);
    expect(readCatalog(undefined)).toEqual([]);
  });

  test("sections of an unknown kind are dropped; none sent stays none", () => {
    expect(
      readSections([{ kind: "shelf", id: "s", title: "Picks", listingIds: ["a", 2] }, { kind: "carousel" }, 5]),
    ).toEqual([{ kind: "shelf", id: "s", title: "Picks", listingIds: ["a"] }]);
    expect(readSections(undefined)).toBeNull();
  });
});

describe("the store's rules", () => {
  const catalog: Listing[] = [
    { id: "a", name: "Atlas", blurb: "Maps", category: "Travel", developer: "Northwind" },
    { id: "b", name: "Beacon", category: "Files & Productivity", developer: "Lumen", kind: "Lighthouse" },
    { id: "c", name: "Cairn", blurb: "Trail notes by northwind", category: "Travel" },
  ];

  test.each([
    ["northwind", null, ["a", "c"]],
    ["  FILES ", null, ["b"]],
    ["lighthouse", null, []],
    ["", "Travel", ["a", "c"]],
    ["maps", "Travel", ["a"]],
    ["", null, ["a", "b", "c"]],
  ])("a search for %j in %s", (find, category, ids) => {
    expect(storeMatches(catalog, find, category).map(({ id }) => id)).toEqual(ids);
  });

  test("featured cards need a tagline and a preview, and without sections eight listings", () => {
    const shown = { tagline: "Go", previews: ["data:image/png;base64,AA=="] };
    expect(featuredCards(many(7, shown), false)).toEqual([]);
    expect(featuredCards(many(8, shown), false)).toHaveLength(8);
    expect(featuredCards(many(3, shown), true)).toHaveLength(3);
    expect(featuredCards(many(9, { tagline: "Go", previews: [] }), true)).toEqual([]);
  });

  test("the store's own sections pick the first eight featured or collected listings", () => {
    const listings = [...many(3), ...many(10, { collection: true }).map((one) => ({ ...one, id: `c${one.id}` }))];
    const [cards, shelf, all] = storeSections(listings, null);
    expect([cards?.kind, shelf?.title, all?.title]).toEqual(["cards", "Start with something great", "All apps"]);
    expect(shelf?.listingIds).toEqual(listings.slice(3, 11).map(({ id }) => id));
  });

  test("sent sections get All apps at the end unless they have a section of that kind", () => {
    const shelf = { id: "s", kind: "shelf", title: "Picks" } as const;
    expect(storeSections([], [shelf]).map(({ id }) => id)).toEqual(["s", "all"]);
    expect(storeSections([], [{ id: "every", kind: "all", title: "Every app" }, shelf]).map(({ id }) => id)).toEqual([
      "every",
      "s",
    ]);
  });

  test("a shelf skips the ids the catalogue lacks", () => {
    expect(shelfListings(catalog, ["c", "gone", "a"]).map(({ id }) => id)).toEqual(["c", "a"]);
  });

  test.each([
    [true, { url: "https://get", openUrl: "https://open" }, "https://open"],
    [true, { url: "https://get" }, "https://get"],
    [false, { url: "https://get", openUrl: "https://open" }, "https://get"],
    [false, {}, null],
  ])("paired %s opens %j at %s", (paired, addresses, address) => {
    expect(listingAddress({ id: "x", name: "X", ...addresses }, paired)).toBe(address);
  });
});

test("the built-in catalogue is the four own apps, with their pictures drawn at data addresses", () => {
  expect(builtinCatalogue.map(({ id }) => id)).toEqual(["korvi-platform", "pellary", "tarnel", "builder"]);
  const pictures = builtinCatalogue.map((one) => [
    one.inUse ? 1 : 0,
    one.shots?.length ?? 0,
    one.previews?.length ?? 0,
  ]);
  expect(pictures).toEqual([
    [0, 0, 0],
    [1, 4, 1],
    [0, 2, 1],
    [1, 2, 0],
  ]);
  for (const listing of builtinCatalogue) {
    expect(readListing(listing)).toEqual(listing);
    expect(listing.featured).toBe(true);
    // Drawn once, on the first look: a drawing per look would be a new list for every render.
    expect(listing.shots).toBe(listing.shots);
  }
});

import { fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import type { Listing } from "../lib/listings.ts";
import { CleanExplore, type CleanExploreProps } from "./CleanExplore.tsx";
import { actionWord, categoriesOf, categoryTitle, featuredGround, matching } from "./cleanCatalog.ts";

const listing = (id: string, category: string | undefined, more: Partial<Listing> = {}): Listing => ({
  id,
  name: id[0]?.toUpperCase() + id.slice(1),
  blurb: `All about ${id}.`,
  category,
  ...more,
});
const catalog = [
  listing("chess", "Games", { kind: "Board game" }),
  listing("pellary", "Files & Productivity", { kind: "Team workspace", featured: true, tagline: "All the work." }),
  listing("quill", "Developer", { featured: true, tagline: "Notes." }),
  listing("builder", "Build", { kind: "App builder" }),
  listing("loose", undefined),
  listing("tarnel", "Files & Productivity", { kind: "Agentic browser" }),
];

describe("the catalogue's rules", () => {
  test("categories: work, build and developer first, then the rest as they come; none is Apps", () => {
    expect(categoriesOf(catalog)).toEqual(["Files & Productivity", "Build", "Developer", "Games", "Apps"]);
    expect(["Files & Productivity", "Build", "Developer", "Games"].map(categoryTitle)).toEqual([
      "Apps for work",
      "Build your own",
      "For developers",
      "Games",
    ]);
  });

  test.each([
    [true, "Developer", "Open"],
    [false, "Developer", "View"],
    [false, "Build", "Get"],
  ])("paired %s, %s: %s", (paired, category, word) => {
    expect(actionWord(listing("x", category), paired)).toBe(word);
  });

  test("search looks through the name, blurb, kind, category and developer, in any case", () => {
    expect(matching(catalog, "FILES").map(({ id }) => id)).toEqual(["pellary", "tarnel"]);
    expect(matching(catalog, " board ").map(({ id }) => id)).toEqual(["chess"]);
    expect(matching(catalog, "  ")).toEqual([]);
  });

  test("a featured card's ground is its own, else the common one", () => {
    expect(featuredGround("tarnel")["--ex-ground"]).toContain("#9cc0ff");
    expect(featuredGround("constructor")["--ex-ground"]).toContain("#4a4a52");
  });
});

const none = () => {};
const store = (more: Partial<CleanExploreProps> = {}) =>
  render(<CleanExplore catalog={catalog} paired={({ id }) => id === "tarnel"} onPick={none} onAct={none} {...more} />);
const headings = () => screen.getAllByRole("heading", { level: 2 }).map((heading) => heading.textContent);
const rowNames = () => [...document.querySelectorAll(".ex-row b")].map((name) => name.textContent);

test("the main view: featured cards outside Developer, then each category's first rows", () => {
  const onPick = vi.fn();
  const onAct = vi.fn();
  store({ onPick, onAct });
  expect(document.querySelectorAll(".ex-feature")).toHaveLength(1);
  expect(headings()).toEqual(["Apps for work", "Build your own", "For developers", "Games", "Apps"]);
  fireEvent.click(screen.getByRole("button", { name: "Open Tarnel" }));
  expect(onAct).toHaveBeenCalledWith(catalog[5]);
  fireEvent.click(screen.getByRole("button", { name: "View Quill" }));
  fireEvent.click(screen.getByRole("button", { name: /^Builder/ }));
  expect(onPick).toHaveBeenCalledWith("builder");
});

test("See all ranks the whole category; Escape goes back", () => {
  store();
  const [work] = screen.getAllByRole("button", { name: "See all" });
  fireEvent.click(work as HTMLElement);
  expect(screen.getByRole("heading", { name: "Apps for work" }).tagName).toBe("H1");
  expect([...document.querySelectorAll(".ex-rank")].map((rank) => rank.textContent)).toEqual(["1", "2"]);
  fireEvent.keyDown(document.body, { key: "Escape" });
  expect(screen.getByRole("heading", { name: "Explore" })).toBeTruthy();
});

test("the search: a focused field, kinds to try, suggestions, matches, and none", () => {
  store();
  fireEvent.click(screen.getByRole("button", { name: "Search" }));
  const field = screen.getByRole("textbox", { name: "Search apps" }) as HTMLInputElement;
  expect(document.activeElement).toBe(field);
  expect(within(screen.getByRole("region", { name: "Suggested" })).getAllByRole("listitem")).toHaveLength(3);
  const pill = screen.getByRole("button", { name: "team workspace" });
  pill.focus();
  fireEvent.click(pill);
  expect(field.value).toBe("team workspace");
  expect(document.activeElement).toBe(field);
  expect(rowNames()).toEqual(["Pellary"]);
  fireEvent.input(field, { target: { value: "zzz" } });
  expect(screen.getByText(/No apps match/).textContent).toBe("No apps match zzz.");
  fireEvent.click(screen.getByRole("button", { name: "Clear search" }));
  expect(field.value).toBe("");
  fireEvent.click(screen.getByRole("button", { name: "Back" }));
  fireEvent.click(screen.getByRole("button", { name: "Search" }));
  expect((screen.getByRole("textbox") as HTMLInputElement).value).toBe("");
});

test("folded: pills choose a category; a single category needs none", () => {
  const onBack = vi.fn();
  const view = store({ folded: true, onBack });
  fireEvent.click(screen.getByRole("button", { name: "Back" }));
  expect(onBack).toHaveBeenCalledOnce();
  expect(screen.getAllByRole("listitem")).toHaveLength(catalog.length);
  fireEvent.click(screen.getByRole("button", { name: "Games" }));
  expect(screen.getByRole("button", { name: "Games" }).getAttribute("aria-pressed")).toBe("true");
  expect(rowNames()).toEqual(["Chess"]);
  view.rerender(<CleanExplore catalog={catalog.slice(1, 2)} paired={() => false} onPick={none} onAct={none} folded />);
  expect(screen.queryByRole("group", { name: "Categories" })).toBeNull();
});

test("a listing from outside with mistyped keys shows less and keeps the page up", () => {
  const odd = [{ id: "odd", name: "Odd", blurb: 5, tagline: ["x"], featured: true, icon: "http://a.example/i.png" }];
  render(<CleanExplore catalog={odd as unknown as Listing[]} paired={() => false} onPick={none} onAct={none} />);
  expect(rowNames()).toEqual(["Odd"]);
  expect(document.querySelectorAll("img, .ex-feature")).toHaveLength(0);
});

describe("the store's own sections", () => {
  const sections = [
    { id: "picks", kind: "cards", title: "Picks for you" },
    { id: "gone", kind: "shelf", title: "Nothing here", listingIds: ["nowhere"] },
    {
      id: "play",
      kind: "shelf",
      title: "For the evening",
      subtitle: "Games and more",
      listingIds: ["nowhere", "chess"],
    },
  ];

  test("show in their order: the cards of listings with a tagline, the shelves that hold any, then all apps", () => {
    store({ sections: sections as CleanExploreProps["sections"] });
    expect(headings()).toEqual([
      "Picks for you",
      "For the evening",
      "Apps for work",
      "Build your own",
      "For developers",
      "Games",
      "Apps",
    ]);
    expect(document.querySelectorAll(".ex-feature")).toHaveLength(2);
    const shelf = screen.getByRole("region", { name: "For the evening" });
    expect(shelf.textContent).toContain("Games and more");
    expect(within(shelf).getAllByRole("listitem")).toHaveLength(1);
  });
});

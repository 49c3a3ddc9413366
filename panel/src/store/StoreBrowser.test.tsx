import { fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import type { Listing } from "../lib/listings.ts";
import { builtinCatalogue } from "./builtinCatalogue.ts";
import { ListingSheet } from "./ListingSheet.tsx";
import { StoreBrowser, type StoreBrowserProps } from "./StoreBrowser.tsx";

const shot = "data:image/png;base64,AA==";

function browse(more: Partial<StoreBrowserProps> = {}) {
  const onOpen = vi.fn();
  const view = render(
    <StoreBrowser
      catalog={builtinCatalogue}
      paired={new Set()}
      lastRun={new Map()}
      ready={new Set()}
      onOpen={onOpen}
      {...more}
    />,
  );
  return { ...view, onOpen };
}

const games = (count: number): Listing[] =>
  Array.from({ length: count }, (_, at) => ({
    id: `game${at}`,
    name: `Game ${at}`,
    blurb: `Play round ${at}`,
    category: "Games",
    developer: at % 2 ? "Odd Studio" : "Even Studio",
    tagline: "Play",
    previews: [shot],
  }));

const chips = () =>
  within(screen.getByRole("group", { name: "Categories" }))
    .getAllByRole("button")
    .map((chip) => chip.textContent);
const rows = () => [...document.querySelectorAll(".ex-app b")].map((name) => name.textContent);
const row = (name: string) =>
  within(document.querySelector(".ex-list") as HTMLElement).getByRole("button", { name: new RegExp(`^${name}`) });
const allHeading = () => document.querySelector(".ex-all h2")?.textContent;

describe("browsing", () => {
  test("the built-in four: no search, no cards, the picks shelf and every app by category", () => {
    browse();
    expect(screen.queryByRole("textbox", { name: "Search apps" })).toBeNull();
    expect(document.querySelector(".ex-cards")).toBeNull();
    const shelf = screen.getByRole("region", { name: "Start with something great" });
    expect(within(shelf).getAllByRole("button")).toHaveLength(4);
    expect(allHeading()).toBe("All apps");
    expect(chips()).toEqual(["All", "Developer", "Files & Productivity", "Build"]);
    expect(rows()).toEqual(["Korvi platform", "Pellary", "Tarnel", "Korvi Build"]);
  });

  test("sent sections show their cards for a small catalogue, every other one dark, and skip an empty shelf", () => {
    browse({
      sections: [
        { id: "top", kind: "cards", title: "Top picks" },
        { id: "gone", kind: "shelf", title: "Gone", listingIds: ["nothing", "here"] },
      ],
    });
    const cards = within(screen.getByRole("list", { name: "Top picks" })).getAllByRole("button");
    expect(cards.map((card) => card.className.includes("is-dark"))).toEqual([true, false]);
    expect(cards[0]?.textContent).toBe("PellaryAll the work, in one placeExplore app ›");
    expect(screen.queryByText("Gone")).toBeNull();
    expect(allHeading()).toBe("All apps");
  });

  test("a large catalogue gets the search box, the cards of its own sections, and banners while browsing", () => {
    const onPick = vi.fn();
    browse({
      catalog: [...builtinCatalogue, ...games(10)],
      banners: [
        { id: "b", brand: "Korvi", eyebrow: "Build", title: "Make an app", line: "On your AI", cta: "Start", onPick },
      ],
    });
    expect(screen.getByRole("textbox", { name: "Search apps" })).toHaveProperty("placeholder", "Search apps");
    expect(document.querySelectorAll(".ex-card")).toHaveLength(12);
    fireEvent.click(within(screen.getByRole("list", { name: "From Korvi" })).getByRole("button"));
    expect(onPick).toHaveBeenCalledOnce();

    fireEvent.input(screen.getByRole("textbox", { name: "Search apps" }), { target: { value: "odd studio" } });
    expect(screen.queryByRole("list", { name: "From Korvi" })).toBeNull();
    expect(document.querySelector(".ex-cards")).toBeNull();
    expect(allHeading()).toBe("Results");
    expect(rows()).toEqual(["Game 1", "Game 3", "Game 5", "Game 7", "Game 9"]);
    expect(document.querySelector(".ex-count")?.textContent).toBe("5");
  });

  test("a search without matches says so, and Show all apps clears it", () => {
    browse({ initial: { find: "  zebra " } });
    expect(document.querySelector(".ex-none p")?.innerHTML).toBe("No apps match <b>zebra</b>.");
    fireEvent.click(screen.getByRole("button", { name: "Show all apps" }));
    expect(screen.queryByRole("textbox", { name: "Search apps" })).toBeNull();
    expect(rows()).toHaveLength(4);
  });

  test("a category chip chooses, a second press clears, and the heading follows", () => {
    browse();
    fireEvent.click(screen.getByRole("button", { name: "Files & Productivity" }));
    expect([allHeading(), rows()]).toEqual(["Files & Productivity", ["Pellary", "Tarnel"]]);
    expect(screen.getByRole("button", { name: "Files & Productivity" }).getAttribute("aria-pressed")).toBe("true");
    expect(screen.queryByRole("region", { name: "Start with something great" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Files & Productivity" }));
    expect(rows()).toHaveLength(4);
    expect(screen.getByRole("button", { name: "All" }).getAttribute("aria-pressed")).toBe("true");
  });

  test("paired apps show their last run and no pill; the store layout shows only every app, with pills", () => {
    const lastRun = new Map([["pellary", Date.now() - 5 * 60_000]]);
    const { unmount } = browse({ paired: new Set(["pellary"]), lastRun });
    expect(row("Pellary").textContent).toBe("Pellary5m agoYour team’s operating system.");
    expect(row("Tarnel").textContent).toMatch(/Get$/);
    unmount();

    const onPick = vi.fn();
    browse({ paired: new Set(["pellary"]), lastRun, store: true, onPick });
    expect(document.querySelectorAll("section")).toHaveLength(1);
    expect(screen.queryByRole("group", { name: "Categories" })).toBeNull();
    expect([...document.querySelectorAll(".ex-app .btn")].map((pill) => pill.textContent)).toEqual([
      "Get",
      "Open",
      "Get",
      "Get",
    ]);
    fireEvent.click(row("Tarnel"));
    expect(onPick).toHaveBeenCalledWith("tarnel");
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  test("listings with missing or mistyped keys show less and keep the page up", () => {
    const odd = [
      { id: "odd", name: "Odd", blurb: 5, category: ["x"], icon: "javascript:alert(1)", tagline: {}, previews: [7] },
      { id: "bare", name: "Bare" },
      { name: "No id" },
    ] as unknown as Listing[];
    browse({ catalog: odd, sections: [{ id: "c", kind: "cards", title: "Cards" }] });
    expect(rows()).toEqual(["Odd", "Bare"]);
    expect(document.querySelector(".ex-app .ex-letter")?.textContent).toBe("O");
    expect(document.querySelectorAll("img")).toHaveLength(0);
    fireEvent.click(row("Odd"));
    expect(screen.getByRole("dialog", { name: "Odd" }).textContent).not.toContain("Works with");
  });

  test("the catalogue may change under the browser, which keeps its search and open listing", () => {
    const props = { paired: new Set<string>(), lastRun: new Map(), ready: new Set<string>(), onOpen: () => {} };
    const { rerender } = render(
      <StoreBrowser {...props} catalog={builtinCatalogue} initial={{ find: "korvi", open: "tarnel" }} />,
    );
    expect(screen.getByRole("dialog", { name: "Tarnel" })).toBeTruthy();
    rerender(<StoreBrowser {...props} catalog={[...builtinCatalogue, ...games(2)]} initial={null} />);
    expect([rows(), screen.getByRole("dialog", { name: "Tarnel" }) !== null]).toEqual([
      ["Korvi platform", "Korvi Build"],
      true,
    ]);
  });
});

describe("the listing sheet", () => {
  const tarnel = builtinCatalogue.find(({ id }) => id === "tarnel") as Listing;

  test("it opens from the shelf and closes by its cross, its scrim or Escape", () => {
    browse();
    const open = () =>
      fireEvent.click(within(screen.getByRole("region", { name: "Start with something great" })).getByText("Tarnel"));
    for (const close of [
      () => fireEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Close" })),
      () => fireEvent.click(document.querySelector(".ce-scrim") as Element),
      () => fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" }),
    ]) {
      open();
      expect(screen.getByRole("dialog", { name: "Tarnel" })).toBeTruthy();
      close();
      expect(screen.queryByRole("dialog")).toBeNull();
    }
  });

  test("it shows the facts, the first preview, the about text and the AIs it works with", () => {
    const listing = { ...tarnel, price: "$5 / month · billed yearly", runtimes: ["claude-code", "codex@work", "zed"] };
    render(
      <ListingSheet
        listing={listing}
        paired={false}
        ready={new Set(["codex@work"])}
        onOpen={() => {}}
        onClose={() => {}}
      />,
    );
    const facts = [...document.querySelectorAll(".st-fact")].map((fact) => fact.textContent);
    expect(facts).toEqual(["CategoryFiles & Productivity", "DeveloperTarnel", "Price$5 / month"]);
    expect(screen.getByRole("img", { name: "Tarnel, a screenshot" })).toHaveProperty("src", tarnel.previews?.[0]);
    expect(screen.getByText(tarnel.about ?? "")).toBeTruthy();
    const works = within(screen.getByRole("region", { name: "Works with" })).getAllByRole("listitem");
    expect(works.map((line) => line.textContent)).toEqual([
      "Claude CodeNot installed",
      "Codex CLIInstalled",
      "ZzedNot installed",
    ]);
  });

  test.each([
    [true, { openUrl: "https://open.example/app" }, "Open", "https://open.example/app", "Its settings are on"],
    [true, {}, "Open", "https://www.tarnel.example/get", "Its settings are on"],
    [false, { openUrl: "https://open.example/app" }, "Get", "https://www.tarnel.example/get", "Pairing starts on"],
  ])("paired %s with %j: %s opens %s", (paired, more, word, address, lead) => {
    const onOpen = vi.fn();
    const listing = { ...tarnel, url: "https://www.tarnel.example/get", ...more };
    render(<ListingSheet listing={listing} paired={paired} ready={new Set()} onOpen={onOpen} onClose={() => {}} />);
    fireEvent.click(screen.getByRole("button", { name: word }));
    const link = screen.getByRole("button", { name: `${lead} tarnel.example` });
    fireEvent.click(link);
    expect(onOpen.mock.calls).toEqual([[address], ["https://www.tarnel.example/get"]]);
  });

  test("without an address it offers nothing to open, and an about like the blurb is not said twice", () => {
    render(
      <ListingSheet
        listing={{ id: "x", name: "X", blurb: "Same.", about: "Same." }}
        paired={false}
        ready={new Set()}
        onOpen={() => {}}
        onClose={() => {}}
      />,
    );
    expect(screen.getByRole("dialog", { name: "X" }).textContent).toBe("XXSame.");
  });
});

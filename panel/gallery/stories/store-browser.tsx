// The store browser with few and many listings, a listing's sheet, an app's store page and a paired app's sheet.
import type { ComponentChildren } from "preact";
import type { Listing } from "../../src/lib/listings.ts";
import { builtinCatalogue } from "../../src/store/builtinCatalogue.ts";
import { ConnectedAppSheet } from "../../src/store/ConnectedAppSheet.tsx";
import { kindFact, priceFact } from "../../src/store/listingFacts.tsx";
import { type StoreBanner, StoreBrowser, type StoreBrowserProps } from "../../src/store/StoreBrowser.tsx";
import { StorePage, type StorePageProps } from "../../src/store/StorePage.tsx";
import type { Stories } from "../stories.ts";

const none = () => {};
const own = (id: string) => builtinCatalogue.find((listing) => listing.id === id) as Listing;
const pellary = own("pellary");
const tarnel = own("tarnel");
const builder = own("builder");

/** The main window around a screen that scrolls in its body. */
function Screen({ children }: { children: ComponentChildren }) {
  return (
    <div class="app" data-clean-ui>
      <div class="body">
        <div class="screen">{children}</div>
      </div>
    </div>
  );
}

const words = [
  ["Ledgerly", "Finance", "Books that balance themselves.", "Money, sorted"],
  ["Quill", "Developer", "Writes your release notes from what changed.", "Notes that write themselves"],
  ["Chess Coach", "Games", "Explains every move you make.", "Play the long game"],
  ["Fieldnotes", "Files & Productivity", "Notes that sort themselves.", "Every note, in its place"],
  ["Atlas of Research Teams and Their Very Long Department Names", "Research", "Reads every paper you drop in.", ""],
  ["Harbor", "Developer", "Deploys what your AI wrote.", "Ship it tonight"],
  ["Mosaic", "Design", "Turns a sketch into a page.", "From sketch to site"],
  ["Tally", "Finance", "Invoices on time, every time.", ""],
  ["Porter", "Files & Productivity", "Moves files where they belong.", ""],
  ["Lyric", "Music", "Finds the words for your tune.", "Sing it"],
] as const;

const others: Listing[] = words.map(([name, category, blurb, tagline], at) => ({
  id: name.toLowerCase().replace(/\W+/g, "-"),
  name,
  blurb,
  category,
  developer: at % 2 ? "Northwind" : "Lumen Works",
  price: at % 3 ? "Free" : "$5 / month",
  runtimes: ["claude-code", "codex", "gemini"],
  collection: at < 4,
  tagline: tagline || undefined,
  previews: [(at % 2 ? tarnel : pellary).previews?.[0] ?? ""],
}));
const many = [...builtinCatalogue, ...others];

const banners: StoreBanner[] = [
  {
    id: "builder",
    picture: builder.icon,
    brand: "Korvi",
    eyebrow: "Build",
    title: "Make the app you want",
    line: "Describe it, and your own AI builds it.",
    cta: "Start building",
    onPick: none,
  },
  {
    id: "platform",
    tone: "paper",
    picture: own("korvi-platform").icon,
    brand: "Korvi",
    eyebrow: "For developers",
    title: "Run your app on your users’ AI",
    line: "Add Korvi to your own code.",
    cta: "Read the guide",
    onPick: none,
  },
];

const browser =
  (more: Partial<StoreBrowserProps> = {}) =>
  () => (
    <Screen>
      <StoreBrowser
        catalog={builtinCatalogue}
        paired={new Set(["pellary"])}
        lastRun={new Map([["pellary", Date.now() - 42 * 60_000]])}
        ready={new Set(["claude-code"])}
        onOpen={none}
        {...more}
      />
    </Screen>
  );

const page = (more: Partial<StorePageProps>) => () => (
  <Screen>
    <StorePage name={pellary.name} icon={pellary.icon} shots={pellary.shots} about={pellary.about} {...more} />
  </Screen>
);

const factsOf = (listing: Listing) => [kindFact(listing.kind), priceFact(listing.price)].flatMap((fact) => fact ?? []);

const bare: Listing[] = [
  { id: "plain", name: "Plainsong", blurb: "No pictures at all, and no category." },
  { id: "broken", name: "Broken Link", icon: "http://tracker.example/pixel.gif", category: "Tools", runtimes: ["zed"] },
  ...builtinCatalogue.slice(1, 2),
];

export default {
  few: browser(),
  many: browser({ catalog: many }),
  "many-store": browser({
    catalog: many.filter(({ category }) => category !== "Developer"),
    store: true,
    banners,
    onPick: none,
  }),
  "few-store": browser({ store: true, banners, onPick: none }),
  search: browser({ catalog: many, initial: { find: "northwind" } }),
  "search-none": browser({ catalog: many, initial: { find: "a zebra" } }),
  category: browser({ catalog: many, initial: { kind: "Finance" } }),
  sheet: browser({ initial: { open: "pellary" } }),
  "sheet-get": browser({ initial: { open: "tarnel" } }),
  "missing-pictures": browser({ catalog: bare }),
  "missing-sheet": browser({ catalog: bare, initial: { open: "broken" } }),
  "store-page": page({
    sub: "Connected · 42m ago",
    button: "Open",
    onButton: none,
    onStop: none,
    anyAi: true,
    facts: factsOf(pellary),
    now: [{ key: "n", title: "Drafting the weekly update", when: "3m", onPick: none }],
    activity: [
      { key: "a", title: "Sorted this week’s issues", when: "2h ago", onPick: none },
      { key: "b", title: "Summarised the customer calls", bad: "Stopped", when: "Yesterday", onPick: none },
    ],
    onActivity: none,
    reads: ["~/Work", "Passport"],
    does: ["Read and search files"],
    asks: ["Change files", "Run commands", "Gmail connection"],
    onPermissions: none,
    info: [
      ["Made by", "Pellary"],
      ["Website", "pellary.example"],
    ],
  }),
  "store-page-future": page({
    name: tarnel.name,
    icon: tarnel.icon,
    shots: tarnel.shots,
    about: tarnel.about,
    sub: tarnel.blurb,
    button: "Get",
    onButton: none,
    facts: factsOf(tarnel),
    reads: ["Chats"],
    asks: ["Use the web"],
    future: true,
    info: [["Made by", "Tarnel"]],
  }),
  "store-page-bare": page({ name: "Plainsong", icon: null, shots: [], about: null, sub: "Not connected", off: true }),
  "paired-sheet": () => (
    <Screen>
      <ConnectedAppSheet
        name={pellary.name}
        icon={pellary.icon}
        blurb={pellary.blurb}
        facts={[
          { label: "AI time", value: "1h 12m" },
          { label: "Runs on", value: "Claude Code" },
          { label: "This week", value: "9 tasks" },
        ]}
        primary={{ label: "Open", run: none }}
        secondary={{ label: "Access", run: none }}
        shots={pellary.shots}
        tint="#ecebff"
        about={pellary.about}
        can={[
          { label: "Read and search files", value: "On" },
          { label: "Change files", value: "Asks first" },
        ]}
        onCan={none}
        more={[tarnel, builder].map((listing) => ({
          key: listing.id,
          name: listing.name,
          icon: listing.icon,
          blurb: listing.blurb,
          action: "Get",
          onPick: none,
        }))}
        info={[{ label: "Made by", value: "Pellary" }]}
      />
    </Screen>
  ),
} satisfies Stories;

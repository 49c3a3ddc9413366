// Drawn only in the gallery: a store of a search, banners, featured cards, shelves of picks and every app, and one
// listing's sheet. The "Explore" screen shows `CleanExplore`.
import { useId, useMemo, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import type { Listing, StoreSection } from "../lib/listings.ts";
import { agoText, type Time } from "../lib/times.ts";
import { capitalised, entryOf } from "../lib/words.ts";
import { FlipRows } from "../ui/FlipRows.tsx";
import { ListingSheet } from "./ListingSheet.tsx";
import { ListingMark } from "./listingFacts.tsx";
import { readCatalog, readSections, safePicture } from "./outsideListings.ts";
import { CategoryPills, SearchField } from "./storeParts.tsx";
import {
  featuredCards,
  searchAbove,
  searchKey,
  shelfListings,
  storeCategories,
  storeMatches,
  storeSections,
} from "./storeRules.ts";
import "./StoreBrowser.css";

export interface StoreBanner {
  id: string;
  /** "night" unless another of the banner tones is named. */
  tone?: string;
  picture?: string | null;
  brand: string;
  eyebrow: string;
  title: string;
  line: string;
  cta: string;
  onPick: () => void;
}

export interface StoreBrowserProps {
  catalog: readonly Listing[];
  sections?: readonly StoreSection[] | null;
  /** Ids of the paired apps and of the listings that match them. */
  paired: ReadonlySet<string>;
  /** By app or listing id. */
  lastRun: ReadonlyMap<string, Time>;
  /** Ids of the AIs installed and not signed out. */
  ready: ReadonlySet<string>;
  onOpen: (address: string) => void;
  /** Read once, when the browser starts. */
  initial?: { find?: string; kind?: string; open?: string } | null;
  /** The store layout of the newest look. */
  store?: boolean;
  /** Opens an app's page in place of the listing sheet. */
  onPick?: ((id: string) => void) | null;
  banners?: readonly StoreBanner[];
}

const tones: Readonly<Record<string, string>> = {
  night: "is-night",
  ink: "is-ink",
  dawn: "is-dawn",
  paper: "is-paper",
};

function Banners({ banners }: { banners: readonly StoreBanner[] }) {
  return (
    <ul class="ex-banners" aria-label="From Korvi">
      {banners.map((banner) => {
        const picture = safePicture(banner.picture);
        return (
          <li key={banner.id}>
            <button
              type="button"
              class={classes("ex-banner", entryOf(tones, banner.tone) ?? tones.night)}
              onClick={banner.onPick}
            >
              <span class="ex-banner-words">
                <small>
                  <b translate={false}>{banner.brand}</b> {banner.eyebrow}
                </small>
                <strong>{banner.title}</strong>
                <span>{banner.line}</span>
                <span class="ex-banner-cta">{banner.cta}</span>
              </span>
              {picture && <img src={picture} alt="" />}
            </button>
          </li>
        );
      })}
    </ul>
  );
}

function Cards({ title, cards, onShow }: { title: string; cards: readonly Listing[]; onShow: (id: string) => void }) {
  if (!cards.length) return null;
  return (
    <ul class="ce-rail ex-cards" aria-label={title || "Featured"}>
      {cards.map((listing, at) => (
        <li key={listing.id}>
          <button
            type="button"
            class={classes("ex-card", at % 2 === 0 && "is-dark")}
            onClick={() => onShow(listing.id)}
          >
            <span class="ex-card-who ce-lines">
              <ListingMark listing={listing} className="ex-sized is-small" />
              <b translate={false}>{listing.name}</b>
            </span>
            <strong class="ex-card-tagline">{listing.tagline}</strong>
            <span class="ex-card-go">
              Explore app <span aria-hidden="true">›</span>
            </span>
            <img class="ex-card-shot" src={listing.previews?.[0]} alt="" />
          </button>
        </li>
      ))}
    </ul>
  );
}

function Shelf({
  section,
  listings,
  onShow,
}: {
  section: StoreSection;
  listings: Listing[];
  onShow: (id: string) => void;
}) {
  const heading = useId();
  if (!listings.length) return null;
  return (
    <section class="ex-shelf" aria-labelledby={heading}>
      <h2 id={heading} class="ex-store-head">
        {section.title}
      </h2>
      {section.subtitle && <p class="ex-store-sub">{section.subtitle}</p>}
      <ul class="ce-rail ex-tiles">
        {listings.map((listing) => (
          <li key={listing.id}>
            <button type="button" class="ex-tile" onClick={() => onShow(listing.id)}>
              <ListingMark listing={listing} className="ex-sized is-medium" />
              <b translate={false}>{listing.name}</b>
              {listing.category && <small>{listing.category}</small>}
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}

interface AllProps {
  section: StoreSection;
  catalog: readonly Listing[];
  find: string;
  category: string | null;
  onCategory: (category: string | null) => void;
  onShowAll: () => void;
  onRow: (id: string) => void;
  chips: boolean;
  pills: boolean;
  paired: ReadonlySet<string>;
  lastRun: ReadonlyMap<string, Time>;
}

function AllApps(props: AllProps) {
  const { section, catalog, find, category, paired, lastRun } = props;
  const heading = useId();
  const key = searchKey(find);
  const matches = storeMatches(catalog, find, category);
  const categories = storeCategories(catalog);
  const title = key ? "Results" : (category ?? (section.title || "All apps"));
  return (
    <section class="ex-all" aria-labelledby={heading}>
      <div class="ex-all-head">
        <h2 id={heading} class="ex-store-head">
          {title}
        </h2>
        <span class="ex-count">{matches.length}</span>
      </div>
      {!key && !category && section.subtitle && <p class="ex-store-sub">{section.subtitle}</p>}
      {props.chips && categories.length > 1 && (
        <CategoryPills
          categories={categories.map((id) => ({ id, label: id }))}
          chosen={category}
          onChoose={(id) => props.onCategory(id === category ? null : id)}
        />
      )}
      {matches.length ? (
        <ul class="ex-rows ex-list">
          <FlipRows watch={`${key}\n${category ?? ""}`} />
          {matches.map((listing) => {
            const on = paired.has(listing.id);
            const ran = on ? lastRun.get(listing.id) : undefined;
            const ago = ran == null ? "" : agoText(ran);
            return (
              <li key={listing.id} data-flip={listing.id}>
                <button type="button" class="ex-app" onClick={() => props.onRow(listing.id)}>
                  <ListingMark listing={listing} className="ex-sized" />
                  <span class="ex-app-words">
                    <span class="ex-app-top ce-lines">
                      <b translate={false}>{listing.name}</b>
                      {ago && <span class="ex-app-ago">{capitalised(ago)}</span>}
                    </span>
                    {listing.blurb && <small class="ce-sub">{listing.blurb}</small>}
                  </span>
                  {(!on || props.pills) && <span class={on ? "btn" : "btn btn-go"}>{on ? "Open" : "Get"}</span>}
                </button>
              </li>
            );
          })}
        </ul>
      ) : (
        <div class="ex-none">
          <p>
            No apps match <b>{find.trim() || category}</b>.
          </p>
          <button type="button" class="ex-pill" onClick={props.onShowAll}>
            Show all apps
          </button>
        </div>
      )}
    </section>
  );
}

export function StoreBrowser(props: StoreBrowserProps) {
  const { paired, lastRun, ready, onOpen, store = false, onPick, banners = [] } = props;
  const catalog = useMemo(() => readCatalog(props.catalog), [props.catalog]);
  const sent = useMemo(() => readSections(props.sections ?? null), [props.sections]);
  const [find, setFind] = useState(props.initial?.find ?? "");
  const [category, setCategory] = useState<string | null>(props.initial?.kind || null);
  const [open, setOpen] = useState<string | null>(props.initial?.open || null);
  const browsing = !searchKey(find) && !category;
  const cards = featuredCards(catalog, sent !== null);
  const sections = storeSections(catalog, sent).filter(({ kind }) => kind === "all" || (browsing && !store));
  const shown = open ? catalog.find(({ id }) => id === open) : undefined;
  return (
    <div class="ex-store">
      {(catalog.length > searchAbove || find !== "") && (
        <SearchField query={find} onQuery={setFind} placeholder="Search apps" />
      )}
      {browsing && banners.length > 0 && <Banners banners={banners} />}
      {sections.map((section) => {
        if (section.kind === "cards")
          return <Cards key={section.id} title={section.title} cards={cards} onShow={setOpen} />;
        if (section.kind === "shelf")
          return (
            <Shelf
              key={section.id}
              section={section}
              listings={shelfListings(catalog, section.listingIds)}
              onShow={setOpen}
            />
          );
        return (
          <AllApps
            key={section.id}
            section={section}
            catalog={catalog}
            find={find}
            category={category}
            onCategory={setCategory}
            onShowAll={() => {
              setFind("");
              setCategory(null);
            }}
            onRow={(id) => (onPick ? onPick(id) : setOpen(id))}
            chips={!store || catalog.length > searchAbove}
            pills={store}
            paired={paired}
            lastRun={lastRun}
          />
        );
      })}
      {shown && (
        <ListingSheet
          listing={shown}
          paired={paired.has(shown.id)}
          ready={ready}
          onOpen={onOpen}
          onClose={() => setOpen(null)}
        />
      )}
    </div>
  );
}

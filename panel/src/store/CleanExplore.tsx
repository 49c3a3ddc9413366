// The clean design's store: featured apps, apps by category, or the store's own sections; a ranked collection and a
// search.
import type { ComponentChildren } from "preact";
import { useMemo, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import type { Listing, StoreSection } from "../lib/listings.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import { SearchIcon } from "../ui/cleanIcons.tsx";
import { CleanBar, CleanPage, CleanSection, RoundButton } from "../ui/cleanParts.tsx";
import {
  actionWord,
  categoriesOf,
  categoryTitle,
  discoverKinds,
  featuredGround,
  featuredOf,
  inCategory,
  matching,
  suggestedOf,
  withoutStop,
} from "./cleanCatalog.ts";
import { ListingMark } from "./listingFacts.tsx";
import { readCatalog, readSections } from "./outsideListings.ts";
import { CategoryPills, SearchField } from "./storeParts.tsx";
import { shelfListings, storeSections } from "./storeRules.ts";
import "./CleanExplore.css";

export interface CleanExploreProps {
  catalog: readonly Listing[];
  /** The store's own sections, in its order; none gives the featured cards and then the categories. */
  sections?: readonly StoreSection[] | null;
  paired: (listing: Listing) => boolean;
  /** Opens a listing's page. */
  onPick: (id: string) => void;
  /** Opens the app when it is paired, else gets it. */
  onAct: (listing: Listing) => void;
  folded?: boolean;
  /** Back to Home, while folded. */
  onBack?: (() => void) | null;
}

type View = { is: "main" } | { is: "collection"; category: string } | { is: "search" };

interface RowsProps {
  listings: readonly Listing[];
  ranked?: boolean;
  paired: CleanExploreProps["paired"];
  onPick: CleanExploreProps["onPick"];
  onAct: CleanExploreProps["onAct"];
}

function Rows({ listings, ranked = false, paired, onPick, onAct }: RowsProps) {
  return (
    <ol class={classes("ex-rows", ranked && "is-ranked")}>
      {listings.map((listing, at) => {
        const word = actionWord(listing, paired(listing));
        return (
          <li key={listing.id} class="ex-row">
            {ranked && <span class="ex-rank">{at + 1}</span>}
            <button type="button" class="ex-row-main" onClick={() => onPick(listing.id)}>
              <ListingMark listing={listing} className="ex-mark" />
              <span class="ex-words ce-lines">
                <b translate={false}>{listing.name}</b>
                {listing.blurb && <small>{withoutStop(listing.blurb)}</small>}
              </span>
            </button>
            <button type="button" class="ex-act" aria-label={`${word} ${listing.name}`} onClick={() => onAct(listing)}>
              {word}
            </button>
          </li>
        );
      })}
    </ol>
  );
}

function Featured({ listings, paired, onPick }: Omit<RowsProps, "onAct">) {
  if (!listings.length) return null;
  return (
    <div class="ce-rail ex-features">
      {listings.map((listing) => (
        <button
          key={listing.id}
          type="button"
          class="ex-feature"
          style={featuredGround(listing.id)}
          onClick={() => onPick(listing.id)}
        >
          <span class="ex-art" aria-hidden="true">
            <ListingMark listing={listing} className="ex-art-glow" />
            <ListingMark listing={listing} className="ex-art-icon" />
          </span>
          <span class="ex-feature-words">
            <small>{listing.kind || "New app"}</small>
            <b>{withoutStop(listing.tagline)}</b>
          </span>
          <span class="ex-strip">
            <ListingMark listing={listing} className="ex-strip-mark" />
            <span class="ex-words ce-lines">
              <b translate={false}>{listing.name}</b>
              {listing.blurb && <small>{withoutStop(listing.blurb)}</small>}
            </span>
            <span class="ex-strip-act">{actionWord(listing, paired(listing))}</span>
          </span>
        </button>
      ))}
    </div>
  );
}

interface SentProps {
  section: StoreSection;
  catalog: readonly Listing[];
  rows: Omit<RowsProps, "listings">;
  /** The categories, which a section of all apps shows. */
  categories: ComponentChildren;
}

/** One section that the store sent: its cards, its shelf of picks, or all its apps by category. */
function SentSection({ section, catalog, rows, categories }: SentProps) {
  if (section.kind === "all") return <>{categories}</>;
  const named = section.listingIds && shelfListings(catalog, section.listingIds);
  if (section.kind === "cards") {
    // A card says its tagline, so only a listing that has one makes a card.
    const cards = (named ?? catalog).filter(({ tagline }) => tagline);
    if (!cards.length) return null;
    const rail = <Featured listings={cards} paired={rows.paired} onPick={rows.onPick} />;
    return section.title ? (
      <CleanSection title={section.title} region>
        {section.subtitle && <p class="ex-sub">{section.subtitle}</p>}
        {rail}
      </CleanSection>
    ) : (
      rail
    );
  }
  if (!named?.length) return null;
  return (
    <CleanSection title={section.title} region>
      {section.subtitle && <p class="ex-sub">{section.subtitle}</p>}
      <Rows listings={named} {...rows} />
    </CleanSection>
  );
}

export function CleanExplore(props: CleanExploreProps) {
  const { paired, onPick, onAct, folded = false, onBack } = props;
  const catalog = useMemo(() => readCatalog(props.catalog), [props.catalog]);
  // An empty list is no sections either.
  const sent = useMemo(() => {
    const read = readSections(props.sections ?? null);
    return read?.length ? storeSections(catalog, read) : null;
  }, [props.sections, catalog]);
  const [view, setView] = useState<View>({ is: "main" });
  const [query, setQuery] = useState("");
  const [chosen, setChosen] = useState<string | null>(null);
  const field = useRef<HTMLInputElement>(null);
  const categories = categoriesOf(catalog);
  const rows = { paired, onPick, onAct };
  const toMain = () => {
    setQuery("");
    setView({ is: "main" });
  };
  // Wherever the focus is: the button that opened the view has gone with the view it was on.
  useWindowEvent(
    "keydown",
    (event) => {
      if (event.key !== "Escape") return;
      event.preventDefault();
      toMain();
    },
    view.is !== "main",
  );
  const viewKey = view.is === "collection" ? `collection:${view.category}` : view.is;

  if (view.is === "collection") {
    const category = view.category;
    return (
      <CleanPage className="ex" view={viewKey} bar={<CleanBar onBack={toMain} />}>
        <header class="ex-head">
          <p class="ex-eyebrow">Collection</p>
          <h1 class="ex-title">{categoryTitle(category)}</h1>
          <p class="ex-line">They run on the AI plan you already pay for.</p>
        </header>
        <Rows listings={inCategory(catalog, category)} ranked {...rows} />
      </CleanPage>
    );
  }

  if (view.is === "search") {
    const found = matching(catalog, query);
    const kinds = discoverKinds(catalog);
    return (
      <CleanPage className="ex" view={viewKey} bar={<CleanBar onBack={toMain} title="Search" />}>
        <SearchField query={query} onQuery={setQuery} field={field} placeholder="Apps that run on your AI" focus />
        {query.trim() ? (
          found.length ? (
            <Rows listings={found} {...rows} />
          ) : (
            <p class="ex-none">
              No apps match <b>{query.trim()}</b>.
            </p>
          )
        ) : (
          <>
            {kinds.length > 0 && (
              <CleanSection title="Discover" region>
                <div class="ex-kinds">
                  {kinds.map((kind) => (
                    <button
                      key={kind}
                      type="button"
                      class="ex-pill"
                      onClick={() => {
                        setQuery(kind);
                        // The pill goes with the view it was on; the field keeps the keyboard.
                        field.current?.focus();
                      }}
                    >
                      {kind}
                    </button>
                  ))}
                </div>
              </CleanSection>
            )}
            <CleanSection title="Suggested" region>
              <Rows listings={suggestedOf(catalog)} {...rows} />
            </CleanSection>
          </>
        )}
      </CleanPage>
    );
  }

  const byCategory = categories.map((category) => (
    <CleanSection
      key={category}
      title={categoryTitle(category)}
      more={{ label: "See all", onPick: () => setView({ is: "collection", category }) }}
      region
    >
      <Rows listings={inCategory(catalog, category).slice(0, 3)} {...rows} />
    </CleanSection>
  ));

  const search = (
    <RoundButton label="Search" onClick={() => setView({ is: "search" })}>
      <SearchIcon />
    </RoundButton>
  );

  if (folded) {
    const current = chosen && categories.includes(chosen) ? chosen : null;
    const shown = current ? inCategory(catalog, current) : catalog;
    return (
      <CleanPage className="ex" view={viewKey} bar={<CleanBar onBack={onBack} title="Add app" />}>
        {categories.length > 1 && (
          <CategoryPills
            categories={categories.map((category) => ({ id: category, label: categoryTitle(category) }))}
            chosen={current}
            onChoose={setChosen}
            lead={
              <button
                type="button"
                class="ex-pill ex-pill-icon"
                aria-label="Search"
                onClick={() => setView({ is: "search" })}
              >
                <SearchIcon size={16} />
              </button>
            }
          />
        )}
        <Rows listings={shown} {...rows} />
      </CleanPage>
    );
  }

  return (
    <CleanPage
      className="ex"
      view={viewKey}
      bar={
        <div class="ex-top">
          <h1>Explore</h1>
          {search}
        </div>
      }
    >
      {sent ? (
        sent.map((section, at) => (
          <SentSection
            key={`${at}:${section.id}`}
            section={section}
            catalog={catalog}
            rows={rows}
            categories={byCategory}
          />
        ))
      ) : (
        <>
          <Featured listings={featuredOf(catalog)} paired={paired} onPick={onPick} />
          {byCategory}
        </>
      )}
    </CleanPage>
  );
}

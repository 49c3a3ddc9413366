// Drawn only in the gallery, over `StoreBrowser`: one listing, what the app is, what it works with, and where to get it
// or find its settings.
import { useId, useMemo, useRef } from "preact/hooks";
import { baseId } from "../lib/ais.ts";
import type { Listing } from "../lib/listings.ts";
import { knownRuntime } from "../lib/runtimeCatalogue.ts";
import { CrossIcon } from "../ui/cleanIcons.tsx";
import { CleanSheet } from "../ui/cleanParts.tsx";
import { ChevronRightIcon } from "../ui/icons.tsx";
import { LogoTile } from "../ui/tiles.tsx";
import { useFocusTrap } from "../ui/useFocusTrap.ts";
import { ListingMark, listingHost } from "./listingFacts.tsx";
import { readListing } from "./outsideListings.ts";
import { AppTop } from "./storeParts.tsx";
import { listingAddress } from "./storeRules.ts";
import "./ListingSheet.css";

export interface ListingSheetProps {
  listing: Listing;
  paired: boolean;
  /** The ids of the AIs installed and not signed out. */
  ready: ReadonlySet<string>;
  onOpen: (address: string) => void;
  onClose: () => void;
}

export function ListingSheet(props: ListingSheetProps) {
  const { paired, ready, onOpen, onClose } = props;
  const listing = useMemo(() => readListing(props.listing), [props.listing]);
  const sheet = useRef<HTMLDivElement>(null);
  const heading = useId();
  useFocusTrap(sheet, { onEscape: onClose });
  if (!listing) return null;
  const { name, blurb, about, url } = listing;
  const address = listingAddress(listing, paired);
  const facts = [
    { label: "Category", value: listing.category },
    { label: "Developer", value: listing.developer },
    { label: "Price", value: listing.price?.split(" · ")[0] },
  ].filter((fact) => fact.value);
  const preview = listing.previews?.[0];
  return (
    <CleanSheet className="ex-sheet" labelledBy={heading} sheetRef={sheet} onClose={onClose}>
      <button type="button" class="ce-round ex-sheet-close" aria-label="Close" onClick={onClose}>
        <CrossIcon size={16} />
      </button>
      <AppTop
        mark={<ListingMark listing={listing} className="ex-sized is-large" />}
        name={name}
        headingId={heading}
        level={2}
        line={blurb}
        acts={
          address && (
            <button type="button" class={paired ? "btn" : "btn btn-go"} onClick={() => onOpen(address)}>
              {paired ? "Open" : "Get"}
            </button>
          )
        }
      />
      {facts.length > 0 && (
        <dl class="st-facts" style={{ "--count": facts.length }}>
          {facts.map(({ label, value }) => (
            <div key={label} class="st-fact">
              <dt class="st-fact-label">{label}</dt>
              <dd class="st-fact-value">{value}</dd>
            </div>
          ))}
        </dl>
      )}
      {preview && <img class="ex-sheet-shot" src={preview} alt={`${name}, a screenshot`} />}
      {about && about !== blurb && <p class="ex-sheet-about">{about}</p>}
      {listing.runtimes?.length ? (
        <section class="ex-sheet-works" aria-labelledby={`${heading}-works`}>
          <h3 id={`${heading}-works`}>Works with</h3>
          <ul>
            {listing.runtimes.map((id) => {
              const runtime = knownRuntime(baseId(id));
              return (
                <li key={id}>
                  <LogoTile id={baseId(id)} name={runtime?.name ?? id} />
                  <span class="ex-sheet-runtime">{runtime?.name ?? id}</span>
                  <span class="ex-sheet-state">{ready.has(id) ? "Installed" : "Not installed"}</span>
                </li>
              );
            })}
          </ul>
        </section>
      ) : null}
      {url && (
        <button type="button" class="ex-sheet-link" onClick={() => onOpen(url)}>
          <span>
            {paired ? "Its settings are on" : "Pairing starts on"} <b translate={false}>{listingHost(url)}</b>
          </span>
          <ChevronRightIcon />
        </button>
      )}
    </CleanSheet>
  );
}

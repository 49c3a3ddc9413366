// The store's catalogue: the built-in one, until the worker has listings to offer.
import { useCallback, useEffect, useRef, useState } from "preact/hooks";
import { useInterval } from "../lib/timers.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import { builtinCatalogue } from "../store/builtinCatalogue.ts";
import { readCatalog, readSections } from "../store/outsideListings.ts";
import type { StoreProps } from "../store/props.ts";
import type { Bridge } from "./bridge.ts";
import { ignore } from "./useCalls.ts";

const freshMs = 20_000;
const refetchMs = 300_000;

export function useStore(bridge: Bridge) {
  const [props, setProps] = useState<StoreProps>({ catalog: builtinCatalogue, exploreSections: null });
  const askedAt = useRef(0);

  const loadStoreListings = useCallback(() => {
    askedAt.current = Date.now();
    bridge.invoke("store_listings").then((answer) => {
      // The program passes the store's answer on unchecked: only what reads as a listing or a section is kept.
      const catalog = readCatalog(answer?.listings);
      if (catalog.length > 0) setProps({ catalog, exploreSections: readSections(answer?.sections) });
    }, ignore);
  }, [bridge]);

  function loadIfStale() {
    if (Date.now() - askedAt.current >= freshMs) loadStoreListings();
  }

  useEffect(loadStoreListings, [loadStoreListings]);
  useWindowEvent("korvi-window-back", loadIfStale);
  useInterval(loadIfStale, refetchMs);
  return { props, reload: loadStoreListings };
}

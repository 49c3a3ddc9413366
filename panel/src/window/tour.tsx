// The guided tour in the window: when it is offered, its start from the account menu, and the deck home under it.
import type { RefObject } from "preact";
import { useLayoutEffect, useState } from "preact/hooks";
import { useTimeout } from "../lib/timers.ts";
import { foundStops, windowStops } from "../tour/stops.ts";
import { TourOffer } from "../tour/TourOffer.tsx";
import { TourOverlay } from "../tour/TourOverlay.tsx";
import { subPageOpen } from "./navigation.ts";
import type { WindowView } from "./view.ts";

/** From the account menu, the tour waits this long for Home to show. */
export const takeTourMs = 120;

export interface TourState {
  running: boolean;
  /** The offer was answered in this window's life, and does not come back. */
  dismissed: boolean;
  start(): void;
  later(): void;
  done(): void;
  /** Starts the tour a moment after Home was asked for, offered or not. */
  take(): void;
}

export function useTour(): TourState {
  const [running, setRunning] = useState(false);
  const [dismissed, setDismissed] = useState(false);
  const [asked, setAsked] = useState(0);
  const start = () => {
    setDismissed(true);
    setRunning(true);
  };
  useTimeout(start, takeTourMs, asked);
  return {
    running,
    dismissed,
    start,
    later: () => setDismissed(true),
    done: () => {
      setDismissed(true);
      setRunning(false);
      setAsked(0);
    },
    take: () => setAsked((times) => times + 1),
  };
}

export function tourOffered(view: WindowView): boolean {
  const { props, nav, model, tour } = view;
  return (
    props.offerTour &&
    !tour.dismissed &&
    !tour.running &&
    nav.page === "status" &&
    !subPageOpen(nav) &&
    model.installed.length > 0
  );
}

/** The deck home is drawn while the tour runs, and beneath the offer, so that the offer counts the stops it has. */
export const deckShown = (view: WindowView) => view.tour.running || tourOffered(view);

/** Any sheet but the offer itself: the window's, a page's, or one the panel lays over the window. */
const otherSheet = '[aria-modal="true"]:not(.tour-sheet)';

/**
 * Whether no sheet is open, while `watching`. It is first known once the whole panel has been drawn, before it is
 * painted, so that the offer never shows for a moment over a sheet that came before it or with it.
 */
function useNoSheet(watching: boolean): boolean {
  const [clear, setClear] = useState(false);
  useLayoutEffect(() => {
    if (!watching) return setClear(false);
    const look = () => setClear(!document.querySelector(otherSheet));
    look();
    const observer = new MutationObserver(look);
    observer.observe(document.body, { subtree: true, childList: true, attributeFilter: ["aria-modal"] });
    return () => observer.disconnect();
  }, [watching]);
  return watching && clear;
}

export function TourLayer({ view, main }: { view: WindowView; main: RefObject<HTMLElement | null> }) {
  const offered = useNoSheet(tourOffered(view));
  const [count, setCount] = useState(windowStops.length);
  useLayoutEffect(() => {
    if (offered && main.current) setCount(foundStops(windowStops, main.current).length || windowStops.length);
  }, [offered, main]);
  return (
    <>
      {offered && <TourOffer stops={count} onStart={view.tour.start} onLater={view.tour.later} />}
      {view.tour.running && <TourOverlay stops={windowStops} done={view.tour.done} />}
    </>
  );
}

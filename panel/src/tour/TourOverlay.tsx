// The tour itself: a spotlight on one element at a time, and a card beside it that says what it is.
import { useId, useLayoutEffect, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { useLatest } from "../lib/timers.ts";
import { useFocusTrap } from "../ui/useFocusTrap.ts";
import { cardFallback, measure, moved, type Place, padOf, placeOf } from "./place.ts";
import { foundStops, type TourStop } from "./stops.ts";
import "./tour.css";

interface Props {
  stops: readonly TourStop[];
  done: () => void;
}

/** Keeps the stop's spotlight and card on its element while it shows, until the tour moves on. */
function usePlace(stop: TourStop | undefined, root: () => ParentNode, card: { current: HTMLElement | null }) {
  const [place, setPlace] = useState<Place | null>(null);
  const drawn = useRef<Place | null>(null);
  useLayoutEffect(() => {
    if (!stop) return;
    const within = root();
    let element = stop.find(within);
    element?.scrollIntoView({ block: "nearest" });
    const update = () => {
      // One that has gone keeps its last spotlight.
      const now = stop.find(within);
      if (now) element = now;
      if (!element?.isConnected) return;
      const size = card.current?.offsetWidth
        ? { width: card.current.offsetWidth, height: card.current.offsetHeight }
        : cardFallback;
      const next = placeOf(measure(stop, element), padOf(stop), size, { width: innerWidth, height: innerHeight });
      if (!moved(drawn.current, next)) return;
      drawn.current = next;
      setPlace(next);
    };
    let frame = 0;
    const everyFrame = () => {
      update();
      frame = requestAnimationFrame(everyFrame);
    };
    everyFrame();
    addEventListener("resize", update);
    document.addEventListener("scroll", update, true);
    return () => {
      cancelAnimationFrame(frame);
      removeEventListener("resize", update);
      document.removeEventListener("scroll", update, true);
      stop.leave?.(within);
    };
  }, [stop]);
  return place;
}

/** Whether a key belongs to another sheet that lies over the tour. */
const elsewhere = (target: EventTarget | null, card: HTMLElement | null) => {
  const modal = target instanceof Element ? target.closest("[aria-modal=true]") : null;
  return !!modal && modal !== card;
};

export function TourOverlay({ stops, done }: Props) {
  const id = useId();
  const layer = useRef<HTMLDivElement>(null);
  const card = useRef<HTMLDivElement>(null);
  const [shown, setShown] = useState<readonly TourStop[]>([]);
  const [index, setIndex] = useState(0);
  const finish = useLatest(done);
  const root = () => layer.current?.closest("main") ?? document;

  // The stops are those found as the tour starts; the list stays as it is after that.
  useLayoutEffect(() => {
    const found = foundStops(stops, root());
    setShown(found);
    if (found.length === 0) finish.current();
  }, []);

  const stop = shown[index];
  const place = usePlace(stop, root, card);
  const last = index === shown.length - 1;
  const next = useLatest(() => (last ? finish.current() : setIndex(index + 1)));
  useFocusTrap(card, { onEscape: () => finish.current(), stage: stop });

  useLayoutEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if ((event.key !== "ArrowRight" && event.key !== "Enter") || elsewhere(event.target, card.current)) return;
      event.preventDefault();
      next.current();
    };
    document.addEventListener("keydown", onKey, true);
    return () => document.removeEventListener("keydown", onKey, true);
  }, [next]);

  const number = index + 1;
  return (
    <div ref={layer} class="tour">
      {place && (
        <div
          class="tour-spot"
          style={{
            left: `${place.spot.left}px`,
            top: `${place.spot.top}px`,
            width: `${place.spot.width}px`,
            height: `${place.spot.height}px`,
            borderRadius: `${place.spot.radius}px`,
          }}
        />
      )}
      {/* Drawn from the start, so that it holds the keyboard at once; hidden until it is first placed. */}
      <div
        ref={card}
        class={classes("tour-card", place?.card.above && "is-above")}
        role="dialog"
        aria-modal="true"
        aria-labelledby={`${id}-t`}
        aria-describedby={`${id}-b`}
        tabIndex={-1}
        data-placed={place ? "" : undefined}
        style={
          place
            ? { left: `${place.card.left}px`, top: `${place.card.top}px`, "--arrow": `${place.card.arrow}px` }
            : undefined
        }
      >
        {stop && (
          <>
            <h2 id={`${id}-t`} class="tour-title">
              {stop.title}
            </h2>
            <p id={`${id}-b`} class="tour-body">
              {stop.body}
            </p>
            <div class="tour-actions">
              <button type="button" class="tour-skip" onClick={() => finish.current()}>
                {last ? `${number} of ${shown.length}` : `Skip (${number}/${shown.length})`}
              </button>
              <button type="button" class="btn btn-go" data-focus onClick={() => next.current()}>
                {last ? "Done" : "Next"}
              </button>
            </div>
          </>
        )}
      </div>
    </div>
  );
}

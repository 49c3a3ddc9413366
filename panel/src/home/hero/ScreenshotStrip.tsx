// Drawn only in the gallery: a strip of an app's screenshots, with a dot for each; in deck mode the cards float and
// arrows step through them.
import { useEffect, useRef, useState } from "preact/hooks";
import { prefersReducedMotion } from "../../lib/motion.ts";
import { ChevronLeftIcon, ChevronRightIcon } from "../../ui/icons.tsx";
import { type Margins, screenshotMargins } from "./pictures.ts";
import "./ScreenshotStrip.css";

/** A screenshot without its empty right and bottom margins, cut away by drawing it larger in its frame. */
export function TrimmedShot({ src, alt }: { src: string; alt: string }) {
  const [margins, setMargins] = useState<{ src: string; margins: Margins }>();
  useEffect(() => {
    let wanted = true;
    screenshotMargins(src).then((found) => wanted && setMargins({ src, margins: found }));
    return () => {
      wanted = false;
    };
  }, [src]);
  const cut = margins?.src === src ? margins.margins : { right: 0, bottom: 0 };
  const scale = Math.max(1 / (1 - cut.right), 1 / (1 - cut.bottom));
  return (
    <span class="shots-frame">
      <img class="shots-img" src={src} alt={alt} style={scale > 1 ? { scale: String(scale) } : undefined} />
    </span>
  );
}

/** The card nearest the middle of the strip. */
function middleCard(track: HTMLElement): number {
  const middle = track.scrollLeft + track.clientWidth / 2;
  const cards = [...track.children] as HTMLElement[];
  let nearest = 0;
  cards.forEach((card, index) => {
    const distance = Math.abs(card.offsetLeft + card.offsetWidth / 2 - middle);
    const best = cards[nearest];
    if (best && distance < Math.abs(best.offsetLeft + best.offsetWidth / 2 - middle)) nearest = index;
  });
  return nearest;
}

export function ScreenshotStrip({ srcs, deck = false }: { srcs: readonly string[]; deck?: boolean }) {
  const track = useRef<HTMLDivElement>(null);
  const [current, setCurrent] = useState(0);
  const count = srcs.length;
  const shown = Math.min(current, Math.max(0, count - 1));

  function show(index: number) {
    const element = track.current;
    const card = element?.children[index] as HTMLElement | undefined;
    if (!element || !card) return;
    const left = deck ? card.offsetLeft - (element.clientWidth - card.offsetWidth) / 2 : card.offsetLeft;
    element.scrollTo({ left, behavior: prefersReducedMotion() ? "instant" : "smooth" });
    setCurrent(index);
  }

  if (count === 0) return null;
  return (
    <div class="shots" data-deck={deck || undefined}>
      <div class="shots-track" ref={track} onScroll={({ currentTarget }) => setCurrent(middleCard(currentTarget))}>
        {srcs.map((src, index) => {
          const label = `Screenshot ${index + 1} of ${count}`;
          return (
            <figure key={src} class="shots-card">
              {deck ? (
                <>
                  <img class="shots-blur" src={src} alt="" aria-hidden="true" />
                  <span class="shots-frame">
                    <img class="shots-img" src={src} alt={label} />
                  </span>
                </>
              ) : (
                <TrimmedShot src={src} alt={label} />
              )}
            </figure>
          );
        })}
      </div>
      {deck && count > 1 && (
        <>
          <button
            type="button"
            class="shots-arrow is-previous"
            aria-label="Previous"
            disabled={shown === 0}
            onClick={() => show(shown - 1)}
          >
            <ChevronLeftIcon />
          </button>
          <button
            type="button"
            class="shots-arrow is-next"
            aria-label="Next"
            disabled={shown === count - 1}
            onClick={() => show(shown + 1)}
          >
            <ChevronRightIcon />
          </button>
        </>
      )}
      {count > 1 && (
        <div class="shots-dots">
          {srcs.map((src, index) => (
            <button
              key={src}
              type="button"
              aria-label={`Screenshot ${index + 1} of ${count}`}
              aria-current={index === shown}
              onClick={() => show(index)}
            />
          ))}
        </div>
      )}
    </div>
  );
}

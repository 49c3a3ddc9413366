// The home page's offers, one at a time. They move on by themselves while the person is not at them.
import type { ComponentChildren } from "preact";
import { useRef, useState } from "preact/hooks";
import { prefersReducedMotion } from "../lib/motion.ts";
import { useTimeout } from "../lib/timers.ts";
import "./OffersCarousel.css";

const slotGap = 40;
const restMs = 5000;

const stepOf = ({ firstElementChild: slot }: Element) => (slot ? slot.clientWidth + slotGap : 1);

interface Props<Offer> {
  offers: readonly Offer[];
  slot: (offer: Offer) => ComponentChildren;
}

export function OffersCarousel<Offer extends { key: string; title: string }>({ offers, slot }: Props<Offer>) {
  const track = useRef<HTMLDivElement>(null);
  const [shown, setShown] = useState(0);
  const [hovered, setHovered] = useState(false);
  const [focusedKey, setFocusedKey] = useState<string>();
  const current = Math.min(shown, offers.length - 1);
  const several = offers.length > 1;

  const scrollTo = (index: number) =>
    track.current?.scrollTo({
      left: index * stepOf(track.current),
      behavior: prefersReducedMotion() ? "instant" : "smooth",
    });

  // A dismissed offer takes its focused button away with no event to say so.
  const holdsFocus = offers.some(({ key }) => key === focusedKey);
  const moving = several && !hovered && !holdsFocus && !prefersReducedMotion();
  useTimeout(() => scrollTo((current + 1) % offers.length), restMs, moving && `at ${current}`);

  return (
    <section
      class="ch-offers"
      aria-label="For you"
      onPointerEnter={() => setHovered(true)}
      onPointerLeave={() => setHovered(false)}
      onFocusOut={() => setFocusedKey(undefined)}
    >
      <div
        class="ch-track"
        ref={track}
        style={{ gap: `${slotGap}px` }}
        onScroll={({ currentTarget }) => setShown(Math.round(currentTarget.scrollLeft / stepOf(currentTarget)))}
      >
        {offers.map((offer) => (
          <div key={offer.key} class="ch-slot" onFocusIn={() => setFocusedKey(offer.key)}>
            {slot(offer)}
          </div>
        ))}
      </div>
      {several && (
        <div class="ch-dots">
          {offers.map(({ key, title }, index) => (
            <button
              key={key}
              type="button"
              onFocusIn={() => setFocusedKey(key)}
              aria-label={title}
              aria-current={index === current}
              onClick={() => scrollTo(index)}
            />
          ))}
        </div>
      )}
    </section>
  );
}

// The frame of every pairing sheet: a card for the overlay, or the whole window.
import type { ComponentChildren } from "preact";
import { useLayoutEffect, useRef } from "preact/hooks";
import "./SheetFrame.css";

export const sheetTitleId = "pairing-title";

interface CardProps {
  art: ComponentChildren;
  title: string;
  note: string;
  children?: ComponentChildren;
  foot?: ComponentChildren;
}

function Card({ art, title, note, children, foot }: CardProps) {
  return (
    <div class="ask-card">
      <div class="ask-body">
        <div class="ask-art" aria-hidden="true">
          {art}
        </div>
        <h1 id={sheetTitleId} class="fr-title">
          {title}
        </h1>
        <p class="fr-lede">{note}</p>
        {children}
      </div>
      {foot && <footer class="fr-foot ask-foot">{foot}</footer>}
    </div>
  );
}

const reportHeight = (detail: number | null) => dispatchEvent(new CustomEvent("korvi-ask-size", { detail }));

/** Tells the root how tall a window its card needs. */
function WholeWindow({ children }: { children: ComponentChildren }) {
  const frame = useRef<HTMLElement>(null);
  useLayoutEffect(() => {
    const main = frame.current;
    const card = main?.querySelector(".ask-card");
    const body = main?.querySelector(".ask-body");
    if (!main || !card || !body) return;
    const measure = () => {
      const { paddingTop, paddingBottom } = getComputedStyle(main);
      const spacing = (Number.parseFloat(paddingTop) || 0) + (Number.parseFloat(paddingBottom) || 0);
      reportHeight(Math.ceil(card.getBoundingClientRect().height + body.scrollHeight - body.clientHeight + spacing));
    };
    const observer = new ResizeObserver(measure);
    observer.observe(card);
    measure();
    return () => {
      observer.disconnect();
      reportHeight(null);
    };
  }, []);
  return (
    <main ref={frame} class="ask-window">
      {children}
    </main>
  );
}

export function SheetFrame({ sheet, ...content }: CardProps & { sheet?: boolean }) {
  const card = <Card {...content} />;
  return sheet ? card : <WholeWindow>{card}</WholeWindow>;
}

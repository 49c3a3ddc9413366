// Square pictures of the product, an AI, an app or a listing. Their size is the custom property --tile.
import type { ComponentChildren } from "preact";
import { useEffect, useLayoutEffect, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { drawingOf, logoFor } from "./logos.ts";
import { type Expression, StateGlyph } from "./StateGlyph.tsx";
import { trimIcon } from "./trimIcon.ts";
import "./tiles.css";

/** The first character, whole even when it is outside the basic plane. */
export const initialOf = (name: string | null | undefined) => [...(name ?? "").trim()][0]?.toUpperCase() ?? "?";

export function ProductTile({ kind = "ready", className }: { kind?: Expression; className?: string }) {
  return (
    <span class={classes("fr-tile", className)} aria-hidden="true">
      <StateGlyph kind={kind} />
    </span>
  );
}

/** A quiet tile around a line icon. */
export function IconTile({ children, className }: { children?: ComponentChildren; className?: string }) {
  return (
    <span class={classes("tile", className)} aria-hidden="true">
      {children}
    </span>
  );
}

export function LogoTile({ id, name }: { id: string; name: string }) {
  const logo = logoFor(id);
  if (!logo) return <Letter name={name} className="tile" />;
  const bleeds = ["codex", "opencode", "grok"].includes(id);
  return <LogoMark logo={logo} bleeds={bleeds} />;
}

/** Drawn within the page, where the page's own rules about pictures cannot reach it. */
function LogoMark({ logo, bleeds }: { logo: string; bleeds: boolean }) {
  const host = useRef<HTMLSpanElement>(null);
  useLayoutEffect(() => {
    const element = host.current;
    if (!element) return;
    (element.shadowRoot ?? element.attachShadow({ mode: "open" })).innerHTML = drawingOf(logo);
  }, [logo]);
  return <span ref={host} class="tile-mark" aria-hidden="true" data-bleed={bleeds ? "" : undefined} />;
}

function Letter({ name, className }: { name: string | null | undefined; className: string }) {
  return (
    <span class={className} aria-hidden="true" translate={false}>
      {initialOf(name)}
    </span>
  );
}

export interface Pictured {
  name?: string | null;
  icon?: string | null;
}

/** An icon that cannot be shown, as one at a web address cannot, gives way to the letter. */
function IconOrLetter({ of, className, letterClass }: { of: Pictured; className?: string; letterClass: string }) {
  const [broken, setBroken] = useState<string | null>();
  if (!of.icon || of.icon === broken) return <Letter name={of.name} className={classes(className, letterClass)} />;
  return <img class={className} src={of.icon} alt="" onError={() => setBroken(of.icon)} />;
}

export function AppIcon({ app }: { app: Pictured | null | undefined }) {
  return <IconOrLetter of={app ?? {}} className="app-icon" letterClass="fr-app-letter" />;
}

export function ListingIcon({ l, className }: { l: Pictured; className?: string }) {
  return <IconOrLetter of={l} className={className} letterClass="ex-letter" />;
}

/** Drawn only in the gallery: an app icon without its transparent margins. */
export function TrimmedIcon({ src }: { src: string }) {
  const [trimmed, setTrimmed] = useState<{ src: string; address: string }>();
  useEffect(() => {
    let wanted = true;
    trimIcon(src).then((address) => wanted && setTrimmed({ src, address }));
    return () => {
      wanted = false;
    };
  }, [src]);
  if (trimmed?.src !== src) return <span class="mac-icon" />;
  return <img class="mac-icon is-trimmed" src={trimmed.address} alt="" />;
}

/** The dots between two tiles. They pulse in turn while something is under way. */
export function PathDots({ count = 3, moving = false }: { count?: number; moving?: boolean }) {
  return (
    <span class={classes("fr-path", moving && "is-moving")} aria-hidden="true">
      {Array.from({ length: count }, (_, index) => (
        <i key={index} style={{ "--i": index }} />
      ))}
    </span>
  );
}

// Pieces the store's views share: the search field, category pills, an app's head and facts, pictures, a headed block.
import type { ComponentChildren, RefObject } from "preact";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { CrossIcon, SearchIcon } from "../ui/cleanIcons.tsx";
import { ArrowRightIcon } from "../ui/icons.tsx";
import { safePictures } from "./outsideListings.ts";
import "./storeParts.css";

interface FieldProps {
  query: string;
  onQuery: (query: string) => void;
  placeholder: string;
  field?: RefObject<HTMLInputElement | null>;
  /** Takes the keyboard when it is first drawn. */
  focus?: boolean;
}

export function SearchField({ query, onQuery, placeholder, field, focus = false }: FieldProps) {
  const own = useRef<HTMLInputElement>(null);
  const input = field ?? own;
  useLayoutEffect(() => {
    if (focus) input.current?.focus();
  }, [focus, input]);
  return (
    <label class="ex-search">
      <SearchIcon size={18} />
      <input
        ref={input}
        type="text"
        placeholder={placeholder}
        aria-label="Search apps"
        spellcheck={false}
        autocomplete="off"
        value={query}
        onInput={({ currentTarget }) => onQuery(currentTarget.value)}
      />
      {query && (
        <button
          type="button"
          class="ex-clear"
          aria-label="Clear search"
          onClick={() => {
            onQuery("");
            input.current?.focus();
          }}
        >
          <CrossIcon size={14} />
        </button>
      )}
    </label>
  );
}

interface PillsProps {
  /** Each category's id and the words on its pill. */
  categories: readonly { id: string; label: string }[];
  chosen: string | null;
  /** Given the pressed pill's category, or none for "All". */
  onChoose: (category: string | null) => void;
  /** Before "All". */
  lead?: ComponentChildren;
}

export function CategoryPills({ categories, chosen, onChoose, lead }: PillsProps) {
  return (
    <fieldset class="ex-kinds ex-filters" aria-label="Categories">
      {lead}
      {[{ id: null, label: "All" }, ...categories].map(({ id, label }) => (
        <button key={id ?? ""} type="button" class="ex-pill" aria-pressed={chosen === id} onClick={() => onChoose(id)}>
          {label}
        </button>
      ))}
    </fieldset>
  );
}

interface StripProps {
  shots: readonly string[];
  /** A fixed name, or one that tells which picture is in view. */
  label: string | ((at: number, count: number) => string);
  className: string;
  /** The colour behind the pictures. */
  tint?: string | null;
}

/** Pictures side by side, scrolled by keyboard as well. Only safe addresses are drawn. */
export function PictureStrip({ shots, label, className, tint }: StripProps) {
  const [at, setAt] = useState(0);
  const pictures = safePictures(shots);
  if (!pictures.length) return null;
  const follow = (strip: HTMLElement) => {
    const width = strip.querySelector("img")?.getBoundingClientRect().width ?? 0;
    setAt(Math.min(pictures.length - 1, Math.max(0, Math.round(strip.scrollLeft / (width + 10)))));
  };
  return (
    <section
      class={classes("st-shots", className, pictures.length === 1 && "is-single")}
      aria-label={typeof label === "string" ? label : label(at, pictures.length)}
      // biome-ignore lint/a11y/noNoninteractiveTabindex: the strip scrolls sideways, so the keyboard must reach it.
      tabIndex={0}
      style={tint ? { "--shots-tint": tint } : undefined}
      onScroll={typeof label === "string" ? undefined : ({ currentTarget }) => follow(currentTarget)}
    >
      {pictures.map((shot) => (
        <img key={shot} src={shot} alt="" />
      ))}
    </section>
  );
}

interface BlockProps {
  title: string;
  /** Makes the heading a button, with an arrow. */
  onMore?: (() => void) | null;
  className?: string;
  children: ComponentChildren;
}

export function HeadedBlock({ title, onMore, className, children }: BlockProps) {
  return (
    <section class={classes("st-block", className)}>
      <h2 class="st-head">
        {onMore ? (
          <button type="button" class="st-head-go" onClick={onMore}>
            {title}
            <ArrowRightIcon />
          </button>
        ) : (
          title
        )}
      </h2>
      {children}
    </section>
  );
}

interface TopProps {
  mark: ComponentChildren;
  name: string;
  headingId: string;
  level?: 1 | 2;
  /** Under the name, dimmed when `off`. */
  line?: ComponentChildren;
  off?: boolean;
  acts?: ComponentChildren;
}

/** An app's mark, its name as the heading, a line and its buttons. */
export function AppTop({ mark, name, headingId, level = 1, line, off = false, acts }: TopProps) {
  const Heading = level === 1 ? "h1" : "h2";
  return (
    <header class="st-top">
      {mark}
      <div class="st-who">
        <Heading id={headingId} class="st-name" translate={false}>
          {name}
        </Heading>
        {line != null && line !== "" && <p class={classes("st-line", off && "is-off")}>{line}</p>}
        {acts && <div class="st-acts">{acts}</div>}
      </div>
    </header>
  );
}

// What the section pages are made of: their heads, and plain, pressable and switched rows in titled cards.
import type { ComponentChildren } from "preact";
import { useId } from "preact/hooks";
import { classes } from "../../lib/classes.ts";
import { type SettingsKey, settingsSections } from "../../settings/sections.ts";
import { PageHero } from "../../ui/heroes.tsx";
import { ChevronRightIcon, PersonIcon, SettingsIcon } from "../../ui/icons.tsx";
import { initialOf } from "../../ui/tiles.tsx";
import type { WindowView } from "../view.ts";
import "./settings.css";

export interface SectionProps {
  view: WindowView;
  onSignOut: () => void;
}

/** A page's head, in the wrapper whose leaving the banner watches for. */
export function Hero({ children, person = false }: { children: ComponentChildren; person?: boolean }) {
  return <div class={person ? "acct-hero" : "pp-hero"}>{children}</div>;
}

/** A section's head: its icon, name and line. */
export function SectionHero({ section }: { section: SettingsKey }) {
  const { icon, name, line } = settingsSections[section];
  return (
    <Hero>
      <PageHero icon={<SettingsIcon d={icon} />} title={name} line={line} />
    </Hero>
  );
}

/** A hero's face: the name's first letter, else a person. */
export function Face({ name }: { name: string | null }) {
  return name ? (
    <span translate={false}>{initialOf(name)}</span>
  ) : (
    <span class="page-face">
      <PersonIcon />
    </span>
  );
}

interface GroupProps {
  title?: string;
  /** Under the card. */
  note?: ComponentChildren;
  /** Rows of this file; without, the children are a card of their own. */
  card?: boolean;
  children: ComponentChildren;
}

export function PageGroup({ title, note, card = true, children }: GroupProps) {
  const id = useId();
  return (
    <section class="page-group" aria-labelledby={title ? id : undefined}>
      {title && (
        <h3 id={id} class="page-title">
          {title}
        </h3>
      )}
      {card ? <ul class="page-card">{children}</ul> : children}
      {note && <p class="page-note">{note}</p>}
    </section>
  );
}

interface Words {
  name: ComponentChildren;
  line?: ComponentChildren;
  /** The name is a name or code, which a translator must leave alone. */
  literal?: boolean;
}

function RowWords({ name, line, literal, id }: Words & { id?: string }) {
  return (
    <span class="page-words">
      <span id={id} class="page-name" translate={literal ? false : undefined}>
        {name}
      </span>
      {line != null && line !== "" && <small class="page-line">{line}</small>}
    </span>
  );
}

interface RowProps extends Words {
  value?: ComponentChildren;
  /** At the end of the row: a tag, a dot, a picker or a button. */
  end?: ComponentChildren;
}

export function PageRow({ value, end, ...words }: RowProps) {
  return (
    <li class="page-row">
      <RowWords {...words} />
      {value != null && value !== "" && <span class="page-value">{value}</span>}
      {end}
    </li>
  );
}

interface PressProps extends Words {
  value?: ComponentChildren;
  /** Leads out of Korvi: an arrow in place of the chevron. */
  outward?: boolean;
  danger?: boolean;
  disabled?: boolean;
  onPress: (opener: HTMLButtonElement) => void;
}

export function PressRow({ value, outward = false, danger = false, disabled = false, onPress, ...words }: PressProps) {
  return (
    <li>
      <button
        type="button"
        class={classes("page-row", "page-press", danger && "is-danger")}
        disabled={disabled}
        onClick={(event) => onPress(event.currentTarget)}
      >
        <RowWords {...words} />
        {value != null && value !== "" && <span class="page-value">{value}</span>}
        {!danger && (
          <span class="page-chev" aria-hidden="true">
            {outward ? "↗" : <ChevronRightIcon />}
          </span>
        )}
      </button>
    </li>
  );
}

interface SwitchProps extends Words {
  on: boolean;
  disabled?: boolean;
  onSet?: ((on: boolean) => unknown) | undefined;
}

export function SwitchRow({ on, disabled = false, onSet, ...words }: SwitchProps) {
  const id = useId();
  return (
    <li class="page-row">
      <RowWords {...words} id={id} />
      <button
        type="button"
        role="switch"
        class="page-switch"
        aria-checked={on}
        aria-labelledby={id}
        disabled={disabled || !onSet}
        onClick={() => onSet?.(!on)}
      >
        <span class="page-knob" />
      </button>
    </li>
  );
}

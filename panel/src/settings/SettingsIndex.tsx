// A titled group of rows that each open a settings section.
import { type ComponentChildren, toChildArray } from "preact";
import { classes } from "../lib/classes.ts";
import { ChevronRightIcon, SettingsIcon } from "../ui/icons.tsx";
import { type PassportKey, passportSections, type Section, type SettingsKey, settingsSections } from "./sections.ts";
import "./SettingsIndex.css";

interface RowProps {
  /** Which row it is, for the page's own hooks; the sections' rows carry their key. */
  page?: string;
  icon: Section<string>["icon"];
  name: string;
  /** Clipped to one line. */
  value?: ComponentChildren;
  attention?: boolean;
  danger?: boolean;
  disabled?: boolean;
  className?: string;
  onPick: () => void;
}

/** One row of the list; the main window puts its own rows beside the sections' with it. */
export function SettingsRow(props: RowProps) {
  const { page, icon, name, value, attention = false, danger = false, disabled = false, className, onPick } = props;
  return (
    <button
      type="button"
      class={classes("set-row", attention && "is-attention", danger && "is-danger", className)}
      data-page={page}
      disabled={disabled}
      onClick={onPick}
    >
      <span class="set-icon" aria-hidden="true">
        <SettingsIcon d={icon} />
      </span>
      <span class="set-name">{name}</span>
      {value != null && value !== "" && <span class="set-value">{value}</span>}
      {attention && (
        <span class="set-dot">
          <span class="vh">, needs you</span>
        </span>
      )}
      <span class="set-chev">
        <ChevronRightIcon />
      </span>
    </button>
  );
}

export interface IndexRow {
  page: SettingsKey;
  value?: ComponentChildren;
  attention?: boolean;
}

interface Props {
  title?: string | null;
  /** Entries that are not rows are left out. */
  rows: readonly (IndexRow | false | null | undefined)[];
  onOpen: (page: SettingsKey) => void;
  /** Further rows, after the sections'. */
  children?: ComponentChildren;
  /** Without the card. */
  plain?: boolean;
  /** The further rows in a card of their own. */
  split?: boolean;
}

export function SettingsIndex({ title, rows, onOpen, children, plain = false, split = false }: Props) {
  const shown = rows.filter((row): row is IndexRow => !!row);
  const extra = toChildArray(children);
  if (shown.length === 0 && extra.length === 0) return null;
  const card = classes("ms-rows set-card", plain && "is-plain");
  const list = shown.map(({ page, value, attention }) => {
    const { name, icon } = settingsSections[page];
    return (
      <SettingsRow
        key={page}
        page={page}
        icon={icon}
        name={name}
        value={value}
        attention={attention}
        onPick={() => onOpen(page)}
      />
    );
  });
  return (
    <section class="set-group" aria-label={title || undefined}>
      {title && <h2 class="set-title">{title}</h2>}
      {split ? (
        <>
          {list.length > 0 && <div class={card}>{list}</div>}
          {extra.length > 0 && <div class={classes(card, "set-extra")}>{extra}</div>}
        </>
      ) : (
        <div class={card}>
          {list}
          {extra}
        </div>
      )}
    </section>
  );
}

export interface PassportIndexRow {
  key: PassportKey;
  /** In place of the section's own name. */
  name?: string;
  value?: ComponentChildren;
}

/** The passport's own sections, as one card of rows. */
export function PassportSectionList({
  rows,
  onOpen,
}: {
  rows: readonly (PassportIndexRow | false | null | undefined)[];
  onOpen: (key: PassportKey) => void;
}) {
  const shown = rows.filter((row): row is PassportIndexRow => !!row);
  if (shown.length === 0) return null;
  return (
    <div class="ms-rows set-card">
      {shown.map(({ key, name, value }) => {
        const { icon, ...section } = passportSections[key];
        return (
          <SettingsRow
            key={key}
            page={key}
            icon={icon}
            name={name ?? section.name}
            value={value}
            onPick={() => onOpen(key)}
          />
        );
      })}
    </div>
  );
}

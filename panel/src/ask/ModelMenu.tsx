// The model picker's menu: the automatic choices and one group per AI, each group in a flyout, driven by pointer or keys.
import { Gem, type IconNode, Sparkle, Zap } from "lucide";
import type { ComponentChildren } from "preact";
import { useEffect, useId, useLayoutEffect, useMemo, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import { CheckIcon, ChevronRightIcon, SearchIcon, SettingsIcon } from "../ui/icons.tsx";
import { makerLogo, runtimeLogos } from "../ui/logos.ts";
import { rove } from "../ui/roving.ts";
import type { PickerOption } from "./connectKit.ts";
import { headingFor, type Point, placeFlyout, placeMenu } from "./menuPlacement.ts";
import {
  filterModelGroups,
  groupModelOptions,
  type MenuRow,
  menuRows,
  optionKey,
  optionNote,
  rowHolding,
} from "./modelGroups.ts";
import "./ModelPicker.css";

export interface ModelMenuProps {
  /** The picker's button, which the menu hangs from. */
  anchor: HTMLElement | null;
  options: readonly PickerOption[];
  /** The selected option's id. */
  current: string;
  onClose: () => void;
  onPick: (id: string) => void;
}

type GroupRow = Extract<MenuRow, { kind: "group" }>;

interface Flyout {
  row: GroupRow;
  place: ReturnType<typeof placeFlyout>;
}

const switchWait = 220;
const leaveWait = 300;
/** From this many options on, the menu offers a search field. */
const searchFrom = 9;

const sizeGlyphs: Readonly<Record<string, IconNode>> = { small: Zap, large: Gem };

function OptionTile({ option }: { option: PickerOption | undefined }) {
  const glyph = option?.kind === "auto" ? Sparkle : option?.kind === "size" ? sizeGlyphs[option.id] : undefined;
  if (glyph)
    return (
      <span class="kc-mp-tile kc-mp-glyph" aria-hidden="true">
        <SettingsIcon d={glyph} />
      </span>
    );
  const logo =
    option?.kind === "named"
      ? (makerLogo(option.model) ?? runtimeLogos[(option.runtime ?? "").split("@")[0] ?? ""])
      : undefined;
  return logo ? (
    <img class="kc-mp-tile" src={logo} alt="" aria-hidden="true" />
  ) : (
    <span class="kc-mp-tile" aria-hidden="true" />
  );
}

function GroupTile({ row }: { row: GroupRow }) {
  const [first] = row.group.options;
  if (row.group.heading === null) return <OptionTile option={first} />;
  const logo = runtimeLogos[(first?.runtime ?? "").split("@")[0] ?? ""];
  return logo ? (
    <img class="kc-mp-tile" src={logo} alt="" aria-hidden="true" />
  ) : (
    <span class="kc-mp-tile" aria-hidden="true" />
  );
}

interface RowProps {
  id: string;
  rowKey: string;
  active: boolean;
  onClick: () => void;
}

/** A press on a row leaves the focus where it is: in the search field or on the menu. */
const keepFocus = (event: MouseEvent) => event.preventDefault();

function Row({
  id,
  rowKey,
  active,
  onClick,
  selected,
  children,
}: RowProps & { selected: boolean; children: ComponentChildren }) {
  return (
    <button
      type="button"
      id={id}
      data-key={rowKey}
      role="option"
      aria-selected={selected}
      tabIndex={-1}
      class={classes("kc-mp-row", active && "is-active")}
      onMouseDown={keepFocus}
      onClick={onClick}
    >
      {children}
    </button>
  );
}

function OptionRow({ option, current, ...row }: RowProps & { option: PickerOption; current: boolean }) {
  const note = current ? null : optionNote(option);
  return (
    <Row {...row} selected={current}>
      <OptionTile option={option} />
      <span class="kc-mp-row-label">{option.label}</span>
      {current ? (
        <span class="kc-mp-check">
          <CheckIcon />
        </span>
      ) : (
        note && <span class="kc-mp-note">{note}</span>
      )}
    </Row>
  );
}

function GroupRowView({ row: group, ...row }: RowProps & { row: GroupRow }) {
  return (
    <Row {...row} selected={false}>
      <GroupTile row={group} />
      <span class="kc-mp-row-label">{group.heading}</span>
      {group.mine && <span class="kc-mp-dot" title="In use" aria-hidden="true" />}
      <span class="kc-mp-chevron" aria-hidden="true">
        <ChevronRightIcon />
      </span>
    </Row>
  );
}

/** Scrolls a row's list as little as shows the row. */
function reveal(row: HTMLElement | null) {
  const list = row?.closest<HTMLElement>(".kc-mp-list, .kc-mp-flyout");
  if (!row || !list) return;
  const at = row.getBoundingClientRect();
  const room = list.getBoundingClientRect();
  if (at.top < room.top) list.scrollTop -= room.top - at.top;
  else if (at.bottom > room.bottom) list.scrollTop += at.bottom - room.bottom;
}

const windowSize = () => ({ width: innerWidth, height: innerHeight });
const isArrow = (key: string) => key === "ArrowDown" || key === "ArrowUp";
/** The key an arrow leads to from `at`, wrapping at the ends. */
const stepped = (event: KeyboardEvent, keys: readonly string[], at: string | null) =>
  keys[rove(event.key, ["ArrowUp", "ArrowDown"], at === null ? -1 : keys.indexOf(at), keys.length) ?? -1];

export function ModelMenu({ anchor, options, current, onClose, onPick }: ModelMenuProps) {
  const menuId = useId();
  const menu = useRef<HTMLDivElement>(null);
  const search = useRef<HTMLInputElement>(null);
  const flyoutBox = useRef<HTMLDivElement>(null);
  const [text, setText] = useState("");
  const [activeKey, setActiveKey] = useState(() => `o-${encodeURIComponent(current)}`);
  const [flyout, setFlyout] = useState<Flyout | null>(null);
  const [flyActive, setFlyActive] = useState<string | null>(null);
  const lastPoint = useRef<Point | null>(null);
  const revealNext = useRef(true);
  const timers = useRef<Record<"rows" | "leave" | "flyout", ReturnType<typeof setTimeout> | undefined>>({
    rows: undefined,
    leave: undefined,
    flyout: undefined,
  });

  const groups = useMemo(() => groupModelOptions(options), [options]);
  const rows = useMemo(() => menuRows(groups, current), [groups, current]);
  const allRows = useMemo(() => [...rows.head, ...rows.ais], [rows]);
  const searchable = options.length >= searchFrom;
  const query = text.trim();
  const matches = query ? filterModelGroups(groups, query) : null;
  const matchKeys = matches?.flatMap((group) => group.options.map(optionKey)) ?? [];
  const rowKeys = allRows.map(({ key }) => key);

  const fallbackKey = (rowHolding(allRows, "auto") ?? allRows[0])?.key ?? null;
  const heldBy = (key: string) => rowHolding(allRows, decodeURIComponent(key.replace(/^o-/, "")))?.key;
  const active = matches
    ? matchKeys.includes(activeKey)
      ? activeKey
      : (matchKeys[0] ?? null)
    : rowKeys.includes(activeKey)
      ? activeKey
      : (heldBy(activeKey) ?? fallbackKey);

  const rowId = (key: string) => `${menuId}-${key}`;
  const flyId = (key: string) => `${menuId}-f-${key}`;
  const activeId = flyout && flyActive ? flyId(flyActive) : active ? rowId(active) : undefined;

  const stop = (...names: ("rows" | "leave" | "flyout")[]) => {
    for (const name of names) clearTimeout(timers.current[name]);
  };
  const wait = (name: "rows" | "flyout", then: () => void) => {
    stop("rows", "flyout");
    timers.current[name] = setTimeout(then, switchWait);
  };
  useEffect(() => () => stop("rows", "leave", "flyout"), []);

  const closeFlyout = () => {
    stop("rows", "flyout");
    setFlyout(null);
    setFlyActive(null);
  };
  const openFlyout = (row: GroupRow, byKey: boolean) => {
    stop("rows", "flyout");
    const at = document.getElementById(rowId(row.key));
    const box = menu.current?.getBoundingClientRect();
    if (!at || !box) return;
    setActiveKey(row.key);
    setFlyout({ row, place: placeFlyout(box, at.getBoundingClientRect().top, windowSize()) });
    const shown = row.group.options.find(({ id }) => id === current) ?? row.group.options[0];
    setFlyActive(byKey && shown ? optionKey(shown) : null);
    revealNext.current = byKey;
  };
  /** A row made active by a key, shown in its list. */
  const activateByKey = (key: string | undefined) => {
    if (!key) return;
    closeFlyout();
    setActiveKey(key);
    revealNext.current = true;
  };

  useLayoutEffect(() => {
    const box = menu.current;
    if (!box) return;
    box.showPopover?.();
    const place = () => {
      const button = anchor?.getBoundingClientRect();
      if (!button) return;
      box.style.maxHeight = "none";
      const spot = placeMenu(button, { width: box.offsetWidth, contentHeight: box.scrollHeight }, windowSize());
      Object.assign(box.style, {
        top: spot.top === undefined ? "auto" : `${spot.top}px`,
        bottom: spot.bottom === undefined ? "auto" : `${spot.bottom}px`,
        left: `${spot.left}px`,
        maxHeight: `${spot.maxHeight}px`,
      });
    };
    place();
    (search.current ?? box).focus({ preventScroll: true });
    const onResize = () => {
      place();
      closeFlyout();
    };
    addEventListener("resize", onResize);
    return () => removeEventListener("resize", onResize);
    // Placed once, when it opens; closing the flyout touches only state.
  }, [anchor]);

  // The list or the window scrolling moves the rows away from the flyout's place.
  useEffect(() => {
    if (!flyout) return;
    const onScroll = ({ target }: Event) => {
      if (!(target instanceof Node && flyoutBox.current?.contains(target))) closeFlyout();
    };
    addEventListener("scroll", onScroll, { capture: true, passive: true });
    return () => removeEventListener("scroll", onScroll, { capture: true });
  });

  useLayoutEffect(() => {
    if (!revealNext.current || !activeId) return;
    revealNext.current = false;
    reveal(document.getElementById(activeId));
  }, [activeId]);

  useWindowEvent("mousedown", ({ target }) => {
    if (!(target instanceof Node && (menu.current?.contains(target) || anchor?.contains(target)))) onClose();
  });

  const onPointerMove = (event: PointerEvent) => {
    const now = { x: event.clientX, y: event.clientY };
    const last = lastPoint.current;
    lastPoint.current = now;
    const target = event.target instanceof Element ? event.target : null;
    const key = target?.closest<HTMLElement>("[data-key]")?.dataset.key;
    if (target && flyoutBox.current?.contains(target)) {
      stop("rows", "flyout");
      if (key) setFlyActive(key);
      return;
    }
    if (!key) return;
    const row = allRows.find((each) => each.key === key);
    if (!row || matches) return setActiveKey(key);
    if (row.kind === "option") {
      if (!flyout) return setActiveKey(key);
      return wait("rows", () => {
        setActiveKey(key);
        closeFlyout();
      });
    }
    if (flyout?.row.key === key) return stop("rows", "flyout");
    const box = flyoutBox.current?.getBoundingClientRect();
    if (flyout && box && last && headingFor(box, last, now)) return wait("flyout", () => openFlyout(row, false));
    openFlyout(row, false);
  };

  const pickRow = (row: MenuRow, byKey: boolean) =>
    row.kind === "option" ? onPick(row.option.id) : openFlyout(row, byKey);

  const onKeyDown = (event: KeyboardEvent) => {
    const { key } = event;
    const step = isArrow(key);
    const handled = () => event.preventDefault();
    if (key === "Escape") {
      handled();
      event.stopPropagation();
      if (flyout) return closeFlyout();
      onClose();
      return anchor?.focus();
    }
    if (key === "Tab") return onClose();
    if (flyout && flyActive) {
      const inside = flyout.row.group.options;
      if (step) {
        handled();
        revealNext.current = true;
        return setFlyActive(stepped(event, inside.map(optionKey), flyActive) ?? null);
      }
      if (key === "ArrowLeft") {
        handled();
        return closeFlyout();
      }
      const chosen = inside.find((option) => optionKey(option) === flyActive);
      if (key === "Enter" && chosen) {
        handled();
        onPick(chosen.id);
      }
      return;
    }
    if (matches) {
      if (step && matchKeys.length) {
        handled();
        return activateByKey(stepped(event, matchKeys, active));
      }
      const chosen = options.find((option) => optionKey(option) === active);
      if (key === "Enter" && chosen) {
        handled();
        onPick(chosen.id);
      }
      return;
    }
    const row = allRows.find((each) => each.key === active);
    if (step && rowKeys.length) {
      handled();
      return activateByKey(stepped(event, rowKeys, active));
    }
    if (row && (key === "Enter" || (key === "ArrowRight" && row.kind === "group"))) {
      handled();
      return pickRow(row, true);
    }
    if (!searchable && [...key].length === 1 && !event.ctrlKey && !event.metaKey && key.trim()) {
      const starts = (each: MenuRow) =>
        (each.kind === "option" ? each.option.label : each.heading).toLowerCase().startsWith(key.toLowerCase());
      const from = allRows.findIndex((each) => each.key === active);
      const next = allRows.slice(from + 1).find(starts) ?? allRows.find(starts);
      if (next) {
        handled();
        activateByKey(next.key);
      }
    }
  };

  /** An option's row in the list, or in the flyout. */
  const optionRow = (option: PickerOption, inFlyout = false) => {
    const key = optionKey(option);
    return (
      <OptionRow
        key={key}
        id={inFlyout ? flyId(key) : rowId(key)}
        rowKey={key}
        active={inFlyout ? key === flyActive : key === active && !(flyout && flyActive)}
        option={option}
        current={option.id === current}
        onClick={() => onPick(option.id)}
      />
    );
  };
  const anyRow = (row: MenuRow) =>
    row.kind === "option" ? (
      optionRow(row.option)
    ) : (
      <GroupRowView
        key={row.key}
        id={rowId(row.key)}
        rowKey={row.key}
        active={row.key === active && !(flyout && flyActive)}
        row={row}
        onClick={() => openFlyout(row, false)}
      />
    );

  const listId = `${menuId}-list`;
  const searched = matches && (
    <>
      {matches.map((group, index) =>
        group.heading === null ? (
          group.options.map((option) => optionRow(option))
        ) : (
          // biome-ignore lint/a11y/useSemanticElements: a list's group is no form
          <div key={group.heading} role="group" aria-labelledby={`${listId}-${index}`}>
            <div id={`${listId}-${index}`} class="kc-mp-heading" role="presentation">
              {group.heading}
            </div>
            {group.options.map((option) => optionRow(option))}
          </div>
        ),
      )}
      {!matches.length && <p class="kc-mp-empty">No models match “{query}”</p>}
    </>
  );
  const listed = !matches && (
    <>
      {rows.head.map(anyRow)}
      {rows.ais.length > 0 && (
        // biome-ignore lint/a11y/useSemanticElements: a list's group is no form
        <div role="group" aria-labelledby={`${listId}-ais`}>
          {rows.head.length > 0 && <div class="kc-mp-divider" aria-hidden="true" />}
          <div id={`${listId}-ais`} class="kc-mp-heading" role="presentation">
            Your own AI
          </div>
          {rows.ais.map(anyRow)}
        </div>
      )}
    </>
  );

  return (
    // biome-ignore lint/a11y/useAriaPropsSupportedByRole: the active row may lie in the flyout, outside the list
    <div
      ref={menu}
      id={menuId}
      class="kc-mp-menu"
      popover="manual"
      role="dialog"
      aria-label="Choose a model"
      tabIndex={-1}
      aria-activedescendant={searchable ? undefined : activeId}
      onKeyDown={onKeyDown}
      onPointerMove={onPointerMove}
      onPointerEnter={() => stop("leave")}
      onPointerLeave={() => {
        stop("leave");
        timers.current.leave = setTimeout(closeFlyout, leaveWait);
      }}
    >
      {searchable && (
        <label class="kc-mp-search">
          <SearchIcon />
          <input
            ref={search}
            type="text"
            role="combobox"
            aria-label="Search models"
            aria-controls={listId}
            aria-expanded="true"
            aria-autocomplete="list"
            aria-activedescendant={activeId}
            placeholder="Search models"
            autocomplete="off"
            spellcheck={false}
            value={text}
            onInput={({ currentTarget }) => {
              setText(currentTarget.value);
              closeFlyout();
            }}
          />
        </label>
      )}
      <div id={listId} class="kc-mp-list" role="listbox" aria-label="Models">
        {searched}
        {listed}
      </div>
      {flyout && (
        <div
          ref={flyoutBox}
          class="kc-mp-flyout"
          role="listbox"
          aria-label={flyout.row.heading}
          style={{
            top: `${flyout.place.top}px`,
            left: `${flyout.place.left}px`,
            maxHeight: `${flyout.place.maxHeight}px`,
          }}
          onPointerEnter={() => stop("rows", "flyout", "leave")}
        >
          {flyout.row.group.options.map((option) => optionRow(option, true))}
        </div>
      )}
    </div>
  );
}

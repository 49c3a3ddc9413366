// A select-like button with a list of choices, placed to fit inside the scrolling page.
import { ChevronsUpDown } from "lucide";
import { useId, useLayoutEffect, useRef } from "preact/hooks";
import { clamp } from "../lib/numbers.ts";
import { useLatest } from "../lib/timers.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import { CheckIcon, SettingsIcon } from "./icons.tsx";
import { roveColumn } from "./roving.ts";
import "./ListPicker.css";

export interface ListOption<Value> {
  value: Value;
  /** On the button. */
  short: string;
  /** In the list. */
  said: string;
  count?: number | string | null;
  /** Indents the option, one step a level. */
  depth?: number;
}

interface Props<Value> {
  value: Value;
  options: readonly ListOption<Value>[];
  label: string;
  disabled?: boolean;
  open: boolean;
  onOpen: (open: boolean) => void;
  onPick: (value: Value) => void;
  /** False when the options are names or codes, which a translator must leave alone. */
  translate?: boolean;
}

interface Box {
  top: number;
  bottom: number;
  left: number;
  right: number;
}

const edge = 6;
const gap = 4;
const lowest = 120;
const upwardsBelow = 150;

/** Where the list goes, in the window's coordinates; `maxHeight` is set when it must scroll. */
export function placeList(
  button: Box,
  list: { width: number; height: number },
  room: Box,
  windowHeight: number,
): { up: boolean; top: number; left: number; maxHeight: number | null } {
  const below = room.bottom - edge - (button.bottom + gap);
  const above = button.top - gap - (room.top + edge);
  const up = above > below && (windowHeight - button.bottom < upwardsBelow || list.height > below);
  const space = up ? above : below;
  const maxHeight = list.height > space ? Math.max(lowest, space) : null;
  const height = maxHeight ?? list.height;
  const top = up ? button.top - gap - height : button.bottom + gap;
  // It hangs from the button's side that is nearer the room's edge, as a button at a row's end is.
  const fromEnd = button.left + button.right > room.left + room.right;
  const left = fromEnd ? button.right - list.width : button.left;
  return {
    up,
    top: clamp(top, room.top + edge, room.bottom - edge - height),
    left: clamp(left, room.left + edge, room.right - edge - list.width),
    maxHeight,
  };
}

const optionsOf = (list: HTMLElement | null) => [...(list?.querySelectorAll<HTMLElement>("[role=option]") ?? [])];

/** Focuses an option and scrolls the list, and only the list, to show it. */
function show(option: HTMLElement | undefined) {
  const list = option?.parentElement;
  if (!option || !list) return;
  option.focus({ preventScroll: true });
  const { offsetTop: top, offsetHeight: height } = option;
  if (top < list.scrollTop) list.scrollTop = top - edge;
  else if (top + height > list.scrollTop + list.clientHeight) list.scrollTop = top + height + edge - list.clientHeight;
}

export function ListPicker<Value>({
  value,
  options,
  label,
  disabled = false,
  open,
  onOpen,
  onPick,
  translate = true,
}: Props<Value>) {
  const wrap = useRef<HTMLSpanElement>(null);
  const button = useRef<HTMLButtonElement>(null);
  const list = useRef<HTMLDivElement>(null);
  const listId = useId();
  const shortId = useId();
  const latest = useLatest({ onOpen });
  const chosen = options.findIndex((option) => option.value === value);
  const shown = !disabled && open;

  useLayoutEffect(() => {
    const box = list.current;
    const face = button.current;
    if (!shown || !box || !face) return;
    const body = face.closest(".body");
    const room = (): Box =>
      body?.getBoundingClientRect() ?? { top: 0, bottom: innerHeight, left: 0, right: innerWidth };
    const place = () => {
      const at = face.getBoundingClientRect();
      const inside = room();
      if (at.bottom < inside.top || at.top > inside.bottom) return latest.current.onOpen(false);
      // Measured at the origin first: a moved or transformed ancestor shifts where a fixed box lands.
      const scrolled = box.scrollTop;
      Object.assign(box.style, { top: "0px", left: "0px", maxHeight: "" });
      box.style.setProperty("--w", `${Math.round(at.width)}px`);
      const origin = box.getBoundingClientRect();
      const spot = placeList(at, { width: box.offsetWidth, height: box.offsetHeight }, inside, innerHeight);
      box.dataset.up = String(spot.up);
      Object.assign(box.style, {
        top: `${Math.round(spot.top - origin.top)}px`,
        left: `${Math.round(spot.left - origin.left)}px`,
        maxHeight: spot.maxHeight === null ? "" : `${Math.floor(spot.maxHeight)}px`,
      });
      box.scrollTop = scrolled;
    };
    place();
    const all = optionsOf(box);
    show(all.find((option) => option.getAttribute("aria-selected") === "true") ?? all[0]);
    // Whatever scrolls beneath it, the page or an overlay, moves the button; the list's own scrolling does not.
    const onScroll = ({ target }: Event) => target !== box && place();
    addEventListener("scroll", onScroll, { capture: true, passive: true });
    addEventListener("resize", place);
    return () => {
      removeEventListener("scroll", onScroll, { capture: true });
      removeEventListener("resize", place);
    };
  }, [shown, latest]);

  const onPress = ({ target }: MouseEvent) => {
    if (!(target instanceof Node && wrap.current?.contains(target))) onOpen(false);
  };
  useWindowEvent("mousedown", onPress, shown);

  const close = () => {
    onOpen(false);
    button.current?.focus();
  };
  const onButtonKey = (event: KeyboardEvent) => {
    if (shown && event.key === "Escape") {
      event.stopPropagation();
      return onOpen(false);
    }
    if (shown || (event.key !== "ArrowDown" && event.key !== "ArrowUp")) return;
    event.preventDefault();
    onOpen(true);
  };
  const onListKey = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      event.stopPropagation();
      return close();
    }
    show(roveColumn(event, optionsOf(list.current)));
  };
  const onLeave = ({ relatedTarget }: FocusEvent) => {
    if (relatedTarget instanceof Node && !wrap.current?.contains(relatedTarget)) onOpen(false);
  };
  const pick = (picked: Value) => {
    onPick(picked);
    close();
  };

  const face = options[chosen] ?? options[0];
  return (
    <span ref={wrap} class="pick-list" onFocusOut={onLeave}>
      <button
        ref={button}
        type="button"
        class="pick-list-face"
        aria-haspopup="listbox"
        aria-expanded={shown}
        aria-controls={shown ? listId : undefined}
        aria-label={label}
        aria-describedby={shortId}
        disabled={disabled}
        onClick={() => onOpen(!open)}
        onKeyDown={onButtonKey}
      >
        <span id={shortId} class="pick-list-short" translate={translate}>
          {face?.short}
        </span>
        <span class="pick-list-chev">
          <SettingsIcon d={ChevronsUpDown} />
        </span>
      </button>
      {shown && (
        <div ref={list} id={listId} class="pick-list-box" role="listbox" aria-label={label} onKeyDown={onListKey}>
          {options.map((option, at) => (
            <button
              key={String(option.value)}
              type="button"
              role="option"
              class="pick-option"
              aria-selected={at === chosen}
              tabIndex={-1}
              style={option.depth ? { "--depth": option.depth } : undefined}
              onClick={() => pick(option.value)}
            >
              <span class="pick-tick">{at === chosen && <CheckIcon />}</span>
              <span class="pick-said" translate={translate}>
                {option.said}
              </span>
              {option.count != null && <span class="pick-count">{option.count}</span>}
            </button>
          ))}
        </div>
      )}
    </span>
  );
}

// A button with a pop-up menu of actions.
import type { ComponentChildren } from "preact";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { clamp } from "../lib/numbers.ts";
import { useLatest } from "../lib/timers.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import { MoreIcon } from "./icons.tsx";
import { type MenuAction, PlainItems, type Profile, ProfileItems } from "./MenuItems.tsx";
import { roveColumn } from "./roving.ts";
import "./PickerMenu.css";

type Span = { top: number; bottom: number };
const gap = 6;

export function placeMenu(trigger: Span, height: number, room: Span) {
  const below = room.bottom - trigger.bottom;
  const up = below < height + gap && trigger.top - room.top > below;
  const top = up ? trigger.top - gap - height : trigger.bottom + gap;
  const inside = clamp(top, room.top + gap, room.bottom - gap - height);
  return { up, shift: Math.round(inside - top) };
}

const itemsOf = (menu: HTMLElement | null) => [
  ...(menu?.querySelectorAll<HTMLElement>(".pick-item:not(:disabled)") ?? []),
];

interface Props {
  label: string;
  actions: readonly MenuAction[];
  open: boolean;
  onOpen: (open: boolean) => void;
  bar?: boolean;
  face?: { className: string; children: ComponentChildren };
  profile?: Profile;
  glyph?: ComponentChildren;
}

export function PickerMenu({ label, actions, open, onOpen, bar, face, profile, glyph }: Props) {
  const trigger = useRef<HTMLButtonElement>(null);
  const menu = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState({ up: false, shift: 0 });
  const latest = useLatest({ onOpen, profile });

  useLayoutEffect(() => {
    const list = menu.current;
    if (!open || !list || !trigger.current) return;
    const body = list.closest(".body");
    const room = () => body?.getBoundingClientRect() ?? { top: 0, bottom: innerHeight };
    setPlace(placeMenu(trigger.current.getBoundingClientRect(), list.offsetHeight, room()));
    (latest.current.profile ? list : (itemsOf(list)[0] ?? list)).focus({ preventScroll: true });
    const onScroll = () => {
      const { top, bottom } = list.getBoundingClientRect();
      if (top < room().top - 1 || bottom > room().bottom + 1) latest.current.onOpen(false);
    };
    body?.addEventListener("scroll", onScroll);
    return () => body?.removeEventListener("scroll", onScroll);
  }, [open, latest]);

  const onPress = ({ target }: MouseEvent) => {
    if (!(target instanceof Node && trigger.current?.parentElement?.contains(target))) onOpen(false);
  };
  useWindowEvent("mousedown", onPress, open);

  const onTriggerKey = (event: KeyboardEvent) => {
    if (open || (event.key !== "ArrowDown" && event.key !== "ArrowUp")) return;
    event.preventDefault();
    onOpen(true);
  };
  const onMenuKey = (event: KeyboardEvent) => {
    if (event.key === "Escape") {
      event.stopPropagation();
      onOpen(false);
      return trigger.current?.focus();
    }
    roveColumn(event, itemsOf(menu.current))?.focus({ preventScroll: true });
  };
  const choose = (action: MenuAction) => {
    onOpen(false);
    action.onPick(trigger.current);
  };

  const kind = face ? "face-menu" : bar ? "bar-more" : "row-more";
  return (
    <div class={classes(`${kind}-wrap`, open && `${kind}-open`)}>
      <button
        ref={trigger}
        type="button"
        class={face?.className ?? (bar ? classes("icon-btn", !!glyph && "icon-btn-face") : "row-more")}
        aria-haspopup="menu"
        aria-expanded={open}
        aria-label={label}
        title={bar ? label : undefined}
        onClick={() => onOpen(!open)}
        onKeyDown={onTriggerKey}
      >
        {face?.children ?? glyph ?? <MoreIcon />}
      </button>
      {open && (
        <div
          ref={menu}
          class={classes("pick-menu row-menu", profile && "pick-menu-account ms-acct", place.up && "pick-menu-up")}
          style={{ "--sh": `${place.shift}px` }}
          role="menu"
          aria-label={label}
          tabIndex={-1}
          onKeyDown={onMenuKey}
        >
          {profile ? (
            <ProfileItems profile={profile} actions={actions} choose={choose} />
          ) : (
            <PlainItems actions={actions} choose={choose} />
          )}
        </div>
      )}
    </div>
  );
}

// The clean home's top bar and its three menus: the account, the AIs, and what needs the person.
import type { ComponentChildren } from "preact";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { headerColours } from "../lib/headerColours.ts";
import { setDarkMode, setHeaderColour, useDarkMode, useHeaderColour } from "../lib/stores.ts";
import { AiMark } from "../ui/AiMark.tsx";
import {
  BellIcon,
  CheckIcon,
  ChevronDownIcon,
  ChevronRightIcon,
  FoldIcon,
  GearIcon,
  MoonIcon,
  PauseIcon,
  PlayIcon,
  SlidersIcon,
  SunIcon,
  UnfoldIcon,
} from "../ui/icons.tsx";
import { rove, roveColumn } from "../ui/roving.ts";
import {
  type Figure,
  type HomeAi,
  type HomeCard,
  type HomeMenuItem,
  type HomeState,
  shortWord,
} from "./cleanFigure.ts";
import "../ui/cleanParts.css";
import "./cleanTop.css";

export type MenuName = "account" | "ai" | "bell";

/** The enabled items of one menu, in order; a row of swatches counts once, at its chosen swatch. */
function stops(menu: HTMLElement): HTMLElement[] {
  return [...menu.querySelectorAll<HTMLElement>("[role^=menuitem]:not(:disabled)")].filter(
    (item) => !item.closest(".ch-swatches") || item.getAttribute("aria-checked") === "true",
  );
}

/** Arrows, Home and End move through the items; Escape and Tab leave. */
function onMenuKeys(event: KeyboardEvent, menu: HTMLElement | null, leave: (refocus: boolean) => void) {
  if (!menu) return;
  if (event.key === "Escape") {
    event.preventDefault();
    event.stopPropagation();
    return leave(true);
  }
  if (event.key === "Tab") return leave(false);
  roveColumn(event, stops(menu))?.focus();
}

/** A press on an item: the menu closes without taking the focus back, then the item does its part. */
const leaveThen = (onLeave: (refocus: boolean) => void) => (run: () => void) => () => {
  onLeave(false);
  run();
};

function useFirstFocus(menu: { current: HTMLElement | null }) {
  useLayoutEffect(() => {
    if (menu.current) (stops(menu.current)[0] ?? menu.current).focus({ preventScroll: true });
  }, [menu]);
}

interface MenuProps {
  name: string;
  className: string;
  onLeave: (refocus: boolean) => void;
  /** Sees each key first. */
  onKey?: (event: KeyboardEvent) => void;
  children: ComponentChildren;
  style?: Record<string, string>;
  menuRef?: { current: HTMLDivElement | null };
}

function Menu({ name, className, onLeave, onKey, children, style, menuRef }: MenuProps) {
  const own = useRef<HTMLDivElement>(null);
  const ref = menuRef ?? own;
  useFirstFocus(ref);
  return (
    <div
      ref={ref}
      class={classes("ch-menu", className)}
      role="menu"
      aria-label={name}
      tabIndex={-1}
      style={style}
      onKeyDown={(event) => {
        onKey?.(event);
        if (!event.defaultPrevented) onMenuKeys(event, ref.current, onLeave);
      }}
    >
      {children}
    </div>
  );
}

function Item({
  children,
  onPick,
  className,
  disabled,
  ...more
}: {
  children: ComponentChildren;
  onPick: (event: MouseEvent) => void;
  className?: string;
  disabled?: boolean;
  role?: "menuitem" | "menuitemradio";
  "aria-checked"?: boolean;
  "aria-haspopup"?: "menu";
  "aria-expanded"?: boolean;
  "aria-label"?: string;
  title?: string;
  style?: Record<string, string>;
  onPointerEnter?: () => void;
  onKeyDown?: (event: KeyboardEvent) => void;
}) {
  return (
    <button type="button" role="menuitem" class={className ?? "ch-mi"} disabled={disabled} onClick={onPick} {...more}>
      {children}
    </button>
  );
}

// The account menu.

const fallbackIcons: Partial<Record<string, () => ComponentChildren>> = {
  pause: () => <PauseIcon />,
  resume: () => <PlayIcon />,
};

const iconOf = (item: HomeMenuItem) => item.icon ?? fallbackIcons[item.id]?.();

const profileIds = ["switch", "tour", "onboarding"];

interface AccountRows {
  profile: HomeMenuItem | undefined;
  profileItems: HomeMenuItem[];
  settings: HomeMenuItem | undefined;
  appearance: HomeMenuItem | undefined;
  /** The rest, in groups: a rule begins a group, and signing out ends the menu in one of its own. */
  rest: HomeMenuItem[][];
}

export function accountRows(menu: readonly HomeMenuItem[]): AccountRows {
  const find = (id: string) => menu.find((item) => item.id === id);
  const profile = find("profile");
  const profileItems = profile ? profileIds.flatMap((id) => find(id) ?? []) : [];
  const placed = new Set(["profile", "settings", "appearance", ...profileItems.map(({ id }) => id)]);
  const rest: HomeMenuItem[][] = [];
  for (const item of menu) {
    if (placed.has(item.id)) continue;
    const last = rest.at(-1);
    if (!last || item.rule || item.id === "sign-out") rest.push([item]);
    else last.push(item);
  }
  return { profile, profileItems, settings: find("settings"), appearance: find("appearance"), rest };
}

type Sub = { kind: "theme" | "profile"; top: number; focus: boolean };

function Swatches({ onKey }: { onKey: (event: KeyboardEvent) => void }) {
  const chosen = useHeaderColour();
  return (
    // biome-ignore lint/a11y/useSemanticElements: a menu's group is no form
    <div class="ch-swatches" role="group" aria-label="Header colour" onKeyDown={onKey}>
      {headerColours.map(({ id, name, paint }) => (
        <Item
          key={id}
          role="menuitemradio"
          aria-checked={id === chosen}
          aria-label={name}
          title={name}
          className="ch-swatch"
          style={{ "--paint": paint }}
          onPick={() => setHeaderColour(id)}
        >
          <span aria-hidden="true" />
        </Item>
      ))}
    </div>
  );
}

function ThemeItems() {
  const dark = useDarkMode();
  const mode = (label: string, on: boolean, icon: ComponentChildren) => (
    <Item role="menuitemradio" aria-checked={on} onPick={() => setDarkMode(label === "Dark")}>
      <span class="ch-mi-ico">{icon}</span>
      <span class="ch-mi-label">{label}</span>
      {on && (
        <span class="ch-mi-tick">
          <CheckIcon />
        </span>
      )}
    </Item>
  );
  const moveAmongSwatches = (event: KeyboardEvent) => {
    if (event.key !== "ArrowLeft" && event.key !== "ArrowRight") return;
    const swatches = [...(event.currentTarget as HTMLElement).querySelectorAll<HTMLElement>(".ch-swatch")];
    const to = rove(
      event.key,
      ["ArrowLeft", "ArrowRight"],
      swatches.indexOf(event.target as HTMLElement),
      swatches.length,
    );
    if (to === undefined) return;
    event.preventDefault();
    event.stopPropagation();
    swatches[to]?.focus();
  };
  return (
    <>
      {mode("Light", !dark, <SunIcon />)}
      {mode("Dark", dark, <MoonIcon />)}
      <hr class="ch-menu-rule" />
      <p class="ch-menu-head" aria-hidden="true">
        Header
      </p>
      <Swatches onKey={moveAmongSwatches} />
    </>
  );
}

interface AccountProps {
  face: ComponentChildren;
  owner: { name: string; email?: string | null } | null | undefined;
  menu: readonly HomeMenuItem[];
  opener: HTMLElement | null;
  onLeave: (refocus: boolean) => void;
}

function AccountMenu({ face, owner, menu, opener, onLeave }: AccountProps) {
  const { profile, profileItems, settings, appearance, rest } = accountRows(menu);
  const [sub, setSub] = useState<Sub | null>(null);
  const main = useRef<HTMLDivElement>(null);
  const side = useRef<HTMLDivElement>(null);
  const rowOf = (kind: Sub["kind"]) => main.current?.querySelector<HTMLElement>(`[data-sub="${kind}"]`);

  const pick = (item: HomeMenuItem) => {
    onLeave(false);
    item.onPick(opener);
  };
  const openSub = (kind: Sub["kind"], row: HTMLElement, focus: boolean) =>
    setSub({ kind, top: (main.current?.offsetTop ?? 0) + row.offsetTop, focus });
  const closeSub = (refocus: boolean) => {
    if (refocus && sub) rowOf(sub.kind)?.focus();
    setSub(null);
  };

  useLayoutEffect(() => {
    if (sub?.focus && side.current) stops(side.current)[0]?.focus();
  }, [sub]);

  const subRow = (kind: Sub["kind"], label: string, icon: ComponentChildren) => (
    <Item
      className="ch-mi ch-mi-sub"
      aria-haspopup="menu"
      aria-expanded={sub?.kind === kind}
      data-sub={kind}
      onPointerEnter={() => {
        const row = rowOf(kind);
        if (row && sub?.kind !== kind) openSub(kind, row, false);
      }}
      onKeyDown={(event) => {
        if (event.key !== "ArrowRight") return;
        event.preventDefault();
        openSub(kind, event.currentTarget as HTMLElement, true);
      }}
      onPick={(event) => {
        const row = event.currentTarget as HTMLElement;
        if (sub?.kind === kind && event.detail > 0) return setSub(null);
        openSub(kind, row, event.detail === 0);
      }}
    >
      <span class="ch-mi-ico">{icon}</span>
      <span class="ch-mi-label">{label}</span>
      <span class="ch-mi-more">
        <ChevronRightIcon />
      </span>
    </Item>
  );
  const plain = (item: HomeMenuItem) => (
    <Item
      key={item.id}
      className={classes("ch-mi", (item.danger || item.id === "sign-out") && "is-danger")}
      disabled={item.disabled}
      onPointerEnter={() => setSub(null)}
      onPick={() => pick(item)}
    >
      <span class="ch-mi-ico">{iconOf(item)}</span>
      <span class="ch-mi-label">{item.label}</span>
    </Item>
  );

  const subItems =
    sub?.kind === "theme" ? (
      <ThemeItems />
    ) : (
      <>
        {profile && (
          <Item onPick={() => pick(profile)} disabled={profile.disabled}>
            <span class="ch-mi-label">Your profile</span>
          </Item>
        )}
        {profileItems.map((item) => (
          <Item key={item.id} disabled={item.disabled} onPick={() => pick(item)}>
            <span class="ch-mi-label">{item.label}</span>
          </Item>
        ))}
      </>
    );

  return (
    <>
      <Menu name="Account" className="ch-menu-account" menuRef={main} onLeave={onLeave}>
        {owner && (
          <div class="ch-owner">
            <span class="ch-owner-face" aria-hidden="true">
              {face}
            </span>
            <span class="ch-owner-who ce-lines">
              <b translate={false}>{owner.name}</b>
              {owner.email && <small>{owner.email}</small>}
            </span>
          </div>
        )}
        {profile && (profileItems.length > 0 ? subRow("profile", "Profile", iconOf(profile)) : plain(profile))}
        {settings && plain(settings)}
        {appearance && subRow("theme", "Theme", iconOf(appearance) ?? <SlidersIcon />)}
        {rest.map((group, at) => (
          <div
            key={group[0]?.id}
            class={classes("ch-menu-group", (at > 0 || profile || settings || appearance) && "has-rule")}
          >
            {group.map(plain)}
          </div>
        ))}
      </Menu>
      {sub && (
        <Menu
          key={sub.kind}
          name={sub.kind === "theme" ? "Theme" : "Profile"}
          className="ch-menu-side"
          menuRef={side}
          style={{ "--at": `${sub.top}px` }}
          onLeave={(refocus) => (refocus ? closeSub(true) : onLeave(false))}
          onKey={(event) => {
            if (event.key !== "ArrowLeft" || (event.target as HTMLElement).closest(".ch-swatches")) return;
            event.preventDefault();
            closeSub(true);
          }}
        >
          {subItems}
        </Menu>
      )}
    </>
  );
}

// The AI menu.

interface AiMenuProps {
  ais: readonly HomeAi[];
  addable: readonly { id: string; kind: string; name: string }[];
  used: boolean;
  folded: boolean;
  onLeave: (refocus: boolean) => void;
  onChoose: (id: string) => void;
  onGetAi: (id: string) => void;
  onAddAi: () => void;
}

function AiMenu({ ais, addable, used, folded, onLeave, onChoose, onGetAi, onAddAi }: AiMenuProps) {
  const then = leaveThen(onLeave);
  return (
    <Menu name="Your AIs" className="ch-menu-ais" onLeave={onLeave}>
      <p class="ch-menu-head" aria-hidden="true">
        Your AIs
      </p>
      {ais.map((ai) => {
        const word = shortWord(ai, used);
        return (
          <Item key={ai.id} className="ch-mi ch-mi-ai" onPick={then(() => onChoose(ai.id))}>
            <AiMark kind={ai.kind} name={ai.name} size={28} />
            <span class="ch-mi-label" translate={false}>
              {ai.name}
            </span>
            <span class={classes("ch-mi-word", word.warn && "is-warn")}>{word.text}</span>
          </Item>
        );
      })}
      {!folded && addable.length > 0 && (
        <div class="ch-menu-group has-rule">
          {addable.slice(0, 3).map((ai) => (
            <Item key={ai.id} className="ch-mi ch-mi-ai is-addable" onPick={then(() => onGetAi(ai.id))}>
              <AiMark kind={ai.kind} name={ai.name} size={28} />
              <span class="ch-mi-label" translate={false}>
                {ai.name}
              </span>
              <span class="ch-mi-pill">Connect</span>
            </Item>
          ))}
        </div>
      )}
      <div class="ch-menu-group has-rule">
        <Item onPick={then(onAddAi)}>
          <span class="ch-mi-ico">
            <SlidersIcon />
          </span>
          <span class="ch-mi-label">Manage AIs</span>
        </Item>
      </div>
    </Menu>
  );
}

// The bell's menu.

function BellMenu({ alerts, onLeave }: { alerts: readonly HomeCard[]; onLeave: (refocus: boolean) => void }) {
  const then = leaveThen(onLeave);
  return (
    <Menu name="Needs you" className="ch-menu-bell" onLeave={onLeave}>
      <p class="ch-menu-head" aria-hidden="true">
        Needs you
      </p>
      {alerts.map((alert) => {
        const words = (
          <>
            <span class={classes("ce-disc ch-alert-ico", alert.warn && "is-warn")} aria-hidden="true">
              {alert.icon}
            </span>
            <span class="ch-alert-words">
              <b>{alert.title}</b>
              {alert.sub && <small>{alert.sub}</small>}
            </span>
          </>
        );
        return (
          <div key={alert.key} class="ch-alert">
            {alert.onOpen ? (
              <Item className="ch-alert-open" onPick={then(alert.onOpen)}>
                {words}
              </Item>
            ) : (
              <div class="ch-alert-open">{words}</div>
            )}
            {alert.act && (
              <Item className="ch-alert-act" disabled={alert.act.disabled} onPick={then(alert.act.run)}>
                {alert.act.label}
              </Item>
            )}
          </div>
        );
      })}
    </Menu>
  );
}

// The bar.

export interface TopProps {
  figure: Figure;
  ais: readonly HomeAi[];
  addable: readonly { id: string; kind: string; name: string }[];
  used: boolean;
  state: HomeState;
  face: ComponentChildren;
  owner: { name: string; email?: string | null } | null | undefined;
  menu: readonly HomeMenuItem[];
  alerts: readonly HomeCard[];
  folded: boolean;
  onFold?: ((folded: boolean) => void) | null;
  spread: boolean;
  onSpread: (spread: boolean) => void;
  open: MenuName | null;
  opener: HTMLElement | null;
  onOpen: (name: MenuName | null, opener: HTMLElement | null) => void;
  onChooseAi: (id: string) => void;
  onGetAi: (id: string) => void;
  onAddAi: () => void;
  onSettings: () => void;
}

export function TopBar(props: TopProps) {
  const { figure, ais, used, state, face, alerts, folded, onFold, spread, onSpread, open, opener, onOpen } = props;
  const toggle = (name: MenuName) => (event: MouseEvent) =>
    onOpen(open === name ? null : name, event.currentTarget as HTMLElement);
  const leave = (refocus: boolean) => {
    onOpen(null, null);
    if (refocus) opener?.focus();
  };
  const marks = (
    <span class="ch-marks" aria-hidden="true">
      {ais.slice(0, 3).map((ai) => (
        <AiMark key={ai.id} kind={ai.kind} name={ai.name} size={22} />
      ))}
    </span>
  );
  const count = alerts.length;

  let middle: ComponentChildren = null;
  // The pill that opens the AI menu.
  const menuPill = (face: ComponentChildren) => (
    <button
      type="button"
      class="ch-pill"
      data-menu
      aria-haspopup="menu"
      aria-expanded={open === "ai"}
      onClick={toggle("ai")}
    >
      {face}
      <ChevronDownIcon />
    </button>
  );
  if (figure.many && folded)
    middle = menuPill(
      <>
        {marks}
        <span class="ch-pill-text">{figure.caption}</span>
      </>,
    );
  else if (figure.many)
    middle = (
      <button
        type="button"
        class={classes("ch-pill", spread && "is-open")}
        aria-expanded={spread}
        aria-label={`${ais.length} AIs. ${spread ? "Fold away your AIs" : "Show your AIs"}`}
        onClick={() => onSpread(!spread)}
      >
        {marks}
        <span class="ch-pill-text">{ais.length} AIs</span>
        <ChevronDownIcon />
      </button>
    );
  else if (figure.shown)
    middle = menuPill(
      <>
        <i class="ch-dot" data-tone={figure.trouble ? "warn" : state.tone} aria-hidden="true" />
        <span class="ch-pill-text" translate={false}>
          {figure.shown.name}
        </span>
      </>,
    );

  return (
    <div class="ch-top">
      <button
        type="button"
        class="ch-round ch-face"
        data-menu
        aria-label="Account"
        aria-haspopup="menu"
        aria-expanded={open === "account"}
        onClick={toggle("account")}
      >
        {face}
      </button>
      <div class="ch-mid">{middle}</div>
      <div class="ch-tools">
        {onFold && (
          <button
            type="button"
            class="ch-round"
            aria-label={folded ? "Unfold" : "Fold to half"}
            title={folded ? "Unfold" : "Fold to half"}
            onClick={() => onFold(!folded)}
          >
            {folded ? <UnfoldIcon /> : <FoldIcon />}
          </button>
        )}
        {count > 0 ? (
          <button
            type="button"
            class="ch-round ch-bell"
            data-menu
            aria-label={count === 1 ? "1 thing needs you" : `${count} things need you`}
            title="Needs you"
            aria-haspopup="menu"
            aria-expanded={open === "bell"}
            onClick={toggle("bell")}
          >
            <BellIcon />
            <i class="ch-bell-dot" aria-hidden="true" />
          </button>
        ) : (
          <button type="button" class="ch-round" aria-label="Settings" title="Settings" onClick={props.onSettings}>
            <GearIcon />
          </button>
        )}
      </div>
      {open === "account" && (
        <AccountMenu face={face} owner={props.owner} menu={props.menu} opener={opener} onLeave={leave} />
      )}
      {open === "ai" && (
        <AiMenu
          ais={ais}
          addable={props.addable}
          used={used}
          folded={folded}
          onLeave={leave}
          onChoose={props.onChooseAi}
          onGetAi={props.onGetAi}
          onAddAi={props.onAddAi}
        />
      )}
      {open === "bell" && count > 0 && <BellMenu alerts={alerts} onLeave={leave} />}
    </div>
  );
}

// The header of the tab pages: the back button, the status chip or the page's title, Settings and the account menu.
import { useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import { ChevronLeftIcon, ChevronRightIcon, GearIcon } from "../ui/icons.tsx";
import { PickerMenu } from "../ui/PickerMenu.tsx";
import { BrandMark } from "../ui/StateGlyph.tsx";
import { AccountFace, accountMenu, type PauseItem, pauseItem, profileOf } from "./account.tsx";
import { ChatsHeaderStart } from "./chats/ChatsTab.tsx";
import type { Page } from "./navigation.ts";
import type { WindowView } from "./view.ts";

const titles: Record<Exclude<Page, "status">, string> = {
  activity: "Activity",
  explore: "Explore",
  context: "Chats",
  settings: "Settings",
};

/** The chip's text: what the machine is doing. The tone already reads "Starting up" while the connect grace runs. */
export function chipText(view: WindowView): string {
  return view.model.running.length > 0 && view.model.tone.tone === "ok" ? "Working" : view.model.tone.text;
}

function StatusChip({ view, item }: { view: WindowView; item: PauseItem | null }) {
  const [open, setOpen] = useState(false);
  const chip = useRef<HTMLDivElement>(null);
  const button = useRef<HTMLButtonElement>(null);
  useWindowEvent(
    "mousedown",
    ({ target }) => target instanceof Node && !chip.current?.contains(target) && setOpen(false),
    open,
  );
  const text = chipText(view);
  const face = (
    <>
      <BrandMark />
      <span>{text}</span>
    </>
  );
  if (!item)
    return (
      <div class="nx-chip" data-tour="chip" role="status">
        {face}
      </div>
    );
  const close = () => {
    setOpen(false);
    button.current?.focus();
  };
  // Escape closes the popover from its button as well as from inside it.
  const onKeyDown = (event: KeyboardEvent) => {
    if (!open || event.key !== "Escape") return;
    event.stopPropagation();
    close();
  };
  return (
    <div ref={chip} class={classes("nx-chip", open && "is-open")} data-tour="chip">
      <button
        ref={button}
        type="button"
        class="nx-chip-btn"
        aria-haspopup="dialog"
        aria-expanded={open}
        onClick={() => setOpen(!open)}
        onKeyDown={onKeyDown}
      >
        {face}
        <ChevronRightIcon />
      </button>
      {open && (
        <div class="nx-chip-pop" role="dialog" aria-label={text} onKeyDown={onKeyDown}>
          <span class={classes("nx-chip-mark", item.id === "resume" && "is-dim")}>
            <BrandMark />
          </span>
          <b>{text}</b>
          {(item.id === "resume" || view.model.tone.tone === "ok") && (
            <small>{item.id === "resume" ? "Apps use their own plan" : "Your apps can use your AIs"}</small>
          )}
          <button
            type="button"
            class="btn"
            disabled={item.disabled}
            onClick={() => {
              setOpen(false);
              item.onPick(button.current);
            }}
          >
            {item.icon}
            {item.label}
          </button>
        </div>
      )}
    </div>
  );
}

export function AccountMenu({ view }: { view: WindowView }) {
  const [open, setOpen] = useState(false);
  return (
    <PickerMenu
      label="More for this machine"
      actions={accountMenu(view)}
      open={open}
      onOpen={setOpen}
      profile={profileOf(view.props.status)}
      face={{ className: "icon-btn acct-btn", children: <AccountFace status={view.props.status} /> }}
    />
  );
}

export function MainHeader({ view }: { view: WindowView }) {
  const { page, pageBeforeSettings } = view.nav;
  const ok = view.model.tone.tone === "ok";
  return (
    <div class="wallet-top">
      <div class="wallet-left">
        {page === "settings" && (
          <button type="button" class="icon-btn back" aria-label="Back" onClick={() => view.show(pageBeforeSettings)}>
            <ChevronLeftIcon />
          </button>
        )}
        {page === "context" && <ChatsHeaderStart view={view} />}
        {page !== "status" && ok && <BrandMark />}
      </div>
      {page === "status" ? (
        <StatusChip view={view} item={pauseItem(view)} />
      ) : (
        <h1 class="wallet-title">{titles[page]}</h1>
      )}
      <div class="wallet-right">
        {page !== "settings" && (
          <button
            type="button"
            class="icon-btn"
            aria-label="Settings"
            title="Settings"
            onClick={() => view.show("settings")}
          >
            <GearIcon />
          </button>
        )}
        <AccountMenu view={view} />
      </div>
    </div>
  );
}

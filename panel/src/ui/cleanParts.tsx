// The clean design's page frame: a full-window page with its top bar and round buttons, its rows, switch and sheet.
import type { ComponentChildren, Ref } from "preact";
import { useId, useLayoutEffect, useRef } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { BackIcon } from "./cleanIcons.tsx";
import "./cleanParts.css";

interface RoundProps {
  label: string;
  onClick: (event: MouseEvent) => void;
  children: ComponentChildren;
  pressed?: boolean;
}

export function RoundButton({ label, onClick, children, pressed }: RoundProps) {
  return (
    <button type="button" class="ce-round" aria-label={label} title={label} aria-pressed={pressed} onClick={onClick}>
      {children}
    </button>
  );
}

interface BarProps {
  /** None leaves the place empty, so that the title stays in the middle. */
  onBack?: (() => void) | null;
  backLabel?: string;
  title?: ComponentChildren;
  end?: ComponentChildren;
}

export function CleanBar({ onBack, backLabel = "Back", title, end }: BarProps) {
  return (
    <div class="ce-bar">
      <span class="ce-bar-side">
        {onBack && (
          <RoundButton label={backLabel} onClick={onBack}>
            <BackIcon />
          </RoundButton>
        )}
      </span>
      {title ? <h1 class="ce-bar-title">{title}</h1> : <span />}
      <span class="ce-bar-side ce-bar-end">{end}</span>
    </div>
  );
}

interface PageProps {
  className: string;
  bar: ComponentChildren;
  children: ComponentChildren;
  /** Stays at the bottom while the rest scrolls. */
  foot?: ComponentChildren;
  /** Over the page, outside its scrolling. */
  over?: ComponentChildren;
  /** The page scrolls back to its top whenever this changes. */
  view?: unknown;
}

export function CleanPage({ className, bar, children, foot, over, view }: PageProps) {
  const scroller = useRef<HTMLDivElement>(null);
  useLayoutEffect(() => {
    scroller.current?.scrollTo({ top: 0 });
  }, [view]);
  return (
    <div class={classes("ce-page", className)}>
      {bar}
      <div class="ce-scroll" ref={scroller}>
        {children}
      </div>
      {foot && <div class="ce-foot">{foot}</div>}
      {over}
    </div>
  );
}

interface SwitchProps {
  on: boolean;
  /** The name, when no visible text names it. */
  label?: string;
  labelledBy?: string;
  disabled?: boolean;
  onSet?: ((on: boolean) => void) | null;
}

export function CleanSwitch({ on, label, labelledBy, disabled = false, onSet }: SwitchProps) {
  return (
    <button
      type="button"
      role="switch"
      class="ce-switch"
      aria-checked={on}
      aria-label={label}
      aria-labelledby={labelledBy}
      disabled={disabled || !onSet}
      onClick={() => onSet?.(!on)}
    >
      <span class="ce-knob" />
    </button>
  );
}

interface RowProps {
  lead?: ComponentChildren;
  said: ComponentChildren;
  sub?: ComponentChildren;
  end?: ComponentChildren;
  /** Makes the row a button. A row that holds a control of its own must not have it. */
  onPick?: (() => void) | null;
  disabled?: boolean;
  className?: string;
  /** Names the row's control. */
  saidId?: string;
  translate?: boolean;
  /** A tooltip. */
  hint?: string;
}

export function CleanRow({ lead, said, sub, end, onPick, disabled, className, saidId, translate, hint }: RowProps) {
  const inside = (
    <>
      {lead && <span class="ce-lead">{lead}</span>}
      <span class="ce-words">
        <span class="ce-said" id={saidId} translate={translate}>
          {said}
        </span>
        {sub && <span class="ce-sub">{sub}</span>}
      </span>
      {end && <span class="ce-end">{end}</span>}
    </>
  );
  if (!onPick)
    return (
      <div class={classes("ce-row", className)} title={hint}>
        {inside}
      </div>
    );
  return (
    <button type="button" class={classes("ce-row", className)} title={hint} disabled={disabled} onClick={onPick}>
      {inside}
    </button>
  );
}

interface SwitchRowProps extends Omit<RowProps, "end" | "onPick" | "saidId" | "disabled"> {
  on: boolean;
  disabled?: boolean;
  onSet?: ((on: boolean) => void) | null;
}

/** A row whose words name the switch at its end. */
export function CleanSwitchRow({ on, disabled, onSet, ...row }: SwitchRowProps) {
  const id = useId();
  return (
    <CleanRow {...row} saidId={id} end={<CleanSwitch on={on} labelledBy={id} disabled={disabled} onSet={onSet} />} />
  );
}

interface SectionProps {
  title: string;
  /** A small button at the end of the heading. */
  more?: { label: string; onPick: () => void; named?: string; disabled?: boolean } | null;
  children: ComponentChildren;
  className?: string;
  /** The heading names the section as a region, and tells what the small button is for. */
  region?: boolean;
}

export function CleanSection({ title, more, children, className, region = false }: SectionProps) {
  const id = useId();
  const heading = region ? id : undefined;
  return (
    <section class={classes("ce-sec", className)} aria-labelledby={heading}>
      <div class="ce-sec-head">
        <h2 id={heading}>{title}</h2>
        {more && (
          <button
            type="button"
            class="ce-more"
            aria-label={more.named}
            aria-describedby={heading}
            disabled={more.disabled}
            onClick={more.onPick}
          >
            {more.label}
          </button>
        )}
      </div>
      {children}
    </section>
  );
}

interface SheetProps {
  className: string;
  /** The accessible name, or the id of the heading that gives it. */
  label?: string;
  labelledBy?: string;
  sheetRef?: Ref<HTMLDivElement>;
  onClose: () => void;
  children: ComponentChildren;
}

/** A dialog that rises from the foot of its page; a press on the page around it closes it. */
export function CleanSheet({ className, label, labelledBy, sheetRef, onClose, children }: SheetProps) {
  return (
    <div class="ce-sheet-room">
      <button type="button" class="ce-scrim" aria-label="Close" tabIndex={-1} onClick={onClose} />
      <div
        ref={sheetRef}
        class={classes("ce-sheet", className)}
        role="dialog"
        aria-modal="true"
        aria-label={label}
        aria-labelledby={labelledBy}
        tabIndex={-1}
      >
        {children}
      </div>
    </div>
  );
}

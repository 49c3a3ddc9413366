// Keeps the keyboard inside a sheet, and hands the focus back when the sheet has gone.
import type { RefObject } from "preact";
import { useLayoutEffect } from "preact/hooks";
import { useLatest } from "../lib/timers.ts";

/** The open sheets, oldest first. Only the newest holds the keyboard. */
const sheets: HTMLElement[] = [];

/** The focus rests on the enabled button marked data-focus, else on the sheet. */
const settle = (sheet: HTMLElement) =>
  (sheet.querySelector<HTMLElement>("[data-focus]:not(:disabled)") ?? sheet).focus({ preventScroll: true });

function cycle(sheet: HTMLElement, backwards: boolean) {
  const buttons = [...sheet.querySelectorAll<HTMLElement>("button:not(:disabled), input:not(:disabled)")];
  const at = buttons.indexOf(document.activeElement as HTMLElement);
  (buttons.at(backwards ? Math.max(at, 0) - 1 : (at + 1) % buttons.length) ?? sheet).focus();
}

function handBack(opener: Element | null) {
  if (document.querySelector("[role=alertdialog]")) return;
  const target = opener?.isConnected ? opener : document.querySelector(".back, .tabs .tab");
  if (target instanceof HTMLElement) target.focus({ preventScroll: true });
}

interface FocusTrap {
  onEscape?: () => void;
  opener?: Element | null;
  /** Changes when the sheet's buttons do, so that the focus settles again. */
  stage?: unknown;
}

export function useFocusTrap(ref: RefObject<HTMLElement | null>, trap: FocusTrap): void {
  const latest = useLatest(trap);
  useLayoutEffect(() => {
    const sheet = ref.current;
    if (!sheet) return;
    const opener = latest.current.opener ?? document.activeElement;
    // An approval may arrive over the sheet, and must be answerable.
    const holds = ({ target }: Event) => {
      const dialog = target instanceof Element && target.closest(".apv");
      return sheets.at(-1) === sheet && (!dialog || dialog.contains(sheet));
    };
    const onKey = (event: KeyboardEvent) => {
      if (!holds(event) || (event.key !== "Tab" && event.key !== "Escape")) return;
      event.preventDefault();
      event.stopPropagation();
      if (event.key === "Tab") cycle(sheet, event.shiftKey);
      else latest.current.onEscape?.();
    };
    const onFocus = (event: FocusEvent) => {
      if (holds(event) && !sheet.contains(event.target as Node)) settle(sheet);
    };
    sheets.push(sheet);
    document.addEventListener("keydown", onKey, true);
    document.addEventListener("focusin", onFocus);
    return () => {
      sheets.splice(sheets.indexOf(sheet), 1);
      document.removeEventListener("keydown", onKey, true);
      document.removeEventListener("focusin", onFocus);
      requestAnimationFrame(() => handBack(opener));
    };
  }, [ref, latest]);

  useLayoutEffect(() => {
    if (ref.current && ref.current === sheets.at(-1)) settle(ref.current);
  }, [ref, trap.stage]);
}

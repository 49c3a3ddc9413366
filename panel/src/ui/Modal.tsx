// Asks before something that is hard to take back.
import type { ComponentChildren } from "preact";
import { classes } from "../lib/classes.ts";
import { FootSheet } from "./FootSheet.tsx";
import type { Expression } from "./StateGlyph.tsx";

interface Props {
  title: string;
  detail: ComponentChildren;
  verb: string;
  working: string;
  keep: string;
  opener?: Element | null;
  busy: boolean;
  pose?: Expression;
  danger?: boolean;
  onKeep: () => void;
  onConfirm: () => void;
}

export function Modal({ verb, working, keep, busy, danger, onKeep, onConfirm, ...sheet }: Props) {
  return (
    <FootSheet {...sheet} alert stage={busy} onClose={busy ? undefined : onKeep}>
      <div class="fr-foot confirm-actions">
        <button type="button" class={classes("btn btn-go", danger && "btn-danger")} disabled={busy} onClick={onConfirm}>
          {busy ? working : verb}
        </button>
        <button type="button" class="btn btn-quiet" data-focus disabled={busy} onClick={onKeep}>
          {keep}
        </button>
      </div>
    </FootSheet>
  );
}

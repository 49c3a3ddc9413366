// The frame of the sheets that rise from the foot of the main window.
import type { ComponentChildren } from "preact";
import { useId, useRef } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { type Expression, StateGlyph } from "./StateGlyph.tsx";
import { useFocusTrap } from "./useFocusTrap.ts";
import "./FootSheet.css";

interface Props {
  title: string;
  detail: ComponentChildren;
  /** The accessible name, where it is not the title. */
  label?: string;
  /** An alert wants an answer: a press beside it does not close it. */
  alert?: boolean;
  pose?: Expression;
  art?: ComponentChildren;
  className?: string;
  scrimClass?: string;
  opener?: Element | null;
  stage?: unknown;
  /** Absent while the sheet cannot be closed. */
  onClose?: () => void;
  children?: ComponentChildren;
}

export function FootSheet(props: Props) {
  const { label, alert, pose, onClose } = props;
  const id = useId();
  const sheet = useRef<HTMLDivElement>(null);
  useFocusTrap(sheet, { onEscape: onClose, opener: props.opener, stage: props.stage });
  const scrim = classes("scrim", props.scrimClass);
  const dialog = {
    role: alert ? "alertdialog" : "dialog",
    "aria-modal": true,
    "aria-label": label,
    "aria-labelledby": label ? undefined : `${id}-q`,
    "aria-describedby": `${id}-d`,
  } as const;
  return (
    <>
      {alert ? (
        <div class={scrim} aria-hidden="true" />
      ) : (
        <button type="button" class={scrim} aria-label="Close" tabIndex={-1} disabled={!onClose} onClick={onClose} />
      )}
      <div ref={sheet} class={classes("foot", props.className)} tabIndex={-1} {...dialog}>
        <span class="foot-grab" aria-hidden="true" />
        {pose && <StateGlyph kind={pose} size={60} className="foot-pose" />}
        {props.art}
        <div aria-live={alert ? undefined : "polite"}>
          <h2 id={`${id}-q`} class="foot-q fr-title fr-title-sm">
            {props.title}
          </h2>
          <p id={`${id}-d`} class="foot-d fr-lede">
            {props.detail}
          </p>
        </div>
        {props.children}
      </div>
    </>
  );
}

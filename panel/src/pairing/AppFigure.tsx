// The picture of the app that is being paired, in the state that its pairing is in.
import type { ComponentChildren } from "preact";
import { CheckIcon, CloseIcon } from "../ui/icons.tsx";
import { AppIcon } from "../ui/tiles.tsx";
import type { AskingApp } from "./request.ts";
import "./AppFigure.css";

type FigureState = "asking" | "waiting" | "done" | "stopped";

interface FigureProps {
  state: FigureState;
  /** What glows in the ring. */
  fill?: ComponentChildren;
  children: ComponentChildren;
}

export function Figure({ state, fill, children }: FigureProps) {
  return (
    <span class="fr-figure" data-state={state}>
      {state !== "stopped" && <span class="fr-ring">{fill}</span>}
      <span class="fr-figure-face">{children}</span>
      {state === "done" && (
        <span class="fr-figure-badge">
          <CheckIcon />
        </span>
      )}
      {state === "stopped" && (
        <span class="fr-figure-badge">
          <CloseIcon />
        </span>
      )}
    </span>
  );
}

export function AppFigure({ app, state }: { app?: AskingApp | null; state: FigureState }) {
  return (
    <Figure state={state} fill={app?.icon && <AppIcon app={app} />}>
      <AppIcon app={app} />
    </Figure>
  );
}

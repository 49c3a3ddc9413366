// The frame of every onboarding screen, and of the browser guide.
import { type ComponentChildren, createContext } from "preact";
import { useContext } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import { ChevronLeftIcon } from "../ui/icons.tsx";
import "./Dialog.css";

/** How many dots the frame shows. */
export const StageCount = createContext(3);

/** Enter presses the screen's main button, unless the focus is on something that has its own use for it. */
export function useEnterKey(press: () => void, enabled = true): void {
  const onKey = ({ key, repeat, target }: KeyboardEvent) => {
    const taken = target instanceof Element && target.closest("input, textarea, button, a");
    if (key === "Enter" && !repeat && !taken) press();
  };
  useWindowEvent("keydown", onKey, enabled);
}

interface DialogProps {
  progress: number;
  title: ComponentChildren;
  lede?: ComponentChildren;
  onBack?: () => void;
  art?: ComponentChildren;
  children?: ComponentChildren;
  next?: { label?: ComponentChildren; onClick?: () => void; disabled?: boolean; busy?: boolean };
  other?: { label: string; onClick: () => void };
  fine?: ComponentChildren;
}

export function Dialog({ progress, title, lede, onBack, art, children, next, other, fine }: DialogProps) {
  const count = useContext(StageCount);
  const current = Math.min(count - 1, Math.max(0, Math.round(progress * count) - 1));
  const canGoOn = !!next && !next.disabled && !next.busy;
  useEnterKey(() => next?.onClick?.(), canGoOn);

  return (
    <main class="dia">
      <header class="dia-head">
        {onBack && (
          <button type="button" class="icon-btn" aria-label="Back" onClick={onBack}>
            <ChevronLeftIcon />
          </button>
        )}
        <div class="dia-dots" aria-hidden="true">
          {Array.from({ length: count }, (_, dot) => (
            <i key={dot} class={classes(dot < current && "is-done", dot === current && "is-on")} />
          ))}
        </div>
      </header>
      <h1 class="fr-title">{title}</h1>
      {lede && <p class="fr-lede">{lede}</p>}
      {art && <div class="dia-art">{art}</div>}
      {children && <div class="dia-content">{children}</div>}
      {(next || other) && (
        <footer class="fr-foot dia-foot">
          {other && (
            <button type="button" class="fr-alt is-quiet" onClick={other.onClick}>
              {other.label}
            </button>
          )}
          {next && (
            <button type="button" class="fr-go" disabled={!canGoOn} aria-busy={next.busy} onClick={next.onClick}>
              {next.busy && <span class="dia-spin" aria-hidden="true" />}
              {next.label ?? "Continue"}
            </button>
          )}
        </footer>
      )}
      {fine && <p class="dia-fine">{fine}</p>}
    </main>
  );
}

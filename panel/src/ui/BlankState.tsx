// Stands where a list has nothing to show.
import type { ComponentChildren } from "preact";
import "./BlankState.css";

interface Props {
  icon: ComponentChildren;
  title: string;
  body: ComponentChildren;
  action?: { icon: ComponentChildren; label: string; onPick: () => void };
}

export function BlankState({ icon, title, body, action }: Props) {
  return (
    <div class="blank">
      <span class="blank-icon" aria-hidden="true">
        {icon}
      </span>
      <p class="blank-title">{title}</p>
      <p class="blank-body fr-lede">{body}</p>
      {action && (
        <button type="button" class="btn blank-act" onClick={() => action.onPick()}>
          <span class="blank-act-icon">{action.icon}</span>
          {action.label}
        </button>
      )}
    </div>
  );
}

// The small pictures of the model views: a model's mark, its maker's, a use's icon and the ring of a download.
import { Brain, CodeXml, Image, Sparkles } from "lucide";
import { classes } from "../lib/classes.ts";
import { modelDisplay, modelFamily } from "../lib/modelNames.ts";
import { SettingsIcon } from "../ui/icons.tsx";
import { logoFor } from "../ui/logos.ts";
import { initialOf, LogoTile } from "../ui/tiles.tsx";
import type { UseIconName } from "./modelTables.ts";
import "./marks.css";

/** A model's logo, or the first letter of its display name. Decoration. */
export function ModelMark({ name, className }: { name: string; className?: string }) {
  const family = modelFamily(name);
  if (family && logoFor(family))
    return (
      <span class={classes("glyph-plain model-logo", className)} aria-hidden="true">
        <LogoTile id={family} name={name} />
      </span>
    );
  const display = modelDisplay(name).name.trim();
  return (
    <span class={classes("tile model-mark", className)} aria-hidden="true" translate={false}>
      {display ? initialOf(display) : "M"}
    </span>
  );
}

/** Qwen's maker is better known by its parent's mark. */
const makerOf = (family: string) => (family === "model-qwen" ? "maker-alibaba" : family);

export function MakerMark({ family, name, className }: { family: string; name: string; className?: string }) {
  const shown = makerOf(family);
  return (
    <span class={classes("glyph-plain model-logo", shown !== family && "maker-mark", className)} aria-hidden="true">
      <LogoTile id={shown} name={name} />
    </span>
  );
}

const useIcons = { general: Sparkles, code: CodeXml, picture: Image, thinking: Brain };

export function UseIcon({ name }: { name: UseIconName }) {
  return (
    <span class="use-icon" aria-hidden="true">
      <SettingsIcon d={useIcons[name]} />
    </span>
  );
}

const radius = 12;
const circumference = 2 * Math.PI * radius;

/** A download's progress, and the button that stops it. */
export function PullRing({ pct, onCancel }: { pct: number | null; onCancel?: () => void }) {
  const starting = pct === null;
  const offset = starting ? circumference * 0.75 : circumference * (1 - Math.min(100, Math.max(0, pct)) / 100);
  return (
    <button
      type="button"
      class={classes("pull-ring", starting && "is-starting")}
      aria-label={starting ? "Starting download. Stop" : `Downloading, ${pct}%. Stop`}
      title="Stop download"
      disabled={!onCancel}
      onClick={onCancel}
    >
      <svg viewBox="0 0 30 30" aria-hidden="true">
        <circle class="pull-ring-track" cx="15" cy="15" r={radius} />
        <circle
          class="pull-ring-fill"
          cx="15"
          cy="15"
          r={radius}
          stroke-dasharray={circumference}
          stroke-dashoffset={offset}
        />
        {onCancel && <rect class="pull-ring-stop" x="11.5" y="11.5" width="7" height="7" rx="1.5" />}
      </svg>
    </button>
  );
}

// The small round mark of an AI, by its kind. Its data-ai attribute lets a view colour what surrounds it.
import { baseId } from "../lib/ais.ts";
import { classes } from "../lib/classes.ts";
import { LogoTile } from "./tiles.tsx";
import "./AiMark.css";

interface Props {
  /** A runtime id; what follows an "@" names an account, and is left out. */
  kind: string;
  name: string;
  size?: number;
  className?: string;
}

export function AiMark({ kind, name, size = 28, className }: Props) {
  const base = baseId(kind);
  return (
    <span class={classes("ch-aimark", className)} data-ai={base} style={{ "--mark": `${size}px` }} aria-hidden="true">
      <LogoTile id={base} name={name} />
    </span>
  );
}

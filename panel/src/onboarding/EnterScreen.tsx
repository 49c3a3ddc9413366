// The first screen: what Korvi is for.
import { useState } from "preact/hooks";
import { baseId } from "../lib/ais.ts";
import { classes } from "../lib/classes.ts";
import { useTimeout } from "../lib/timers.ts";
import { logoFor } from "../ui/logos.ts";
import { LogoTile, ProductTile } from "../ui/tiles.tsx";
import { useEnterKey } from "./Dialog.tsx";
import { Fan } from "./Fan.tsx";
import "./EnterScreen.css";

const defaultFan = ["claude-code", "codex", "ollama", "cursor-agent"];

interface Props {
  title?: string;
  ais?: readonly string[];
  onNext(): void;
}

export function EnterScreen({ title = "A better way to use AI", ais = [], onNext }: Props) {
  const [leaving, setLeaving] = useState(false);
  const leave = () => setLeaving(true);
  useEnterKey(leave);
  useTimeout(onNext, 320, leaving);

  const pictured = [...new Set(ais.map(baseId))].filter(logoFor).slice(0, 4);
  const logos = (pictured.length > 0 ? pictured : defaultFan).map((id) => <LogoTile key={id} id={id} name={id} />);
  const half = Math.ceil(logos.length / 2);
  return (
    <main class={classes("dia dia-enter", leaving && "is-leaving")}>
      <div class="dia-enter-middle">
        <Fan>
          {logos.slice(0, half)}
          <ProductTile />
          {logos.slice(half)}
        </Fan>
        <h1 class="fr-title">{title}</h1>
        <p class="fr-lede">Use the AI you already pay for, in every app.</p>
      </div>
      <button type="button" class="fr-go" onClick={leave}>
        Continue
      </button>
    </main>
  );
}

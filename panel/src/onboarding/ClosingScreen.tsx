// The last screen of the onboarding: the AIs circle the product's mark.
import { useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { useTimeout } from "../lib/timers.ts";
import { isolated, listInWords } from "../lib/words.ts";
import { logoFor } from "../ui/logos.ts";
import { LogoTile, ProductTile } from "../ui/tiles.tsx";
import { useEnterKey } from "./Dialog.tsx";
import type { NamedAi } from "./Hive.tsx";
import { playHandOver } from "./handOver.ts";
import "./ClosingScreen.css";

interface ClosingScreenProps {
  ais: NamedAi[];
  line?: string;
  label?: string;
  onDone(): void;
}

function readyLine(ais: NamedAi[]): string {
  if (ais.length === 0) return "Korvi is ready on this computer";
  const names = listInWords(ais.map(({ name }) => isolated(name)));
  return ais.length === 1 ? `${names} is ready for your apps` : `${names} are ready for your apps`;
}

export function ClosingScreen({
  ais,
  line = "You're all set",
  label = "Start using Korvi",
  onDone,
}: ClosingScreenProps) {
  const orbit = useRef<HTMLDivElement>(null);
  const [leaving, setLeaving] = useState(false);
  const leave = () => setLeaving(true);
  const handOver = () => {
    playHandOver(orbit.current?.querySelector(".dia-end-mark") ?? null);
    onDone();
  };
  useEnterKey(leave);
  useTimeout(handOver, 420, leaving);

  const moons = ais.filter(({ id }) => logoFor(id)).slice(0, 5);
  const angleOf = (index: number) => (moons.length === 1 ? -45 : -120 + (index * 360) / moons.length);

  return (
    <main class={classes("dia dia-end", leaving && "is-leaving")} data-theme="dark">
      <div class="dia-end-middle">
        <div ref={orbit} class="dia-orbit" aria-hidden="true">
          <i class="dia-rings" />
          {moons.map((ai, index) => (
            <span key={ai.id} class="dia-moon" style={{ "--angle": `${angleOf(index)}deg`, "--i": index }}>
              <LogoTile {...ai} />
            </span>
          ))}
          <ProductTile className="dia-end-mark" />
        </div>
        <h1 class="fr-title">{line}</h1>
        <p class="fr-lede">{readyLine(ais)}</p>
      </div>
      <button type="button" class="fr-go" onClick={leave}>
        {label}
      </button>
    </main>
  );
}

// The mark that greets the person, and moves on by itself.
import { useTimeout } from "../lib/timers.ts";
import { AppIcon, IconTile, type Pictured, ProductTile } from "../ui/tiles.tsx";
import { LiquidMark } from "./LiquidMark.tsx";
import "./Dialog.css";
import "./WelcomeScreen.css";

interface Props {
  line?: string;
  brand?: Pictured;
  onDone(): void;
}

export function WelcomeScreen({ line = "Welcome to a better way to use AI", brand, onDone }: Props) {
  useTimeout(onDone, 1600);
  return (
    <main>
      <button type="button" class="dia dia-c dia-welcome" aria-label={line ? undefined : "Korvi"} onClick={onDone}>
        {brand ? (
          <span class="dia-brand">
            {brand.icon ? <AppIcon app={brand} /> : <IconTile />}
            <span class="dia-brand-with">
              <ProductTile />
              with Korvi
            </span>
          </span>
        ) : (
          <LiquidMark />
        )}
        {line && <span class="fr-title fr-title-sm dia-welcome-line">{line}</span>}
      </button>
    </main>
  );
}

/** The app on whose behalf the person signs in. */
export function SourceArt({ app }: { app: Pictured }) {
  return (
    <div class="dia-brand">
      <AppIcon app={app} />
      <b class="fr-title fr-title-sm dia-brand-name" translate={false}>
        {app.name}
      </b>
      <span class="dia-brand-with">
        <ProductTile />
        Connect your AI
      </span>
    </div>
  );
}

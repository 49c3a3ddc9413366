// The paired apps on the clean home: their rows, their circles, and the page that lists them all.
import { classes } from "../lib/classes.ts";
import { avatarHue } from "../lib/words.ts";
import { ChevronLeftIcon, ChevronRightIcon, PlusIcon, UnfoldIcon } from "../ui/icons.tsx";
import { AppIcon, initialOf } from "../ui/tiles.tsx";
import type { HomeAppRow } from "./cleanFigure.ts";
import "./cleanApps.css";

/** The app's icon, else its letter on a colour of its own. */
export function AppFace({ app, size }: { app: Pick<HomeAppRow, "name" | "icon" | "letter">; size: number }) {
  return (
    <span class="ch-appface" style={{ "--tile": `${size}px` }}>
      {app.icon ? (
        <AppIcon app={{ name: app.name, icon: app.icon }} />
      ) : (
        <span class="app-icon ch-letter" style={avatarHue(app.name)} aria-hidden="true" translate={false}>
          {app.letter || initialOf(app.name)}
        </span>
      )}
    </span>
  );
}

export function AppRow({ app, onOpen }: { app: HomeAppRow; onOpen: (id: string) => void }) {
  return (
    <li>
      <button type="button" class="ch-row" onClick={() => onOpen(app.id)}>
        <AppFace app={app} size={36} />
        <span class="ch-row-words">
          <b translate={false}>{app.name}</b>
          {app.sub && <small translate={app.subLiteral ? false : undefined}>{app.sub}</small>}
        </span>
        {app.value && (
          <span class="ch-row-value" data-tone={app.tone ?? undefined}>
            {app.tone === "live" && <i class="ch-live" aria-hidden="true" />}
            {app.value}
          </span>
        )}
      </button>
    </li>
  );
}

export function AppRows({ apps, onOpen }: { apps: readonly HomeAppRow[]; onOpen: (id: string) => void }) {
  return (
    <ul class="ch-rows">
      {apps.map((app) => (
        <AppRow key={app.id} app={app} onOpen={onOpen} />
      ))}
    </ul>
  );
}

/** A round picture over a short name. */
export function Circle({
  face,
  label,
  onPick,
  warn,
  named = true,
}: {
  face: preact.ComponentChildren;
  label: string;
  onPick: () => void;
  warn?: boolean;
  /** The label is an AI's or an app's name, and stays as it is. */
  named?: boolean;
}) {
  return (
    <button type="button" class={classes("ch-circle", warn && "is-warn")} onClick={onPick}>
      <span class="ch-circle-face">{face}</span>
      <small translate={named ? false : undefined}>{label}</small>
    </button>
  );
}

export function FindAppCard({ icons, onAddApp }: { icons: readonly string[]; onAddApp: () => void }) {
  return (
    <button type="button" class="ch-find" onClick={onAddApp}>
      <span class="ch-fan" aria-hidden="true">
        {icons.slice(0, 2).map((icon) => (
          <AppFace key={icon} app={{ name: "", icon }} size={36} />
        ))}
        {icons.length === 0 && (
          <span class="ch-fan-plus">
            <PlusIcon />
          </span>
        )}
      </span>
      <span class="ch-row-words">
        <b>Find an app</b>
        <small>Runs on the AIs you have</small>
      </span>
      <ChevronRightIcon />
    </button>
  );
}

export function BackButton({ onBack }: { onBack: () => void }) {
  return (
    <button type="button" class="ch-round ch-back" aria-label="Back" title="Back" onClick={onBack}>
      <ChevronLeftIcon />
    </button>
  );
}

export function UnfoldButton({ onUnfold }: { onUnfold: () => void }) {
  return (
    <button type="button" class="ch-round" aria-label="Unfold" title="Unfold" onClick={onUnfold}>
      <UnfoldIcon />
    </button>
  );
}

interface PageProps {
  apps: readonly HomeAppRow[];
  folded: boolean;
  onBack: () => void;
  onUnfold?: () => void;
  onOpenApp: (id: string) => void;
  onAddApp?: (() => void) | null;
  /** Offers "Explore more apps", when there is a store to explore. */
  explore: boolean;
}

export function AppsPage({ apps, folded, onBack, onUnfold, onOpenApp, onAddApp, explore }: PageProps) {
  if (folded)
    return (
      <section class="ch-page is-folded" aria-labelledby="ch-apps-title">
        <div class="ch-page-top">
          <BackButton onBack={onBack} />
          <h1 id="ch-apps-title">Your apps</h1>
          {onUnfold && <UnfoldButton onUnfold={onUnfold} />}
        </div>
        <div class="ch-grid">
          {apps.map((app) => (
            <Circle
              key={app.id}
              face={<AppFace app={app} size={48} />}
              label={app.name}
              onPick={() => onOpenApp(app.id)}
            />
          ))}
          {onAddApp && (
            <Circle
              face={
                <span class="ch-circle-plus">
                  <PlusIcon />
                </span>
              }
              label="Add app"
              named={false}
              onPick={onAddApp}
            />
          )}
        </div>
      </section>
    );
  const [first, second, third] = apps;
  return (
    <section class="ch-page" aria-labelledby="ch-apps-title">
      <div class="ch-page-top">
        <BackButton onBack={onBack} />
      </div>
      <div class="ch-apps-hero">
        <span class="ch-hero-fan" aria-hidden="true">
          {[second, first, third].map(
            (app, at) =>
              app && (
                <span key={app.id} data-at={at}>
                  <AppFace app={app} size={at === 1 ? 64 : 52} />
                </span>
              ),
          )}
        </span>
        <h1 id="ch-apps-title" class="ch-title">
          Your apps
        </h1>
        <p>{apps.length} connected</p>
      </div>
      <section class="ch-sec" aria-labelledby="ch-connected">
        <div class="ch-sec-head">
          <h2 id="ch-connected">Connected</h2>
          {onAddApp && explore && (
            <button type="button" class="ch-link" onClick={onAddApp}>
              Explore more apps
            </button>
          )}
        </div>
        <AppRows apps={apps} onOpen={onOpenApp} />
      </section>
    </section>
  );
}

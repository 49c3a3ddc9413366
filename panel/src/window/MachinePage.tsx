// A plain page with the machine's state, its AIs and its apps.
import type { ComponentChildren } from "preact";
import { aiState, aiViews } from "../lib/ais.ts";
import { machineState } from "../lib/machine.ts";
import { pairedApps } from "../lib/pairedApps.ts";
import type { Status } from "../lib/status.ts";
import { useDarkMode } from "../lib/stores.ts";
import { hostOf } from "../lib/words.ts";
import { AppIcon, LogoTile, ProductTile } from "../ui/tiles.tsx";
import "./MachinePage.css";

interface Row {
  id: string;
  name: string;
  tile: ComponentChildren;
  line: ComponentChildren;
}

function Group({ title, rows }: { title: string; rows: Row[] }) {
  if (rows.length === 0) return null;
  return (
    <section class="group home-group">
      <h2>{title}</h2>
      <ul class="fr-rows">
        {rows.map(({ id, name, tile, line }) => (
          <li key={id} class="fr-row">
            {tile}
            <span class="fr-row-main">
              <span translate={false}>{name}</span>
              {line}
            </span>
          </li>
        ))}
      </ul>
    </section>
  );
}

interface Props {
  status: Status | null;
  error: string | null;
  appVersion: string | null;
}

export function MachinePage({ status, error, appVersion }: Props) {
  const dark = useDarkMode();
  const state = machineState(status);
  const ais = aiViews(status).map((ai) => ({
    ...ai,
    tile: <LogoTile id={ai.id} name={ai.name} />,
    line: <small>{ai.stopped ? "Installed, not running" : aiState(ai).text}</small>,
  }));
  const apps = pairedApps(status).map((app) => ({
    ...app,
    tile: <AppIcon app={app} />,
    line: app.connect && <small translate={false}>{hostOf(app.connect)}</small>,
  }));

  return (
    <div class="tone-room" data-theme={dark ? "dark" : undefined}>
      <main class="look-next look-next2 look-next3 look-next4 look-next5" data-tone="white" data-sky="graphite">
        <div class="app" data-clean-ui>
          <header class="banner home-state">
            <ProductTile kind={state.expression} />
            <div role="status">
              <h1>{state.text}</h1>
              <p>{state.reason}</p>
            </div>
          </header>
          <div class="body">
            {error && (
              <p class="fr-error home-error" role="alert">
                {error}
              </p>
            )}
            <Group title="Your AIs" rows={ais} />
            <Group title="Apps" rows={apps} />
            {appVersion && <p class="home-version">Version {appVersion}</p>}
          </div>
        </div>
      </main>
    </div>
  );
}

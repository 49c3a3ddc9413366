// The Activity tab: every run, by day, filtered by app and by how it went.
import type { ComponentChildren } from "preact";
import { classes } from "../../lib/classes.ts";
import { rove } from "../../ui/roving.ts";
import { AppIcon } from "../../ui/tiles.tsx";
import type { WindowView } from "../view.ts";
import {
  type ActivityFilter,
  type ActivityShow,
  appChoiceLabel,
  appChoices,
  appRuns,
  nothingShown,
  showChoices,
  showCounts,
  shownRuns,
} from "./activity.ts";
import { activityFilter } from "./kept.ts";
import { RunDays } from "./RunRows.tsx";
import "./ActivityPage.css";

interface Choice {
  key: string;
  pressed: boolean;
  label?: string;
  content: ComponentChildren;
  onPress: () => void;
}

/** A row of toggles that the arrow keys move along; Tab enters it once. */
function Toolbar({ label, choices, className }: { label: string; choices: Choice[]; className: string }) {
  const entry = Math.max(
    0,
    choices.findIndex(({ pressed }) => pressed),
  );
  const onKey = (event: KeyboardEvent, at: number) => {
    const to = rove(event.key, ["ArrowLeft", "ArrowRight"], at, choices.length);
    if (to === undefined) return;
    event.preventDefault();
    const buttons = (event.currentTarget as HTMLElement).parentElement?.querySelectorAll("button");
    buttons?.[to]?.focus();
  };
  return (
    <div class={className} role="toolbar" aria-label={label}>
      {choices.map(({ key, pressed, label, content, onPress }, at) => (
        <button
          key={key}
          type="button"
          class={classes("run-chip", pressed && "is-on")}
          aria-pressed={pressed}
          aria-label={label}
          tabIndex={at === entry ? 0 : -1}
          onClick={onPress}
          onKeyDown={(event) => onKey(event, at)}
        >
          {content}
        </button>
      ))}
    </div>
  );
}

function Count({ of }: { of: number }) {
  return <span class="run-count">{of}</span>;
}

/** Three faint rows where the runs will be. */
function NoActivity({ view }: { view: WindowView }) {
  const first = view.model.apps[0];
  const action = first
    ? { label: `Open ${first.name}`, run: () => view.go({ set: { openApp: first.id } }) }
    : view.props.catalog.length > 0
      ? { label: "Add an app", run: () => view.show("explore") }
      : null;
  return (
    <div class="run-empty">
      <ul class="run-ghosts" aria-hidden="true">
        {[0, 1, 2].map((at) => (
          <li key={at} class="run-ghost" style={{ "--i": at }}>
            <span class="run-ghost-face" />
            <span class="run-ghost-words">
              <span />
              <span />
            </span>
          </li>
        ))}
      </ul>
      <p class="run-empty-title">No activity yet</p>
      <p class="run-empty-body">Tasks your apps run show up here.</p>
      {action && (
        <button type="button" class="btn run-empty-act" onClick={action.run}>
          {action.label}
        </button>
      )}
    </div>
  );
}

export function ActivityPage({ view }: { view: WindowView }) {
  const [filter, keep] = activityFilter.useKept();
  const setFilter = (change: Partial<ActivityFilter>) => keep({ ...activityFilter.get(), ...change });
  const { runs } = view.model;
  if (runs.length === 0) return <NoActivity view={view} />;

  const apps = appChoices(runs, view.model.apps);
  const app = apps.some(({ id }) => id === filter.app) ? filter.app : null;
  const ofApp = appRuns(runs, app);
  const counts = showCounts(ofApp);
  const shown = shownRuns(ofApp, filter.show);

  const appButtons: Choice[] = [
    {
      key: "",
      pressed: app === null,
      label: runs.length === 1 ? "All, 1 task" : `All, ${runs.length} tasks`,
      content: (
        <>
          <span class="run-chip-name">All</span>
          <Count of={runs.length} />
        </>
      ),
      onPress: () => setFilter({ app: null }),
    },
    ...apps.map((choice) => ({
      key: choice.id,
      pressed: choice.id === app,
      label: appChoiceLabel(choice),
      content: (
        <>
          <AppIcon app={choice} />
          <span class="run-chip-name" translate={false}>
            {choice.name}
          </span>
          <Count of={choice.runs} />
          {choice.running > 0 && (
            <span class="run-chip-live">
              <i aria-hidden="true" />
              {choice.running}
            </span>
          )}
        </>
      ),
      onPress: () => setFilter({ app: choice.id === app ? null : choice.id }),
    })),
  ];
  const showButtons: Choice[] = showChoices.map(({ value, label }) => {
    const count = value === "all" ? 0 : counts[value];
    return {
      key: value,
      pressed: value === filter.show,
      label: count > 0 ? `${label}, ${count}` : undefined,
      content: (
        <>
          {label}
          {count > 0 && <Count of={count} />}
        </>
      ),
      onPress: () => setFilter({ show: value }),
    };
  });

  return (
    <div class="run-page">
      <div class="run-filters">
        {apps.length > 0 && <Toolbar label="App" className="run-apps" choices={appButtons} />}
        <Toolbar label="Show" className="run-show" choices={showButtons} />
      </div>
      {shown.length > 0 ? (
        <RunDays view={view} runs={shown} />
      ) : (
        <div class="run-none">
          <p>{nothingShown[filter.show as Exclude<ActivityShow, "all">]}</p>
          <button type="button" class="btn" onClick={() => setFilter({ show: "all" })}>
            See all
          </button>
        </div>
      )}
    </div>
  );
}

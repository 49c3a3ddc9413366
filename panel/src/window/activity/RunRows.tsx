// Runs as rows, by day: the Activity page's list and a paired app's Activity tab; and the button that stops a run.
import type { Run } from "../../lib/runs.ts";
import { cleanTask } from "../../lib/taskText.ts";
import { clockTime } from "../../lib/times.ts";
import { AiMark } from "../../ui/AiMark.tsx";
import { AppIcon } from "../../ui/tiles.tsx";
import type { WindowView } from "../view.ts";
import { appNameOf, plural, type RunRow, runDays, runState, runTitle, runtimeOf, runWords } from "./activity.ts";
import { aiNameOf } from "./runPage.tsx";
import "./RunRows.css";

/** The app's picture, with the AI that worked in its corner. */
export function RunFace({ view, run }: { view: WindowView; run: Run }) {
  const app = view.model.apps.find(({ id }) => id === run.appId);
  const runtime = runtimeOf(run);
  return (
    <span class="run-face">
      <AppIcon app={{ name: appNameOf(run, view.model.apps), icon: app?.icon }} />
      {runtime && <AiMark kind={runtime} name={aiNameOf(view, runtime)} size={16} className="run-face-ai" />}
    </span>
  );
}

interface StopProps {
  view: WindowView;
  run: Run;
  title: string;
  className: string;
}

/** Stops a run, and says so while it stops. */
export function StopButton({ view, run, title, className }: StopProps) {
  const stopping = view.stopping.has(run.run);
  return (
    <button
      type="button"
      class={`btn ${className}`}
      disabled={stopping}
      aria-label={`${stopping ? "Stopping" : "Stop"} ${title}`}
      onClick={() => view.stopRun(run.run)}
    >
      {stopping ? "Stopping" : "Stop"}
    </button>
  );
}

function RunRowItem({ view, row: { run, count }, own }: { view: WindowView; row: RunRow; own: boolean }) {
  const appName = appNameOf(run, view.model.apps);
  const words = runWords(run).join(" · ");
  const named = own ? null : appName;
  const running = runState(run) === "running";
  const title = runTitle(run, appName);
  return (
    <li class="run-row" data-state={runState(run)}>
      <button type="button" class="run-open" onClick={() => view.go({ set: { openRun: run.run } })}>
        <RunFace view={view} run={run} />
        <span class="run-main">
          <span class="run-title">
            <span class="run-task" translate={cleanTask(run.head.task) ? false : undefined}>
              {title}
            </span>
            {count > 1 && (
              <span class="run-fold">
                <span aria-hidden="true">×{count}</span>
                <span class="vh">, {count} times</span>
              </span>
            )}
            {!running && <span class="run-time">{clockTime(run.head.at)}</span>}
          </span>
          {(words || named) && (
            <small class="run-line">
              {words}
              {words && named && " · "}
              {named && <span translate={false}>{named}</span>}
            </small>
          )}
        </span>
      </button>
      {running && <StopButton view={view} run={run} title={title} className="run-stop" />}
    </li>
  );
}

interface Props {
  view: WindowView;
  runs: readonly Run[];
  /** The runs of one app, on its own page: each day's heading counts them, and no row names the app. */
  ofOneApp?: boolean;
}

export function RunDays({ view, runs, ofOneApp = false }: Props) {
  return (
    <div class="run-days">
      {runDays(runs).map(({ day, runs, rows }) => (
        <section key={day} class="run-day" aria-label={day}>
          <h3 class="run-day-head">
            <span>{day}</span>
            {ofOneApp && <span class="run-day-count">{plural(runs, "task")}</span>}
          </h3>
          <ul class="run-rows">
            {rows.map((row) => (
              <RunRowItem key={row.run.run} view={view} row={row} own={ofOneApp} />
            ))}
          </ul>
        </section>
      ))}
    </div>
  );
}

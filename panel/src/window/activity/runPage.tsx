// What a run's page is given: its words, its times, what came with it and what it did.
import type { CleanRunPageProps, RunAttachment } from "../../home/CleanRunPage.tsx";
import { baseId } from "../../lib/ais.ts";
import type { Run } from "../../lib/runs.ts";
import { knownRuntime } from "../../lib/runtimeCatalogue.ts";
import { type Attachment, cleanTask, splitAttachments } from "../../lib/taskText.ts";
import { clockTime, minutesText, whenText } from "../../lib/times.ts";
import { activityLine } from "../../lib/toolWords.ts";
import { hostOf } from "../../lib/words.ts";
import { LiveClock } from "../../ui/LiveClock.tsx";
import { ToolKindIcon } from "../../ui/ToolKindIcon.tsx";
import type { WindowView } from "../view.ts";
import { appNameOf, runState, runtimeOf } from "./activity.ts";

export type RunPageInputs = CleanRunPageProps;

/** The AI's own name on this machine, else the catalogue's, else its id. */
export function aiNameOf(view: WindowView, runtime: string): string {
  return view.model.ais.find(({ id }) => id === runtime)?.name ?? knownRuntime(baseId(runtime))?.name ?? runtime;
}

const titleLength = 60;

/** The first words of a text, cut at a word when it runs long. */
export function firstWords(text: string, length = titleLength): string {
  const chars = [...text];
  if (chars.length <= length) return text;
  const cut = chars.slice(0, length).join("");
  const word = cut.replace(/\s+\S*$/u, "");
  return `${(word || cut).trimEnd()}…`;
}

function attachmentOf(view: WindowView, { kind, title, url }: Attachment): RunAttachment {
  const host = url ? hostOf(url) : null;
  return {
    title: title || host || "Attachment",
    sub: kind === "tab" ? "Tab" : (host ?? ""),
    web: kind === "tab" || !!url,
    open: url ? () => view.props.onOpenChat(url) : undefined,
  };
}

function tookOf(run: Run) {
  if (!run.end) return <LiveClock since={run.head.at} />;
  const took = Date.parse(run.end.at) - Date.parse(run.head.at);
  return Number.isFinite(took) ? minutesText(Math.max(0, took)) : "—";
}

export function runPageInputs(view: WindowView, run: Run): RunPageInputs {
  const appName = appNameOf(run, view.model.apps);
  const runtime = runtimeOf(run);
  const task = run.head.task ?? "";
  const words = cleanTask(task);
  const title = words ? firstWords(words) : appName ? `Worked for ${appName}` : "A task";
  const { text, attachments } = splitAttachments(task);
  const state = runState(run);
  const running = state === "running";
  return {
    title,
    literalTitle: !!words,
    appName,
    appIcon: view.model.apps.find(({ id }) => id === run.appId)?.icon ?? null,
    aiKind: runtime && baseId(runtime),
    aiName: runtime && aiNameOf(view, runtime),
    state,
    when: whenText(run.head.at),
    took: tookOf(run),
    error: state === "failed" ? (run.end?.error ?? null) : null,
    asked: text && (text !== title || [...text].length > titleLength) ? text : null,
    attachments: attachments.map((attachment) => attachmentOf(view, attachment)),
    // The log gives them newest first; the page tells them in the order they happened.
    actions: run.actions.toReversed().map((action, at) => {
      const refused = action.decision === "deny";
      return {
        key: `${at}:${action.at}`,
        said: activityLine(action.summary),
        sub: refused ? "Refused" : clockTime(action.at),
        refused,
        icon: <ToolKindIcon summary={action.summary} />,
        open: () => view.go({ set: { openRequest: action } }),
      };
    }),
    onBack: () => view.go({ set: { openRun: null } }),
    onStop: running ? () => view.stopRun(run.run) : undefined,
    stopping: view.stopping.has(run.run),
  };
}

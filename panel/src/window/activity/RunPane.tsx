// A run's page, drawn by the clean run view over the window.
import { useEffect, useRef } from "preact/hooks";
import { CleanRunPage } from "../../home/CleanRunPage.tsx";
import type { Run } from "../../lib/runs.ts";
import type { WindowView } from "../view.ts";
import { runPageInputs } from "./runPage.tsx";

/**
 * The log answers only its newest entries, so an open run can drop out of them: its page keeps the run as last seen.
 * A run never seen has no page, and closes, so that the window is not left covered with nothing.
 */
export function RunPane({ view }: { view: WindowView }) {
  const id = view.nav.openRun;
  const seen = useRef<Run | null>(null);
  const found = view.model.runs.find(({ run }) => run === id);
  if (found) seen.current = found;
  const run = found ?? (seen.current?.run === id ? seen.current : null);
  const lost = !run && id !== null;
  useEffect(() => {
    if (lost) view.go({ set: { openRun: null } });
  }, [lost]);
  return run ? <CleanRunPage {...runPageInputs(view, run)} /> : null;
}

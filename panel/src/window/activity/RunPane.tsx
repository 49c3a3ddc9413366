// A run's page, drawn by the clean run view over the window.
import { CleanRunPage } from "../../home/CleanRunPage.tsx";
import type { WindowView } from "../view.ts";
import { runPageInputs } from "./runPage.tsx";

export function RunPane({ view }: { view: WindowView }) {
  const run = view.model.runs.find(({ run }) => run === view.nav.openRun);
  return run ? <CleanRunPage {...runPageInputs(view, run)} /> : null;
}

// Presses that Home and its pages share: opening an AI's page, and mending an AI.
import { openAiPage } from "../ais/aiTransition.ts";
import type { WindowView } from "../view.ts";

/** The page grows out of the AI's card, where one shows. */
export function openAiCard(view: WindowView, id: string): void {
  void openAiPage(view, id);
}

/** Starts an AI, or signs it in, which also updates one that is out of date. */
export function runFix(view: WindowView, runtime: string, start: boolean): void {
  void (start ? view.props.onStartRuntime : view.props.onSignIn)(runtime);
}

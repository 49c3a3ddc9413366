// Presses that Home and its pages share: opening an AI's page, mending an AI, and setting one up.
import type { AddEntry } from "../../home/AddAiSheet.tsx";
import { baseId } from "../../lib/ais.ts";
import { openAiPage } from "../ais/aiTransition.ts";
import { setUpAis } from "../model.ts";
import type { WindowView } from "../view.ts";

/** The page grows out of the AI's card, where one shows. */
export function openAiCard(view: WindowView, id: string): void {
  void openAiPage(view, id);
}

/** Starts an AI, or signs it in, which also updates one that is out of date. */
export function runFix(view: WindowView, runtime: string, start: boolean): void {
  void (start ? view.props.onStartRuntime : view.props.onSignIn)(runtime);
}

/** What `AddAiSheet` offers: each AI that can be set up, opening its page, which shows how. */
export function addEntries(view: Pick<WindowView, "props" | "go">): AddEntry[] {
  return setUpAis(view.props.status).map((ai) => ({
    id: ai.id,
    kind: baseId(ai.id),
    name: ai.name,
    sub: ai.known?.pays ?? "",
    go: () => void openAiPage(view, ai.id),
  }));
}

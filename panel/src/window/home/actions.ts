// Presses that Home and its pages share: opening an AI's page, mending an AI, and setting one up.
import type { AddEntry } from "../../home/AddAiSheet.tsx";
import { openAiPage } from "../ais/aiTransition.ts";
import { addSteps } from "../model.ts";
import type { WindowView } from "../view.ts";

/** The page grows out of the AI's card, where one shows. */
export function openAiCard(view: WindowView, id: string): void {
  void openAiPage(view, id);
}

/** Starts an AI, or signs it in, which also updates one that is out of date. */
export function runFix(view: WindowView, runtime: string, start: boolean): void {
  void (start ? view.props.onStartRuntime : view.props.onSignIn)(runtime);
}

/** How `AddAiSheet` sets up each AI that is missing or not set up. */
export function addEntries({ props }: Pick<WindowView, "props">): AddEntry[] {
  return addSteps(props.status).map(({ id, kind, name, pays, button, note, act, url }) => ({
    id,
    kind,
    name,
    sub: pays,
    button,
    note,
    go: () => {
      if (act === "signIn") void props.onSignIn(id);
      else if (act === "install") void props.onInstall(id);
      else if (url) void props.onOpenListing(url);
    },
  }));
}

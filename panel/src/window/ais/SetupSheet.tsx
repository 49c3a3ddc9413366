// The set-up sheet that an AI page lays over the window while its AI still has to be got or set up.
import { useEffect } from "preact/hooks";
import { RuntimeSetupSheet } from "../../ais/RuntimeSetupSheet.tsx";
import type { InstallProgress } from "../../ais/setupStep.ts";
import type { JobProgress } from "../../lib/models.ts";
import type { WindowView } from "../view.ts";
import { aiPageOf } from "./aiPage.ts";
import { closeAiPage } from "./aiTransition.ts";

export { setupOpen } from "./aiPage.ts";

/** Nothing reports an install's steps yet; only an install that failed has something to say. */
const installOf = (job: JobProgress | null): InstallProgress | null =>
  job?.error ? { done: true, error: job.error, step: "" } : null;

/** Drawn by the frame after `.app`, whenever an AI page may be open; `setupOpen` tells whether it shows. */
export function SetupSheet({ view }: { view: WindowView }) {
  const { props, nav } = view;
  const page = aiPageOf(view);
  const ai = page?.shows === "setup" ? page.ai : null;
  // Remembered, so that the sheet stays up for its AI once that is set up, until the page closes.
  useEffect(() => {
    if (ai && nav.setupAi !== ai.id) view.go({ set: { setupAi: ai.id } });
  }, [ai?.id, nav.setupAi]);
  if (!ai) return null;
  return (
    <RuntimeSetupSheet
      key={ai.id}
      ai={ai}
      platform={props.status?.machine.platform ?? null}
      install={installOf(props.install)}
      onInstall={(id) => void props.onInstall(id)}
      onSignIn={(id) => void props.onSignIn(id)}
      onOpenListing={(url) => void props.onOpenListing(url)}
      onRecheck={props.onRecheckAis}
      onClose={() => void closeAiPage(view)}
    />
  );
}

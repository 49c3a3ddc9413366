// Finding models and downloading one into a local runtime.
import { useState } from "preact/hooks";
import type { JobProgress, PullEvent } from "../lib/models.ts";
import { useFrameState } from "../lib/timers.ts";
import type { ModelsProps } from "../models/props.ts";
import type { Bridge } from "./bridge.ts";
import { ignore } from "./useCalls.ts";
import { useProgramEvent } from "./useProgramEvent.ts";

export function useModels(bridge: Bridge, refreshStatus: () => unknown) {
  // A download reports many times a second: only its last word of each frame is drawn, and its end at once.
  const [pull, pullShown] = useFrameState<PullEvent | null>(null);
  const [install, setInstall] = useState<JobProgress | null>(null);

  const follow =
    <T extends JobProgress>(show: (progress: T) => void) =>
    (progress: T) => {
      show(progress);
      if (progress.done && !progress.error) refreshStatus();
    };
  useProgramEvent(
    bridge,
    "korvi://pull",
    follow<PullEvent>((progress) => (progress.done ? pullShown.now(progress) : pullShown.later(progress))),
  );
  useProgramEvent(bridge, "korvi://install", follow<JobProgress>(setInstall));

  const props: ModelsProps = {
    pull,
    install,
    onSearchModels: (query) => bridge.invoke("search_models", { query }),
    onModelOptions: (id) => bridge.invoke("model_options", { id }),
    onModelCard: (id) => bridge.invoke("model_card", { id }),
    onPullModel(runtime, model) {
      pullShown.now({ model, status: "Starting…" });
      bridge
        .invoke("pull_model", { runtime, model })
        .catch((refusal) => pullShown.now({ model, done: true, error: String(refusal) }));
    },
    onCancelPull: () => bridge.invoke("cancel_pull").catch(ignore),
    onSiteShot: (url) => bridge.invoke("site_shot", { url }).catch(() => null),
  };
  return { props };
}

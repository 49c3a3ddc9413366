// Finding models and downloading one into a local runtime.
import { useState } from "preact/hooks";
import type { JobProgress, PullEvent } from "../lib/models.ts";
import type { ModelsProps } from "../models/props.ts";
import type { Bridge } from "./bridge.ts";
import { ignore } from "./useCalls.ts";
import { useProgramEvent } from "./useProgramEvent.ts";

export function useModels(bridge: Bridge, refreshStatus: () => unknown) {
  const [pull, setPull] = useState<PullEvent | null>(null);
  const [install, setInstall] = useState<JobProgress | null>(null);

  const follow =
    <T extends JobProgress>(show: (progress: T) => void) =>
    (progress: T) => {
      show(progress);
      if (progress.done && !progress.error) refreshStatus();
    };
  useProgramEvent(bridge, "korvi://pull", follow<PullEvent>(setPull));
  useProgramEvent(bridge, "korvi://install", follow<JobProgress>(setInstall));

  const props: ModelsProps = {
    pull,
    install,
    onSearchModels: (query) => bridge.invoke("search_models", { query }),
    onModelOptions: (id) => bridge.invoke("model_options", { id }),
    onModelCard: (id) => bridge.invoke("model_card", { id }),
    onPullModel(runtime, model) {
      setPull({ model, status: "Starting…" });
      bridge
        .invoke("pull_model", { runtime, model })
        .catch((refusal) => setPull({ model, done: true, error: String(refusal) }));
    },
    onCancelPull: () => bridge.invoke("cancel_pull").catch(ignore),
    onSiteShot: (url) => bridge.invoke("site_shot", { url }).catch(() => null),
  };
  return { props };
}

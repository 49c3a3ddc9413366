// A local runtime's model search, over the window, and the page of one model in it.

import { modelDisplay, modelFamily } from "../../lib/modelNames.ts";
import type { ModelResult } from "../../lib/models.ts";
import { entryOf } from "../../lib/words.ts";
import { ModelCatalogue } from "../../models/ModelCatalogue.tsx";
import { ModelPage } from "../../models/ModelPage.tsx";
import { ModelMark } from "../../models/marks.tsx";
import { makerNames } from "../../models/modelTables.ts";
import { ChevronLeftIcon } from "../../ui/icons.tsx";
import { HeadBar } from "../heads.tsx";
import type { WindowView } from "../view.ts";
import "./ModelPages.css";

/** Under the model's name: what the built-in list says of it, or where on the hub it is from. */
function modelHeadLine(model: ModelResult): string {
  if (!model.suggested) return `${model.owner} · on Hugging Face`;
  const maker = entryOf(makerNames, modelFamily(model.name));
  const said = [modelDisplay(model.name).size, maker, model.blurb].filter(Boolean);
  return said.join(" · ") || "Ollama library";
}

/** The models that the runtime being got for holds. */
function heldBy(view: WindowView): ReadonlySet<string> {
  const runtime = view.props.status?.runtimes.find(({ id }) => id === view.nav.gettingRuntime);
  return new Set(runtime?.models ?? []);
}

export function ModelHeader({ view }: { view: WindowView }) {
  const model = view.nav.openModel;
  if (!model) return null;
  return (
    <div class="head-page">
      <HeadBar
        back={
          <button
            type="button"
            class="icon-btn back home-round"
            aria-label="Back to Get models"
            onClick={() => view.go({ set: { openModel: null } })}
          >
            <ChevronLeftIcon />
          </button>
        }
      >
        <div class="head-main model-head">
          <ModelMark name={model.name} className="model-head-mark" />
          <h1 class="head-title" translate={false}>
            {modelDisplay(model.name).name}
          </h1>
          <p class="head-line">{modelHeadLine(model)}</p>
        </div>
      </HeadBar>
    </div>
  );
}

export function ModelPagePane({ view }: { view: WindowView }) {
  const { nav, props } = view;
  if (!nav.openModel || !nav.gettingRuntime) return null;
  return (
    <ModelPage
      model={nav.openModel}
      runtimeId={nav.gettingRuntime}
      have={heldBy(view)}
      busy={props.busy}
      pull={props.pull}
      part="all"
      onOptions={props.onModelOptions}
      onCard={props.onModelCard}
      onPull={props.onPullModel}
      onCancel={props.onCancelPull}
      onOpenListing={(url) => void props.onOpenListing(url)}
      quiet
    />
  );
}

/** Stays drawn, hidden, while a model's page is open, so that coming back finds the search as it was. */
export function ModelSearchSheet({ view }: { view: WindowView }) {
  const { nav, props } = view;
  if (!nav.gettingRuntime) return null;
  return (
    <div class="model-search-sheet" hidden={!!nav.openModel}>
      <ModelCatalogue
        runtimeId={nav.gettingRuntime}
        have={[...heldBy(view)]}
        pull={props.pull}
        onSearch={props.onSearchModels}
        onPull={props.onPullModel}
        onCancel={props.onCancelPull}
        onOpen={(model) => view.go({ set: { openModel: model } })}
        memory={props.status?.machine.memory ?? null}
        onBack={() => view.go({ set: { gettingRuntime: null, openModel: null } })}
      />
    </div>
  );
}

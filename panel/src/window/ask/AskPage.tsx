// The quick ask as a page of the window: its header, and the view fed with the AIs that can answer.
import { QuickAskView } from "../../ask/QuickAskView.tsx";
import { askableAis } from "../../ask/quickAsk.ts";
import { BackButton, HeadBar } from "../heads.tsx";
import type { WindowView } from "../view.ts";
import { closeAsk } from "./askTransition.ts";

export function AskHeader({ view }: { view: WindowView }) {
  return (
    <div class="head-page">
      <HeadBar back={<BackButton label="Home" onBack={() => void closeAsk(view)} />}>
        <div class="head-main">
          <h1 class="head-title">Ask</h1>
        </div>
      </HeadBar>
    </div>
  );
}

export function AskPage({ view }: { view: WindowView }) {
  const { model, props, nav } = view;
  if (!props.onQuickAsk) return null;
  const runtimes = props.status?.runtimes ?? [];
  return (
    <QuickAskView
      ais={askableAis(model.installed, runtimes)}
      runtimes={runtimes}
      first={nav.askSeed || undefined}
      onSend={props.onQuickAsk}
      onTerminal={(id) => void props.onAsk(id)}
    />
  );
}

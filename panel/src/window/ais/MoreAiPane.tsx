// The More AI page: the AIs here and those that can be added, with the week's figure for all of them.

import { SubscriptionsPage, type SubscriptionsTab } from "../../ais/SubscriptionsPage.tsx";
import { baseId } from "../../lib/ais.ts";
import { shownPercent } from "../../lib/limits.ts";
import { useUsageShown } from "../../lib/stores.ts";
import { UsagePage } from "../chats/UsagePage.tsx";
import { addableAis, weekLeftOf } from "../model.ts";
import type { WindowView } from "../view.ts";
import { mineWords } from "./aiPage.ts";
import { openAiPage } from "./aiTransition.ts";

const setTab = (view: WindowView) => (addingTab: SubscriptionsTab) => view.go({ set: { addingTab } });

/** Drawn by the frame as a clean overlay while More AI is open with no AI page over it. */
export function MoreAiPane({ view }: { view: WindowView }) {
  const [used] = useUsageShown();
  const { props, model, nav } = view;
  const shown = (left: number | null) => (left === null ? null : shownPercent(left, used));
  const mine = model.installed.map((ai) => ({
    id: ai.id,
    kind: baseId(ai.id),
    name: ai.name,
    week: shown(weekLeftOf(ai)),
    ...mineWords(ai, model.defaultAi?.id === ai.id),
  }));
  const available = addableAis(props.status).map((ai) => ({
    id: ai.id,
    kind: baseId(ai.id),
    name: ai.name,
    sub: ai.known?.pays ?? null,
  }));
  return (
    <SubscriptionsPage
      tab={nav.addingTab}
      onTab={setTab(view)}
      available={available}
      mine={mine}
      total={shown(model.combinedLeft)}
      used={used}
      onOpen={(id) => {
        view.go({ set: { addingAi: false } });
        void openAiPage(view, id);
      }}
      // Its page lies over this one, which Back comes back to.
      onSetUp={(id) => void openAiPage(view, id)}
      usage={<UsagePage view={view} />}
      onUsage={props.onReadUsage}
      onBack={() => view.go({ set: { addingAi: false } })}
    />
  );
}

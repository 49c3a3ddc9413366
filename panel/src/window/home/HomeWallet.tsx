// The wallet's card stack as Home feeds it, on the clean home and the deck alike.
import { AiWallet } from "../../home/hero/AiWallet.tsx";
import type { WindowView } from "../view.ts";
import { openAiCard } from "./actions.ts";
import { aiWeekUse, nearestLimit, walletCards } from "./homeRules.ts";

/** A focused card shows what used its AI this week, and opens the AI's page. */
export function HomeWallet({ view }: { view: WindowView }) {
  const { model } = view;
  const { shares, recent } = aiWeekUse(model.week, model.apps);
  return (
    <AiWallet
      cards={walletCards(model.installed, model.tone.fix, model.week)}
      lead={nearestLimit(model.installed)?.id ?? null}
      onOpen={(id) => openAiCard(view, id)}
      shares={shares}
      recent={recent}
      onOpenRun={(run) => view.go({ set: { openRun: run } })}
      onSeeRuns={() => view.show("activity")}
    />
  );
}

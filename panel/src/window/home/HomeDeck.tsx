// The deck home: the status screen of the body, with the hero and its deck of AIs, the cards of the moment and the wallet.
import { useState } from "preact/hooks";
import { usePressOnce } from "../../home/hero/usePressOnce.ts";
import type { AiView } from "../../lib/ais.ts";
import { useUsageShown } from "../../lib/stores.ts";
import { useTimeout } from "../../lib/timers.ts";
import type { Fix } from "../model.ts";
import type { WindowView } from "../view.ts";
import { runFix } from "./actions.ts";
import { FixCard, GetStartedCard, MachineCard, RunningCard } from "./deckCards.tsx";
import { DeckHero, type DeckState } from "./deckHero.tsx";
import type { HeroView } from "./deckRules.ts";
import { AiTiles, DeckWallet } from "./deckWallet.tsx";
import { fixStarts } from "./homeRules.ts";
import "./HomeDeck.css";

/** The deck's content stays drawn this long after it closed. */
const leavingMs = 380;

/**
 * The deck's open flag, and whether its content is still drawn after it closed. Both change in one go, so the
 * content never leaves the page for a moment between the two.
 */
function useDeckOpen(initial: boolean): [boolean, (open: boolean) => void, boolean] {
  const [open, setOpen] = useState(initial);
  const [leaving, setLeaving] = useState(false);
  useTimeout(() => setLeaving(false), leavingMs, leaving);
  const change = (next: boolean) => {
    if (next) setLeaving(false);
    else if (open) setLeaving(true);
    setOpen(next);
  };
  return [open, change, leaving];
}

interface Props {
  view: WindowView;
  /** How the hero starts: the window always starts it on the week, folded. */
  start?: { view?: HeroView; open?: boolean };
}

export function HomeDeck({ view, start = {} }: Props) {
  const [used] = useUsageShown();
  const [heroView, setHeroView] = useState<HeroView>(start.view ?? "night");
  const [open, setOpen, leaving] = useDeckOpen(start.open ?? false);
  const fix = view.model.tone.fix;
  const pressed = usePressOnce(fix, ({ runtime, start }: Fix) => runFix(view, runtime, !!start));
  const mend = (ai: AiView) => (fix?.runtime === ai.id ? pressed.press() : runFix(view, ai.id, fixStarts(ai, fix)));
  const deck: DeckState = { view: heroView, onView: setHeroView, open, onOpen: setOpen, leaving, used, onFix: mend };
  return (
    <div class="rv">
      <DeckHero view={view} deck={deck} />
      <RunningCard view={view} />
      <FixCard view={view} waiting={pressed.waiting} onFix={mend} />
      <MachineCard view={view} />
      <GetStartedCard view={view} />
      <DeckWallet view={view} used={used} />
      <AiTiles view={view} />
    </div>
  );
}

// Tabs drawn as a row of chips.
import { slug } from "../lib/words.ts";
import { rove } from "./roving.ts";
import "./ChipTabs.css";

interface Props<Id> {
  id: string;
  tabs: readonly { id: Id; label: string }[];
  on: Id;
  label: string;
  onPick: (id: Id) => void;
}

export function ChipTabs<Id extends string>({ id, tabs, on, label, onPick }: Props<Id>) {
  const chipId = (tab: Id) => `${id}-${slug(tab)}`;
  const onKey = (event: KeyboardEvent, at: number) => {
    const tab = tabs[rove(event.key, ["ArrowLeft", "ArrowRight"], at, tabs.length) ?? -1];
    if (!tab) return;
    event.preventDefault();
    onPick(tab.id);
    document.getElementById(chipId(tab.id))?.focus({ preventScroll: true });
  };
  return (
    <div class="chips chips-tabs chips-page" role="tablist" aria-label={label}>
      {tabs.map((tab, at) => (
        <button
          key={tab.id}
          id={chipId(tab.id)}
          type="button"
          role="tab"
          class="chip"
          aria-selected={tab.id === on}
          aria-controls={`${chipId(tab.id)}-panel`}
          tabIndex={tab.id === on ? 0 : -1}
          onClick={() => onPick(tab.id)}
          onKeyDown={(event) => onKey(event, at)}
        >
          {tab.label}
        </button>
      ))}
    </div>
  );
}

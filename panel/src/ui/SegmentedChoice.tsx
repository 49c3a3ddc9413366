// A row of mutually exclusive choices, as a radio group of buttons.
import { rove } from "./roving.ts";
import "./SegmentedChoice.css";

interface Props<Value> {
  value: Value;
  options: readonly { value: Value; label: string }[];
  label: string;
  disabled?: boolean;
  onPick?: (value: Value) => void;
}

export function SegmentedChoice<Value>({ value, options, label, disabled = false, onPick }: Props<Value>) {
  const off = disabled || !onPick;
  const chosen = options.findIndex((option) => option.value === value);
  const reachable = Math.max(chosen, 0);
  const pick = (picked: Value) => {
    if (picked !== value) onPick?.(picked);
  };
  const onKey = (event: KeyboardEvent, at: number) => {
    const across = rove(event.key, ["ArrowLeft", "ArrowRight"], at, options.length);
    const to = across ?? rove(event.key, ["ArrowUp", "ArrowDown"], at, options.length);
    const option = options[to ?? -1];
    if (off || !option || to === undefined) return;
    event.preventDefault();
    pick(option.value);
    const buttons = (event.currentTarget as HTMLElement).parentElement?.querySelectorAll("button");
    buttons?.[to]?.focus();
  };
  return (
    <div class="seg" role="radiogroup" aria-label={label} aria-disabled={off || undefined}>
      {options.map((option, at) => (
        // biome-ignore lint/a11y/useSemanticElements: a button holds the two words in one cell, and stays the same width.
        <button
          key={String(option.value)}
          type="button"
          role="radio"
          class="seg-opt"
          aria-checked={at === chosen}
          tabIndex={at === reachable ? 0 : -1}
          disabled={off}
          onClick={() => pick(option.value)}
          onKeyDown={(event) => onKey(event, at)}
        >
          <span class="seg-room" aria-hidden="true">
            {option.label}
          </span>
          <span class="seg-word">{option.label}</span>
        </button>
      ))}
    </div>
  );
}

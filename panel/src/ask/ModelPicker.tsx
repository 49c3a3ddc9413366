// The pill that shows the chosen model and opens the menu of the others.
import { useEffect, useRef, useState } from "preact/hooks";
import { ChevronDownIcon } from "../ui/icons.tsx";
import type { PickerOption } from "./connectKit.ts";
import { ModelMenu } from "./ModelMenu.tsx";
import "./ModelPicker.css";

export interface ModelPickerProps {
  options: readonly PickerOption[];
  selected: PickerOption;
  onPick(id: string): void;
  disabled?: boolean;
}

export function ModelPicker({ options, selected, onPick, disabled = false }: ModelPickerProps) {
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  // A question that starts running closes the menu for good.
  useEffect(() => {
    if (disabled) setOpen(false);
  }, [disabled]);
  if (options.length < 2) return null;
  const shown = open && !disabled;
  const close = () => setOpen(false);
  const pick = (id: string) => {
    close();
    button.current?.focus({ preventScroll: true });
    if (id !== selected.id) onPick(id);
  };
  return (
    <span class="kc-mp">
      <button
        ref={button}
        type="button"
        class="kc-mp-btn"
        disabled={disabled}
        aria-haspopup="dialog"
        aria-expanded={shown}
        title={selected.label}
        aria-label={`Model: ${selected.label}. Change`}
        onClick={() => setOpen(!open)}
      >
        <span class="kc-mp-label">{selected.label}</span>
        <ChevronDownIcon />
      </button>
      {shown && (
        <ModelMenu anchor={button.current} options={options} current={selected.id} onClose={close} onPick={pick} />
      )}
    </span>
  );
}

// The Appearance section of the settings.
import type { ComponentChildren } from "preact";
import { useId } from "preact/hooks";
import { headerColours } from "../lib/headerColours.ts";
import { setDarkMode, setHeaderColour, useDarkMode, useHeaderColour, useUsageShown } from "../lib/stores.ts";
import { CheckIcon } from "../ui/icons.tsx";
import "./LookSettings.css";

interface ChoiceProps {
  group: string;
  name: string;
  chosen: boolean;
  onChoose: () => void;
  children: ComponentChildren;
}

function Choice({ group, name, chosen, onChoose, children }: ChoiceProps) {
  return (
    <label class="look-row">
      <input type="radio" class="vh" name={group} checked={chosen} onChange={onChoose} />
      {children}
      <span class="look-name">{name}</span>
      {chosen && <CheckIcon />}
    </label>
  );
}

export function LookSettings() {
  const id = useId();
  const dark = useDarkMode();
  const colour = useHeaderColour();
  const [used, toggleUsed] = useUsageShown();
  return (
    <section class="group g-look">
      <div class="look-card">
        <p class="look-heading" aria-hidden="true">
          Mode
        </p>
        <div role="radiogroup" aria-label="Mode">
          <Choice group={`${id}-mode`} name="Light" chosen={!dark} onChoose={() => setDarkMode(false)}>
            <span class="look-thumb is-light" data-theme="light" />
          </Choice>
          <Choice group={`${id}-mode`} name="Dark" chosen={dark} onChoose={() => setDarkMode(true)}>
            <span class="look-thumb is-dark" data-theme="dark" />
          </Choice>
        </div>
        <p class="look-heading">Header</p>
        <div role="radiogroup" aria-label="Header">
          {headerColours.map((entry) => (
            <Choice
              key={entry.id}
              group={`${id}-header`}
              name={entry.name}
              chosen={entry.id === colour}
              onChoose={() => setHeaderColour(entry.id)}
            >
              <span class="look-thumb" style={{ background: entry.paint }} />
            </Choice>
          ))}
        </div>
        <button type="button" class="look-row look-usage" onClick={toggleUsed}>
          <span class="look-name">Usage shows</span>{" "}
          <span class="look-value">{used ? "What’s used" : "What’s left"}</span>
        </button>
      </div>
    </section>
  );
}

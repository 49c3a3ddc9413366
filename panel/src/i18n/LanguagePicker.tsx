// The Language section of the settings: the system's own language, or one of the seven.
import "../window/LookSettings.css";
import type { ComponentChildren } from "preact";
import { CheckIcon } from "../ui/icons.tsx";
import {
  type LanguageChoice,
  type LanguageId,
  languages,
  nameOf,
  setLanguage,
  systemLanguage,
  tagOf,
  useLanguage,
} from "./languages.ts";

interface RowProps {
  choice: LanguageChoice;
  chosen: LanguageChoice;
  children: ComponentChildren;
}

function Row({ choice, chosen, children }: RowProps) {
  const pressed = choice === chosen;
  return (
    <li>
      <button type="button" class="look-row" aria-pressed={pressed} onClick={() => setLanguage(choice)}>
        {children}
        {pressed && <CheckIcon />}
      </button>
    </li>
  );
}

/** A language's own name, said in that language and never translated. */
const OwnName = ({ id, className }: { id: LanguageId; className: string }) => (
  <span class={className} translate={false} lang={tagOf(id)}>
    {nameOf(id)}
  </span>
);

export function LanguagePicker() {
  const chosen = useLanguage();
  return (
    <section class="group g-look">
      <div class="look-card">
        <ul aria-label="Language">
          <Row choice="system" chosen={chosen}>
            <span class="look-name">Match the system</span>
            <OwnName id={systemLanguage()} className="look-value" />
          </Row>
          {languages.map(({ id }) => (
            <Row key={id} choice={id} chosen={chosen}>
              <OwnName id={id} className="look-name" />
            </Row>
          ))}
        </ul>
      </div>
    </section>
  );
}

// The blocks that the approval sheets are made of.
import type { ComponentChildren } from "preact";
import { CheckIcon, CloseIcon } from "../ui/icons.tsx";
import { Verbatim } from "./outsideText.tsx";

interface Content {
  children: ComponentChildren;
}

export function WaitingLede() {
  return <p class="fr-lede apv-waiting">Nothing happens until you answer. Closing counts as a no.</p>;
}

export function Subject({ label, children }: Content & { label?: ComponentChildren }) {
  return (
    <div class="apv-subject">
      {label && <p class="apv-label">{label}</p>}
      {children}
    </div>
  );
}

export function Scope({ children }: Content) {
  return <ul class="apv-scope">{children}</ul>;
}

export function ScopeRow({ mark, children }: Content & { mark: "yes" | "ask" | "no" }) {
  return (
    <li class={`is-${mark}`}>
      {mark === "no" ? <CloseIcon /> : <CheckIcon />}
      <span>{children}</span>
    </li>
  );
}

export function Disclosure({ open, onChange, children }: Content & { open: boolean; onChange(open: boolean): void }) {
  return (
    <button type="button" class="apv-link" aria-expanded={open} onClick={() => onChange(!open)}>
      {children}
    </button>
  );
}

interface Detail {
  label: ComponentChildren;
  value: string;
}

export function DetailList({ details }: { details: readonly Detail[] }) {
  return (
    <dl class="apv-details">
      {details.map(({ label, value }, at) => (
        <div key={at}>
          <dt>{label}</dt>
          <dd>
            <Verbatim text={value} />
          </dd>
        </div>
      ))}
    </dl>
  );
}

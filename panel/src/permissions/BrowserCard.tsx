// Whether agents may use the person's browser, and the closing note under the rules.
import { useId } from "preact/hooks";
import type { Policy } from "../lib/policy.ts";
import { CleanSwitch } from "../ui/cleanParts.tsx";
import { Card, Row } from "./parts.tsx";

interface Props {
  grant: Policy | null;
  busy: boolean;
  onSetBrowser?: (on: boolean) => void;
  onOpenChromeDebugging?: () => void;
}

export function BrowserCard({ grant, busy, onSetBrowser, onOpenChromeDebugging }: Props) {
  const name = useId();
  if (!grant) return null;
  const on = grant.browser;
  return (
    <Card>
      <Row
        title={<span id={name}>Let agents use Chrome</span>}
        line="Asks you first, every time"
        control={<CleanSwitch on={on} labelledBy={name} disabled={busy} onSet={onSetBrowser} />}
      />
      {on && grant.chromeDebugging && (
        <Row title="Using your Chrome" line="The one you're signed in to, with your tabs" />
      )}
      {on && !grant.chromeDebugging && onOpenChromeDebugging && (
        <Row
          title="Use your own Chrome"
          line="Until then, agents get a blank Chrome signed in to nothing"
          control={
            <button type="button" class="btn" disabled={busy} onClick={() => onOpenChromeDebugging()}>
              Turn on…
            </button>
          }
        />
      )}
    </Card>
  );
}

export function OnlyYouNote({ grant }: { grant: Policy | null }) {
  if (!grant) return null;
  return <p class="pp-note">Only you can change these. Apps can only ask for less.</p>;
}

// What shows while the person signs in in the browser. It goes inside a main of the class "fr".
import { serviceDomain } from "../lib/deployment.ts";
import { PathDots } from "../ui/tiles.tsx";
import { AccountHandOff } from "./AccountHandOff.tsx";

export interface Flight {
  code: string | null;
  url: string | null;
  error: string | null;
}

interface SignInFlightProps {
  flight: Flight;
  busy: boolean;
  onCancel?: () => void;
  onOpen?: () => void;
}

export function SignInFlight({ flight, busy, onCancel, onOpen }: SignInFlightProps) {
  return (
    <>
      <div class="fr-stage">
        <AccountHandOff waiting={!flight.error} />
        <h1 class="fr-title">Finish in your browser</h1>
        {!flight.error && (
          <p class="fr-lede fr-waiting" role="status">
            Waiting for you
            <PathDots moving />
          </p>
        )}
        {flight.code && (
          <p class="fr-code-line" title={`${serviceDomain} shows the same code`}>
            Check it matches
            <code translate={false}>{flight.code}</code>
          </p>
        )}
      </div>
      <footer class="fr-foot">
        {onCancel && (
          <button type="button" class="fr-alt is-quiet" onClick={() => onCancel()}>
            Cancel
          </button>
        )}
        <button type="button" class="fr-alt" disabled={busy || !onOpen} onClick={() => onOpen?.()}>
          Open it again
        </button>
      </footer>
      <ErrorLine text={flight.error} />
    </>
  );
}

export function ErrorLine({ text }: { text: string | null | undefined }) {
  if (!text) return null;
  return (
    <p class="fr-error" role="alert">
      {text}
    </p>
  );
}

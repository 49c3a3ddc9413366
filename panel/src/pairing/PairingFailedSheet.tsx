// Says that a pairing was declined or ran out of time.
import { AppFigure } from "./AppFigure.tsx";
import { type AskingApp, nameOf } from "./request.ts";
import { SheetFrame } from "./SheetFrame.tsx";

interface Props {
  app?: AskingApp | null;
  onRetry?: () => void;
  onCancel: () => void;
}

export function PairingFailedSheet({ app, onRetry, onCancel }: Props) {
  return (
    <SheetFrame
      art={<AppFigure app={app} state="stopped" />}
      title={`${nameOf(app, "The app")} didn’t finish pairing`}
      note="Nothing was shared and nothing changed on this computer."
      foot={
        <>
          {onRetry && (
            <button type="button" class="fr-go" onClick={() => onRetry()}>
              Try again
            </button>
          )}
          <button type="button" class="fr-alt is-quiet" onClick={() => onCancel()}>
            Cancel
          </button>
        </>
      }
    />
  );
}

// The screens for a machine that is not linked to an account yet, or has no AI.
import { serviceDomain } from "../lib/deployment.ts";
import { AccountHandOff } from "./AccountHandOff.tsx";
import { FoundStep, type FoundStepProps } from "./FoundStep.tsx";
import { ErrorLine, type Flight, SignInFlight } from "./SignInFlight.tsx";

export interface FirstRunProps extends FoundStepProps {
  error?: string | null;
  steps: readonly ["account" | "found"];
  signIn?: Flight | null;
  onSignIn?: () => void;
  /** Not offered here: a machine that is not linked has no screen to go back to. */
  onCancelSignIn?: () => void;
  onOpenSignIn?: () => void;
  onGoBack?: () => void;
}

export function FirstRun(props: FirstRunProps) {
  const { signIn, steps, busy, error, onOpenSignIn } = props;
  const Step = steps[0] === "account" ? LinkStep : FoundStep;
  return (
    <main class="fr">
      {signIn ? <SignInFlight flight={signIn} busy={busy} onOpen={onOpenSignIn} /> : <Step {...props} />}
      {error !== signIn?.error && <ErrorLine text={error} />}
    </main>
  );
}

function LinkStep({ busy, onSignIn, onGoBack }: FirstRunProps) {
  return (
    <>
      <div class="fr-stage">
        <AccountHandOff />
        <h1 class="fr-title">Link this computer?</h1>
        <p class="fr-lede">{`Sign in on ${serviceDomain}, and this computer keeps its apps even after a reinstall.`}</p>
      </div>
      <footer class="fr-foot">
        {onGoBack && (
          <button type="button" class="fr-alt is-quiet" onClick={() => onGoBack()}>
            Go back
          </button>
        )}
        <button type="button" class="fr-go" disabled={busy} onClick={() => onSignIn?.()}>
          Continue
        </button>
      </footer>
    </>
  );
}

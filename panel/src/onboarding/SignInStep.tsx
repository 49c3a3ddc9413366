// The account and code screens, tied to a running sign-in.
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import { useLatest } from "../lib/timers.ts";
import { AccountScreen, type AccountWords } from "./AccountScreen.tsx";
import { CodeScreen } from "./CodeScreen.tsx";
import { offeredProviders } from "./providers.ts";
import { type SignInBusy, SignInConversation } from "./signInConversation.ts";
import { type SignInPort, signInScreenOpen } from "./signInPort.ts";

interface Props extends AccountWords {
  port: SignInPort;
  step: "account" | "code";
  onStep(step: "account" | "code"): void;
  onSignedIn(): void;
}

export function SignInStep({ port, step, onStep, onSignedIn, ...words }: Props) {
  const [email, setEmail] = useState("");
  const [busy, setBusy] = useState<SignInBusy>(null);
  const [error, setError] = useState<string | null>(null);
  const latest = useLatest({ port, onStep, onSignedIn });
  const conversation = useRef<SignInConversation>(null);

  useLayoutEffect(() => {
    signInScreenOpen.on = true;
    conversation.current = new SignInConversation(latest.current.port, {
      setBusy,
      setError,
      onEmailSent: () => latest.current.onStep("code"),
      onSignedIn() {
        setBusy((waiting) => waiting ?? "proof");
        latest.current.onSignedIn();
      },
    });
    return () => {
      conversation.current?.close();
      signInScreenOpen.on = false;
    };
  }, [latest]);

  if (step === "code")
    return (
      <CodeScreen
        email={email}
        busy={busy}
        error={error}
        onCode={(code) => conversation.current?.answer({ email, code })}
        onResend={() => conversation.current?.answer({ email })}
        onBack={() => {
          setError(null);
          onStep("account");
        }}
      />
    );
  return (
    <AccountScreen
      {...words}
      offered={offeredProviders}
      email={email}
      busy={busy}
      error={error}
      onProvider={(provider) => conversation.current?.continueWith(provider)}
      onEmail={(address) => {
        setEmail(address);
        conversation.current?.answer({ email: address });
      }}
    />
  );
}

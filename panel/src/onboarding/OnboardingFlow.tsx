// The road in: which screen follows which.
import { useEffect, useState } from "preact/hooks";
import { isAi } from "../lib/ais.ts";
import type { Change } from "../lib/policy.ts";
import type { Status } from "../lib/status.ts";
import { useLatest, useTimeout } from "../lib/timers.ts";
import { isolated } from "../lib/words.ts";
import type { AccountWords } from "./AccountScreen.tsx";
import { AisStep } from "./AisStep.tsx";
import { ClosingScreen } from "./ClosingScreen.tsx";
import { StageCount } from "./Dialog.tsx";
import { EnterScreen } from "./EnterScreen.tsx";
import { SignInStep } from "./SignInStep.tsx";
import type { SignInPort } from "./signInPort.ts";
import { SourceArt, WelcomeScreen } from "./WelcomeScreen.tsx";

type Step = "welcome" | "enter" | "account" | "code" | "ais" | "ready";

export interface OnboardingFlowProps {
  signInOnly?: boolean;
  replay?: boolean;
  /** The app on whose behalf the onboarding runs. */
  source?: { name: string; icon?: string | null };
  status: Status | null;
  signInPort: SignInPort;
  setPolicy(change: Change): Promise<boolean>;
  onRefresh(): Promise<unknown>;
  applySettings(settings: { login: boolean; awake: boolean; notify: boolean; menubar: boolean }): void;
  onDone(): void;
}

const freshForMs = 30 * 60_000;
const statusWaitMs = 8000;

function isFresh({ status, signInOnly }: OnboardingFlowProps): boolean {
  const created = Date.parse(status?.owner?.createdAt ?? "");
  return Number.isNaN(created) ? !signInOnly : Date.now() - created < freshForMs;
}

const accountWords = ({ source, signInOnly }: OnboardingFlowProps): AccountWords => ({
  ...(source && {
    lede: `${isolated(source.name)} uses the AI on this computer. Sign in once to connect them.`,
    art: <SourceArt app={source} />,
  }),
  ...(signInOnly && { title: "Welcome back", lede: "Sign in to Korvi. Your apps and AIs are already here." }),
});

export function OnboardingFlow(props: OnboardingFlowProps) {
  return (
    <StageCount.Provider value={2}>
      <CurrentStep {...props} />
    </StageCount.Provider>
  );
}

function CurrentStep(props: OnboardingFlowProps) {
  const { replay, source, status, signInPort, setPolicy, onRefresh, applySettings, onDone } = props;
  const signedIn = status?.owner?.signedIn === true;
  const afterEnter = signedIn ? "ais" : "account";
  const [step, setStep] = useState<Step>(replay ? "welcome" : afterEnter);

  // The worker's word comes first. The status, which tells how old the account is, gets a while to follow.
  const [worker, setWorker] = useState<"silent" | "signedIn" | "waitedOut">("silent");
  useTimeout(() => setWorker("waitedOut"), statusWaitMs, worker === "signedIn");
  const accountDone = (step === "account" || step === "code") && (signedIn || worker === "waitedOut");
  const finishAccount = useLatest(() => (replay || isFresh(props) ? setStep("ais") : onDone()));
  useEffect(() => {
    if (accountDone) finishAccount.current();
  }, [accountDone, finishAccount]);

  const ais = (status?.runtimes ?? []).filter(({ id }) => isAi(id));
  switch (step) {
    case "welcome":
      return <WelcomeScreen line="" brand={source} onDone={() => setStep("enter")} />;
    case "enter":
      return (
        <EnterScreen
          title={source && `${isolated(source.name)}\nruns on your AI`}
          ais={ais.map(({ id }) => id)}
          onNext={() => setStep(afterEnter)}
        />
      );
    case "account":
    case "code":
      return (
        <SignInStep
          {...accountWords(props)}
          port={signInPort}
          step={step}
          onStep={setStep}
          onSignedIn={() => setWorker("signedIn")}
        />
      );
    case "ais":
      return <AisStep {...{ status, onRefresh, setPolicy, applySettings }} onNext={() => setStep("ready")} />;
    case "ready":
      return (
        <ClosingScreen
          ais={ais.filter((ai) => ai.authenticated !== false).map(({ id, displayName }) => ({ id, name: displayName }))}
          label={source && `Continue to ${isolated(source.name)}`}
          onDone={onDone}
        />
      );
  }
}

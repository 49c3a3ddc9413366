// Chooses what fills the window: the first rule that holds wins.
import { useMemo } from "preact/hooks";
import { BrowserGuide } from "../onboarding/BrowserGuide.tsx";
import { FirstRun } from "../onboarding/FirstRun.tsx";
import { OnboardingFlow } from "../onboarding/OnboardingFlow.tsx";
import { SignInFlight } from "../onboarding/SignInFlight.tsx";
import { AppLook } from "../pairing/AppLook.tsx";
import { PairingCodeSheet } from "../pairing/PairingCodeSheet.tsx";
import { PairingFailedSheet } from "../pairing/PairingFailedSheet.tsx";
import { aiChoices, grantLines } from "../pairing/request.ts";
import { builtinCatalogue } from "../store/builtinCatalogue.ts";
import { MainWindow } from "../window/MainWindow.tsx";
import { hasExpired } from "./pairingState.ts";
import { signInPortOf } from "./signInPort.ts";
import type { Panel } from "./usePanel.ts";
import "./root.css";

const listing = (id: string) => builtinCatalogue.find((entry) => entry.id === id);

function Guide({ panel: { guide, pairing, windowProps }, from }: { panel: Panel; from: string }) {
  const { request, attempt, progress } = pairing;
  return (
    <BrowserGuide
      from={from}
      activity={windowProps.activity}
      request={request}
      grants={request?.app?.id ? grantLines : undefined}
      error={windowProps.error}
      look={(request ?? attempt?.request)?.look ?? null}
      ais={aiChoices(windowProps.status)}
      connecting={attempt?.phase === "approved" || attempt?.phase === "connecting"}
      paired={progress.paired}
      appIcon={listing("tarnel")?.icon}
      onCheckExtension={guide.checkExtension}
      onOpenPage={guide.openBrowserGuide}
      onAuthorize={pairing.approvePairing}
      onRefuse={pairing.declinePairing}
      onDone={() => {
        guide.close();
        pairing.closeQuietly();
      }}
    />
  );
}

function Onboarding({ panel: { bridge, arrival, pairing, setPolicy, applySettings, windowProps } }: { panel: Panel }) {
  const signInPort = useMemo(() => signInPortOf(bridge), [bridge]);
  return (
    <OnboardingFlow
      signInOnly={arrival.onboarding.signInOnly}
      replay={!!arrival.onboarding.replay}
      source={listing(arrival.source)}
      status={windowProps.status}
      signInPort={signInPort}
      setPolicy={setPolicy}
      applySettings={applySettings}
      onRefresh={windowProps.onRecheckAis}
      onDone={() => {
        arrival.finishOnboarding();
        pairing.closeQuietly();
      }}
    />
  );
}

function FirstRunStep({ panel: { arrival, signIn, windowProps }, step }: { panel: Panel; step: "account" | "found" }) {
  const { status } = windowProps;
  return (
    <FirstRun
      key={step}
      steps={[step]}
      busy={windowProps.busy}
      error={windowProps.error}
      signIn={signIn.flight}
      onSignIn={signIn.start}
      onOpenSignIn={signIn.openAgain}
      runtimes={status?.detected || status?.runtimes.length ? status.runtimes : undefined}
      foundOnly={status?.foundOnly ?? []}
      unusable={status?.unusable ?? []}
      onSignInRuntime={windowProps.onSignIn}
      onStartRuntime={windowProps.onStartRuntime}
      onOpenListing={windowProps.onOpenListing}
      onCheck={windowProps.onRecheckAis}
      onDone={arrival.finishFirstRun}
      onGoBack={step === "account" ? () => arrival.showSplash(true) : undefined}
    />
  );
}

export function Screen({ panel }: { panel: Panel }) {
  const { guide, arrival, pairing, signIn, windowProps } = panel;
  const { attempt, progress } = pairing;
  const firstRunStep = progress.code ? null : arrival.firstRunStep;

  if (guide.from) return <Guide panel={panel} from={guide.from} />;
  if (arrival.signingOut) {
    return (
      <main class="dia dia-c" aria-busy="true">
        <p class="dia-leaving">
          <span class="dia-spin" aria-hidden="true" />
          Signing out…
        </p>
      </main>
    );
  }
  if (arrival.onboarding.shown) return <Onboarding panel={panel} />;
  if (attempt?.phase === "failed") {
    return (
      <AppLook look={attempt.request.look}>
        <PairingFailedSheet app={attempt.request.app} onRetry={pairing.retry} onCancel={pairing.cancel} />
      </AppLook>
    );
  }
  if (firstRunStep === "account") return <FirstRunStep panel={panel} step="account" />;
  if (signIn.flight) {
    return (
      <main class="fr">
        <SignInFlight
          flight={signIn.flight}
          busy={windowProps.busy}
          onCancel={signIn.cancel}
          onOpen={signIn.openAgain}
        />
      </main>
    );
  }
  if (firstRunStep === "found") return <FirstRunStep panel={panel} step="found" />;
  if (pairing.showsCode && progress.code) {
    const expired = hasExpired(progress);
    return (
      <PairingCodeSheet
        code={progress.code}
        url={progress.url}
        expired={expired}
        onOpenUrl={windowProps.onOpenListing}
        onNewCode={attempt ? pairing.retry : undefined}
        onCancel={expired ? pairing.cancel : undefined}
      />
    );
  }
  return <MainWindow {...windowProps} />;
}

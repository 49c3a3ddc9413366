// The panel: one screen, at most one pairing sheet over it, and an approval above all.
import { useEffect, useLayoutEffect, useMemo, useState } from "preact/hooks";
import { ApprovalSheet } from "../approvals/ApprovalSheet.tsx";
import { BootSplash } from "../onboarding/BootSplash.tsx";
import { ConnectedSheet } from "../pairing/ConnectedSheet.tsx";
import { ConnectingSheet } from "../pairing/ConnectingSheet.tsx";
import { PairingOverlay } from "../pairing/PairingOverlay.tsx";
import { PairingRequestSheet } from "../pairing/PairingRequestSheet.tsx";
import { aisForApp, grantLines, wantSummary } from "../pairing/request.ts";
import { loadLogos, logosLoaded } from "../ui/logoData.ts";
import type { Bridge } from "./bridge.ts";
import { Screen } from "./Screen.tsx";
import { type Panel, usePanel } from "./usePanel.ts";
import { useWindowBehaviours } from "./useWindowBehaviours.ts";

function pairingSheet({ pairing, arrival, guide, windowProps: { status, busy, error } }: Panel) {
  const { request, attempt, progress } = pairing;
  // A request that comes while the account is signing out waits: the window under it is going.
  if (guide.from || arrival.onboarding.shown || arrival.signingOut) return null;
  if (request && !progress.code) {
    return (
      <PairingRequestSheet
        sheet
        app={request.app}
        grants={request.app?.id ? grantLines : undefined}
        wants={wantSummary(status, request.want)}
        ais={aisForApp(status, request.app)}
        busy={busy && attempt?.phase === "approved"}
        error={error}
        onApprove={pairing.approvePairing}
        onDismiss={pairing.declinePairing}
      />
    );
  }
  if (!attempt) return null;

  const { app } = attempt.request;
  const ais = aisForApp(status, app);
  if (attempt.phase === "connected")
    return <ConnectedSheet sheet app={app} ais={ais} onStay={pairing.stay} onBack={pairing.goBack} />;
  if (attempt.phase === "approved") return <ConnectingSheet sheet app={app} ais={ais} stage="starting" />;
  if (attempt.phase === "connecting" && !pairing.showsCode)
    return <ConnectingSheet sheet app={app} ais={ais} stage={progress.stage} />;
  return null;
}

interface Splash {
  ready: boolean;
  onGone(): void;
}

const firstSplash: Splash = { ready: false, onGone() {} };

/**
 * The splash is drawn first, and the panel's hooks start in the task after its first frame, once the logos have come
 * (by then they have): run first, they held that frame back by 10 to 15 ms, and the splash stays for longer than that
 * anyway. The panel is one element kept across drawings, so that the splash's going does not draw the whole panel
 * again before Home's first frame (8 to 10 ms).
 */
export function PanelRoot({ bridge }: { bridge: Bridge }) {
  const [splash, setSplash] = useState<Splash | null>(firstSplash);
  const [started, setStarted] = useState(false);
  useEffect(() => {
    if (logosLoaded()) setStarted(true);
    else void loadLogos().then(() => setStarted(true));
  }, []);
  const panel = useMemo(() => <StartedPanel bridge={bridge} onSplash={setSplash} />, [bridge]);
  return (
    <>
      {splash && <BootSplash ready={splash.ready} onGone={splash.onGone} />}
      {started && panel}
    </>
  );
}

function StartedPanel({ bridge, onSplash }: { bridge: Bridge; onSplash(splash: Splash | null): void }) {
  useWindowBehaviours(bridge);
  const panel = usePanel(bridge);
  const { arrival, approvals } = panel;
  const { splash, splashReady, showSplash } = arrival;
  // In the drawing that changed it, so that no frame shows the splash with the window, or neither.
  useLayoutEffect(
    () => onSplash(splash ? { ready: splashReady, onGone: () => showSplash(false) } : null),
    [onSplash, splash, splashReady, showSplash],
  );
  if (splash) return null;

  const approval = approvals.first;
  const sheet = approval ? null : pairingSheet(panel);
  const covered = !!(sheet || approval);
  return (
    <>
      <div class="apv-behind" inert={covered} aria-hidden={covered || undefined}>
        <Screen panel={panel} />
      </div>
      {/* A request that replaces another starts with the focus away from "Allow". */}
      {sheet && <PairingOverlay key={panel.pairing.arrivals}>{sheet}</PairingOverlay>}
      {approval && (
        <ApprovalSheet
          key={approval.approvalId}
          request={approval}
          queue={approvals.place}
          onAnswer={approvals.answerApproval}
        />
      )}
    </>
  );
}

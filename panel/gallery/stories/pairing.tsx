import type { ComponentChildren } from "preact";
import { AppLook } from "../../src/pairing/AppLook.tsx";
import { ConnectedSheet } from "../../src/pairing/ConnectedSheet.tsx";
import { ConnectingSheet } from "../../src/pairing/ConnectingSheet.tsx";
import { EncryptionKeyRow } from "../../src/pairing/EncryptionKeyRow.tsx";
import { lookFromIdentity } from "../../src/pairing/look.ts";
import { PairingCodeSheet } from "../../src/pairing/PairingCodeSheet.tsx";
import { PairingFailedSheet } from "../../src/pairing/PairingFailedSheet.tsx";
import { PairingOverlay } from "../../src/pairing/PairingOverlay.tsx";
import { PairingRequestSheet } from "../../src/pairing/PairingRequestSheet.tsx";
import { aiChoices, askingApp, grantLines, wantSummary } from "../../src/pairing/request.ts";
import { sampleApp, sampleStatus } from "../samples.ts";
import type { Stories } from "../stories.ts";

const nothing = () => {};
const app = askingApp(sampleApp());
const longNamed = { name: "The Amalgamated Fieldnotes and Observations Companion for Teams" };
const ais = aiChoices(sampleStatus());
const request = { app, ais, grants: grantLines, onApprove: nothing, onDismiss: nothing };
const connected = { app, ais, sheet: true, onBack: nothing, onStay: nothing };
const code = { code: "WDJB-MJHT", url: "https://www.korvi.example/pair/", onOpenUrl: nothing };
const over = (sheet: ComponentChildren) => () => <PairingOverlay>{sheet}</PairingOverlay>;

export default {
  request: over(<PairingRequestSheet {...request} sheet />),
  unknown: over(<PairingRequestSheet {...request} sheet app={null} grants={null} />),
  overlong: over(
    <PairingRequestSheet
      {...request}
      sheet
      app={longNamed}
      ais={[]}
      wants={wantSummary(null, "claude")}
      error="The rules could not be saved."
    />,
  ),
  look: () => (
    <AppLook look={lookFromIdentity({ background: "#10281f", accent: "#b8e986" })}>
      <PairingRequestSheet {...request} />
    </AppLook>
  ),
  connecting: over(<ConnectingSheet app={app} ais={ais} stage="checking" sheet />),
  connected: over(<ConnectedSheet {...connected} />),
  "connected-overlong": over(<ConnectedSheet {...connected} app={longNamed} ais={[]} />),
  failed: () => <PairingFailedSheet app={app} onRetry={nothing} onCancel={nothing} />,
  code: () => <PairingCodeSheet {...code} />,
  expired: () => <PairingCodeSheet {...code} expired onNewCode={nothing} onCancel={nothing} />,
  key: () => (
    <div class="fr-rows" style={{ margin: "20px" }}>
      <EncryptionKeyRow publicKey={"A".repeat(43)} />
    </div>
  ),
} satisfies Stories;

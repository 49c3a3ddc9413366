import { runtimeCatalogue } from "../../src/lib/runtimeCatalogue.ts";
import type { Status } from "../../src/lib/status.ts";
import { AisStep } from "../../src/onboarding/AisStep.tsx";
import { ClosingScreen } from "../../src/onboarding/ClosingScreen.tsx";
import { FirstRun, type FirstRunProps } from "../../src/onboarding/FirstRun.tsx";
import { SignInFlight } from "../../src/onboarding/SignInFlight.tsx";
import { sampleRuntime, sampleRuntimes, sampleStatus, sampleUnusable } from "../samples.ts";
import type { Stories } from "../stories.ts";

const done = async () => true;
const every = runtimeCatalogue.map(({ id, name }) => sampleRuntime(id, name));
const foundOnly = [sampleUnusable("antigravity", "Antigravity")];
const flight = { code: "KQ7M-2XWD", url: null, error: null };

const ais = (status: Partial<Status>) => () => (
  <AisStep status={sampleStatus(status)} onRefresh={done} setPolicy={done} applySettings={done} onNext={done} />
);
const firstRun = (props: Partial<FirstRunProps>) => () => <FirstRun steps={["found"]} busy={false} {...props} />;

export default {
  hive: ais({}),
  hiveFull: ais({ runtimes: [...every].reverse() }),
  hiveEmpty: ais({ runtimes: [], foundOnly }),
  closing: () => <ClosingScreen ais={runtimeCatalogue.slice(0, 3)} onDone={done} />,
  link: firstRun({ steps: ["account"], onGoBack: done, error: "The service could not be reached." }),
  flight: () => (
    <main class="fr">
      <SignInFlight flight={flight} busy={false} onCancel={done} onOpen={done} />
    </main>
  ),
  looking: firstRun({}),
  ready: firstRun({ runtimes: sampleRuntimes, foundOnly }),
  none: firstRun({ runtimes: [] }),
  signedOut: firstRun({
    runtimes: [sampleRuntime("ollama", "Ollama", { running: false })],
    unusable: [sampleUnusable("codex", "Codex (ada.lovelace@analytical-engines.example)")],
  }),
} satisfies Stories;

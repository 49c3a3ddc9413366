// The onboarding step that shows which AIs this machine has, and sets it up to use them.
import { useState } from "preact/hooks";
import { isAi } from "../lib/ais.ts";
import type { Change } from "../lib/policy.ts";
import type { Status } from "../lib/status.ts";
import { useTimeout } from "../lib/timers.ts";
import { isolated } from "../lib/words.ts";
import { Dialog } from "./Dialog.tsx";
import { Hive, type NamedAi } from "./Hive.tsx";
import { mostAis } from "./hiveLayout.ts";

interface AisStepProps {
  status: Status | null;
  onRefresh(): Promise<unknown>;
  setPolicy(change: Change): Promise<boolean>;
  applySettings(settings: { login: boolean; awake: boolean; notify: boolean; menubar: boolean }): unknown;
  onNext(): void;
}

const askTools = ["Write", "Edit", "NotebookEdit", "Bash"];

export function AisStep(props: AisStepProps) {
  const ais = (props.status?.runtimes ?? [])
    .filter(({ id }) => isAi(id))
    .map(({ id, displayName }) => ({ id, name: displayName }));
  return ais.length > 0 ? <Found {...props} ais={ais} /> : <NoneYet {...props} />;
}

function Found({ ais, status, setPolicy, applySettings, onNext }: AisStepProps & { ais: NamedAi[] }) {
  const [busy, setBusy] = useState(false);

  async function setUp() {
    setBusy(true);
    const policy = status?.policy;
    const runtime = ais[0]?.id;
    // One after the other: each change rewrites the rules file.
    if (runtime && runtime !== policy?.preferRuntime) await setPolicy({ kind: "preferRuntime", runtime });
    applySettings({ login: true, awake: true, notify: true, menubar: true });
    if (!askTools.every((tool) => policy?.askTools.includes(tool))) {
      await setPolicy({ kind: "tools", tools: askTools, to: "ask" });
    }
    onNext();
  }

  return (
    <Dialog
      progress={1}
      title="Bring your AI with you"
      lede={
        ais.length === 1
          ? "Found on this computer. Your apps can use it."
          : "Found on this computer. Your apps can use all of them."
      }
      art={<Hive ais={ais.slice(0, mostAis)} />}
      next={{ onClick: setUp, busy }}
    >
      <p class="dia-hive-names" translate={false}>
        {ais.map(({ name }) => name).join(" · ")}
      </p>
    </Dialog>
  );
}

function NoneYet({ status, onRefresh, onNext }: AisStepProps) {
  const [check, setCheck] = useState<"idle" | "asking" | "answered">("idle");
  // A quick answer would otherwise look as if nothing had happened.
  useTimeout(() => setCheck("idle"), 400, check === "answered");
  const checking = check !== "idle";
  const failed = status?.detected === false;
  const looking = !failed && (checking || !status?.detected);
  const frame = { progress: 1, art: <Hive ais={[]} looking={looking} />, other: { label: "Skip", onClick: onNext } };

  if (looking) {
    const lede = (
      <span class="dia-looking" role="status">
        <span class="dia-spin" aria-hidden="true" />
        Looking for AIs on this computer…
      </span>
    );
    return <Dialog {...frame} title="Bring your AI with you" lede={lede} />;
  }

  const checkAgain = () => {
    const answered = () => setCheck("answered");
    setCheck("asking");
    onRefresh().then(answered, answered);
  };
  const next = { label: "Check again", onClick: checkAgain, busy: checking };
  if (failed) {
    const lede = "Korvi couldn't look for AIs just now. Try again in a moment.";
    return <Dialog {...frame} title="Couldn't check this computer" lede={lede} next={next} />;
  }

  const names = status?.foundOnly.map(({ displayName }) => isolated(displayName)).join(", ");
  const lede = names
    ? `Found ${names}, which Korvi can't use yet. Install Claude Code, Codex or Ollama and sign in. Korvi keeps looking.`
    : "Install Claude Code, Codex or Ollama and sign in. Korvi keeps looking.";
  return <Dialog {...frame} title="No AI on this computer yet" lede={lede} next={next} />;
}

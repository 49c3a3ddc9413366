// The machine's state in words.
import { isAi } from "./ais.ts";
import type { Status } from "./status.ts";

export interface MachineState {
  tone: "ok" | "warn" | "off";
  text: string;
  reason: string;
  expression: "ready" | "paused" | "thinking" | "connecting" | "attention";
  fix?: { runtime: string; said: string; start?: boolean };
}

const state = (
  tone: MachineState["tone"],
  text: string,
  reason: string,
  expression: MachineState["expression"],
): MachineState => ({ tone, text, reason, expression });

function servingState({ runtimes, unusable, apps }: Status): MachineState {
  const ais = runtimes.filter(({ id }) => isAi(id));
  const running = ais.filter((ai) => ai.running !== false);

  const ailing = unusable.find(({ notSetUp }) => !notSetUp);
  if (ailing) {
    const name = ailing.displayName;
    const other = running.find(({ authenticated }) => authenticated !== false)?.displayName;
    const reason = ailing.updateTo
      ? other
        ? `${name} is out of date. Apps that ask for it get ${other} meanwhile.`
        : `${name} is out of date, and it is the only AI this machine has.`
      : other
        ? `${name} is signed out. Apps that ask for it get ${other} meanwhile.`
        : `${name} is signed out, and it is the only AI this machine has.`;
    const fix = { runtime: ailing.id, said: ailing.updateTo ? `Update ${name}` : `Sign in to ${name}` };
    return { ...state("warn", "Needs you", reason, "attention"), fix };
  }
  if (running.length > 0)
    return state("ok", "Ready", "Apps can use the AI on this machine while it is awake.", "ready");

  if (ais[0]) {
    const { id, displayName } = ais[0];
    const fix = { runtime: id, said: `Start ${displayName}`, start: true };
    const reason = "Start it and apps can use this computer again.";
    return { ...state("warn", `${displayName} isn’t running`, reason, "attention"), fix };
  }
  if (apps.length === 0) {
    const reason = "Install Claude Code or Codex, or run Ollama, and apps can use this computer.";
    return state("warn", "No AI yet", reason, "attention");
  }
  const who = (apps.length === 1 && apps[0]?.name) || "Your apps";
  return state("warn", "No AI on this computer", `${who} can’t run until an AI is back on this computer.`, "attention");
}

export function machineState(status: Status | null, { starting = false } = {}): MachineState {
  if (!status) return state("off", "Starting up", "Checking what this machine can do.", "thinking");
  if (status.paused) return state("off", "Paused", "Apps use their own plan until you resume.", "paused");
  if (status.power === "sleeping") {
    const reason = "Serving pauses while it sleeps and resumes when it wakes. Apps use their own plan meanwhile.";
    return state("off", "Going to sleep", reason, "paused");
  }
  if (!status.paired) return state("ok", "Ready", "Ready for an app to connect.", "ready");
  if (!status.running) {
    const reason = "It stopped unexpectedly and starts itself again in a moment. Nothing was lost.";
    return state("off", "Restarting", reason, "thinking");
  }
  if (status.connected) return servingState(status);
  if (starting) return state("off", "Starting up", "Back in a moment.", "connecting");

  const seconds = status.lastLine?.match(/reconnecting(?: to \S+)? in (\d+)\s*s/i)?.[1];
  const reason = `Your apps keep working on their own plan. Trying again ${seconds ? `in ${seconds}s` : "every few seconds"}.`;
  return state("warn", "Can’t reach Korvi", reason, "connecting");
}

export const hasFeature = (status: Status | null, feature: string) =>
  status?.owner?.features.includes(feature) ?? false;

export function machineKind(status: Status | null): string {
  if (!status) return "";
  const { platform, arch } = status.machine;
  if (["darwin", "macos"].includes(platform)) return ["aarch64", "arm64"].includes(arch) ? "Apple silicon Mac" : "Mac";
  return ["win32", "windows"].includes(platform) ? "Windows PC" : "Linux machine";
}

/** A line of the worker's that is fit to show: one that only leads in to the next is not. */
export function workerMessage(line: string | null): string | null {
  const message = line?.startsWith("[korvi]") ? line.slice("[korvi]".length).trim() : "";
  return message && !/[:—-]$/.test(message) ? message : null;
}

export function firstRunSteps(person: { signedIn?: boolean; returning?: boolean; account?: boolean; rules?: boolean }) {
  const before = person.returning ? [] : person.signedIn || !person.account ? ["found"] : ["found", "account"];
  return [...before, ...(person.rules ? ["rules"] : []), "pair"];
}

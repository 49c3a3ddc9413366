// AIs on sample data, for these pages' tests and stories: a cloud AI with models and limits, a local one, and
// others signed out, out of date, stopped, not set up or not here at all.
import { sampleEntry, samplePolicy, sampleRuntime, sampleStatus, sampleUnusable } from "../../../gallery/samples.ts";
import type { ActivityEntry } from "../../lib/activity.ts";
import type { Policy } from "../../lib/policy.ts";
import type { ModelInfo, Runtime, Status } from "../../lib/status.ts";
import type { Nav } from "../navigation.ts";
import type { MainWindowProps } from "../props.ts";
import { testView } from "../testView.ts";
import type { WindowView } from "../view.ts";

export const modelInfo = (name: string, more: Partial<ModelInfo> = {}): ModelInfo => ({
  name,
  size: null,
  parameters: null,
  quantization: null,
  context: null,
  family: null,
  label: null,
  description: null,
  cliDefault: null,
  ...more,
});

const inAnHour = () => Math.round(Date.now() / 1000) + 3600;

/** Opus with its long-context twin, Sonnet and Haiku; its week 62 % used, its five hours 20 %. */
export const claude = (more: Partial<Runtime> = {}) =>
  sampleRuntime("claude-code", "Claude Code", {
    plan: "Max",
    version: "2.1.4",
    models: ["opus", "opus[1m]", "sonnet", "haiku"],
    modelInfo: [
      modelInfo("opus", { label: "Claude Opus 4.1", cliDefault: true }),
      modelInfo("opus[1m]", { label: "Claude Opus 4.1 · 1M context" }),
      modelInfo("sonnet", { label: "Claude Sonnet 4.5" }),
      modelInfo("haiku", { label: "Claude Haiku 4.5" }),
    ],
    limits: {
      windows: [
        { id: "weekly", kind: "weekly", label: "Week", usedPercent: 62, resetsAt: inAnHour() },
        { id: "session", kind: "session", label: "5 hours", usedPercent: 20 },
      ],
    },
    ...more,
  });

export const ollama = (more: Partial<Runtime> = {}) =>
  sampleRuntime("ollama", "Ollama", {
    costClass: "user-hardware",
    authenticated: null,
    choosesModel: true,
    models: ["qwen3:8b", "gpt-oss:20b"],
    modelInfo: [
      modelInfo("qwen3:8b", { size: 5_200_000_000, parameters: "8.2B", quantization: "Q4_K_M" }),
      modelInfo("gpt-oss:20b", { size: 13_800_000_000, parameters: "20.9B", quantization: "MXFP4" }),
    ],
    ...more,
  });

export const codexOutOfDate = sampleUnusable("codex", "Codex", { version: "0.20.0", updateTo: "0.40.0" });
export const geminiNotSetUp = sampleUnusable("gemini", "Gemini", { notSetUp: true });

/** Claude Code and Ollama set up, Codex out of date, Gemini here but never set up. */
export function aisStatus(more: Partial<Status> = {}, policy: Partial<Policy> = {}): Status {
  return sampleStatus({
    runtimes: [claude(), ollama()],
    unusable: [codexOutOfDate, geminiNotSetUp],
    policy: samplePolicy({ preferRuntime: "claude-code", ...policy }),
    ...more,
  });
}

/** Three runs this week: two of Fieldnotes and one of Ledger, all on Claude Code. */
export function weekLog(now = Date.now()): ActivityEntry[] {
  const at = (minutes: number) => new Date(now - minutes * 60_000).toISOString();
  return [
    ["r1", "fieldnotes", 30],
    ["r2", "fieldnotes", 90],
    ["r3", "ledger", 200],
  ].flatMap(([runId, appId, ago]) => [
    sampleEntry({ runId: String(runId), appId: String(appId), kind: "run_end", ok: true, at: at(Number(ago) - 2) }),
    sampleEntry({
      runId: String(runId),
      appId: String(appId),
      kind: "run",
      runtime: "claude-code",
      at: at(Number(ago)),
    }),
  ]);
}

export function aisView(props: Partial<MainWindowProps> = {}, nav: Partial<Nav> = {}): WindowView {
  return testView({ status: aisStatus(), activity: weekLog(), ...props }, nav);
}

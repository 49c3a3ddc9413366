// The machines and AIs that an app can use, as the choices of the model picker.
import { entryOf } from "../lib/words.ts";

export interface KitRuntime {
  id: string;
  display_name: string;
  default_model?: string;
  /** Model names; empty entries are ignored. */
  models: readonly string[];
  cost_class: string;
  quarantined?: boolean;
  absent?: boolean;
}

export interface KitMachine {
  label: string | null;
  name?: string;
  /** "busy", "online" or anything else. */
  state: string;
  last_seen_at: string | null;
  runtimes: readonly KitRuntime[];
  /** The AI that an app asked for. */
  requested_runtime?: string;
  /** The person's own choice. */
  preferred_runtime?: string;
}

export interface PickerOption {
  /** "auto", "small", "large", or runtime id + "/" + model ("/auto" for an AI without a model list). */
  id: string;
  kind: "auto" | "size" | "named";
  label: string;
  note?: string;
  model: string;
  runtime?: string;
  runtimeName?: string;
  costClass?: string;
  /** For a named option that one machine alone offers, when several machines offer options. */
  machine?: string;
}

export interface RuntimeChoice {
  by: "app" | "you" | "default";
  runtimeId: string | null;
  runtime: KitRuntime | null;
}

/** Also the models whose order an AI's group keeps. */
export const modelNames: Readonly<Record<string, string>> = {
  haiku: "Haiku",
  sonnet: "Sonnet",
  opus: "Opus",
  fable: "Fable",
};

/** The AIs that offer sizes (Fast and Best). */
const sizedRuntimes = new Set(["claude-code"]);
const defaultOrder = ["claude-code", "codex"];

export function modelDisplayName(model: string): string {
  const known = entryOf(modelNames, model);
  if (known) return known;
  if (!/^gpt-[\w.]/i.test(model)) return model;
  const [, ...rest] = model.split("-");
  return ["GPT", ...rest.map((part) => part.replace(/^[a-z]/, (letter) => letter.toUpperCase()))].join("-");
}

export function machineDisplayName(machine: KitMachine): string {
  const label = machine.label?.trim() ?? "";
  const name = machine.name?.trim() ?? "";
  if (label && (!name || label !== name)) return label;
  const cleaned = (name || label)
    .replace(/\.(local|lan|home|internal)$/i, "")
    .replace(/[-_]+/g, " ")
    .trim();
  return cleaned || label || "This machine";
}

const stateRank = (state: string) => ({ busy: 0, online: 1 })[state as "busy" | "online"] ?? 2;

function seenAt(machine: KitMachine): number {
  const time = machine.last_seen_at ? Date.parse(machine.last_seen_at) : Number.NaN;
  return Number.isNaN(time) ? Number.NEGATIVE_INFINITY : time;
}

export function compareMachines(a: KitMachine, b: KitMachine): number {
  const rank = stateRank(a.state) - stateRank(b.state);
  if (rank) return rank;
  const seenA = seenAt(a);
  const seenB = seenAt(b);
  return seenA === seenB ? 0 : seenB > seenA ? 1 : -1;
}

const usableRuntimes = (machine: KitMachine): KitRuntime[] =>
  machine.runtimes.filter((runtime) => runtime.id !== "shell" && !runtime.quarantined && !runtime.absent);

const defaultRank = (id: string) => {
  const rank = defaultOrder.indexOf(id);
  return rank < 0 ? defaultOrder.length : rank;
};

export function chooseRuntime(machine: KitMachine): RuntimeChoice {
  const requested = machine.requested_runtime;
  if (requested)
    return { by: "app", runtimeId: requested, runtime: machine.runtimes.find(({ id }) => id === requested) ?? null };
  const usable = usableRuntimes(machine);
  const preferred = usable.find(({ id }) => id === machine.preferred_runtime);
  if (preferred) return { by: "you", runtimeId: preferred.id, runtime: preferred };
  const first = usable.toSorted((a, b) => defaultRank(a.id) - defaultRank(b.id))[0] ?? null;
  return { by: "default", runtimeId: first?.id ?? null, runtime: first };
}

const automaticOption: PickerOption = { id: "auto", kind: "auto", label: "Automatic", model: "auto" };

const sizeOptions: readonly PickerOption[] = [
  { id: "small", kind: "size", label: "Fast", note: "quick and cheap", model: "small" },
  { id: "large", kind: "size", label: "Best", note: "the most capable", model: "large" },
];

const uses = (runtime: KitRuntime) =>
  `Uses ${runtime.default_model ? modelDisplayName(runtime.default_model) : runtime.display_name}`;

export function modelOptions(machines: readonly KitMachine[]): PickerOption[] {
  const sorted = machines.toSorted(compareMachines);
  const lead = sorted[0] && chooseRuntime(sorted[0]).runtime;
  const options: PickerOption[] = [lead ? { ...automaticOption, note: uses(lead) } : { ...automaticOption }];
  const usable = sorted.map((machine) => ({ name: machineDisplayName(machine), runtimes: usableRuntimes(machine) }));
  const runtimes = usable.flatMap(({ runtimes }) => runtimes);
  if (runtimes.some(({ id }) => sizedRuntimes.has(id))) options.push(...sizeOptions.map((option) => ({ ...option })));
  const several = new Set(runtimes.map(({ id }) => id)).size > 1;

  // Each named option, with the names of the machines that offer it.
  const offered = new Map<string, { option: PickerOption; machines: Set<string> }>();
  const offer = (machine: string, option: PickerOption) => {
    const known = offered.get(option.id);
    if (known) known.machines.add(machine);
    else {
      offered.set(option.id, { option, machines: new Set([machine]) });
      options.push(option);
    }
  };
  for (const { name, runtimes } of usable) {
    for (const runtime of runtimes) {
      const named = {
        kind: "named",
        runtime: runtime.id,
        runtimeName: runtime.display_name,
        costClass: runtime.cost_class,
      } as const;
      const models = runtime.models.filter((model) => model !== "");
      if (!models.length && several) {
        const note = `Uses ${runtime.default_model ? modelDisplayName(runtime.default_model) : "its default model"}`;
        offer(name, { id: `${runtime.id}/auto`, label: runtime.display_name, note, model: "auto", ...named });
      }
      for (const model of models)
        offer(name, { id: `${runtime.id}/${model}`, label: modelDisplayName(model), model, ...named });
    }
  }

  const machineNames = new Set([...offered.values()].flatMap(({ machines }) => [...machines]));
  if (machineNames.size > 1)
    for (const { option, machines } of offered.values()) if (machines.size === 1) option.machine = [...machines][0];
  return options;
}

export function pickModelOption(
  options: readonly PickerOption[],
  id: string | null | undefined,
): { selected: PickerOption; unavailable: string | null } {
  const fallback = options.find(({ kind }) => kind === "auto") ?? automaticOption;
  if (!id || id === "auto") return { selected: fallback, unavailable: null };
  const found = options.find((option) => option.id === id);
  return found ? { selected: found, unavailable: null } : { selected: fallback, unavailable: id };
}

export const modelRequest = (option: PickerOption): { model: string; runtime?: string } =>
  option.runtime ? { model: option.model, runtime: option.runtime } : { model: option.model };

// The machine's state, as the program publishes it.
import type { Policy } from "./policy.ts";

export interface App {
  id: string;
  name: string;
  icon: string | null;
  pairedAt: string | null;
  connect: string | null;
}

export interface Serving {
  id: string | null;
  name: string | null;
  environment: string | null;
  broker: string;
  refused: boolean | null;
  live: boolean | null;
}

export interface Memory {
  total: number;
  usable: number;
}

export interface Machine {
  hostname: string | null;
  platform: string;
  arch: string;
  memory: Memory | null;
  runKey: string | null;
}

export interface ModelInfo {
  name: string;
  size: number | null;
  parameters: string | null;
  quantization: string | null;
  context: number | null;
  family: string | null;
  label: string | null;
  description: string | null;
  cliDefault: boolean | null;
}

export interface LimitWindow {
  id?: string;
  kind?: string;
  label?: string;
  usedPercent?: number;
  /** Seconds since 1970. */
  resetsAt?: number;
  windowMins?: number;
}

export interface Runtime {
  id: string;
  displayName: string;
  version: string | null;
  costClass: string;
  authenticated: boolean | null;
  plan: string | null;
  models: string[];
  choosesModel: boolean;
  modelInfo: ModelInfo[];
  endpoint: string | null;
  bin: string | null;
  viaApp: string | null;
  running?: boolean;
  /** The program passes this on from the worker unchecked. */
  limits?: { windows?: LimitWindow[] } | null;
  /** Whether the worker can put a quick ask to it; absent when the worker does not say. */
  quickAsk?: boolean;
}

export interface Unusable {
  id: string;
  displayName: string;
  authHint: string | null;
  version: string | null;
  updateTo: string | null;
  unsupported: boolean;
  notSetUp: boolean;
  bin: string | null;
  viaApp: string | null;
}

export interface AccountMachine {
  id: string;
  name: string;
  kind: string | null;
  state: string;
  since: string | null;
  current: boolean;
}

export interface Owner {
  signedIn: boolean;
  machineId: string | null;
  since: string | null;
  operator: boolean;
  features: string[];
  email?: string;
  site?: string;
  machines?: AccountMachine[];
  referral?: string;
  createdAt?: string;
}

export interface Status {
  running: boolean;
  paired: boolean;
  connected: boolean;
  broker: string | null;
  version: string | null;
  app: App | null;
  apps: App[];
  serving: Serving[];
  machine: Machine;
  runtimes: Runtime[];
  detected: boolean | null;
  unusable: Unusable[];
  foundOnly: Unusable[];
  haveApps: Record<string, string>;
  policy: Policy | null;
  service: { state: string; unitPath: string | null } | null;
  lastLine: string | null;
  owner: Owner | null;
  passport: { pending: number } | null;
  paused: boolean;
  power?: string;
}

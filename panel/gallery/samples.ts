// Sample records, for the gallery and the tests.
import type { ActivityEntry } from "../src/lib/activity.ts";
import type { Policy } from "../src/lib/policy.ts";
import type { App, Owner, Runtime, Serving, Status, Unusable } from "../src/lib/status.ts";

const nulls = <Key extends string>(...keys: Key[]) =>
  Object.fromEntries(keys.map((key) => [key, null])) as Record<Key, null>;

export const sampleRuntime = (id: string, displayName: string, more: Partial<Runtime> = {}): Runtime => ({
  ...nulls("version", "plan", "endpoint", "bin", "viaApp"),
  id,
  displayName,
  costClass: "user-subscription",
  authenticated: true,
  models: [],
  choosesModel: false,
  modelInfo: [],
  ...more,
});

export const sampleUnusable = (id: string, displayName: string, more: Partial<Unusable> = {}): Unusable => ({
  ...nulls("authHint", "version", "updateTo", "bin", "viaApp"),
  id,
  displayName,
  unsupported: false,
  notSetUp: false,
  ...more,
});

export const sampleRuntimes = [
  sampleRuntime("claude-code", "Claude Code", { plan: "Max" }),
  sampleRuntime("codex", "Codex", { plan: "Plus" }),
  sampleRuntime("ollama", "Ollama", { costClass: "user-hardware", authenticated: null, models: ["qwen3:8b"] }),
];

const sampleIcon = `data:image/svg+xml,${encodeURIComponent(
  '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><path fill="#2f7d5b" d="M0 0h64v64H0z"/><path fill="#f3f7ea" d="M17 47c0-20 12-30 31-30 0 19-9 30-26 29l14-17z"/></svg>',
)}`;

export const sampleApp = (more: Partial<App> = {}): App => ({
  id: "fieldnotes",
  name: "Fieldnotes",
  icon: sampleIcon,
  pairedAt: "2026-03-02T09:00:00Z",
  connect: "https://fieldnotes.example",
  ...more,
});

export const sampleServing = (more: Partial<Serving> = {}): Serving => ({
  ...nulls("id", "name", "environment", "refused", "live"),
  broker: "wss://fieldnotes.example/link",
  ...more,
});

export const sampleOwner = (more: Partial<Owner> = {}): Owner => ({
  ...nulls("machineId", "since"),
  signedIn: true,
  operator: false,
  features: [],
  email: "ada@example.com",
  ...more,
});

export const samplePolicy = (more: Partial<Policy> = {}): Policy => ({
  ...nulls("preferRuntime", "keepChats"),
  path: "/home/ada/.korvi/policy.json",
  roots: ["/home/ada/work"],
  allowTools: ["Read", "Glob", "Grep"],
  askTools: ["Write", "Edit", "NotebookEdit", "Bash"],
  denyTools: ["WebSearch", "WebFetch"],
  maxConcurrency: 2,
  defaultModels: {},
  defaultEfforts: {},
  allowModels: {},
  allowEfforts: {},
  appRuntimes: {},
  folders: {},
  chromeDebugging: false,
  browser: false,
  permissionMode: "ask",
  approver: "desktop",
  passport: {},
  skills: {},
  connections: {},
  chats: {},
  ...more,
});

/** A machine that is signed in, and serves one app with three AIs. */
export const sampleStatus = (more: Partial<Status> = {}): Status => ({
  ...nulls("broker", "app", "service", "lastLine", "passport"),
  running: true,
  paired: true,
  connected: true,
  version: "0.1.47",
  apps: [sampleApp()],
  serving: [sampleServing({ id: "fieldnotes", live: true })],
  machine: { hostname: "ada-desk", platform: "linux", arch: "x86_64", memory: null, runKey: null },
  runtimes: sampleRuntimes,
  detected: true,
  unusable: [],
  foundOnly: [],
  haveApps: {},
  policy: samplePolicy(),
  owner: sampleOwner(),
  paused: false,
  ...more,
});

export const sampleEntry = (more: Partial<ActivityEntry> = {}): ActivityEntry => ({
  ...nulls("runId", "appId", "app", "runtime", "task", "ok", "error", "tool", "detail"),
  ...nulls("decision", "reason", "cwd", "via", "service", "write"),
  at: "2026-03-02T09:00:00Z",
  kind: "run",
  summary: "A run",
  ...more,
});

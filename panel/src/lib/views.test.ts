// What the views derive from the status, the rules and the activity.
import { expect, test, vi } from "vitest";
import {
  sampleApp,
  sampleEntry,
  samplePolicy,
  sampleRuntime,
  sampleServing,
  sampleStatus,
  sampleUnusable,
} from "../../gallery/samples.ts";
import { aiViews, missingAis, signInCommand } from "./ais.ts";
import { machineKind, machineState } from "./machine.ts";
import { environmentsLabel, listingFor, pairedApps } from "./pairedApps.ts";
import { weekSummary } from "./runs.ts";
import type { Status } from "./status.ts";
import { folderToolRows, toolRows } from "./toolRows.ts";

const shell = sampleRuntime("shell", "Shell");

test.each<[Partial<Status>, string, string]>([
  [{ paused: true, power: "sleeping" }, "Paused", "until you resume"],
  [{ paired: false, running: false }, "Ready", "Ready for an app"],
  [
    { unusable: [sampleUnusable("grok", "Grok", { updateTo: "2" })] },
    "Needs you",
    "Grok is out of date. Apps that ask for it get Claude Code",
  ],
  [
    { unusable: [sampleUnusable("grok", "Grok")], runtimes: [shell] },
    "Needs you",
    "Grok is signed out, and it is the only AI",
  ],
  [{ unusable: [sampleUnusable("grok", "Grok", { notSetUp: true })] }, "Ready", "while it is awake"],
  [{ runtimes: [shell, sampleRuntime("ollama", "Ollama", { running: false })] }, "Ollama isn’t running", "Start it"],
  [{ runtimes: [shell] }, "No AI on this computer", "Fieldnotes can’t run"],
  [{ connected: false, lastLine: "[korvi] Reconnecting to wss://a in 12 s" }, "Can’t reach Korvi", "again in 12s."],
  [{ running: false }, "Restarting", "Nothing was lost"],
])("the machine's state: %#", (changes, text, reason) => {
  expect(machineState(sampleStatus(changes))).toMatchObject({ text, reason: expect.stringContaining(reason) });
});

test.each([
  ["linux", "x86_64", "Linux machine"],
  ["darwin", "arm64", "Apple silicon Mac"],
  ["macos", "x86_64", "Mac"],
  ["win32", "x86_64", "Windows PC"],
])("a machine on %s %s is a %s: only a Mac is named so", (platform, arch, kind) => {
  expect(machineKind(sampleStatus({ machine: { ...sampleStatus().machine, platform, arch } }))).toBe(kind);
});

test("AIs are those that are here, usable or not, and the catalogue's others are missing", () => {
  const status = sampleStatus({
    runtimes: [shell, sampleRuntime("codex@work", "Codex", { limits: { windows: [] } })],
    unusable: [
      sampleUnusable("claude-code", "Claude"),
      sampleUnusable("grok", "Grok", { authHint: "Run `grok auth`." }),
    ],
    foundOnly: [sampleUnusable("ollama", "Ollama")],
  });
  expect(aiViews(status).map((ai) => [ai.id, ai.limits, signInCommand(ai)])).toEqual([
    ["codex@work", null, null],
    ["claude-code", null, "claude auth login"],
    ["grok", null, null],
  ]);
  expect(missingAis(status).slice(0, 2)).toMatchObject([
    { id: "ollama", foundHere: "" },
    { id: "opencode", foundHere: null },
  ]);
});

test("paired apps come served first, and are refused only when all their links are", () => {
  const apps = [sampleApp({ id: "old", pairedAt: "2026" }), sampleApp({ id: "a", pairedAt: "2025" })];
  const serving = [
    sampleServing({ id: "a", environment: "development", live: true, refused: false }),
    sampleServing({ id: "a", environment: "production", live: false, refused: true }),
    sampleServing({ id: "b", refused: true }),
  ];
  const listed = pairedApps(sampleStatus({ apps, serving }));
  expect(listed).toMatchObject([
    { id: "a", current: true, live: true, refused: false },
    { id: "b", name: "An app", refused: true },
    { id: "old", current: false, live: null },
  ]);
  expect(listed.map((app) => environmentsLabel(app, true))).toEqual(["Production · Development", null, null]);
  expect(pairedApps(sampleStatus({ apps, serving: [] }))[0]).toMatchObject({ id: "old", current: true });

  const listings = [
    { id: "x", name: "Notes" },
    { id: "y", name: "Y", sites: ["www.n.example"] },
  ];
  expect(["https://n.example/a", null].map((connect) => listingFor({ name: " notes", connect }, listings)?.id)).toEqual(
    ["y", "x"],
  );
});

test("a row covers its whole class, even when the class is split between buckets", () => {
  const policy = samplePolicy({ allowTools: ["Read", "Zip"], askTools: ["Glob", "Bash"], denyTools: [] });
  expect(toolRows(policy)[0]).toMatchObject({ bucket: "allow", tools: ["Read", "Glob", "Grep"] });
  expect(toolRows(policy).map(({ bucket }) => bucket)).toEqual(["allow", "deny", "ask", "deny", "deny", "allow"]);
  expect(folderToolRows(policy, { allowTools: ["Bash", "Zip"] }).filter(({ own }) => own)).toMatchObject([
    { said: "Run commands", bucket: "allow", everywhere: "ask" },
  ]);
});

test("the week is seven calendar days, also across a change of daylight saving", () => {
  vi.stubEnv("TZ", "Europe/Berlin");
  const entries = [
    sampleEntry({ runId: "now", at: "2026-03-30T00:10+02:00" }),
    sampleEntry({ runId: "first", kind: "run_end", ok: false, at: "2026-03-24T00:03+01:00" }),
    sampleEntry({ runId: "first", at: "2026-03-24T00:00+01:00" }),
    sampleEntry({ runId: "before", kind: "approval", decision: "deny", at: "2026-03-24T00:01+01:00" }),
    sampleEntry({ runId: "before", at: "2026-03-23T23:59+01:00" }),
  ];
  const week = weekSummary(entries, Date.parse("2026-03-30T00:11+02:00"));
  vi.unstubAllEnvs();
  expect(week).toEqual({
    days: [180_000, 0, 0, 0, 0, 0, 60_000],
    total: 240_000,
    runs: 2,
    actions: 1,
    blocked: 1,
    failed: 1,
  });
});

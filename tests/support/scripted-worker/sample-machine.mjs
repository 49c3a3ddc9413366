// The machine that `make demo` shows. Its times are counted from now, so that it never looks stale.

const hour = 3600;
const day = 24 * hour;
const now = Math.floor(Date.now() / 1000);
const daysAgo = (days) => new Date((now - days * day) * 1000).toISOString();

const limits = (session, weekly) => ({
  windows: [
    { id: "session", kind: "session", label: "5 hours", windowMins: 300, ...session },
    { id: "weekly", kind: "weekly", label: "Week", windowMins: 10_080, ...weekly },
  ],
});
const used = (usedPercent, resetsIn) => ({ usedPercent, resetsAt: now + resetsIn });

const onPlan = { costClass: "user-subscription", authenticated: true };

const localModels = [
  { name: "llama3.2:3b", size: 2_019_393_189, parameters: "3.2B", quantization: "Q4_K_M", family: "llama" },
  { name: "qwen3:8b", size: 5_225_388_164, parameters: "8.2B", quantization: "Q4_K_M", family: "qwen3" },
];

const pairedApp = (id, name, days) => [
  `https://${id}.example/broker`,
  { app: { id, name, connect: `https://${id}.example` }, environment: "production", pairedAt: daysAgo(days) },
];

/** One run: its head, what it did, and its end unless it is still under way. */
function run(id, appId, runtime, startedAgo, minutes, task, { actions = [], ok = true, error } = {}) {
  const at = (seconds) => new Date((now - startedAgo + seconds) * 1000).toISOString();
  const head = { at: at(0), kind: "run", runId: id, appId, runtime, task };
  const done = actions.map(([tool, input, decision = "allow"], step) => ({
    at: at(20 + step * 30),
    kind: "tool",
    runId: id,
    appId,
    runtime,
    tool,
    input,
    decision,
    via: decision === "allow" ? "rule" : "person",
    cwd: "/home/maya/work",
  }));
  const end = minutes === null ? [] : [{ at: at(minutes * 60), kind: "run_end", runId: id, appId, runtime, ok, error }];
  return [head, ...done, ...end];
}

const readNotes = [
  ["Read", { file_path: "/home/maya/work/notes/launch.md" }],
  ["Grep", { pattern: "TODO" }],
];

/** A week of work, oldest first, with one run under way. */
const week = [
  run("w1", "pellary", "claude-code", 6 * day + 3 * hour, 14, "Draft the release notes for 2.3", {
    actions: readNotes,
  }),
  run("w2", "pellary", "claude-code", 5 * day + 5 * hour, 6, "Sort the new issues by area"),
  run("w3", "tarnel", "codex", 4 * day + 2 * hour, 3, "Summarise the open tabs about pricing"),
  run("w4", "fieldnotes", "claude-code", 3 * day + 7 * hour, 9, "Tidy this week's field notes", {
    actions: [["Edit", { file_path: "/home/maya/work/notes/week.md" }]],
  }),
  run("w5", "pellary", "codex", 2 * day + 4 * hour, 2, "Find the customers who asked for exports", {
    ok: false,
    error: "The AI's plan ran out for the next hour.",
  }),
  run("w6", "tarnel", "codex", 1 * day + 6 * hour, 4, "Compare the three hosting offers"),
  run("w7", "pellary", "claude-code", 1 * day + 2 * hour, 11, "Write the onboarding checklist", {
    actions: [["Bash", { command: "npm test" }, "deny"], ...readNotes],
  }),
  run("w8", "fieldnotes", "ollama", 5 * hour, 1, "Spell-check the interview notes"),
  run("w9", "pellary", "claude-code", 6 * 60, null, "Turn the meeting notes into issues", { actions: readNotes }),
].flat();

/** An app asks for something while the demo runs. */
export const demoApproval = {
  approvalId: "demo-1",
  runId: "w9",
  tool: "Bash",
  input: { command: "git push origin release/2.3" },
  cwd: "/home/maya/work/pellary",
  kind: "tool",
  app: "Pellary",
};

export const hostname = "atlas";

export const sampleMachine = {
  runtimes: [
    {
      id: "claude-code",
      displayName: "Claude Code",
      version: "2.1.14",
      ...onPlan,
      plan: "Max 5x",
      models: ["sonnet", "opus", "haiku"],
      limits: limits(used(18, 3 * hour), used(42, 4 * day)),
    },
    {
      id: "codex",
      displayName: "Codex CLI",
      version: "0.87.0",
      ...onPlan,
      plan: "Plus",
      models: ["gpt-5-codex", "gpt-5"],
      limits: limits(used(55, hour), used(71, 2 * day)),
    },
    { id: "gemini", displayName: "Gemini", version: "0.24.0", ...onPlan },
    {
      id: "ollama",
      displayName: "Ollama",
      version: "0.14.2",
      costClass: "user-hardware",
      running: true,
      choosesModel: true,
      models: localModels.map(({ name }) => name),
      modelInfo: localModels,
    },
  ],
  audit: week,
  unusable: [
    { id: "copilot", displayName: "GitHub Copilot", version: "0.0.384", authHint: "Run `copilot login` to sign in." },
  ],
  brokers: Object.fromEntries([
    pairedApp("pellary", "Pellary", 34),
    pairedApp("tarnel", "Tarnel", 12),
    pairedApp("fieldnotes", "Fieldnotes", 2),
  ]),
  account: {
    email: "maya@lindqvist.example",
    code: "123456",
    signedInAt: daysAgo(35),
    owner: {
      machineId: hostname,
      createdAt: daysAgo(80),
      machines: [
        { id: "travel", name: "travel", kind: "laptop", state: "offline", since: daysAgo(80) },
        { id: hostname, name: hostname, kind: "desktop", state: "online", since: daysAgo(35), current: true },
      ],
    },
  },
};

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
    { id: "gemini", displayName: "Gemini", version: "0.24.0", ...onPlan, choosesModel: true },
    {
      id: "ollama",
      displayName: "Ollama",
      version: "0.14.2",
      costClass: "user-hardware",
      running: true,
      models: localModels.map(({ name }) => name),
      modelInfo: localModels,
    },
  ],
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

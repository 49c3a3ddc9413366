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

const ms = (seconds) => seconds * 1000;
const msAgo = (days) => ms(now - Math.round(days * day));
const work = (folder) => `/home/maya/work/${folder}`;
/** Ids of the form that both coding agents use, the same on every run. */
const chatId = (n) =>
  `${(0x5e1d0000 + n * 7919).toString(16)}-4c0d-4e2b-9a31-${(n * 104_729).toString(16).padStart(12, "0")}`;

const tessel = "/Applications/Tessel.app";
const quillon = "/Applications/Quillon.app";
const stay = (app, bundle, since, until = null, more = {}) => ({
  app,
  bundle,
  since: since === null ? null : msAgo(since),
  until: until === null ? null : msAgo(until),
  copied: false,
  about: false,
  ...more,
});

const meetingTurns = [
  {
    who: "person",
    text: "Here are the notes from Tuesday's planning. Turn each action item into an issue, labelled by area.",
  },
  {
    who: "agent",
    text: "I found **seven** action items. Five fit areas that exist:\n\n- `export`: 2\n- `search`: 2\n- `onboarding`: 1\n\nTwo are about invoices, which has no area yet. Shall I add a `billing` label for them?",
  },
  { who: "person", text: "Yes, add billing." },
  { who: "agent", text: "Moved here from Quillon.", note: true },
  { who: "agent", text: "Done: seven issues are open, each linked to the line of the notes it came from." },
];

const checklistTurns = [
  { who: "person", text: "Write the onboarding checklist for new support staff, from the wiki pages in docs/support." },
  {
    who: "agent",
    text: "Here is a first draft, in the order a new person meets things:\n\n1. Accounts: the inbox, the issue tracker and the status page\n2. The morning triage, with a partner for the first week\n3. Refunds: who may give one, and up to how much\n\nThe wiki's refund page is from 2023 and names a limit that changed. Which one holds now?",
  },
  { who: "person", text: "Up to 200 euros without asking. Above that, Jonas." },
  { who: "agent", text: "Updated. The checklist is in `docs/support/onboarding.md`." },
];

const releaseTurns = [
  { who: "person", text: "Draft the release notes for 2.3 from the merged pull requests since 2.2." },
  {
    who: "agent",
    text: "Thirty-one pull requests went in. Grouped for people, not for us:\n\n**New**\n- Export a workspace as one archive\n- Search finds words inside attachments\n\n**Better**\n- The inbox loads twice as fast on large teams\n\n**Fixed**\n- Due dates no longer shift by a day across time zones",
  },
  { who: "person", text: "Shorter, and newest change first." },
  { who: "agent", text: "Done: four lines, newest first, in `notes/launch.md`." },
];

/** Twenty-three chats of the last five weeks, in four folders. */
const chats = [
  [
    "claude-code",
    "pellary",
    0.1,
    "Turn the meeting notes into issues",
    {
      turns: meetingTurns,
      earlier: true,
      thread: "th-meeting-issues",
      places: [stay("Quillon", quillon, 0.2, 0.1), stay("Tessel", tessel, 0.1)],
    },
  ],
  [
    "codex",
    "pellary",
    0.3,
    "Why does the export job time out on large workspaces",
    { places: [stay("Tessel", tessel, 0.3)] },
  ],
  ["claude-code", "notes", 0.8, "Spell-check the interview notes"],
  [
    "claude-code",
    "pellary",
    1.1,
    "Write the onboarding checklist",
    {
      turns: checklistTurns,
      thread: "th-onboarding",
      places: [stay("Tessel", tessel, 1.2, null, { about: true })],
    },
  ],
  ["codex", "tarnel-research", 1.3, "Compare the three hosting offers", { thread: "th-hosting" }],
  ["claude-code", "site", 2.2, "Move the pricing page to the new layout", { places: [stay("Quillon", quillon, 2.3)] }],
  ["codex", "pellary", 2.4, "Find the customers who asked for exports"],
  ["claude-code", "notes", 3.3, "Tidy this week's field notes"],
  ["codex", "site", 3.9, "Fix the broken links in the changelog"],
  ["codex", "tarnel-research", 4.1, "Summarise the open tabs about pricing"],
  ["claude-code", "pellary", 4.5, "Sort the new issues by area"],
  [
    "claude-code",
    "pellary",
    6.1,
    "Draft the release notes for 2.3",
    {
      turns: releaseTurns,
      thread: "th-release-notes",
      places: [stay("Tessel", tessel, 6.2), stay("Quillon", quillon, 5, null, { copied: true })],
    },
  ],
  ["claude-code", "site", 8, "Add dark mode to the docs site"],
  ["codex", "pellary", 9.5, "Bump the test runner and fix what breaks"],
  ["claude-code", "notes", 11, "Group the interview quotes by theme"],
  ["codex", "site", 13, "Make the sitemap build the same twice"],
  ["claude-code", "pellary", 15, "Plan the 2.3 release branch"],
  ["codex", "tarnel-research", 17, "Draft questions for the hosting calls"],
  ["claude-code", "pellary", 20, "Find where the search index goes stale"],
  ["claude-code", "notes", 24, "Outline the research readout"],
  ["codex", "pellary", 27, "Rename the billing module without breaking imports"],
  ["claude-code", "site", 33, "Set up a docs preview for each pull request"],
  ["codex", "notes", 36, "Convert the old notes from HTML to Markdown"],
].map(([runtime, folder, ago, title, more], n) => ({
  runtime,
  id: chatId(n + 1),
  title,
  at: msAgo(ago),
  cwd: work(folder),
  ...more,
}));

const imported = (runtime, n, title, ago) => ({ runtime, id: `exp-${n}`, title, at: msAgo(ago), cwd: "" });

const twoDigits = (number) => String(number).padStart(2, "0");
const localDay = (date) => `${date.getFullYear()}-${twoDigits(date.getMonth() + 1)}-${twoDigits(date.getDate())}`;
const cents = (dollars) => Math.round(dollars * 100) / 100;

/** A day's tokens of one AI, the same on every run; its price where the AI reports one. */
function spent(seed, scale, perMillion) {
  const wave = 0.4 + ((seed * 37) % 17) / 17;
  const input = Math.round(60_000 * scale * wave);
  const output = Math.round(9_000 * scale * wave);
  const cacheRead = Math.round(1_400_000 * scale * wave);
  const cacheWrite = Math.round(90_000 * scale * wave);
  const usage = { input, output, cacheRead, cacheWrite, turns: Math.round(40 * scale * wave) };
  if (!perMillion) return usage;
  const [inputPrice, outputPrice, readPrice, writePrice] = perMillion;
  const cost = (input * inputPrice + output * outputPrice + cacheRead * readPrice + cacheWrite * writePrice) / 1e6;
  return { ...usage, cost: cents(cost) };
}

const claudePrices = [3, 15, 0.3, 3.75];
const codexPrices = [1.25, 10, 0.125, 0];

/** Sixty days, today last. Two were without any AI, and Codex leaves its price out every fourth day. */
const usageDays = Array.from({ length: 60 }, (_, index) => {
  const back = 59 - index;
  const date = new Date(ms(now - back * day));
  const weekend = date.getDay() === 0 || date.getDay() === 6;
  const scale = weekend ? 0.3 : 1;
  if (back === 9 || back === 23) return { day: localDay(date), byRuntime: {} };
  const byRuntime = {
    "claude-code": spent(back, 1.6 * scale, claudePrices),
    codex: spent(back + 5, scale, back % 4 === 0 ? null : codexPrices),
    ...(back % 6 === 1 && { ollama: { ...spent(back, 0.2), cost: 0 } }),
  };
  if (back > 30) return { day: localDay(date), byRuntime };
  const byApp = { pellary: spent(back, 0.9 * scale, claudePrices), tarnel: spent(back + 2, 0.3 * scale, codexPrices) };
  if (back <= 2) byApp.fieldnotes = spent(back, 0.2, claudePrices);
  return { day: localDay(date), byRuntime, byApp };
});

const savedFacts = [
  { id: "fact-a1", text: "Maya Lindqvist, product engineer at Pellary.", section: "me", page: "About", source: "You" },
  { id: "fact-a2", text: "Writes in British English.", section: "me", page: "How I work", source: "You" },
  {
    id: "fact-a3",
    text: "Keeps field notes in Markdown, one file a week.",
    section: "brain",
    page: "Tools",
    via: "Fieldnotes",
    source: "Tidy this week's field notes",
  },
  {
    id: "fact-a4",
    text: "Pellary's support inbox is sorted every morning before ten.",
    section: "brain",
    page: "Pellary",
    via: "Pellary",
    source: "Write the onboarding checklist",
  },
];

const passport = {
  pending: [
    {
      id: "fact-r3m8",
      text: "Prefers release notes as short bullet lists, newest change first.",
      section: "me",
      page: "How I work",
      via: "Pellary",
      source: "Draft the release notes for 2.3",
    },
    {
      id: "fact-k2v9",
      text: "Pellary ships a minor release every six weeks, on a Tuesday.",
      section: "brain",
      page: "Pellary",
      via: "Pellary",
      source: "Plan the 2.3 release branch",
    },
    {
      id: "fact-w7d4",
      text: "Reading up on hosting prices, for a move to another provider in the spring.",
      section: "feed",
      page: "This month",
      via: "Tarnel",
      source: "Compare the three hosting offers",
    },
  ],
  facts: savedFacts,
  agents: [
    { runtime: "claude-code", name: "Claude Code", present: true, connected: true },
    { runtime: "codex", name: "Codex", present: true, connected: false },
  ],
  // The demo's recovery code, for trying a restore.
  backup: { code: "7KQM-2XPD-9RBN-4TVW-HC3F", at: msAgo(2) },
  backupNow: { skipped: ["interview-recording.m4a"] },
  threadsLocked: true,
  threadsSync: false,
  chats,
  usage: { days: usageDays },
  imports: {
    "chatgpt-export.zip": {
      source: "chatgpt",
      chats: [
        imported("imported-chatgpt", 1, "Names for the new export feature", 50),
        imported("imported-chatgpt", 2, "Explain exponential backoff simply", 64),
        imported("imported-chatgpt", 3, "A polite reply to a refund request", 90),
      ],
    },
    "claude-export.json": {
      source: "claude-ai",
      chats: [imported("imported-claude-ai", 1, "Plan a research readout in 20 minutes", 45)],
    },
  },
  apps: { [tessel]: { name: "Tessel", shape: "splits" }, [quillon]: { name: "Quillon", shape: "threads" } },
  threadApps: [
    { key: "signed:pellary", name: "Pellary", developer: "Pellary Labs" },
    { key: "unsigned:scribbler", name: "Scribbler", folder: work("notes") },
  ],
  shares: [
    { thread: "th-onboarding", title: "Write the onboarding checklist", access: "continue", app: "pellary" },
    { thread: "th-hosting", title: "Compare the three hosting offers", access: "read", app: "tarnel" },
  ],
};

const listing = (id, name, more) => ({
  id,
  name,
  url: `https://${id}.example`,
  openUrl: `https://${id}.example/app`,
  ...more,
});

const store = {
  listings: [
    listing("pellary", "Pellary", {
      blurb: "The issue tracker that sorts itself.",
      tagline: "Issues in, answers out",
      about:
        "Pellary turns meeting notes, support mail and chat threads into issues, and asks your AI to sort them by area.",
      category: "Developer",
      kind: "Issue tracker",
      developer: "Pellary Labs",
      price: "Free to start",
      version: "2.3",
      news: "Export a whole workspace as one archive.",
      updated: daysAgo(6).slice(0, 10),
      runtimes: ["claude-code", "codex"],
      featured: true,
    }),
    listing("tarnel", "Tarnel", {
      blurb: "Research that reads the tabs you left open.",
      tagline: "Every tab, one summary",
      category: "Research",
      kind: "Research assistant",
      developer: "Tarnel",
      price: "14-day trial",
      runtimes: ["codex", "claude-code"],
      featured: true,
    }),
    listing("fieldnotes", "Fieldnotes", {
      blurb: "Interview notes, tidied and tagged.",
      category: "Research",
      kind: "Notebook",
      developer: "Fieldnotes Co.",
      price: "Free",
      runtimes: ["claude-code", "ollama"],
      collection: true,
    }),
    listing("brindle", "Brindle", {
      blurb: "A team workspace whose pages write their own summaries.",
      category: "Build",
      kind: "Team workspace",
      developer: "Brindle",
      price: "Free to start",
      runtimes: ["claude-code"],
    }),
    listing("quarry", "Quarry", {
      blurb: "Ask your spreadsheets questions in plain words.",
      category: "Build",
      kind: "Data",
      developer: "Quarry Data",
      price: "14-day trial",
      runtimes: ["codex"],
      collection: true,
    }),
    listing("marlow", "Marlow", {
      blurb: "Drafts, edits and style checks for long documents.",
      category: "Writing",
      kind: "Editor",
      developer: "Marlow Press",
      price: "Free",
      runtimes: ["claude-code", "gemini"],
    }),
  ],
  sections: [
    { id: "picks", kind: "cards", title: "Picks for you" },
    {
      id: "research",
      kind: "shelf",
      title: "For research",
      subtitle: "Read, compare, summarise",
      listingIds: ["tarnel", "fieldnotes", "quarry"],
    },
    { id: "all", kind: "all", title: "All apps" },
  ],
};

const tool = (name, description, write = false) => ({ name, description, write });
const trellisTools = [
  tool("search_issues", "Find issues by words or labels."),
  tool("create_issue", "Open a new issue.", true),
];

const lending = {
  skills: [
    { name: "release-notes", description: "Writes release notes in Pellary's house style.", files: 3, bytes: 8_412 },
    { name: "field-notes", description: "Files a day's notes under the right week.", files: 4, bytes: 5_130 },
  ],
  claude: [
    { name: "release-notes", description: "Writes release notes in Pellary's house style.", files: 3 },
    { name: "changelog-check", description: "Checks a changelog against the merged pull requests.", files: 2 },
    { name: "interview-summary", description: "", files: 1 },
  ],
  connections: [
    { id: "trellis", name: "Trellis", account: "maya@lindqvist.example", tools: trellisTools },
    {
      id: "mcp-fieldnotes-example",
      name: "mcp.fieldnotes.example",
      url: "https://mcp.fieldnotes.example/mcp",
      tools: [tool("find_notes", "Find notes by person or date.")],
    },
  ],
  catalogue: [
    {
      id: "trellis",
      name: "Trellis",
      about: "Issues and boards.",
      category: "Work",
      popular: true,
      available: true,
      tools: trellisTools,
    },
    {
      id: "ferrymail",
      name: "Ferry Mail",
      about: "Your mail and its folders.",
      category: "Mail",
      popular: true,
      available: true,
    },
    {
      id: "pinecal",
      name: "Pinecal",
      about: "Calendars and free time.",
      category: "Calendar",
      popular: false,
      available: true,
    },
    {
      id: "docket",
      name: "Docket",
      about: "Contracts and their dates.",
      category: "Files",
      popular: false,
      available: false,
    },
  ],
};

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
  passport,
  store,
  lending,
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
      features: ["passport", "connections", "badges"],
      createdAt: daysAgo(80),
      machines: [
        { id: "travel", name: "travel", kind: "laptop", state: "offline", since: daysAgo(80) },
        { id: hostname, name: hostname, kind: "desktop", state: "online", since: daysAgo(35), current: true },
      ],
    },
  },
};

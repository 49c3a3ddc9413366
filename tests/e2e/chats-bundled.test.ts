// The Chats tab with the bundled worker, over session files that Claude Code and Codex left in the home folder.
import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { expect, test } from "vitest";
import { isolated } from "../../panel/src/lib/words.ts";
import { Desktop, systemProgram } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { localAppFiles } from "../support/scripted-worker/local-apps.mjs";
import { chatgptConversations, claudeConversations, zip } from "../worker/exports.ts";

const day = 86_400_000;
const midnight = new Date().setHours(0, 0, 0, 0);
/** The same time of day, some days back: today's is already past, and each lands on its own local day. */
const daysAgo = (days: number) => new Date(midnight - days * day + Math.min(day / 2, (Date.now() - midnight) / 2));
const lines = (records: object[]) => records.map((record) => `${JSON.stringify(record)}\n`).join("");

const chatIds = {
  garden: "1a2b3c4d-0000-4000-8000-000000000001",
  ledger: "1a2b3c4d-0000-4000-8000-000000000002",
  cron: "1a2b3c4d-0000-4000-8000-000000000003",
  flaky: "1a2b3c4d-0000-4000-8000-000000000004",
  changelog: "1a2b3c4d-0000-4000-8000-000000000005",
};

interface Reply {
  id: string;
  text: string;
  usage: { input: number; output: number; cacheRead: number; cacheWrite: number };
}

/** A Claude Code chat: the person's opening, and the model's replies, each split over records as Claude Code does. */
function claudeChat(home: string, id: string, cwd: string, ago: number, opening: string, replies: Reply[]) {
  const at = daysAgo(ago);
  const base = { sessionId: id, cwd, version: "2.1.50", gitBranch: "main", userType: "external", isSidechain: false };
  const records: object[] = [
    { type: "summary", summary: "Earlier work", leafUuid: "x" },
    { ...base, type: "user", timestamp: at.toISOString(), message: { role: "user", content: opening } },
  ];
  for (const [index, { id: reply, text, usage }] of replies.entries()) {
    const timestamp = new Date(at.getTime() + (index + 1) * 60_000).toISOString();
    const message = (content: object[]) => ({
      id: reply,
      role: "assistant",
      model: "claude-sonnet-4-5",
      content,
      usage: {
        input_tokens: usage.input,
        output_tokens: usage.output,
        cache_read_input_tokens: usage.cacheRead,
        cache_creation_input_tokens: usage.cacheWrite,
      },
    });
    records.push(
      { ...base, type: "assistant", timestamp, message: message([{ type: "thinking", thinking: "Let me look." }]) },
      { ...base, type: "assistant", timestamp, message: message([{ type: "text", text }]) },
    );
  }
  const folder = join(home, ".claude/projects", cwd.replaceAll("/", "-"));
  mkdirSync(folder, { recursive: true });
  writeFileSync(join(folder, `${id}.jsonl`), lines(records));
}

interface Turn {
  said: string;
  answer: string;
  /** As Codex counts: the cached part is inside the input. */
  usage: { input: number; cached: number; output: number };
}

/** A Codex chat, in the rollout layout of its sessions folder, with the plan's limits that it last saw. */
function codexChat(home: string, id: string, cwd: string, ago: number, turns: Turn[], rateLimits?: object) {
  const at = daysAgo(ago);
  const stamp = (minutes: number) => new Date(at.getTime() + minutes * 60_000).toISOString();
  const records: object[] = [
    { timestamp: stamp(0), type: "session_meta", payload: { id, cwd, originator: "codex_cli_rs", source: "cli" } },
  ];
  const total = { input_tokens: 0, cached_input_tokens: 0, output_tokens: 0 };
  for (const [index, { said, answer, usage }] of turns.entries()) {
    const last = { input_tokens: usage.input, cached_input_tokens: usage.cached, output_tokens: usage.output };
    total.input_tokens += usage.input;
    total.cached_input_tokens += usage.cached;
    total.output_tokens += usage.output;
    const timestamp = stamp(index + 1);
    const counted = {
      timestamp,
      type: "event_msg",
      payload: {
        type: "token_count",
        info: { total_token_usage: { ...total }, last_token_usage: last },
        rate_limits: rateLimits,
      },
    };
    records.push(
      {
        timestamp,
        type: "response_item",
        payload: { type: "message", role: "user", content: [{ type: "input_text", text: said }] },
      },
      { timestamp, type: "event_msg", payload: { type: "user_message", message: said } },
      { timestamp, type: "event_msg", payload: { type: "agent_message", message: answer } },
      counted,
      counted, // Codex writes a count again when nothing was spent since
    );
  }
  const date = at.toISOString().slice(0, 10).replaceAll("-", "/");
  const path = join(home, ".codex/sessions", date, `rollout-${stamp(0).slice(0, 19).replaceAll(":", "-")}-${id}.jsonl`);
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, lines(records));
}

function writeChats(home: string) {
  const garden = join(home, "src/garden");
  const ledger = join(home, "src/ledger");
  for (const folder of [garden, ledger]) mkdirSync(folder, { recursive: true });
  claudeChat(home, chatIds.garden, garden, 0, "Tidy the garden planner's bed layout", [
    {
      id: "msg_01",
      text: "**Done**: the beds now live in `beds.ts`, sorted by sunlight.",
      usage: { input: 2_000, output: 40_000, cacheRead: 500_000, cacheWrite: 20_000 },
    },
  ]);
  claudeChat(home, chatIds.ledger, ledger, 3, "Add a monthly total to the ledger", [
    {
      id: "msg_02",
      text: "The monthly total is in the footer now.",
      usage: { input: 0, output: 100_000, cacheRead: 0, cacheWrite: 0 },
    },
  ]);
  claudeChat(home, chatIds.cron, ledger, 20, "Migrate the old cron jobs", [
    { id: "msg_03", text: "Moved all four.", usage: { input: 0, output: 1_000_000, cacheRead: 0, cacheWrite: 0 } },
  ]);
  codexChat(home, chatIds.flaky, ledger, 2, [
    {
      said: "Fix the flaky login test",
      answer: "It waited on a timer; it now waits on the page.",
      usage: { input: 50_000, cached: 40_000, output: 5_000 },
    },
  ]);
  const resets = (hours: number) => Math.floor(Date.now() / 1000) + hours * 3600;
  codexChat(
    home,
    chatIds.changelog,
    garden,
    0,
    [
      {
        said: "Write the changelog for 1.4",
        answer: "Written, newest first.",
        usage: { input: 200_000, cached: 100_000, output: 10_000 },
      },
    ],
    {
      limit_id: "codex",
      primary: { used_percent: 25, window_minutes: 300, resets_at: resets(2) },
      secondary: { used_percent: 40, window_minutes: 10080, resets_at: resets(72) },
    },
  );
  return { garden, ledger };
}

type Look = "light" | "dark";

/** Desktop apps that a scan finds at work with Claude Code inside: Zed, which a launcher entry starts, and one that
 * nothing here can start. */
const zed = "/Applications/Zed.app";
const quillon = "/Applications/Quillon.app";

async function start(look: Look, { withApps = false } = {}) {
  const desktop = await Desktop.start();
  const folders = writeChats(desktop.home);
  if (withApps) {
    const apps = { [zed]: { name: "Zed" }, [quillon]: { name: "Quillon" } };
    const { scripts } = localAppFiles({ passport: { apps } }, systemProgram("ps"));
    for (const [name, body] of Object.entries(scripts)) desktop.installScript(name, body);
    // As an earlier scan found them, each with a chat.
    mkdirSync(desktop.korviHome, { recursive: true });
    const appChats = { [zed]: [chatIds.garden], [quillon]: [chatIds.ledger] };
    writeFileSync(join(desktop.korviHome, "app-chats.json"), JSON.stringify(appChats));
    desktop.installScript("zed-editor", `echo "$PWD $*" >> ${join(desktop.root, "zed-opened")}`);
    const editor = join(desktop.root, "bin/zed-editor");
    const entries = join(desktop.home, ".local/share/applications");
    mkdirSync(entries, { recursive: true });
    writeFileSync(
      join(entries, "dev.zed.Zed.desktop"),
      `[Desktop Entry]\nType=Application\nName=Zed\nExec=${editor} %F\n`,
    );
  }
  const opened = join(desktop.root, "opened");
  desktop.installScript(
    "claude",
    `case "$1" in --version) echo '2.1.50 (Claude Code)';; auth) echo '{"loggedIn":true,"subscriptionType":"max"}';; esac`,
  );
  desktop.installScript(
    "codex",
    `case "$1" in --version) echo 'codex-cli 0.50.0';; login) echo 'Logged in using ChatGPT';; esac`,
  );
  desktop.installScript("xterm", `echo "$@" > ${opened}`);
  // Signed in already, so that the window opens on its tabs.
  mkdirSync(desktop.korviHome, { recursive: true });
  writeFileSync(join(desktop.korviHome, "profile.json"), JSON.stringify({ createdAt: "2026-01-01T00:00:00Z" }));
  const korvi = await Korvi.start(desktop);
  await expect.poll(() => korvi.invoke("status")).toMatchObject({ runtimes: [{ id: "claude-code" }, { id: "codex" }] });
  if (look === "dark") {
    await korvi.page.evaluate("localStorage.setItem('korvi.clean.dark', 'on'); location.reload()");
    await expect.poll(() => korvi.page.evaluate("return document.querySelector('main') !== null")).toBe(true);
  }
  /** What the terminal was asked to run: the tool, in the chat's folder, with the words that resume the chat. */
  const terminal = () => existsSync(opened) && readFileSync(opened, "utf8");
  const resumed = (cwd: string, program: string, ...words: string[]) =>
    `-e sh -c cd '${cwd}' && '${desktop.root}/bin/${program}' ${words.join(" ")}; exec "\${SHELL:-sh}"\n`;
  return { korvi, folders, terminal, resumed };
}

const looks: Look[] = ["light", "dark"];

test.each(looks)(
  "in the %s look, the tools' own chats are listed, searched, previewed and carried on",
  async (look) => {
    const { korvi, folders, terminal, resumed } = await start(look);
    await korvi.press("Chats");
    await korvi.sees("Tidy the garden planner's bed layout");
    await korvi.sees("Fix the flaky login test");
    await korvi.sees("Add a monthly total to the ledger");
    await korvi.sees("927K");
    // Older than a week, so only among all chats.
    expect(await korvi.text()).not.toContain("Migrate the old cron jobs");
    await korvi.screenshot(`bundled-chats-${look}`);

    await korvi.press("Search");
    await korvi.type("flaky");
    await korvi.sees("Fix the flaky login test");
    await korvi.screenshot(`bundled-search-${look}`);
    await korvi.click(`//*[@role="dialog"]//button[.//*[normalize-space()="Fix the flaky login test"]]`);
    await korvi.sees("It waited on a timer; it now waits on the page.");
    await korvi.screenshot(`bundled-preview-codex-${look}`);
    await korvi.press("Terminal");
    await expect.poll(terminal).toBe(resumed(folders.ledger, "codex", "resume", chatIds.flaky));

    await korvi.press("Back to Chats");
    await korvi.click(`//button[.//*[normalize-space()="Tidy the garden planner's bed layout"]]`);
    await korvi.sees("the beds now live in");
    await korvi.screenshot(`bundled-preview-${look}`);
    await korvi.press("Continue");
    await korvi.sees("Continue this chat with");
    await korvi.screenshot(`bundled-continue-${look}`);
    // A plain press: the sheet's button lies clear of the tab bar.
    await korvi.press("Open Claude in Terminal");
    await expect.poll(terminal).toBe(resumed(folders.garden, "claude", "--resume", chatIds.garden));

    // Carried over to Codex: written out in the home folder, and Codex asked in the chat's folder to read it.
    await korvi.press("Continue");
    await korvi.press("Codex");
    await korvi.screenshot(`bundled-continue-codex-${look}`);
    await korvi.press("Open Codex in Terminal");
    await expect.poll(terminal).toMatch(carriedTo(folders.garden, "codex"));
    const transcript = String(terminal()).match(carriedTo(folders.garden, "codex"))?.[1] ?? "";
    expect(transcript.startsWith(join(korvi.desktop.korviHome, "passport/carried/"))).toBe(true);
    expect(readFileSync(transcript, "utf8")).toContain(
      "## You\n\nTidy the garden planner's bed layout\n\n## Claude Code\n\n**Done**: the beds now live in `beds.ts`, sorted by sunlight.\n",
    );

    // Another chat, opened over this one, starts with nothing picked for it.
    await korvi.press("Search");
    await korvi.type("monthly");
    await korvi.click(`//*[@role="dialog"]//button[.//*[normalize-space()="Add a monthly total to the ledger"]]`);
    await korvi.sees("The monthly total is in the footer now.");
    await korvi.press("Continue");
    const chosen = () =>
      korvi.page.evaluate<string | null>(
        `return document.querySelector("[role=radio][aria-checked=true]")?.textContent`,
      );
    await expect.poll(chosen).toBe("Claude");
    await korvi.screenshot(`bundled-continue-another-${look}`);
    await korvi.keys("Escape");

    await korvi.press("Back to Chats");
    await korvi.press("All chats");
    await korvi.click(`//input[@type="search"]`);
    await korvi.type("cron");
    await korvi.sees("Migrate the old cron jobs");
    await korvi.screenshot(`bundled-all-chats-${look}`);
    await korvi.click(`//button[.//*[normalize-space()="Migrate the old cron jobs"]]`);
    await korvi.sees("Moved all four.");
    await korvi.screenshot(`bundled-all-chats-preview-${look}`);
    await korvi.press("Claude Code");
    await expect.poll(terminal).toBe(resumed(folders.ledger, "claude", "--resume", chatIds.cron));
  },
);

/** What the terminal is asked to run to carry a Claude Code chat over: the other AI, asked to read the chat. */
const carriedTo = (cwd: string, program: string) =>
  new RegExp(
    `^-e sh -c cd '${cwd}' && '[^']+/bin/${program}' 'Read (/\\S+\\.md): it is a conversation that I had with Claude Code\\. Carry it on from where it ends, and first tell me in a few lines where we stand\\.'; exec "\\$\\{SHELL:-sh\\}"\n$`,
  );

test.each(looks)(
  "in the %s look, exports are imported from the Chats tab, listed, found and previewed, and chats are kept",
  async (look) => {
    const { korvi } = await start(look);
    const { desktop } = korvi;
    const exportAt = (name: string, data: string | Buffer) => {
      const path = join(desktop.root, "exports", name);
      mkdirSync(dirname(path), { recursive: true });
      writeFileSync(path, data);
      return path;
    };
    const choose = (path: string) => desktop.installScript("zenity", `echo '${path}'`);
    const transcript =
      "# Packing for the coast\n\n**You:** What should I pack?\n\n**ChatGPT:** Layers, and a rain jacket.\n";
    const imported = () => readdirSync(join(desktop.korviHome, "passport/imported"));

    await korvi.press("Chats");
    await korvi.sees("Keep your chats?");
    choose(
      exportAt(
        "chatgpt-export.zip",
        zip([{ name: "conversations.json", data: JSON.stringify(chatgptConversations()) }]),
      ),
    );
    await korvi.press("Import");
    await korvi.sees("Added 2 chats from ChatGPT.");
    await korvi.sees("Planning the Lisbon trip");
    await korvi.screenshot(`bundled-imported-${look}`);
    choose(
      exportAt("claude-export.zip", zip([{ name: "conversations.json", data: JSON.stringify(claudeConversations()) }])),
    );
    await korvi.press("Import");
    await korvi.sees("Added 2 chats from claude.ai.");
    choose(exportAt("Trip plan.md", transcript));
    await korvi.press("Import");
    await korvi.sees("Added 1 chat from Trip plan.md.");
    choose(exportAt("photo.png", "\x89PNG\r\n"));
    await korvi.press("Import");
    await korvi.sees("That file isn't an export Korvi can read.");
    await korvi.screenshot(`bundled-import-refused-${look}`);
    expect(imported()).toHaveLength(3);

    await korvi.press("Search");
    await korvi.type("sourdough");
    await korvi.sees("Sourdough starter schedule");
    await korvi.screenshot(`bundled-imported-search-${look}`);
    await korvi.click(`//*[@role="dialog"]//button[.//*[normalize-space()="Sourdough starter schedule"]]`);
    await korvi.sees("Twice a day at room temperature.");
    await korvi.screenshot(`bundled-imported-preview-${look}`);
    await korvi.press("Back to Chats");
    await korvi.click(`//button[.//*[normalize-space()="Planning the Lisbon trip"]]`);
    await korvi.sees("Day one: Alfama and the castle.");
    await korvi.screenshot(`bundled-imported-chatgpt-${look}`);
    await korvi.press("Back to Chats");

    // Kept: copies of the tools' chats in the home folder, made as the list is read.
    await korvi.press("Keep");
    await expect.poll(() => korvi.invoke("status")).toMatchObject({ policy: { keepChats: "words" } });
    await korvi.press("Home");
    await korvi.press("Chats");
    const kept = join(desktop.korviHome, "passport/kept/claude-code", `${chatIds.garden}.jsonl`);
    await expect.poll(() => existsSync(kept)).toBe(true);
  },
);

/** How the chart names a day: its short month and its day of the month. */
const chartDay = (ago: number) => daysAgo(ago).toLocaleDateString("en-US", { month: "short", day: "numeric" });

test.each(looks)("in the %s look, usage is charted from what the tools' files say they spent", async (look) => {
  const { korvi } = await start(look);
  await korvi.press("Chats");
  await korvi.press("Show usage");
  await korvi.sees("API equivalent, 7 days");
  // Claude Code's split reply and Codex's repeated count are each one turn, priced at the list rates.
  await korvi.sees("$2.93");
  await korvi.sees("4 turns, 927K tokens");
  for (const row of ["2 turns, 662K tokens", "$2.33", "2 turns, 265K tokens", "$0.60", "25% used", "40% used"])
    await korvi.sees(row);
  for (const [ago, cost] of [
    [0, "$1.31"],
    [2, "$0.12"],
    [3, "$1.50"],
    [6, "$0.00"],
  ] as const)
    await korvi.sees(`${chartDay(ago)} · ${cost}`);
  await korvi.screenshot(`bundled-usage-${look}`);

  await korvi.press("Tokens");
  await korvi.press("30 days");
  await korvi.sees("Tokens, 30 days");
  await korvi.sees("5 turns, $17.93 API equivalent");
  await korvi.sees(`${chartDay(20)} · 1M`);
  await korvi.screenshot(`bundled-usage-month-${look}`);
  await korvi.press("Cost");
  await korvi.press("Today");
  await korvi.sees("API equivalent, today");
  await korvi.sees("2 turns, 772K tokens");
  await korvi.screenshot(`bundled-usage-today-${look}`);
});

/** The switch at the end of the row that says `said`. */
const switchOf = (said: string) =>
  `//*[contains(@class, "ce-row")][.//*[normalize-space()="${said}"]]//button[@role="switch" and not(@disabled)]`;

test.each(looks)(
  "in the %s look, apps open as their launcher entries say, and what cannot be done says so where it was pressed",
  async (look) => {
    const { korvi, folders } = await start(look, { withApps: true });
    const zedOpened = () => {
      const path = join(korvi.desktop.root, "zed-opened");
      return existsSync(path) ? readFileSync(path, "utf8") : "";
    };
    await korvi.press("Chats");
    await korvi.press("History");
    await korvi.sees("No app is known for any chat yet.");
    await korvi.press("Back to Chats");

    await korvi.click(`//*[@class="chats-chips"]//button[normalize-space()="garden"]`);
    await korvi.press(`More for ${isolated("garden")}`);
    await korvi.click(`//*[@role="menu"]//button[@role="menuitem" and normalize-space()="Open in ${isolated("Zed")}"]`);
    await expect.poll(zedOpened).toBe(`${folders.garden} ${folders.garden}\n`);

    // An app's page opens the app, or says why it can't.
    await korvi.press("Home");
    await korvi.press("Chats");
    await korvi.press("Zed");
    await korvi.press("Details");
    await korvi.press("Open");
    await expect.poll(zedOpened).toMatch(/\n\/\S+ \n$/);
    await korvi.click(`//button[contains(@class, "head-back")]`);
    await korvi.press("Quillon");
    await korvi.press("Details");
    await korvi.press("Open");
    await korvi.sees("Korvi can't start Quillon on this computer: no desktop entry starts it, and it isn't running.");
    await korvi.screenshot(`bundled-open-refused-${look}`);
    await korvi.click(`//button[contains(@class, "head-back")]`);

    await korvi.press("Settings");
    await korvi.press("Passport");
    for (const row of ["Apps", "Chat sharing", "What’s Saved", "Backup"]) await korvi.sees(row);
    await korvi.sees("Kept on this computer");
    await korvi.screenshot(`bundled-passport-${look}`);
    await korvi.press("Chat sharing");
    await korvi.sees("Claude Code and Codex, carrying on each other’s work");
    await korvi.click(switchOf("Codex"));
    await korvi.sees("This build of Korvi can't share chats between Claude Code and Codex.");
    await korvi.screenshot(`bundled-chat-sharing-refused-${look}`);
  },
);

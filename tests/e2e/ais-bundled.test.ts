// Getting an AI, the wallet and AI subscriptions in the real window, on the bundled worker with tools on its PATH.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";

type Look = "light" | "dark";

const claudeAs = (account: string, status: number) =>
  `case "$1" in --version) echo '2.1.50 (Claude Code)';; auth) echo '${account}'; exit ${status};; esac`;
const signedIn = claudeAs('{"loggedIn":true,"subscriptionType":"max"}', 0);
const signedOut = claudeAs('{"loggedIn":false}', 1);
const codex = `case "$1" in --version) echo 'codex-cli 0.50.0';; login) echo 'Logged in using ChatGPT';; esac`;

/** A run of an app on an AI, `ago` minutes ago, that took `took` minutes, as the worker writes it in audit.log. */
function auditRun(runId: string, app: string, runtime: string, ago: number, took: number) {
  const at = (minutes: number) => new Date(Date.now() - minutes * 60_000).toISOString();
  const appId = app.toLowerCase();
  return [
    { at: at(ago), kind: "run", runId, appId, app, runtime, task: `${app} work` },
    { at: at(ago - took), kind: "run_end", runId, appId, app, runtime, ok: true },
  ];
}

/** Starts on Home, once the worker has found the AIs `ready` among the tools. */
async function start(look: Look, tools: Record<string, string>, ready: string[], audit: object[] = []) {
  const desktop = await Desktop.start();
  for (const [name, script] of Object.entries(tools)) desktop.installScript(name, script);
  const opened = join(desktop.root, "opened");
  desktop.installScript("xterm", `echo "$@" > ${opened}`);
  // Signed in already, so that the window opens on Home.
  mkdirSync(desktop.korviHome, { recursive: true });
  writeFileSync(join(desktop.korviHome, "profile.json"), JSON.stringify({ createdAt: "2026-01-01T00:00:00Z" }));
  writeFileSync(join(desktop.korviHome, "audit.log"), audit.map((line) => `${JSON.stringify(line)}\n`).join(""));
  const korvi = await Korvi.start(desktop);
  const found = () =>
    korvi.invoke<{ runtimes: { id: string }[] }>("status").then(({ runtimes }) => runtimes.map(({ id }) => id));
  await expect.poll(found).toEqual(ready);
  if (look === "dark") {
    await korvi.page.evaluate("localStorage.setItem('korvi.clean.dark', 'on'); location.reload()");
    await expect.poll(() => korvi.page.evaluate("return document.querySelector('main') !== null")).toBe(true);
  }
  /** What the terminal was last asked to run. */
  const terminal = () => (existsSync(opened) ? readFileSync(opened, "utf8") : "");
  return { desktop, korvi, terminal };
}

/** Presses the wizard's own button for its step, which must read `label`; the track names the steps too. */
async function wizardGo(korvi: Korvi, label: string) {
  await korvi.click(`//button[contains(@class, "wiz-go") and normalize-space()="${label}"]`);
}

/** The command line that the wizard shows for its step. */
const commandLine = (korvi: Korvi) =>
  korvi.page.evaluate<string | null>("return document.querySelector('.signin-cmd code')?.textContent ?? null");

const looks: Look[] = ["light", "dark"];

test.each(looks)("in the %s look, an AI that is not here is got and signed in from its page", async (look) => {
  const { desktop, korvi, terminal } = await start(look, { codex }, ["codex"]);
  await korvi.press("Add AI");
  await korvi.sees("Use every plan you pay for.");
  await korvi.press("Claude Code");
  await korvi.sees("How to get it");
  await expect.poll(() => commandLine(korvi)).toMatch(/^curl -fsSL https:\/\/\S+\/install\.sh \| bash$/);
  await korvi.screenshot(`ai-get-it-${look}`);

  await wizardGo(korvi, "Install");
  await expect.poll(terminal).toContain("install.sh");
  await expect.poll(() => commandLine(korvi)).toBe("claude auth login");

  // Installed by hand in the terminal, and not signed in yet: the wizard stays on its step.
  desktop.installScript("claude", signedOut);
  await korvi.press("Check again");
  await korvi.sees("Finish setting it up");
  await korvi.sees("Sign in to Claude Code");
  expect(await commandLine(korvi)).toBe("claude auth login");
  await korvi.screenshot(`ai-finish-setting-up-${look}`);

  await wizardGo(korvi, "Sign in");
  await expect.poll(terminal).toMatch(/bin\/claude' auth login/);
  desktop.installScript("claude", signedIn);
  await korvi.press("Check again");
  await korvi.sees("Ready to use");
  await korvi.screenshot(`ai-ready-${look}`);
  await korvi.press("Home");
  await korvi.sees("2 AIs");
});

test.each(looks)("in the %s look, the wallet's cards say what used each AI, and open it", async (look) => {
  const audit = [
    ...auditRun("n1", "Notes", "codex", 30, 6),
    ...auditRun("n2", "Ledger", "codex", 90, 2),
    ...auditRun("n3", "Notes", "claude-code", 120, 4),
  ];
  const { korvi } = await start(look, { claude: signedIn, codex }, ["claude-code", "codex"], audit);
  await korvi.press("2 AIs. Show your AIs");
  // The front card, which no other covers.
  await korvi.click(`//button[@data-ai="codex"]`);
  await korvi.sees("75%");
  await korvi.sees("25%");
  expect(await korvi.text()).not.toContain("Nothing used it this week");
  await korvi.screenshot(`wallet-focused-${look}`);

  await korvi.click(`//*[contains(@class, "deck-share")][.//*[normalize-space()="Ledger"]]`);
  await korvi.sees("Ledger work");
  // Back from the run, the wallet is still open.
  await korvi.press("Back");
  await korvi.click(`//button[@data-ai="codex"]`);
  await korvi.click(`//button[contains(@class, "deck-open")]`);
  await korvi.sees("Default AI");
  await korvi.press("Back");

  await korvi.press("Usage");
  await korvi.sees("Home");
  await expect.poll(() => korvi.text()).not.toContain("Counting");
  await korvi.screenshot(`wallet-usage-${look}`);
  // Neither an update nor a pairing here: the actions row holds neither Refresh nor Pause.
  await korvi.press("Home");
  await korvi.press("2 AIs. Fold away your AIs");
  await korvi.sees("Add AI");
  expect(await korvi.text()).not.toContain("Refresh");
});

test.each(looks)("in the %s look, AI subscriptions set an AI up on its page, and lead to usage", async (look) => {
  const { korvi } = await start(look, { codex }, ["codex"]);
  await korvi.press("Add AI");
  await korvi.press("All AIs");
  await korvi.sees("AI subscriptions");
  await korvi.press("Gemini");
  await korvi.sees("How to get it");
  await expect.poll(() => commandLine(korvi)).toBe("npm install -g @google/gemini-cli");
  await korvi.screenshot(`subscriptions-set-up-${look}`);
  await korvi.press("AI subscriptions");
  await korvi.sees("Use every plan you pay for.");

  await korvi.click(`//*[@role="tab"][starts-with(normalize-space(), "Yours")]`);
  await korvi.press("Usage");
  await korvi.sees("Usage");
  await expect.poll(() => korvi.text()).not.toContain("Counting");
  await korvi.screenshot(`subscriptions-usage-${look}`);
});

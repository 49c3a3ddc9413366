// The main window on a sample machine: its pages, what their controls change, and a run that is stopped.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

const machine = sampleMachine as Scenario;
const list = (label: string) => `//*[@role="listbox" and @aria-label="${label}"]`;

async function start(scenario: Scenario = machine) {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  const rules = () => JSON.parse(readFileSync(join(desktop.korviHome, "policy.json"), "utf8"));
  return { desktop, worker, korvi, rules };
}

/** The text of the option that a list marks as chosen. */
const chosen = (korvi: Korvi, xpath: string) =>
  korvi.page.evaluate<string | undefined>(
    "return document.evaluate(args[0], document, null, 9).singleNodeValue?.querySelector('[aria-selected=true]')?.textContent?.trim()",
    xpath,
  );

test("a permission changed in Settings is in policy.json, and stays chosen", async () => {
  const { korvi, rules } = await start();
  // The home's own Settings button gives way to the bell while something needs the person.
  await korvi.press("Account");
  await korvi.press("Settings");
  await korvi.sees("What apps can use");
  await korvi.screenshot("settings");
  await korvi.press("Permissions");
  await korvi.sees("By folder");
  await korvi.screenshot("settings-permissions");

  await korvi.press("Use the web");
  await korvi.click(`${list("Use the web")}//*[@role="option"][normalize-space()="Ask"]`);
  await expect.poll(() => rules().askTools).toEqual(expect.arrayContaining(["WebSearch", "WebFetch"]));
  expect(rules().denyTools ?? []).not.toContain("WebSearch");
  await korvi.press("Use the web");
  await expect.poll(() => chosen(korvi, list("Use the web"))).toBe("Ask");
  await korvi.keys("Escape");

  await korvi.press("Settings");
  await korvi.press("This computer");
  await korvi.sees("How much it takes on");
  await korvi.press("More");
  await expect.poll(() => rules().maxConcurrency).toBe(3);
  await korvi.screenshot("settings-this-computer");
});

test("a run under way shows in Activity, and stops when asked to", async () => {
  const { korvi, worker } = await start();
  await korvi.press("Activity");
  await korvi.sees("Turn the meeting notes into issues");
  await korvi.sees("Working");
  await korvi.screenshot("activity");

  await korvi.press("Stop Turn the meeting notes into issues");
  await korvi.sees("Stopping");
  await expect
    .poll(() => korvi.invoke<{ entries: { runId: string; kind: string }[] }>("activity"))
    .toMatchObject({ entries: expect.arrayContaining([expect.objectContaining({ runId: "w9", kind: "run_end" })]) });

  // A run that begins now appears without a reload.
  worker.cue("audit", [{ kind: "run", runId: "n1", appId: "tarnel", runtime: "codex", task: "Read the new tabs" }]);
  await korvi.sees("Read the new tabs");
});

/** Presses Tab until the element that the script names has the focus, and gives whether it got there. */
async function tabTo(korvi: Korvi, script: string, most = 40): Promise<boolean> {
  for (let step = 0; step < most; step++) {
    if (await korvi.page.evaluate<boolean>(`return document.activeElement === (${script})`)) return true;
    await korvi.keys("Tab");
  }
  return false;
}

const tabButton = (name: string) =>
  `[...document.querySelectorAll("nav.tabs button")].find((button) => button.textContent === "${name}")`;

test("the tabs and Settings work by keyboard alone", async () => {
  const { korvi } = await start();
  await korvi.sees("Activity");
  expect(await tabTo(korvi, tabButton("Activity"))).toBe(true);
  await korvi.keys("Return");
  await korvi.sees("Turn the meeting notes into issues");
  expect(await tabTo(korvi, `document.querySelector("button[aria-label=Settings]")`)).toBe(true);
  await korvi.keys("Return");
  await korvi.sees("What apps can use");
  expect(
    await tabTo(
      korvi,
      `[...document.querySelectorAll(".set-row, button")].find((b) => b.textContent.startsWith("Permissions"))`,
    ),
  ).toBe(true);
  await korvi.keys("Return");
  await korvi.sees("By folder");
});

const status = (korvi: Korvi) => korvi.invoke<{ paused: boolean; running: boolean; paired: boolean }>("status");
const pairedIds = (desktop: Desktop) =>
  JSON.parse(readFileSync(join(desktop.korviHome, "worker.json"), "utf8")).pairings.map(
    ({ app }: { app: { id: string } }) => app.id,
  );

test("the account menu pauses and resumes the machine, and an app's page unpairs it", async () => {
  const { korvi, desktop } = await start();
  // The README's pictures of the home, in the light and in the dark.
  await korvi.sees("Your apps");
  await korvi.screenshot("home");
  // With no update waiting, the home's own actions hold the pause too.
  await korvi.click(`//*[contains(@class, "ch-acts")]//button[@data-act="pause"]`);
  await korvi.sees("Pause Korvi?");
  await korvi.keys("Escape");
  await korvi.screenshot("home-actions-light");
  await korvi.page.evaluate("localStorage.setItem('korvi.clean.dark', 'on'); location.reload()");
  await korvi.sees("Your apps");
  await korvi.screenshot("home-dark");
  await korvi.screenshot("home-actions-dark");
  await korvi.page.evaluate("localStorage.removeItem('korvi.clean.dark'); location.reload()");
  await korvi.press("Account");
  await korvi.screenshot("home-account-menu");
  await korvi.press("Pause");
  await korvi.sees("Pause Korvi?");
  await korvi.screenshot("pause-sheet");
  await korvi.press("Pause");
  await expect.poll(() => status(korvi)).toMatchObject({ paused: true, running: false });
  await korvi.press("Account");
  await korvi.press("Resume");
  await expect.poll(() => status(korvi)).toMatchObject({ running: true });

  await korvi.click(`//button[.//*[normalize-space()="Tarnel"]]`);
  await korvi.sees("Recent activity");
  await korvi.screenshot("app-page");
  await korvi.press("Disconnect Tarnel");
  await korvi.sees("Stop serving Tarnel?");
  await korvi.press("Disconnect");
  await expect.poll(() => pairedIds(desktop)).toEqual(["pellary", "fieldnotes"]);
});

test("the window folds to half and back, and disconnecting this computer ends on the gone screen", async () => {
  const { korvi, desktop } = await start();
  await korvi.press("Fold to half");
  await expect.poll(() => korvi.window()).toMatchObject({ size: "400 by 366" });
  await korvi.screenshot("home-folded");
  await korvi.press("Unfold");
  await expect.poll(() => korvi.window()).toMatchObject({ size: "400 by 740" });

  await korvi.press("Account");
  await korvi.press("Settings");
  await korvi.press("This computer");
  await korvi.press("Disconnect this computer");
  await korvi.sees("Disconnect this computer?");
  await korvi.press("Disconnect");
  await korvi.sees("This computer is disconnected");
  await korvi.screenshot("gone");
  expect(pairedIds(desktop)).toEqual([]);
});

const row = (korvi: Korvi, text: string) => korvi.click(`//button[.//*[normalize-space()="${text}"]]`);

test("each page opens, and its back button leads back", async () => {
  const { korvi } = await start();
  await row(korvi, "Codex");
  await korvi.sees("Default AI");
  await korvi.press("Back");
  await korvi.sees("Your apps");

  await korvi.press("Add AI");
  await korvi.sees("Use every plan you pay for.");
  await korvi.press("All AIs");
  await korvi.sees("AI subscriptions");
  await korvi.screenshot("more-ai");
  await korvi.press("Back");
  await korvi.sees("Your apps");

  await row(korvi, "Pellary");
  await korvi.press("Activity", `//*[contains(@class, "mn-tray")]`);
  await korvi.sees("Write the onboarding checklist");
  await korvi.press("Pellary");
  await korvi.sees("AIs it can use");
  await korvi.press("Home");

  await korvi.press("Activity");
  await row(korvi, "Write the onboarding checklist");
  await korvi.sees("On your computer");
  await row(korvi, "Refused");
  await korvi.sees("What was asked");
  await korvi.screenshot("request");
  await korvi.press("Activity");
  await korvi.sees("On your computer");
  await korvi.press("Back");
  await korvi.sees("Failed");

  await korvi.press("Settings");
  await korvi.press("Permissions");
  await row(korvi, "Same as everywhere");
  await korvi.sees("What apps may do in this folder");
  await korvi.press("Permissions");
  await korvi.press("Settings");
  await korvi.press("Back");
  await korvi.sees("Turn the meeting notes into issues");
});

test("an AI's page limits the models that apps may use, in policy.json", async () => {
  const { korvi, rules } = await start();
  await korvi.press("5 AIs. Show your AIs");
  await row(korvi, "Claude Code");
  await korvi.sees("Default AI");
  await korvi.screenshot("ai-page");
  await row(korvi, "Models");
  await korvi.sees("Which models apps can use");
  await korvi.click(`//*[contains(@class, "ce-row")][.//*[normalize-space()="All models"]]//button[@role="switch"]`);
  await expect.poll(() => rules().allowModels?.["claude-code"]).toEqual(["sonnet", "opus", "haiku"]);
  await korvi.sees("Only what you turn on below");
  await korvi.screenshot("ai-models");
});

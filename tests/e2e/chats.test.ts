// The Chats tab on a sample machine: its list, a chat previewed and carried on, an import, usage and the search.
import { expect, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

async function start() {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  return { desktop, worker, korvi };
}

/** The passport's words of every run of the worker that began with them. */
const passportCalls = (worker: ScriptedWorker, word: string) =>
  worker.commandLines().filter((words) => words.includes("passport") && words.includes(word));

const row = (korvi: Korvi, text: string) => korvi.click(`//button[.//*[normalize-space()="${text}"]]`);

test("the Chats tab lists the chats, and one is previewed and carried on", async () => {
  const { korvi, worker } = await start();
  await korvi.press("Chats");
  await korvi.sees("Turn the meeting notes into issues");
  await korvi.sees("tokens this week");
  await korvi.screenshot("chats");

  await row(korvi, "Turn the meeting notes into issues");
  await korvi.sees("Shall I add a billing label for them?");
  await korvi.screenshot("chats-preview");
  await korvi.press("Continue");
  await korvi.sees("Continue this chat with");
  await korvi.screenshot("chats-continue");
  // By keyboard: the window's tab bar floats over the foot of the sheet.
  await korvi.page.evaluate("document.querySelector('.cp-go').focus()");
  await korvi.keys("Return");
  await expect.poll(() => passportCalls(worker, "continue").length).toBe(1);
  expect(passportCalls(worker, "continue")[0]).toContain("claude-code");
});

test("chats are imported from an export, and found among all chats", async () => {
  const { korvi, desktop } = await start();
  desktop.installScript("zenity", `echo "${desktop.korviHome}/chatgpt-export.zip"`);
  await korvi.press("Chats");
  await korvi.press("All chats");
  await korvi.sees("Search your chats");
  await korvi.screenshot("chats-all");
  await korvi.press("Import");
  await korvi.sees("Added 3 chats from ChatGPT.");
  await korvi.click(`//input[@type="search"]`);
  await korvi.type("backoff");
  await korvi.sees("Explain exponential backoff simply");
  await korvi.screenshot("chats-all-search");
  expect(await korvi.page.evaluate("return localStorage.getItem('korvi.chatsRange')")).toBe("all");
});

test("usage is charted from the Chats tab, and leads back to it", async () => {
  const { korvi } = await start();
  await korvi.press("Chats");
  await korvi.press("Show usage");
  await korvi.sees("Usage");
  await korvi.sees("Claude Code");
  await korvi.screenshot("usage");
  await korvi.press("Chats");
  await korvi.sees("Turn the meeting notes into issues");
});

test("the search finds a chat, and opens it on the Chats tab", async () => {
  const { korvi } = await start();
  await korvi.press("Search");
  await expect.poll(() => korvi.page.evaluate("return document.activeElement?.type")).toBe("search");
  await korvi.type("release notes");
  await korvi.sees("Draft the release notes for 2.3");
  await korvi.screenshot("search");
  await korvi.click(`//*[@role="dialog"]//button[.//*[normalize-space()="Draft the release notes for 2.3"]]`);
  await korvi.sees("Done: four lines, newest first");
  await korvi.screenshot("search-chat");
});

// Notices in the real window: this desktop offers none, so Settings has no Notifications section.
import { expect, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

test("where the program answers that notices are unavailable, Settings offers no Notifications", async () => {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  expect(await korvi.invoke("notice_setup", { categories: [] })).toBe("unavailable");

  await korvi.press("Account");
  await korvi.press("Settings");
  await korvi.sees("What apps can use");
  const rows = () =>
    korvi.page.evaluate<string[]>("return [...document.querySelectorAll('.set-name')].map((name) => name.textContent)");
  await expect.poll(rows).toContain("Appearance");
  expect(await rows()).not.toContain("Notifications");
  expect(await korvi.text()).not.toContain("What may arrive as a banner");
  await korvi.screenshot("settings-without-notifications");
});

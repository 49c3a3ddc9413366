// The panel's languages in the real window: the Language section of Settings, the tables fetched when their
// language is chosen, and the way back to English.
import { expect, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

// By their places, since their words change with the language.
const languageRow = `//button[@data-page="language"]`;
const back = `//button[contains(@class, "head-back")]`;

async function openSettings(korvi: Korvi) {
  await korvi.press("Account");
  await korvi.press("Settings");
  await korvi.sees("What apps can use");
}

const lang = (korvi: Korvi) => korvi.page.evaluate<string>("return document.documentElement.lang");

test("Deutsch chosen in Settings › Language rewrites the page and stays, and English restores every text", async () => {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  await openSettings(korvi);
  const english = await korvi.text();

  await korvi.click(languageRow);
  await korvi.sees("Match the system");
  await korvi.screenshot("language");
  await korvi.press("Deutsch");
  // Shown only once its table has come.
  await expect.poll(() => lang(korvi)).toBe("de");
  await korvi.screenshot("language-de");
  await korvi.click(back);
  // The folder count is built by a rule of the translator's own, with no table.
  await korvi.sees("1 Ordner");

  await korvi.click(languageRow);
  await korvi.press("English");
  await expect.poll(() => lang(korvi)).toBe("en");
  await korvi.click(back);
  await expect.poll(() => korvi.text()).toBe(english);

  // The choice is kept, and the panel is drawn in it from the start.
  await korvi.click(languageRow);
  await korvi.press("Deutsch");
  await korvi.page.evaluate("window.beforeReload = true; location.reload()");
  // The first look at the new page that has drawn its main part already finds it in German.
  const drawnIn = () =>
    korvi.page.evaluate<string | null>(
      "return !window.beforeReload && document.querySelector('main') ? document.documentElement.lang : null",
    );
  await expect.poll(drawnIn).not.toBeNull();
  expect(await drawnIn()).toBe("de");
});

test("the Language section in the dark", async () => {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  await korvi.page.evaluate("localStorage.setItem('korvi.clean.dark', 'on'); location.reload()");
  await expect.poll(() => korvi.page.evaluate("return document.querySelector('main') !== null")).toBe(true);
  await openSettings(korvi);
  await korvi.click(languageRow);
  await korvi.sees("Match the system");
  await korvi.screenshot("language-dark");
});

// The window speaks of this computer, never of a Mac, its Finder, Keychain or Apple menu: Settings › This computer,
// the passport's folder and the models guide's memory question, in the light, in the dark and in German.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { Desktop, projectFolder } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

const table = (name: string) =>
  JSON.parse(readFileSync(join(projectFolder, "panel/src/i18n/locales", `${name}.json`), "utf8"));
const german: Record<string, string> = table("de");
const settingsRows = new Map((table("settings") as string[][]).map(([english = "", ...rest]) => [english, rest[3]]));

/** The words that the window shows for an English text, as the translator finds them. */
const wordsFor = (language: "en" | "de") => (text: string) =>
  language === "en" ? text : (settingsRows.get(text) ?? german[text] ?? text);

const back = `//button[contains(@class, "head-back")]`;

test.each([
  { look: "light", dark: false, language: "en" as const },
  { look: "dark", dark: true, language: "en" as const },
  { look: "de", dark: false, language: "de" as const },
])("each place that names the machine says this computer, $look", async ({ look, dark, language }) => {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  await korvi.page.evaluate(
    `localStorage.setItem('korvi.lang', args[0]); ${dark ? "localStorage.setItem('korvi.clean.dark', 'on');" : ""} location.reload()`,
    language,
  );
  const say = wordsFor(language);
  const namesNoMac = async () => expect(await korvi.text()).not.toMatch(/\bMacs?\b|Finder|eychain|Schlüsselbund|Apple/);
  await korvi.press(say("Account"));
  await korvi.press(say("Settings"));
  await korvi.sees(say("What apps can use"));
  await korvi.sees(say("This computer"));

  await korvi.click(`//button[@data-page="machine"]`);
  await korvi.sees(say("How much it takes on"));
  await korvi.screenshot(`this-computer-${look}`);
  await namesNoMac();
  await korvi.click(back);

  await korvi.click(`//button[@data-page="passport"]`);
  await korvi.sees(say("Show in Files"));
  await korvi.screenshot(`this-computer-passport-${look}`);
  await namesNoMac();
  await korvi.click(back);
  await korvi.press(say("Back"));

  // The status knows no memory on this desktop, so the guide asks, and points to no menu for the answer.
  await korvi.press("Ollama");
  await korvi.press(say("Get models"));
  await korvi.sees(say("Get started"));
  await korvi.press(say("Start"));
  await korvi.click(`//button[contains(@class, "mc-use")]`);
  await korvi.sees(say("How much memory does your computer have?"));
  await korvi.sees(say("Bigger models need more."));
  await korvi.screenshot(`this-computer-memory-${look}`);
  await namesNoMac();
});

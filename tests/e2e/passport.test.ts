// The passport, the skills and connections lent to apps, and the store, in the real window on a sample machine.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

const demoCode = "7KQM-2XPD-9RBN-4TVW-HC3F";

async function start(scenario = sampleMachine as Scenario) {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  const read = (name: string) => JSON.parse(readFileSync(join(desktop.korviHome, name), "utf8"));
  await korvi.press("Account");
  await korvi.press("Settings");
  await korvi.sees("What apps can use");
  return { korvi, read, rules: () => read("policy.json") };
}

/** The switch at the end of the row that says `said`, within the part that `within` finds. */
const switchOf = (said: string, within = "") =>
  `${within}//*[contains(@class, "ce-row")][.//*[normalize-space()="${said}"]]//button[@role="switch" and not(@disabled)]`;
/** Opens the restore field, and waits until it has the keyboard. */
async function openRestore(korvi: Korvi) {
  await korvi.press("Restore from Backup…");
  await expect
    .poll(() => korvi.page.evaluate<string | null>("return document.activeElement.getAttribute('aria-label')"))
    .toBe("Recovery code");
}

const ids = (list: { id: string }[]) => list.map(({ id }) => id);

test("facts waiting are kept and dropped, and the passport is restored from its backup and backed up anew", async () => {
  const { korvi, read } = await start();
  await korvi.press("Passport");
  await korvi.sees("3 waiting for you");
  await korvi.screenshot("passport");

  await korvi.press("Keep: Prefers release notes as short bullet lists, newest change first.");
  await korvi.press("Drop: Reading up on hosting prices, for a move to another provider in the spring.");
  await expect.poll(() => ids(read("passport.json").pending)).toEqual(["fact-k2v9"]);
  expect(ids(read("passport.json").facts)).toContain("fact-r3m8");
  await korvi.sees("1 waiting for you");

  // The backup was made before that fact was kept: restoring it asks to replace what this computer has now.
  await korvi.press("Backup");
  await korvi.sees("Encrypted backup");
  await openRestore(korvi);
  await korvi.type(demoCode);
  await korvi.press("Restore");
  await korvi.sees("already has facts of its own");
  await korvi.screenshot("passport-backup-replace");
  await korvi.press("Replace");
  await expect.poll(() => ids(read("passport.json").facts)).not.toContain("fact-r3m8");

  // Switched off and on, the backup has a new recovery code, shown once.
  await korvi.click(switchOf("Encrypted backup"));
  await expect.poll(() => read("passport.json").backup.on).toBe(false);
  await korvi.click(switchOf("Encrypted backup"));
  await korvi.sees("Your recovery code");
  const code = await korvi.page.evaluate<string>("return document.querySelector('.pa-recovery-box code').textContent");
  expect(code).toMatch(/^[2-9A-Z]{4}(-[2-9A-Z]{4}){4}$/);
  expect(code).not.toBe(demoCode);
  await korvi.screenshot("passport-backup-code");
  await korvi.press("I've saved it");
  await expect.poll(() => korvi.text()).not.toContain(code);
  const stored = await korvi.page.evaluate<string>("return JSON.stringify({ ...localStorage })");
  expect(stored).not.toContain(code);
  expect(korvi.log()).not.toContain(code);

  await korvi.press("Back Up Now");
  await korvi.sees("Backed up. One file was too large to include.");
  await openRestore(korvi);
  await korvi.type(code);
  // The keys reach the page after the typing has returned.
  await expect.poll(() => korvi.page.evaluate("return document.activeElement.value")).toBe(code);
  await korvi.press("Restore");
  const fieldOpen = () =>
    korvi.page.evaluate<boolean>(`return document.querySelector("input[aria-label='Recovery code']") !== null`);
  await expect.poll(fieldOpen).toBe(false);
  expect(await korvi.text()).not.toContain("doesn't open your backup");
});

test("a skill and a connection are lent to an app and taken back, in policy.json", async () => {
  const { korvi, rules } = await start();
  await korvi.press("Connections and Skills");
  await korvi.sees("Popular");
  await korvi.screenshot("connections");

  await korvi.press("Trellis");
  await korvi.sees("Who can use it");
  const pellary = `//*[@role="radiogroup" and @aria-label="What Pellary may do in Trellis"]`;
  await korvi.click(`${pellary}//button[normalize-space(.//*[@class="seg-word"])="Read"]`);
  await expect.poll(() => rules().connections?.pellary?.trellis).toEqual(["read"]);
  await korvi.screenshot("connection-trellis");
  await korvi.click(`${pellary}//button[normalize-space(.//*[@class="seg-word"])="Off"]`);
  await expect.poll(() => rules().connections?.pellary?.trellis ?? []).toEqual([]);
  await korvi.press("Connections");
  await korvi.sees("Popular");

  await korvi.press("Skills");
  await korvi.sees("Added to Korvi");
  const inPellary = `//section[.//h2[normalize-space()="Pellary"]]`;
  await korvi.click(switchOf("release-notes", inPellary));
  await expect.poll(() => rules().skills?.pellary).toEqual(["release-notes"]);
  await korvi.screenshot("skills");
  await korvi.click(switchOf("release-notes", inPellary));
  await expect.poll(() => rules().skills?.pellary ?? []).toEqual([]);
});

test("services that have a mark show it, and the others their first letter", async () => {
  const marked = ["slack", "attio", "canva", "close", "granola", "monday", "notion"];
  const service = (id: string) => ({
    id,
    name: id.toUpperCase(),
    about: "",
    category: "Work",
    popular: true,
    available: true,
  });
  const machine = sampleMachine as Scenario & { lending: object };
  const catalogue = [...marked.map(service), service("ferrymail")];
  const { korvi } = await start({ ...machine, lending: { ...machine.lending, connections: [], catalogue } });
  await korvi.press("Connections and Skills");
  await korvi.sees("SLACK");
  const drawn = () =>
    korvi.page.evaluate<string[]>(
      `return [...document.querySelectorAll(".cx-logo")].map((logo) =>
         logo.localName === "img" && logo.naturalWidth > 0 ? "mark" : logo.textContent)`,
    );
  // Popular lists them once, and their category again.
  const twice = [...marked.map(() => "mark"), "F"];
  await expect.poll(drawn).toEqual([...twice, ...twice]);
  await korvi.screenshot("connections-marks");
});

test("a listing opens from Explore", async () => {
  const { korvi } = await start();
  await korvi.press("Back");
  await korvi.press("Add app");
  await korvi.sees("Explore");
  await korvi.screenshot("explore");
  await korvi.click(`//button[contains(@class, "ex-row-main")][.//b[normalize-space()="Brindle"]]`);
  await korvi.sees("A team workspace whose pages write their own summaries.");
  await korvi.sees("Get");
  await korvi.screenshot("explore-listing");
});

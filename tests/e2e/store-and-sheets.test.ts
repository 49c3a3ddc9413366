// What the store, the search's way out, a terminal request, the update sheet and the tour's offer say in the real
// window: on the bundled worker, which a person gets, and the store's own sections on the scripted worker's sample
// machine.
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { askApproval } from "../support/approvals.ts";
import { Desktop, projectFolder, until } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

type Look = "light" | "dark";

async function dark(korvi: Korvi) {
  await korvi.page.evaluate("localStorage.setItem('korvi.clean.dark', 'on'); location.reload()");
  await expect.poll(() => korvi.page.evaluate("return document.querySelector('main') !== null")).toBe(true);
}

/**
 * A screenshot of Explore once its page is painted: the featured cards' blurred glow can keep a software renderer
 * a moment behind the page's own frames.
 */
async function exploreShot(korvi: Korvi, name: string) {
  const file = join(projectFolder, "build/screenshots", `${name}.png`);
  const painted = () =>
    Number(execFileSync("convert", [file, "-crop", "400x400+0+100", "-format", "%[fx:standard_deviation]", "info:"]));
  await korvi.sees("Explore");
  await until(async () => {
    await korvi.screenshot(name);
    if (painted() < 0.05) throw new Error(`${name} is not painted yet`);
  });
}

/** Through the first run as a new person goes it, to the window's tabs. */
async function throughFirstRun(korvi: Korvi) {
  const tabs = () => korvi.page.evaluate<boolean>("return document.querySelector('nav.tabs') !== null");
  for (let step = 0; step < 10 && !(await tabs()); step++) {
    const next = `//button[not(@disabled) and not(ancestor::*[@inert]) and (${["Continue", "Next", "Done", "Skip", "Not now", "Start using Korvi"].map((word) => `normalize-space()="${word}"`).join(" or ")})]`;
    await korvi.click(next).catch(() => {});
  }
  await expect.poll(tabs).toBe(true);
}

test.each<Look>(["light", "dark"])(
  "on the bundled worker, in the %s look: the built-in store, a build to try, an empty command to run",
  async (look) => {
    const desktop = await Desktop.start();
    const opened = join(desktop.root, "opened");
    desktop.installScript("xdg-open", `echo "$@" >> ${opened}`);
    const korvi = await Korvi.start(desktop);
    if (look === "dark") await dark(korvi);
    await throughFirstRun(korvi);

    await korvi.press("Search");
    await korvi.type("a weather app");
    await korvi.sees("No results for “a weather app”");
    await korvi.screenshot(`search-none-${look}`);
    await korvi.press("Build it");
    await expect
      .poll(() => existsSync(opened) && readFileSync(opened, "utf8"))
      .toContain("https://build.korvi.example");

    // The bundled worker has no store of its own: the window keeps the catalogue that it was built with.
    expect(await korvi.invoke("store_listings")).toEqual({ listings: [], sections: [] });
    await korvi.press("Find an app for it");
    await korvi.sees("Korvi Build");
    await exploreShot(korvi, `explore-bundled-${look}`);

    const { reply } = await askApproval(desktop, {
      approvalId: "t1",
      runId: "r1",
      tool: "terminal",
      input: { run: "" },
      cwd: join(desktop.home, "notes"),
      kind: "terminal",
      app: "Notes",
    });
    await korvi.sees("Notes wants to run a command in your terminal");
    await korvi.sees("(nothing was sent)");
    await korvi.screenshot(`terminal-empty-${look}`);
    await korvi.press("Not now");
    expect(await reply).toMatchObject({ approvalId: "t1", decision: "deny" });

    // This build has no update source: the check says so, and names the version that runs.
    const version = await korvi.invoke<string>("plugin:app|version");
    await korvi.press("Home");
    await korvi.press("Settings");
    await korvi.press("Software update");
    await korvi.sees(`Looking for a newer Korvi than ${version}.`);
    await korvi.sees("Couldn’t check for updates");
    await korvi.sees("This build of Korvi has no update source, so it can't check for updates.");
    await korvi.screenshot(`update-failed-${look}`);
    await korvi.press("Done");
  },
);

test.each<Look>(["light", "dark"])("the store's own sections show on Explore, in the %s look", async (look) => {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  if (look === "dark") await dark(korvi);
  await korvi.sees("Pellary");
  // Explore from the search, as the Chats tab holds its place in the tab bar.
  await korvi.press("Search");
  await korvi.type("zzz");
  await korvi.press("Find an app for it");
  await korvi.sees("Picks for you");
  await korvi.sees("For research");
  await korvi.sees("Read, compare, summarise");
  await exploreShot(korvi, `explore-sections-${look}`);
  await korvi.page.evaluate(
    "const shelf = [...document.querySelectorAll('h2')].find((h) => h.textContent === 'For research'); shelf.scrollIntoView()",
  );
  await korvi.screenshot(`explore-sections-shelf-${look}`);
});

test("on the bundled worker, the tour's offer waits for the sheet that was open when the first AI came", async () => {
  const desktop = await Desktop.start();
  desktop.installSystemPrograms("ps", "sh");
  const korvi = await Korvi.start(desktop);
  await korvi.sees("No AI on this computer yet");
  await korvi.press("Skip");
  await korvi.press("Start using Korvi");
  await korvi.sees("Add your first AI");
  await korvi.press("Add AI");
  await korvi.sees("Add an AI");

  // Claude Code is installed meanwhile; a window without an AI looks again every few seconds.
  desktop.installScript("claude", 'case "$1" in --version) echo "2.1.50 (Claude Code)" ;; esac');
  await expect
    .poll(() => korvi.invoke<{ runtimes: unknown[] }>("status").then(({ runtimes }) => runtimes.length))
    .toBe(1);
  // Home, under the sheet, has its first AI.
  await expect.poll(() => korvi.text()).not.toContain("Add your first AI");
  expect(await korvi.text()).not.toContain("Time for a quick tour?");
  await korvi.screenshot("tour-waits-for-sheet");
  await korvi.press("Close");
  await korvi.sees("Time for a quick tour?");
  await korvi.screenshot("tour-after-sheet");
});

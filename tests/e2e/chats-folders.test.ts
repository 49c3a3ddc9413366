// What the Chats tab does with one folder of a sample machine's chats: open it in a desktop app, move or copy its
// chats to a folder the person picks, and copy its week to the T3 Code app.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, test } from "vitest";
import type { Chat } from "../../panel/src/lib/chats.ts";
import { isolated } from "../../panel/src/lib/words.ts";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

type Look = "light" | "dark" | "de";

const machine = sampleMachine as Scenario;
const t3 = "/Applications/T3 Code.app";
/** The sample machine with the T3 Code app running too. */
const withT3: Scenario = {
  ...machine,
  passport: { ...machine.passport, apps: { ...machine.passport?.apps, [t3]: { name: "T3 Code" } } },
};
const work = (folder: string) => `/home/maya/work/${folder}`;

async function start(look: Look, scenario = machine) {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, scenario);
  worker.runLocalApps();
  const korvi = await Korvi.start(desktop, { program: worker.program });
  const stored = look === "dark" ? "korvi.clean.dark" : look === "de" ? "korvi.lang" : null;
  if (stored) {
    await korvi.page.evaluate(
      `localStorage.setItem(args[0], args[1]); location.reload()`,
      stored,
      look === "de" ? "de" : "on",
    );
    await expect.poll(() => korvi.page.evaluate("return document.querySelector('main') !== null")).toBe(true);
  }
  await korvi.press("Chats");
  return {
    desktop,
    worker,
    korvi,
    chats: (): Chat[] => JSON.parse(readFileSync(join(desktop.korviHome, "passport.json"), "utf8")).chats,
    /** The folder dialog answers with this folder. */
    choose: (folder: string) => desktop.installScript("zenity", `echo ${folder}`),
    shot: (name: string) => korvi.screenshot(`folder-${name}-${look}`),
    chip: (name: string) => korvi.click(`//*[@class="chats-chips"]//button[normalize-space()="${name}"]`),
  };
}

// The page's text comes without the marks that keep a name whole; labels keep them.
const menuOf = (folder: string) => `More for ${isolated(folder)}`;
const item = (korvi: Korvi, label: string) =>
  korvi.click(`//*[@role="menu"]//button[@role="menuitem" and normalize-space()="${label}"]`);
const titlesIn = (chats: Chat[], folder: string) =>
  chats
    .filter(({ cwd }) => cwd === folder)
    .map(({ title }) => title)
    .sort();

describe.each<Look>(["light", "dark"])("in the %s look", (look) => {
  test("a folder is opened in an app, and its chats are copied and moved to folders the person picks", async () => {
    const { korvi, worker, chats, choose, shot, chip } = await start(look);
    await chip("site");
    await korvi.press(menuOf("site"));
    await shot("menu");
    await item(korvi, `Open in ${isolated("Quillon")}`);
    await expect
      .poll(() => worker.commandLines())
      .toContainEqual(
        expect.arrayContaining(["open-in", "--from", work("site"), "--in-app", "/Applications/Quillon.app"]),
      );

    const site = titlesIn(chats(), work("site"));
    choose(work("site-old"));
    await korvi.press(menuOf("site"));
    await item(korvi, "Copy chats to another folder…");
    await korvi.sees(`Copied ${site.length} chats to site-old. 2 of them are Codex chats.`);
    await shot("copied");
    expect(titlesIn(chats(), work("site-old"))).toEqual(site);
    expect(titlesIn(chats(), work("site"))).toEqual(site);

    const notes = titlesIn(chats(), work("notes"));
    choose(work("archive"));
    await chip("notes");
    // By keyboard: the menu opens from its button, and its items are walked with the arrows.
    await korvi.page.evaluate(
      "[...document.querySelectorAll('button')].find((button) => button.ariaLabel === args[0]).focus()",
      menuOf("notes"),
    );
    await korvi.keys("Down");
    await expect.poll(() => korvi.page.evaluate("return document.activeElement?.textContent")).toContain("Open in");
    const focused = () => korvi.page.evaluate<string>("return document.activeElement?.textContent ?? ''");
    for (let step = 0; step < 8 && (await focused()) !== "Move chats to another folder…"; step++)
      await korvi.keys("Down");
    await korvi.keys("Return");
    await korvi.sees(`Moved ${notes.length} chats to archive. 1 of them is a Codex chat.`);
    expect(titlesIn(chats(), work("archive"))).toEqual(notes);
    expect(titlesIn(chats(), work("notes"))).toEqual([]);
    // The folder's chats have gone: its chip too, and the list shows every folder's.
    await expect
      .poll(() =>
        korvi.page.evaluate("return [...document.querySelectorAll('.chats-chip')].map((chip) => chip.textContent)"),
      )
      .toContain("archive");
    expect(
      await korvi.page.evaluate("return document.querySelector('.chats-chip[aria-pressed=true]')?.textContent"),
    ).toBe("All");
    await shot("moved");
  });
});

describe.each<Look>(["light", "dark", "de"])("with the T3 Code app, in the %s look", (look) => {
  test("a folder's week is copied to T3 Code once the person agrees", async () => {
    const { korvi, worker, shot, chip } = await start(look, withT3);
    const copies = () =>
      worker
        .commandLines()
        .filter((words) => words.includes("t3-copy"))
        .map((words) => words.slice(words.indexOf("t3-copy")));
    await chip("pellary");
    await korvi.press(look === "de" ? `Mehr für ${isolated("pellary")}` : menuOf("pellary"));
    await shot("t3-menu");
    // The German menu says it in German; the item is found by its place, the last.
    await korvi.click(`//*[@role="menu"]//button[@role="menuitem"][last()]`);
    const asked = look === "de" ? "6 Chats nach T3 Code kopieren?" : "Copy 6 chats to T3 Code?";
    await korvi.sees(asked);
    await shot("t3-asked");
    expect(copies()).toEqual([["t3-copy", "count", "--from", work("pellary")]]);
    // By keyboard: the sheet's focus starts on keeping things as they are, and the way back reaches the copy.
    await expect
      .poll(() => korvi.page.evaluate("return document.activeElement?.classList.contains('btn-quiet')"))
      .toBe(true);
    await korvi.keys("shift+Tab", "Return");
    await korvi.sees(look === "de" ? "6 Chats nach T3 Code kopiert." : "Copied 6 chats to T3 Code.");
    expect(copies()).toEqual([
      ["t3-copy", "count", "--from", work("pellary")],
      ["t3-copy", "--from", work("pellary")],
    ]);
    await shot("t3-copied");
  });
});

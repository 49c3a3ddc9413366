// The stylesheet that the page parses first holds only what the splash and Home can match; the whole sheet follows.
import { expect, test } from "vitest";
import firstClasses from "../../panel/firstClasses.json" with { type: "json" };
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

/** Whether the whole sheet is in, and the page shown. */
const wholeSheetIn = (korvi: Korvi) =>
  korvi.page.evaluate<boolean>(
    `return document.adoptedStyleSheets.length === 1 && document.documentElement.style.visibility === ""`,
  );

const marks = (korvi: Korvi) =>
  korvi.page.evaluate<number[]>(
    `return ["home-drawn", "whole-sheet"].map((name) => performance.getEntriesByName(name)[0]?.startTime ?? -1)`,
  );

// The first sheet's rules are the whole sheet's too, and lower in the cascade: without them nothing changes. Its faces,
// which the whole sheet leaves out, stay.
const withoutFirstRules = (korvi: Korvi) =>
  korvi.page.evaluate<unknown[]>(
    `// What is still moving changes between two looks at it.
     const elements = [...document.querySelectorAll("body *")].filter((element) => !element.getAnimations().length);
     const styles = () => elements.map((element) => {
       const style = getComputedStyle(element);
       return new Map([...style].map((property) => [property, style.getPropertyValue(property)]));
     });
     const before = styles();
     const first = document.querySelector('link[rel="stylesheet"]').sheet;
     for (let index = first.cssRules.length - 1; index >= 0; index--)
       if (!(first.cssRules[index] instanceof CSSFontFaceRule)) first.deleteRule(index);
     const after = styles();
     const changed = before.flatMap((style, index) =>
       [...style].filter(([property, value]) => after[index].get(property) !== value)
         .map(([property, value]) => elements[index].className + " " + property + ": " + value + " / " + after[index].get(property)));
     return [first.cssRules.length, ...changed.slice(0, 8)]`,
  );

test("Home is drawn on the first sheet, and the whole sheet, set over it when the person moves, styles the rest alone", async () => {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  await expect.poll(async () => (await marks(korvi))[0]).toBeGreaterThan(0);
  // Were Home or the splash to draw a class that panel/firstClasses.json does not list, the sheet would be in.
  const drawn = await korvi.page.evaluate<string[]>(
    `return [...new Set([...document.querySelectorAll("[class]")].flatMap((element) => [...element.classList]))]`,
  );
  const unlisted = drawn.filter((name) => !firstClasses.includes(name));
  expect(await marks(korvi), `Home draws classes that panel/firstClasses.json does not list: ${unlisted}`).toEqual([
    expect.any(Number),
    -1,
  ]);
  await korvi.press("Activity");
  await expect.poll(() => wholeSheetIn(korvi)).toBe(true);
  expect(await withoutFirstRules(korvi)).toEqual([6]);
});

test("a first screen other than Home comes with the whole sheet", async () => {
  const korvi = await Korvi.start(await Desktop.start());
  await korvi.sees("No AI on this computer yet");
  const [home = 0, whole = 0] = await marks(korvi);
  expect([home, whole > 0]).toEqual([-1, true]);
  await expect.poll(() => wholeSheetIn(korvi)).toBe(true);
  expect(await withoutFirstRules(korvi)).toEqual([6]);
});

// The fixed portrait frame: it never moves, its floating tab bar and search button, and pages that scroll clear of them.
import { expect, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

test("the frame stays put, its tab bar is a pill beside a round search button, and a page's last row clears both", async () => {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  await korvi.press("Activity");
  await korvi.sees("Turn the meeting notes into issues");

  const boxes = await korvi.page.evaluate<string>(
    `const box = (element) => {
       const { left, top, right, bottom } = element.getBoundingClientRect();
       return { left, top, right, bottom };
     };
     const body = document.querySelector(".body");
     body.scrollTop = body.scrollHeight;
     await new Promise((drawn) => requestAnimationFrame(drawn));
     const page = document.querySelector(".screen:not(.screen-off)");
     return JSON.stringify({
       tabs: box(document.querySelector(".tabs")),
       find: box(document.querySelector(".ms-find")),
       last: box(page.lastElementChild),
       app: box(document.querySelector(".app")),
     })`,
  );
  const { tabs, find, last, app }: Record<"tabs" | "find" | "last" | "app", Box> = JSON.parse(boxes);
  // Pressing a tab scrolls it into view, which must not move the frame itself.
  expect(app).toEqual({ left: 0, top: 0, right: 400, bottom: 740 });
  expect(tabs).toEqual({ left: 20, top: 740 - 16 - 56, right: 400 - 86, bottom: 740 - 16 });
  expect(find).toEqual({ left: 400 - 20 - 56, top: tabs.top, right: 400 - 20, bottom: tabs.bottom });
  expect(last.bottom).toBeLessThanOrEqual(tabs.top);

  // The header takes on its shade as the page scrolls under it, and loses it at the top.
  const shades = await korvi.page.evaluate<string[]>(
    `const body = document.querySelector(".body");
     const banner = document.querySelector(".app > .banner");
     const frames = () => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)));
     await frames();
     const scrolled = getComputedStyle(banner).backgroundColor;
     body.scrollTop = 0;
     await new Promise((done) => body.addEventListener("scroll", done, { once: true }));
     await frames();
     return [scrolled, getComputedStyle(banner).backgroundColor]`,
  );
  expect(shades).toEqual([expect.not.stringMatching(/\/ 0\)$|, 0\)$/), expect.stringMatching(/\/ 0\)$|, 0\)$/)]);
});

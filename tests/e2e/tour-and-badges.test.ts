// The guided tour, offered after the onboarding and taken from the account menu, and the badges that the sample
// machine's activity earns, in the real window, in the light look and the dark.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

const machine = sampleMachine as Scenario;
/** The sample machine, signed in as an operator, who may go through the onboarding again. */
const operated: Scenario = {
  ...machine,
  account: { ...sampleMachine.account, owner: { ...sampleMachine.account.owner, operator: true } },
};

type Look = "light" | "dark";

async function start(scenario: Scenario, look: Look, { still = false } = {}) {
  const desktop = await Desktop.start();
  // The desktop's own switch, which the web view reads as a wish for reduced motion.
  if (still) {
    mkdirSync(join(desktop.home, ".config/gtk-3.0"), { recursive: true });
    writeFileSync(join(desktop.home, ".config/gtk-3.0/settings.ini"), "[Settings]\ngtk-enable-animations=0\n");
  }
  const worker = new ScriptedWorker(desktop, scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  if (look === "dark") await korvi.page.evaluate("localStorage.setItem('korvi.clean.dark','on'); location.reload()");
  await korvi.sees("Pellary");
  return korvi;
}

/** An item of the account menu, from the header of a tab page. */
async function fromMenu(korvi: Korvi, item: string) {
  await korvi.press("Activity");
  await korvi.press("More for this machine");
  await korvi.press(item);
}

/** What each stop rings, found as a person would point at it. */
const ringed: Record<string, string> = {
  "Your computer": "document.querySelector('.banner .nx-chip')",
  "This week": "document.querySelector('.rv-fig')",
  "Your AIs": "document.querySelector('.rv-pill-head')",
  "Each one’s limits": "document.querySelector('[data-tour=ais]')",
  Activity: "[...document.querySelectorAll('nav.tabs button')].find((b) => b.textContent.trim() === 'Activity')",
};

interface Shown {
  title: string;
  element: DOMRect;
  spot: DOMRect;
  card: DOMRect;
  width: number;
  height: number;
}

const stopShown = (korvi: Korvi, title: string) =>
  korvi.page.evaluate<Shown>(
    `const box = (element) => element && JSON.parse(JSON.stringify(element.getBoundingClientRect()));
     return {
       title: document.querySelector('.tour-card[data-placed] .tour-title')?.textContent,
       element: box(${ringed[title]}),
       spot: box(document.querySelector('.tour-spot')),
       card: box(document.querySelector('.tour-card')),
       width: innerWidth,
       height: innerHeight,
     }`,
  );

/** Waits for the stop and its spotlight to settle on its element, with the card inside the window. */
async function atStop(korvi: Korvi, title: string) {
  await expect.poll(async () => (await stopShown(korvi, title)).title).toBe(title);
  await expect
    .poll(async () => {
      const { element, spot, card, width, height } = await stopShown(korvi, title);
      const rings =
        spot.left <= element.left &&
        spot.top <= element.top &&
        spot.right >= element.right &&
        spot.bottom >= element.bottom;
      const inside = card.left >= 15.5 && card.right <= width - 15.5 && card.top >= 0 && card.bottom <= height;
      const beside = card.top >= spot.bottom || card.bottom <= spot.top;
      return { rings, inside, beside };
    })
    .toEqual({ rings: true, inside: true, beside: true });
}

const stops = Object.keys(ringed);
const slug = (title: string) => title.toLowerCase().replace(/[^a-z]+/g, "-");

describe.each<Look>(["light", "dark"])("in the %s look", (look) => {
  test("the tour is offered after the onboarding and taken by keyboard, ringing each of its stops", async () => {
    const korvi = await start(operated, look);
    await fromMenu(korvi, "Start onboarding");
    await korvi.press("Continue");
    await korvi.sees("Bring your AI with you");
    await korvi.press("Continue");
    await korvi.press("Start using Korvi");

    await korvi.sees("Time for a quick tour?");
    await korvi.sees(`See where your AIs, apps and tasks live. ${stops.length} quick stops.`);
    await korvi.screenshot(`tour-offer-${look}`);
    await korvi.keys("Return");

    for (const [at, title] of stops.entries()) {
      await atStop(korvi, title);
      await korvi.screenshot(`tour-${slug(title)}-${look}`);
      if (at < stops.length - 1) await korvi.keys("Right");
    }
    await korvi.sees(`${stops.length} of ${stops.length}`);
    await korvi.keys("Return");
    await expect.poll(() => korvi.page.evaluate("return document.querySelector('.tour') === null")).toBe(true);
    // Home is its everyday self again, and the offer does not come back.
    await expect
      .poll(() => korvi.page.evaluate("return document.querySelector('.app[data-clean]') !== null"))
      .toBe(true);
    expect(await korvi.text()).not.toContain("Time for a quick tour?");
  });

  test("the badges page shows what the sample machine earned, and a badge its activity earned", async () => {
    const korvi = await start(machine, look);
    await korvi.press("Account");
    await korvi.press("Settings");
    await korvi.press("Badges");
    await korvi.sees("Milestones");
    await korvi.sees("Collectables");
    await korvi.sees("Challenges");
    await korvi.screenshot(`badges-${look}`);

    await korvi.press("Claude Code");
    await korvi.sees("Claude Code did its first task for one of your apps.");
    await korvi.sees("Earned ");
    await korvi.screenshot(`badge-claude-code-${look}`);

    await korvi.press("Badges");
    await korvi.press("5 apps");
    await korvi.sees("3 of 5 apps");
    await korvi.screenshot(`badge-5-apps-${look}`);
  });
});

test("under reduced motion, the tour starts from the account menu, offered or not, and Enter walks it", async () => {
  const korvi = await start(machine, "light", { still: true });
  expect(await korvi.page.evaluate("return matchMedia('(prefers-reduced-motion: reduce)').matches")).toBe(true);
  await fromMenu(korvi, "Take the tour");
  await korvi.sees(`Skip (1/${stops.length})`);
  for (const title of stops.slice(0, -1)) {
    await atStop(korvi, title);
    await korvi.keys("Return");
  }
  await atStop(korvi, "Activity");
  await korvi.keys("Escape");
  await expect.poll(() => korvi.page.evaluate("return document.querySelector('.tour') === null")).toBe(true);
});

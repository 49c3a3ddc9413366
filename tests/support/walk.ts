// A walk through the window as a new person would take it, on the bundled worker with the real Codex: every control
// within three presses of a starting place is pressed, and none may throw, blank the window, or end in a refusal on
// screen that the README does not own up to. Each starting place is a test file of its own, so that they run side by
// side.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { askCodex, installCodex, startModelStub } from "./codex.ts";
import { Desktop, projectFolder } from "./desktop.ts";
import { Korvi } from "./korvi.ts";

const walker = readFileSync(join(projectFolder, "tests/support/walker.js"), "utf8");
const readme = readFileSync(join(projectFolder, "README.md"), "utf8");
const doesNotDo = readme.slice(readme.indexOf("## What it doesn't do")).replace(/\s+/g, " ");

interface State {
  place: string;
  controls: string[];
  frame: string[];
  back: string[];
  blank: boolean;
  text: string;
}
interface News {
  errors: string[];
  refusals: { name: string; text: string }[];
  calls: string[];
}

/** Refusals that the README's "What it doesn't do" owns up to: the sentence, and the README's words for it. */
const owned: [RegExp, string][] = [
  [/^Backup needs the Korvi service/, "back up"],
  [/^This build of Korvi can't share chats between Claude Code and Codex/, "share chats between Claude Code and Codex"],
];
/** Sentences that come as a refusal but are the person's instructions, as the window means them. */
const hints = [
  "Open chrome://inspect/#remote-debugging in Chrome to turn it on.",
  // The walk's machine has Codex alone, and every chat may be carried over to Claude Code too.
  "Claude Code isn't installed on this computer: install it first.",
];

/**
 * Not pressed: Quit ends the program, a language reloads the panel in other words, and signing out (or switching the
 * account, which signs out first) keeps the window on the sign-in screen for the rest of the walk; their own tests
 * cover them.
 */
const unpressed = [
  /^(button|menuitem): Quit/,
  /^\w+: (Italiano|Español|Français|Deutsch|日本語|简体中文)$/,
  /^(button|menuitem): (Sign out|Switch account)$/,
];

const elsewhere = /^button: (Home|Activity|Chats|Explore|Search|Settings)$/;
const signature = ({ place, controls }: State) => `${place}\n${[...controls].sort().join("\n")}`;
const isHome = ({ controls }: State) => controls.includes("button: Activity");

async function startWindow() {
  const desktop = await Desktop.start();
  desktop.installSystemPrograms("ps", "sh", "curl");
  desktop.installScript("xterm", `echo "$@" >> ${join(desktop.root, "terminal")}`);
  desktop.installScript("xdg-open", `echo "$@" >> ${join(desktop.root, "opened")}`);
  desktop.installScript("zenity", "exit 1");
  await installCodex(desktop, await startModelStub());
  await askCodex(desktop, "Tidy up the notes");
  const korvi = await Korvi.start(desktop);

  const look = async () => {
    await korvi.page.evaluate(walker);
    return korvi.page.evaluate<State>("await walker.settle(); return walker.state()");
  };
  const news = () => korvi.page.evaluate<News>("return walker.news()");
  const press = (key: string) => korvi.page.evaluate<boolean>("return walker.press(args[0])", key);

  // Through the first run, as a new person goes.
  await expect.poll(async () => (await look()).text).not.toBe("");
  // A step's way on may come only once the worker has answered, so a step without one is looked at again.
  for (let step = 0; step < 60; step++) {
    const state = await look();
    if (isHome(state) || state.place.startsWith("sheet: Time for a quick tour")) break;
    const next = state.controls.find((key) => /^button: (Continue|Next|Done|Skip|Not now|Start using)/.test(key));
    if (next) await press(next);
    else await new Promise((later) => setTimeout(later, 250));
  }
  // The tour offers itself once; the walk takes the tour from the menu instead.
  await expect.poll(async () => (await look()).place).toMatch(/^sheet: Time for a quick tour/);
  await press("button: Maybe later");
  await expect.poll(async () => (await look()).place).toBe("Home");
  return { korvi, look, news, press };
}

/** Walks from the place that these presses from Home reach. */
export function walkFrom(root: string[]): void {
  test(`every control within three presses of ${root.at(-1)?.replace(/^\w+: /, "") ?? "Home"}`, {
    timeout: 300_000,
  }, async () => {
    const { korvi, look, news, press } = await startWindow();
    const stats = { reloads: 0, goTos: 0 };
    const failures: string[] = [];
    const pressed: string[] = [];
    const quiet: string[] = [];
    const unreached: string[] = [];
    const still: string[] = [];
    const shown = new Set<string>();
    const seen = new Set<string>();
    const done = new Set<string>();

    const pressEscape = () => korvi.page.evaluate("walker.escape()");
    const homePlace = (await look()).place;
    const atHome = (state: State) => isHome(state) && state.place === homePlace;

    /** Home's first page, the way a person gets back there: Escape, Back, the Home tab. */
    async function toHome(): Promise<boolean> {
      for (let step = 0; step < 6; step++) {
        const now = await look();
        if (atHome(now)) return true;
        const leave = [
          ...now.back,
          ...now.controls.filter((key) =>
            /^button: (Unfold|Back|Close|Close search|Done|Cancel|Not now|Maybe later|Skip.*)$/.test(key),
          ),
          ...(now.controls.includes("button: Home") ? ["button: Home"] : []),
        ];
        if (step === 0 || !leave[0]) await pressEscape();
        else await press(leave[0]);
      }
      return false;
    }

    /** A reload starts the panel anew, though the window keeps its fold. */
    async function reload(): Promise<void> {
      stats.reloads++;
      await korvi.page.evaluate("location.reload()");
      await expect.poll(async () => (await look()).text).not.toBe("");
      if (!(await toHome())) console.log("lost", homePlace, JSON.stringify(await look()));
      expect(await toHome()).toBe(true);
    }

    /** From Home's first page, through the presses of a path. */
    async function goTo(path: string[]): Promise<State | undefined> {
      stats.goTos++;
      if (!(await toHome())) await reload();
      for (const key of path) if (!(await press(key))) return undefined;
      await news();
      return look();
    }

    /**
     * Presses each control of a place, and walks on into the places that each opens. A control that comes into a
     * place once another is pressed there (a chip picked, a switch turned) is pressed in its turn, after that one.
     * Gives the state it ends in.
     */
    async function explore(path: string[], at: State, depth: number): Promise<State | undefined> {
      let now: State | undefined = at;
      const queue = at.controls.map((key) => ({ key, via: [] as string[] }));
      for (const { key, via } of queue) {
        if (unpressed.some((pattern) => pattern.test(key))) continue;
        // The frame is walked from Home, and its ways to the other starting places are walks of their own.
        if (at.frame.includes(key) && (root.length > 0 || elsewhere.test(key))) continue;
        const id = `${at.place} | ${key}`;
        if (done.has(id)) continue;
        done.add(id);
        const where = [...path, ...via, key].join(" › ");
        // A place keeps its name while its controls change, as a switch is turned or a card dismissed.
        const ready = (state?: State) => state?.place === at.place && state.controls.includes(key);
        if (!ready(now)) {
          await pressEscape();
          now = await look();
        }
        if (!ready(now)) now = await goTo(path);
        for (const step of via)
          if (!ready(now) && now?.controls.includes(step) && (await press(step))) now = await look();
        if (!ready(now) || !(await press(key))) {
          unreached.push(where);
          continue;
        }
        pressed.push(where);
        const before = now;
        const after = await look();
        now = after;
        const heard = await news();
        if (before && after.text === before.text && signature(after) === signature(before) && !heard.calls.length)
          still.push(where);
        for (const error of heard.errors) failures.push(`${where}: threw ${error}`);
        if (after.blank) failures.push(`${where}: left the window blank`);
        for (const { name, text } of heard.refusals) {
          if (!after.text.includes(text.replace(/\s+/g, " ").trim())) {
            quiet.push(`${where}: ${name} refused "${text}"`);
            continue;
          }
          shown.add(`${name}: ${text}`);
          if (hints.includes(text)) continue;
          const owner = owned.find(([sentence]) => sentence.test(text));
          if (!owner) failures.push(`${where}: ${name} refused on screen: "${text}"`);
          else if (!doesNotDo.includes(owner[1])) failures.push(`${where}: the README no longer says "${owner[1]}"`);
        }
        if (after.place === at.place) {
          // One step of this: what a second press in the same place brings is seldom new, and long to reach again.
          if (via.length === 0)
            for (const next of after.controls)
              if (!queue.some((queued) => queued.key === next)) queue.push({ key: next, via: [...via, key] });
          continue;
        }
        // Home's first page is a walk of its own.
        if (root.length > 0 && atHome(after)) continue;
        if (depth < 3 && !after.blank && !seen.has(signature(after))) {
          seen.add(signature(after));
          now = await explore([...path, ...via, key], after, depth + 1);
        }
      }
      return now;
    }

    const start = await goTo(root);
    expect(start).toBeDefined();
    if (start) {
      seen.add(signature(start));
      try {
        await explore(root, start, 0);
      } catch (error) {
        const ended = korvi.process.exitCode ?? korvi.process.signalCode;
        throw new Error(`After ${pressed.at(-1)}${ended === null ? "" : `, the program ended (${ended})`}: ${error}`);
      }
    }
    console.log("stats", JSON.stringify(stats));
    console.log(
      [
        `From ${root.join(" › ") || "Home"}: ${pressed.length} presses, ${seen.size} states.`,
        "Refusals shown:",
        ...shown,
        "Not reached again:",
        ...unreached,
        "Changed nothing that shows:",
        ...still,
        "Refusals not shown:",
        ...quiet,
        "Pressed:",
        ...pressed,
      ].join("\n"),
    );
    expect(failures).toEqual([]);
  });
}

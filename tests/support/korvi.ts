// The release build, running in its real window on a test's desktop.
import type { ChildProcess } from "node:child_process";
import { once } from "node:events";
import { join } from "node:path";
import { expect, onTestFailed } from "vitest";
import { type Desktop, projectFolder, until } from "./desktop.ts";
import { freePort, WebDriver } from "./webdriver.ts";

export const releaseProgram = join(projectFolder, "build/release/bin/korvi");

/** How WebDriver names an element that it hands to a script. */
const elementKey = "element-6066-11e4-a52e-4f735466cecf";

export interface Launch {
  program?: string;
  args?: string[];
  env?: Record<string, string>;
}

/** Starts the program and waits for it to end, as a second launch does. Gives its exit status. */
export async function launchToEnd(desktop: Desktop, { program = releaseProgram, args = [], env }: Launch = {}) {
  const [status] = await once(desktop.spawn(program, args, { env }), "exit");
  return status as number | null;
}

export class Korvi {
  #windowId?: Promise<string>;

  private constructor(
    readonly desktop: Desktop,
    readonly process: ChildProcess,
    /** All that it has written to standard error so far. */
    readonly log: () => string,
    readonly inspectorPort: number,
    public page: WebDriver,
  ) {}

  static async start(desktop: Desktop, { program = releaseProgram, args = [], env }: Launch = {}): Promise<Korvi> {
    const port = await freePort();
    const child = desktop.spawn(program, args, {
      env: { KORVI_AUTOMATION: "1", WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${port}`, ...env },
      stdio: ["ignore", "ignore", "pipe"],
    });
    let log = "";
    child.stderr?.setEncoding("utf8").on("data", (text) => {
      log += text;
    });
    onTestFailed(() => console.error(`The program wrote:\n${log}`));
    return new Korvi(desktop, child, () => log, port, await Korvi.#openPage(desktop, port));
  }

  static async #openPage(desktop: Desktop, port: number): Promise<WebDriver> {
    const page = await until(() => WebDriver.attach(desktop, port));
    await expect.poll(() => page.evaluate("return document.querySelector('main') !== null")).toBe(true);
    return page;
  }

  /** After the program has restarted itself. */
  async attachAgain(): Promise<void> {
    this.#windowId = undefined;
    this.page = await Korvi.#openPage(this.desktop, this.inspectorPort);
  }

  /** Sends a command as the panel does. A refusal rejects with its text. */
  async invoke<T = unknown>(name: string, args?: unknown): Promise<T> {
    // As text, because WebDriver reorders keys and drops some values on its way.
    const outcome = await this.page.evaluate<string>(
      `const [name, given] = JSON.parse(args[0]);
       return JSON.stringify(await korvi.invoke(name, given).then((answer) => ({ answer }), (refusal) => ({ refusal })))`,
      JSON.stringify([name, args]),
    );
    const { answer, refusal } = JSON.parse(outcome);
    if (refusal !== undefined) throw refusal;
    return answer;
  }

  /** Listens in the page. The result gives all payloads since. */
  async listen<T = unknown>(event: string): Promise<() => Promise<T[]>> {
    const index = await this.page.evaluate<number>(
      `const heard = [];
       await korvi.on(args[0], (payload) => heard.push(payload));
       return (window.heardByTests ??= []).push(heard) - 1`,
      event,
    );
    return async () => JSON.parse(await this.page.evaluate("return JSON.stringify(heardByTests[args[0]])", index));
  }

  /** What the person reads: the isolates around names from outside are invisible. */
  async text(): Promise<string> {
    const shown = await this.page.evaluate<string>("return document.body.innerText");
    return shown.replace(/[\u2068\u2069]/g, "");
  }

  async sees(text: string): Promise<void> {
    await expect.poll(() => this.text()).toContain(text);
  }

  /** Clicks the button with this text, label or part named so, as soon as the pointer can really reach it. */
  press(name: string, within = ""): Promise<void> {
    // A row's button may hold its value beside its name.
    const named = `normalize-space()="${name}" or @aria-label="${name}" or .//*[normalize-space()="${name}"]`;
    return this.click(`${within}//button[not(@disabled) and not(ancestor::*[@inert]) and (${named})]`);
  }

  /** Clicks the first element that the path finds, as soon as the pointer can really reach it. */
  async click(xpath: string): Promise<void> {
    await until(async () => {
      const found = (await this.page.post("elements", { using: "xpath", value: xpath })) as object[];
      const ids = found.map((element) => (element as Record<string, string>)[elementKey] ?? "");
      // A page that lies under another is still in the document, but out of sight.
      const shown = await Promise.all(ids.map((id) => this.page.get(`element/${id}/displayed`)));
      const candidates = ids.filter((_, index) => shown[index] === true);
      await this.#comeToRest();
      // One that another covers, such as a card under the next, gives way to the next that the path finds.
      for (const id of candidates) {
        // Out of the way of what floats over the foot of the page, such as the tab bar.
        await this.page.post("execute/sync", {
          script: "arguments[0].scrollIntoView({ block: 'center' })",
          args: [{ [elementKey]: id }],
        });
        const clicked = await this.page.post(`element/${id}/click`).then(
          () => true,
          () => false,
        );
        if (clicked) return;
      }
      throw new Error(`Nothing to click at ${xpath}`);
    });
  }

  /** Presses keys on the desktop's keyboard, by their X names: "Tab", "Return", "shift+Tab". */
  async keys(...names: string[]): Promise<void> {
    for (const name of names) await this.desktop.run("xdotool", "key", name);
  }

  /** Types on the desktop's keyboard, into whatever has the focus. A line end presses Enter. */
  async type(text: string): Promise<void> {
    await this.desktop.run("xdotool", "type", text.replaceAll("\n", "\r"));
  }

  #comeToRest(): Promise<unknown> {
    return this.page.evaluate(
      `const ending = document.getAnimations().filter(({ effect }) => effect.getComputedTiming().endTime < 1500);
       await Promise.allSettled(ending.map(({ finished }) => finished))`,
    );
  }

  /** The X11 id of its window. It must be showing the first time that this is asked. */
  windowId(): Promise<string> {
    this.#windowId ??= this.desktop.waitForWindow("^Korvi$");
    return this.#windowId;
  }

  /** The window as the desktop sees it. */
  async window() {
    const id = await this.windowId();
    const facts = `${await this.desktop.run("xwininfo", "-id", id)}\n${await this.desktop.run("xprop", "-id", id)}`;
    const find = (label: string) => facts.match(new RegExp(`${label}: +(.*)`))?.[1];
    return {
      x: Number(find("Absolute upper-left X")),
      y: Number(find("Absolute upper-left Y")),
      size: `${find("Width")} by ${find("Height")}`,
      least: find("minimum size"),
      greatest: find("maximum size"),
      visible: find("Map State") === "IsViewable",
      minimized: facts.includes("_NET_WM_STATE_HIDDEN"),
      onTop: facts.includes("_NET_WM_STATE_ABOVE"),
    };
  }

  /** Presses the title bar's close button. */
  async closeWindow(): Promise<void> {
    await this.desktop.run("wmctrl", "-i", "-c", await this.windowId());
  }

  async screenshot(name: string): Promise<void> {
    await this.#comeToRest();
    await this.page.evaluate("await new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)))");
    await this.desktop.screenshot(name, await this.windowId());
  }
}

/** Goes through the tabs, into a section of Settings and back home, each page showing before the next press. */
export async function goThroughPages(korvi: Korvi): Promise<void> {
  const onTab = () =>
    korvi.page.evaluate<string | undefined>(
      "return document.querySelector('.tabs [aria-pressed=true]')?.textContent?.trim()",
    );
  for (const tab of ["Activity", "Home"]) {
    await korvi.press(tab);
    await expect.poll(onTab).toBe(tab);
  }
  await korvi.press("Account");
  await korvi.press("Settings");
  await korvi.sees("What apps can use");
  await korvi.press("Permissions");
  await korvi.sees("By folder");
  await korvi.press("Settings");
  await expect.poll(() => korvi.text()).not.toContain("By folder");
  await korvi.press("Back");
  await expect.poll(onTab).toBe("Home");
}

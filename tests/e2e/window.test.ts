// The window on a real desktop: its size, its place, and closing it.
import { once } from "node:events";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { version } from "../../package.json";
import { Desktop, hasEnded } from "../support/desktop.ts";
import { goThroughPages, Korvi, launchToEnd } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

const fixedAt = (size: string) => ({ size, least: size, greatest: size });
const pageSize = (korvi: Korvi) => korvi.page.evaluate("return [innerWidth, innerHeight]");

test("opens centred at 400 by 740, and folds, asks and guides from there", async () => {
  const korvi = await Korvi.start(await Desktop.start());
  const window = () => korvi.window();
  await expect.poll(window).toMatchObject({ ...fixedAt("400 by 740"), visible: true });
  expect(await korvi.invoke("plugin:app|version")).toBe(version);
  const { x, y } = await window();
  expect(x).toBeCloseTo(440, -1);

  const steps: [string, object, string][] = [
    ["set_folded", { folded: true }, "400 by 366"],
    ["ask_size", { height: 100 }, "400 by 220"],
    ["ask_size", { height: 500 }, "400 by 500"],
    ["ask_size", {}, "400 by 366"],
    ["set_folded", { folded: false }, "400 by 740"],
  ];
  for (const [name, args, size] of steps) {
    expect(await korvi.invoke(name, args)).toBeNull();
    await expect.poll(window).toMatchObject(fixedAt(size));
  }

  await korvi.invoke("guide_mode", { on: true });
  await expect.poll(window).toMatchObject({ ...fixedAt("400 by 600"), onTop: true, x: expect.closeTo(856, -1) });
  await korvi.invoke("guide_mode", { on: false });
  await expect.poll(window).toMatchObject({ ...fixedAt("400 by 740"), onTop: false, x, y });

  await korvi.invoke("go_back");
  await expect.poll(window).toMatchObject({ minimized: true });
  expect(await launchToEnd(korvi.desktop)).toBe(0);
  await expect.poll(window).toMatchObject({ minimized: false, visible: true });
});

test.each([
  ["2560x1440", {}, "580 by 1073"],
  ["3840x2880", { GDK_SCALE: "2" }, "1160 by 2146"],
] as const)("draws the whole panel larger on a screen of %s", async (screen, env, size) => {
  const korvi = await Korvi.start(await Desktop.start(screen), { env });
  await expect.poll(() => korvi.window()).toMatchObject(fixedAt(size));
  await expect.poll(() => pageSize(korvi)).toEqual([expect.closeTo(400, -0.5), expect.closeTo(740, -0.5)]);
});

test("closing hides it, a second launch brings it back where it was, and quit ends it", async () => {
  const desktop = await Desktop.start();
  const korvi = await Korvi.start(desktop);
  const dismissed = await korvi.listen("korvi-dismissed");
  const focus = await korvi.listen("window://focus");
  const opened = await korvi.window();
  await desktop.run("xdotool", "windowmove", await korvi.windowId(), "50", "60");
  await expect.poll(() => korvi.window()).not.toEqual(opened);
  const moved = await korvi.window();

  await korvi.closeWindow();
  await expect.poll(() => korvi.window()).toMatchObject({ visible: false });
  await expect.poll(dismissed).toEqual([null]);
  expect(hasEnded(korvi.process)).toBe(false);

  expect(await launchToEnd(desktop)).toBe(0);
  await expect.poll(() => korvi.window()).toEqual(moved);
  await expect.poll(focus).toEqual([false, true]);
  expect(existsSync(join(desktop.korviHome, "limits-wanted"))).toBe(true);

  const ended = once(korvi.process, "exit");
  await korvi.invoke("quit").catch(() => {});
  expect(await ended).toEqual([0, null]);
});

test("the panel can have the window dragged", async () => {
  const korvi = await Korvi.start(await Desktop.start());
  const xdotool = (words: string) => korvi.desktop.run("xdotool", ...words.split(" "));
  const { x } = await korvi.window();
  await xdotool("mousemove 600 200 mousedown 1");
  await korvi.invoke("plugin:window|start_dragging");
  await expect.poll(() => xdotool("mousemove_relative 5 0").then(() => korvi.window())).not.toMatchObject({ x });
});

/** A machine with pages to go through. */
async function startServing(desktop: Desktop, env: Record<string, string> = {}) {
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  return Korvi.start(desktop, { program: worker.program, env });
}

test("starts, folds and moves between its pages on Wayland", async () => {
  const korvi = await startServing(await Desktop.start("wayland"));
  await expect.poll(() => pageSize(korvi)).toEqual([400, 740]);
  await korvi.invoke("set_folded", { folded: true });
  await expect.poll(() => pageSize(korvi)).toEqual([400, 366]);
  await korvi.invoke("set_folded", { folded: false });
  await expect.poll(() => pageSize(korvi)).toEqual([400, 740]);
  await goThroughPages(korvi);
});

test("moves between its pages with WEBKIT_DISABLE_DMABUF_RENDERER=1", async () => {
  const korvi = await startServing(await Desktop.start(), { WEBKIT_DISABLE_DMABUF_RENDERER: "1" });
  await goThroughPages(korvi);
  expect(await korvi.invoke("detach")).toBeNull();
});

test.each([
  [{}, "function"],
  [{ WEBKIT_DISABLE_DMABUF_RENDERER: "1" }, "undefined"],
  [{ WEBKIT_DISABLE_COMPOSITING_MODE: "1" }, "undefined"],
])("offers view transitions only where they do not crash: %o", async (env, kind) => {
  const korvi = await Korvi.start(await Desktop.start(), { env });
  expect(await korvi.page.evaluate("return typeof document.startViewTransition")).toBe(kind);
  await korvi.page.evaluate("await document.startViewTransition?.(() => document.body.append('.')).finished");
  expect(await korvi.invoke("detach")).toBeNull();
});

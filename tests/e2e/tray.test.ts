// The tray item, read and clicked over the session bus.
import { once } from "node:events";
import { mkdirSync, readdirSync, readFileSync, statSync, symlinkSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { expect, test } from "vitest";
import { Desktop, projectFolder } from "../support/desktop.ts";
import { goThroughPages, Korvi, launchToEnd } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";
import { Tray } from "../support/tray.ts";

const menuSaying = (state: string) => [`(${state})`, "-", "Open Korvi", "Quit"];

test("follows the status, opens the closed window, and quits", async () => {
  const desktop = await Desktop.start();
  const tray = await Tray.start(desktop);
  const notes = { app: { id: "notes", name: "Notes" }, pairedAt: "2025-03-01T09:00:00.000Z" };
  const worker = new ScriptedWorker(desktop, { brokers: { "https://notes.example/broker": notes } });
  const korvi = await Korvi.start(desktop, { program: worker.program });
  await expect.poll(() => tray.menu()).toEqual(menuSaying("Serving"));
  expect(await tray.property("Status")).toBe("Active");

  await korvi.invoke("pause");
  await expect.poll(() => tray.menu()).toEqual(menuSaying("Paused"));
  await korvi.invoke("reconnect");
  await expect.poll(() => tray.menu()).toEqual(menuSaying("Serving"));

  await korvi.closeWindow();
  await expect.poll(() => korvi.window()).toMatchObject({ visible: false });
  await tray.click("Open Korvi");
  await expect.poll(() => korvi.window()).toMatchObject({ visible: true });

  const ended = once(korvi.process, "exit");
  // The program may be gone before it has answered.
  await tray.click("Quit").catch(() => {});
  expect(await ended).toEqual([0, null]);
  await expect.poll(() => worker.running()).toEqual([]);
});

test("joins a tray that starts later, and keeps its icon out of a folder that someone else has prepared", async () => {
  const desktop = await Desktop.start();
  const planted = join(desktop.root, "planted");
  mkdirSync(planted, { mode: 0o700 });
  symlinkSync(planted, join(desktop.root, "run/app.korvi.connect.tray"));
  await Korvi.start(desktop);

  const icon = await (await Tray.start(desktop)).property("IconName");
  expect(readFileSync(icon)).toEqual(readFileSync(join(projectFolder, "packaging/icons/tray.png")));
  expect(statSync(dirname(icon)).mode & 0o777).toBe(0o700);
  expect(readdirSync(planted)).toEqual([]);
});

test("says so and runs on when neither library loads", async () => {
  const desktop = await Desktop.start();
  const broken = join(desktop.root, "libraries");
  mkdirSync(broken);
  for (const name of ["libayatana-appindicator3.so.1", "libappindicator3.so.1"]) writeFileSync(join(broken, name), "");
  const korvi = await Korvi.start(desktop, { env: { LD_LIBRARY_PATH: broken } });
  await expect.poll(korvi.log).toMatch(/^\[korvi\] no menu bar item: .*libayatana-appindicator3.*libappindicator3/m);
  expect(await korvi.invoke("detach")).toBeNull();
});

test("with no tray host on the session bus, the window still starts and moves between its pages", async () => {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  await goThroughPages(korvi);
  await korvi.closeWindow();
  await expect.poll(() => korvi.window()).toMatchObject({ visible: false });
  expect(await launchToEnd(desktop, { program: worker.program })).toBe(0);
  await expect.poll(() => korvi.window()).toMatchObject({ visible: true });
});

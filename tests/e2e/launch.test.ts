// Being started: by a link, a second time, again, and at login.
import { once } from "node:events";
import { cpSync, existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi, launchToEnd, releaseProgram } from "../support/korvi.ts";
import { ScriptedWorker } from "../support/scripted-worker.ts";

const nonce = "n".repeat(43);
const connectLink = (host: string) => `korvi://connect?url=https%3A%2F%2F${host}%2F&nonce=${nonce}&want=claude`;
const request = (host: string) => ({ url: `https://${host}/`, nonce, want: "claude", theme: null, identity: null });

test("a second launch hands over its link and ends", async () => {
  const desktop = await Desktop.start();
  const korvi = await Korvi.start(desktop);
  const links = await korvi.listen("korvi-link");
  const signedIn = await korvi.listen("korvi://signed-in");
  await korvi.closeWindow();
  await expect.poll(() => korvi.window()).toMatchObject({ visible: false });

  const notUtf8 = ["-c", `exec "$0" "$(printf '\\377')" 'korvi://[' korvi://connect`, releaseProgram];
  expect(await launchToEnd(desktop, { program: "sh", args: notUtf8 })).toBe(0);
  await expect.poll(() => korvi.window()).toMatchObject({ visible: true });

  expect(await launchToEnd(desktop, { args: [connectLink("a.example")] })).toBe(0);
  await launchToEnd(desktop, { args: ["--other", "korvi://signed-in?state=0123456789abcdef&proof=p.q"] });
  await expect.poll(signedIn).toEqual([{ state: "0123456789abcdef", proof: "p.q" }]);
  await expect.poll(links).toEqual([request("a.example")]);
});

test("the link that started the program is acted on, and a restart does not replay it", async () => {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop);
  const { program } = worker;
  const described = () => worker.commandLines().flatMap(([word, , broker]) => (word === "describe" ? [broker] : []));
  const korvi = await Korvi.start(desktop, { program, args: ["--kept", connectLink("first.example")] });
  await expect.poll(described).toEqual(["https://first.example/"]);

  const ended = once(korvi.process, "exit");
  await korvi.invoke("restart_to_update").catch(() => {});
  await ended;
  await korvi.attachAgain();
  const id = await desktop.run("xdotool", "getwindowpid", await korvi.windowId());
  expect(readFileSync(`/proc/${id}/cmdline`, "utf8")).toBe(`${program}\0--kept\0`);

  await launchToEnd(desktop, { args: [connectLink("later.example")] });
  await expect.poll(described).toEqual(["https://first.example/", "https://later.example/"]);
});

test("the login item is turned on once, and starts a copy in an awkward folder", async () => {
  const desktop = await Desktop.start();
  const program = join(desktop.root, 'my "100%" $apps\\/bin/korvi');
  cpSync(releaseProgram, program);
  const entry = join(desktop.home, ".config/autostart/Korvi.desktop");
  const saved = join(desktop.root, "saved.desktop");

  const first = await Korvi.start(desktop, { program });
  expect(await first.invoke("login_item_enabled")).toBe(true);
  cpSync(entry, saved);
  await first.invoke("login_item_set", { on: false });
  first.process.kill();
  await once(first.process, "exit");

  desktop.spawn("gio", ["launch", saved]);
  await desktop.waitForWindow("^Korvi$");
  expect(existsSync(entry)).toBe(false);
});

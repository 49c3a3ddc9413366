// The folder dialog, on a desktop with a portal and on one with only zenity.
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { Desktop, until } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { Portal } from "../support/portal.ts";
import { ScriptedWorker } from "../support/scripted-worker.ts";

const title = "Choose the folder Korvi may work in";

async function start() {
  const desktop = await Desktop.start();
  const korvi = await Korvi.start(desktop, { program: new ScriptedWorker(desktop).program });
  await expect.poll(() => korvi.invoke("status")).toMatchObject({ detected: true });
  await korvi.windowId();
  desktop.installScript("zenity", "echo /from/zenity");

  const roots = async () => (await korvi.invoke<{ policy: { roots: string[] } }>("status")).policy.roots;
  const known = new Set(await roots());
  return {
    desktop,
    korvi,
    visible: async () => (await korvi.window()).visible,
    /** Opens the dialog. The result waits for its end, and gives the folders that it added or the refusal. */
    async ask() {
      await korvi.page.evaluate("window.asked = korvi.invoke('add_root').then(() => null, (refusal) => refusal)");
      return async () => {
        const refusal = await korvi.page.evaluate<string | null>("return await asked");
        return refusal ?? (await roots()).filter((root) => !known.has(root) && known.add(root));
      };
    },
  };
}

test("the window makes way for the portal's dialog, whose answer is the only one that counts", async () => {
  const { desktop, korvi, visible, ask } = await start();
  const portal = await Portal.start(desktop);
  const before = await korvi.window();

  const outcome = await ask();
  const dialog = await portal.nextDialog();
  expect(dialog).toMatchObject({ title, parent: "" });
  expect(dialog.options).toEqual({ directory: true });
  await expect.poll(visible).toBe(false);
  await dialog.forge("file:///etc");
  dialog.choose("file:///home/ada/caf%C3%A9%20100%25%5C/");
  expect(await outcome()).toEqual(["/home/ada/café 100%\\"]);
  await expect.poll(() => korvi.window()).toEqual(before);

  for (const ending of ["cancel", "close"] as const) {
    const ended = await ask();
    (await portal.nextDialog())[ending]();
    expect(await ended(), ending).toEqual([]);
    await expect.poll(visible).toBe(true);
  }
});

test("a response that overtakes the call's reply is heard, and only a local UTF-8 folder is taken", async () => {
  const { desktop, ask } = await start();
  const portal = await Portal.start(desktop);
  for (const [uri, expected] of [
    ["file://localhost/work", ["/work"]],
    ["file:///", "The top of the disk isn't a folder this machine will work in."],
    ["file:///caf%E9", "That folder's path has characters Korvi can't read. Rename it or choose another."],
    ["file:///home%00/ada", []],
    ["file://elsewhere/home", []],
    ["sftp://elsewhere/home", []],
  ] as const) {
    portal.behaviour = { uri };
    expect(await (await ask())(), uri).toEqual(expected);
  }
});

test("zenity asks when the portal is missing, fails or dies", async () => {
  const { desktop, visible, ask } = await start();
  desktop.installScript("zenity", `printf /; printf '[%s]' "$@"; echo`);
  expect(await (await ask())()).toEqual([`/[--file-selection][--title=${title}][--directory]`]);

  const portal = await Portal.start(desktop);
  portal.behaviour = "error";
  desktop.installScript("zenity", "echo /after/error");
  expect(await (await ask())()).toEqual(["/after/error"]);

  portal.behaviour = "wait";
  desktop.installScript("zenity", "echo /after/crash");
  const outcome = await ask();
  await portal.nextDialog();
  portal.crash();
  expect(await outcome()).toEqual(["/after/crash"]);
  await expect.poll(visible).toBe(true);
});

test("zenity's dialog ends with the program", async () => {
  const { desktop, korvi, ask } = await start();
  desktop.installScript("zenity", 'echo $$ > "$HOME/pid"; exec /bin/sleep 600');
  await ask();
  const pid = await until(() => {
    const text = readFileSync(join(desktop.home, "pid"), "utf8");
    expect(text).toMatch(/\n$/);
    return text.trim();
  });
  korvi.process.kill();
  const running = () => existsSync(`/proc/${pid}`) && !readFileSync(`/proc/${pid}/stat`, "utf8").includes(") Z ");
  await expect.poll(running).toBe(false);
});

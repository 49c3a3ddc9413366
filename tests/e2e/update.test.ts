// Updating in the real window, from a release server on loopback to the restart into the new version.
import { once } from "node:events";
import { existsSync, linkSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { machine } from "node:os";
import { join } from "node:path";
import { expect, onTestFinished, test } from "vitest";
import { Desktop, projectFolder } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";
import { Tray } from "../support/tray.ts";

/** The build that takes its update origin and key from the test. */
const testProgram = join(projectFolder, "build/release/bin/korvi-test-updates");

/** A key pair of the test's own, and the public key as a deployment gives it. */
async function makeKey(desktop: Desktop) {
  const publicFile = join(desktop.root, "k.pub");
  const secretFile = join(desktop.root, "k.key");
  await desktop.run("minisign", "-G", "-W", "-p", publicFile, "-s", secretFile);
  return { secretFile, publicKey: readFileSync(publicFile).toString("base64") };
}

/** Announces 0.2.0 once asked to, and holds its download after the first mebibyte until let go. */
async function startReleaseServer(release: Buffer, signature: string) {
  const asked: string[] = [];
  let offering = false;
  let letGo = () => {};
  const held = new Promise<void>((resolve) => {
    letGo = resolve;
  });
  const server = createServer(async (request, response) => {
    const url = request.url ?? "";
    if (url.startsWith("/download/update/")) {
      asked.push(url);
      if (!offering) return response.writeHead(204).end();
      const answer = { version: "0.2.0", url: `${origin}/files/Korvi-0.2.0.AppImage`, signature };
      return response.writeHead(200, { "content-type": "application/json" }).end(JSON.stringify(answer));
    }
    if (url !== "/files/Korvi-0.2.0.AppImage") return response.writeHead(404).end();
    offering = false;
    response.writeHead(200, { "content-length": release.length });
    response.write(release.subarray(0, 1 << 20));
    await held;
    response.end(release.subarray(1 << 20));
  });
  server.listen(0, "127.0.0.1");
  await once(server, "listening");
  const origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  onTestFinished(() => {
    server.closeAllConnections();
    server.close();
  });
  return { origin, asked, offer: () => (offering = true), letGo };
}

test("shows the download and the ready sheet, offers the restart in the tray, and restarts into the new version", async () => {
  const desktop = await Desktop.start();
  desktop.installSystemPrograms("curl");
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  // The build for this test, where the scripted worker's installation expects the program.
  rmSync(worker.program);
  linkSync(testProgram, worker.program);
  const tray = await Tray.start(desktop);
  const { secretFile, publicKey } = await makeKey(desktop);

  // The installed AppImage, and its next version: a program that says it ran, padded to a few megabytes.
  const image = join(desktop.root, "Korvi.AppImage");
  writeFileSync(image, "#!/bin/sh\nexit 1\n", { mode: 0o755 });
  const ran = join(desktop.root, "new-version-ran");
  const script = `#!/bin/sh\necho "$@" > '${ran}'\nexec '${worker.program}' "$@"\n`;
  const release = Buffer.from(script + `${"#".repeat(1023)}\n`.repeat(3 * 1024 - 1));
  const releaseFile = join(desktop.root, "Korvi-0.2.0.AppImage");
  writeFileSync(releaseFile, release);
  await desktop.run("minisign", "-S", "-s", secretFile, "-m", releaseFile, "-t", "timestamp:1 version:0.2.0");
  const server = await startReleaseServer(release, readFileSync(`${releaseFile}.minisig`, "utf8"));

  const korvi = await Korvi.start(desktop, {
    program: worker.program,
    args: ["--kept"],
    env: {
      APPIMAGE: image,
      APPDIR: join(desktop.root, "installed"),
      KORVI_TEST_UPDATE_ORIGIN: server.origin,
      KORVI_TEST_UPDATE_KEY: publicKey,
    },
  });
  await korvi.press("Account");
  await korvi.press("Settings");
  server.offer();
  await korvi.press("Software update");
  await korvi.sees("Downloading Korvi 0.2.0");
  // The first mebibyte has come: where the last event fell within it depends on how curl cut the pieces.
  await expect
    .poll(async () => Number((await korvi.text()).match(/([\d.]+) MB of 3\.0 MB/)?.[1]))
    .toBeGreaterThanOrEqual(0.9);
  await korvi.screenshot("update-downloading");
  expect(readFileSync(image, "utf8")).toBe("#!/bin/sh\nexit 1\n");

  server.letGo();
  await korvi.sees("Korvi 0.2.0 is ready");
  await korvi.screenshot("update-ready");
  await expect.poll(() => tray.menu()).toContain("Restart to update to 0.2.0");
  expect(readFileSync(image).equals(release)).toBe(true);
  expect(statSync(image).mode & 0o777).toBe(0o755);
  // The loop's own check, 8 s after the start, may have been answered too.
  expect(new Set(server.asked)).toEqual(new Set([`/download/update/linux/${machine()}/0.1.47?bundle=appimage`]));
  expect(await korvi.invoke("update_waiting")).toBe("0.2.0");

  // The card above the page says so in German too, as the sheet does.
  await korvi.press("Later");
  await korvi.page.evaluate("localStorage.setItem('korvi.lang', 'de'); location.reload()");
  await korvi.press("Später");
  await korvi.press("Konto");
  await korvi.press("Einstellungen");
  await korvi.sees("Neu starten, um das Update abzuschließen");
  await korvi.sees("Korvi 0.2.0 ist bereit");
  await korvi.screenshot("update-card-de");
  await korvi.page.evaluate("localStorage.setItem('korvi.lang', 'en'); location.reload()");
  await korvi.sees("Restart now");

  const ended = once(korvi.process, "exit");
  // Pressed from the page, which has gone before a click through WebDriver would come back.
  await korvi.page.evaluate(
    "setTimeout(() => document.evaluate(args[0], document, null, 9).singleNodeValue.click(), 100)",
    '//button[normalize-space()="Restart now"]',
  );
  expect(await ended).toEqual([0, null]);
  await korvi.attachAgain();
  await expect.poll(() => existsSync(ran)).toBe(true);
  expect(readFileSync(ran, "utf8")).toBe("--kept\n");
  const id = await desktop.run("xdotool", "getwindowpid", await korvi.windowId());
  expect(readFileSync(`/proc/${id}/cmdline`, "utf8")).toBe(`${worker.program}\0--kept\0`);
  expect(await korvi.invoke("update_waiting")).toBeNull();
  await expect.poll(() => tray.menu()).not.toContain("Restart to update to 0.2.0");
});

test("a build without an update key says so and asks nobody", async () => {
  const desktop = await Desktop.start();
  const korvi = await Korvi.start(desktop);
  await expect(korvi.invoke("check_for_update")).rejects.toBe(
    "This build of Korvi has no update source, so it can't check for updates.",
  );
  expect(await korvi.invoke("update_waiting")).toBeNull();
});

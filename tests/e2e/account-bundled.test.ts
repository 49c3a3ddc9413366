// Signing out and in again, and Chrome's debugging, in the real window on the bundled worker.
import { once } from "node:events";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import type { AddressInfo } from "node:net";
import { createServer } from "node:net";
import { join } from "node:path";
import { expect, onTestFinished, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";

type Look = "light" | "dark";
const looks: Look[] = ["light", "dark"];
const createdAt = "2026-01-01T00:00:00.000Z";
const codex = `case "$1" in --version) echo 'codex-cli 0.50.0';; login) echo 'Logged in using ChatGPT';; esac`;
const balanced = {
  allowTools: ["Read", "Glob", "Grep"],
  askTools: ["Write", "Edit", "NotebookEdit", "Bash"],
  denyTools: ["WebSearch", "WebFetch"],
};

interface Owner {
  signedIn: boolean;
  createdAt?: string;
  email?: string;
}

/** Starts on Home with Codex, signed in with a profile of the test's own, and with these rules. */
async function start(look: Look, rules: object = balanced) {
  const desktop = await Desktop.start();
  desktop.installScript("codex", codex);
  mkdirSync(desktop.korviHome, { recursive: true });
  writeFileSync(join(desktop.korviHome, "profile.json"), JSON.stringify({ createdAt }));
  writeFileSync(join(desktop.korviHome, "policy.json"), JSON.stringify(rules));
  const korvi = await Korvi.start(desktop);
  await korvi.sees("Add AI");
  if (look === "dark") {
    await korvi.page.evaluate("localStorage.setItem('korvi.clean.dark', 'on'); location.reload()");
    await korvi.sees("Add AI");
  }
  const owner = () => korvi.invoke<{ owner: Owner | null }>("status").then((status) => status.owner);
  const profile = () => JSON.parse(readFileSync(join(desktop.korviHome, "profile.json"), "utf8"));
  return { desktop, korvi, owner, profile };
}

/** Signs in again the one way this build offers: an e-mail address, typed where "Other ways" puts the focus. */
async function signInByEmail(korvi: Korvi) {
  await korvi.press("Other ways");
  await expect
    .poll(() => korvi.page.evaluate<string | null>("return document.activeElement.getAttribute('aria-label')"))
    .toBe("Email");
  await korvi.type("ada@mail.example\n");
  await korvi.sees("Bring your AI with you");
}

test.each(looks)(
  "in the %s look, signing out from Settings stays signed out until the person signs in anew",
  async (look) => {
    const { korvi, owner, profile } = await start(look);
    const signIns = await korvi.listen<object>("korvi://signin");
    await korvi.press("Account");
    await korvi.press("Settings");
    await korvi.press("Sign out");
    await korvi.sees("Sign out of Korvi?");
    await korvi.screenshot(`sign-out-sheet-${look}`);
    await korvi.press("Sign out", "//*[contains(@class, 'fr-foot')]");

    await korvi.sees("Create your account");
    await expect.poll(owner).toMatchObject({ signedIn: false });
    expect(profile().createdAt).toBeUndefined();
    // The sign-in that the screen started waits for the person, who is still signed out once it has spoken.
    await expect.poll(signIns).toContainEqual({ site: null });
    expect(await owner()).toMatchObject({ signedIn: false });
    expect(await korvi.text()).toContain("Create your account");
    await korvi.screenshot(`signed-out-${look}`);

    await korvi.press("Continue with Google");
    await korvi.sees("Signing in with Google needs the Korvi service, which this build doesn't connect to.");
    await korvi.screenshot(`signed-out-google-${look}`);

    await signInByEmail(korvi);
    const signedIn = await owner();
    expect(signedIn).toMatchObject({ signedIn: true, email: "ada@mail.example" });
    expect(signedIn?.createdAt).not.toBe(createdAt);
    expect(profile()).toEqual({ createdAt: signedIn?.createdAt, email: "ada@mail.example" });
    await korvi.press("Continue");
    await korvi.press("Start using Korvi");
    await korvi.sees("Add AI");
  },
);

test("a profile ended outside the window is signed in to again from the first run, in the window", async () => {
  const { desktop, korvi, owner } = await start("light");
  writeFileSync(join(desktop.korviHome, "profile.json"), JSON.stringify({ signedOutAt: new Date().toISOString() }));
  await korvi.invoke("refresh");
  await korvi.sees("Link this computer?");
  await korvi.press("Continue");
  await korvi.sees("Create your account");
  await signInByEmail(korvi);
  expect(await owner()).toMatchObject({ signedIn: true, email: "ada@mail.example" });
});

/** A browser's debugging port of the test's own, named where Chrome names it. */
async function chromeDebugging(desktop: Desktop) {
  const server = createServer((socket) => socket.end()).listen(0, "127.0.0.1");
  onTestFinished(() => void server.close());
  await once(server, "listening");
  const { port } = server.address() as AddressInfo;
  const profile = join(desktop.home, ".config/google-chrome");
  mkdirSync(profile, { recursive: true });
  writeFileSync(join(profile, "DevToolsActivePort"), `${port}\n/devtools/browser/5d0e61c2\n`);
  return () => new Promise((closed) => server.close(closed));
}

test.each(looks)(
  "in the %s look, the browser permission is ready while a Chrome of the person's has debugging on",
  async (look) => {
    const { desktop, korvi } = await start(look, { ...balanced, browser: true });
    // The card lies below the fold of the page.
    const showChrome = () =>
      korvi.page.evaluate(
        `[...document.querySelectorAll("span")]
           .find((span) => span.textContent === "Let agents use Chrome")
           .scrollIntoView({ block: "center" })`,
      );
    const debugging = async () =>
      (await korvi.invoke<{ policy: { chromeDebugging: boolean } }>("status")).policy.chromeDebugging;
    await korvi.press("Account");
    await korvi.press("Settings");
    await korvi.press("Permissions");
    await korvi.sees("Use your own Chrome");
    expect(await debugging()).toBe(false);
    await showChrome();
    await korvi.screenshot(`chrome-off-${look}`);

    const quit = await chromeDebugging(desktop);
    await korvi.invoke("refresh");
    await korvi.sees("Using your Chrome");
    expect(await debugging()).toBe(true);
    expect(await korvi.text()).not.toContain("Use your own Chrome");
    await showChrome();
    await korvi.screenshot(`chrome-on-${look}`);

    // Chrome has quit, and left its file behind.
    await quit();
    await korvi.invoke("refresh");
    await korvi.sees("Use your own Chrome");
  },
);

// The quick ask in the real window on the bundled worker: the picker offers only the AIs that the worker can ask, and
// the real GitHub Copilot's answer streams in from a model stub on loopback.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { installCopilot, startChatStub } from "../support/copilot.ts";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";

type Look = "light" | "dark";

// Installed and signed in, but with no mode that a quick ask can use from here.
const tools = {
  claude: `case "$1" in --version) echo '2.1.50 (Claude Code)';; auth) echo '{"loggedIn":true,"subscriptionType":"max"}';; esac`,
  "cursor-agent": `case "$1" in --version) echo '2025.09.18-7ae6800';; status) echo 'Logged in as p@example.com';; esac`,
  vibe: `[ "$1" = --version ] && echo 'vibe 2.1.0'`,
};

/** The text of the last answer on the screen. */
const lastAnswer = (korvi: Korvi) =>
  korvi.page.evaluate<string>("return [...document.querySelectorAll('.qa-ai')].at(-1)?.innerText ?? ''");

/** The labels of the picker's menu and of the side list that is open, as the person reads them. */
const menuRows = (korvi: Korvi) =>
  korvi.page.evaluate<string[]>(
    "return [...document.querySelectorAll('[role=dialog] [role=option]')].map((row) => row.innerText.trim())",
  );

test.each<Look>(["light", "dark"])(
  "in the %s look, only the AIs it can ask are offered, and an answer streams in",
  async (look) => {
    const desktop = await Desktop.start();
    for (const [name, script] of Object.entries(tools)) desktop.installScript(name, script);
    const stub = await startChatStub(["Blue is calm", ", and green is fresh."]);
    installCopilot(join(desktop.root, "bin"), desktop.environment, stub);
    // Signed in already, so that the window opens on Home.
    mkdirSync(desktop.korviHome, { recursive: true });
    writeFileSync(join(desktop.korviHome, "profile.json"), JSON.stringify({ createdAt: "2026-01-01T00:00:00Z" }));
    const korvi = await Korvi.start(desktop);
    const found = () =>
      korvi
        .invoke<{ runtimes: { id: string }[] }>("status")
        .then(({ runtimes }) => runtimes.map(({ id }) => id).sort());
    await expect.poll(found).toEqual(["claude-code", "copilot", "cursor-agent", "mistral-vibe"]);
    if (look === "dark") {
      await korvi.page.evaluate("localStorage.setItem('korvi.clean.dark', 'on'); location.reload()");
      await expect.poll(() => korvi.page.evaluate("return document.querySelector('main') !== null")).toBe(true);
    }

    await korvi.press("Ask");
    await korvi.sees("Ask anything");
    await korvi.click("//button[contains(@class, 'kc-mp-btn')]");
    await korvi.sees("Your own AI");
    const offered = (await menuRows(korvi)).join("\n");
    expect(offered).toContain("Claude Code");
    expect(offered).toContain("GitHub Copilot");
    expect(offered).not.toMatch(/Cursor|Mistral Vibe/);
    await korvi.screenshot(`ask-bundled-picker-${look}`);

    await korvi.click("//*[@role='dialog']//*[@role='option'][contains(normalize-space(), 'GitHub Copilot')]");
    await expect
      .poll(() => korvi.page.evaluate<string>("return document.querySelector('.kc-mp-btn')?.ariaLabel ?? ''"))
      .toContain("GitHub Copilot");

    stub.held = true;
    await korvi.click("//textarea");
    await korvi.type("Which colour is calm?\n");
    await expect.poll(() => lastAnswer(korvi)).toContain("Blue is calm");
    expect(await lastAnswer(korvi)).not.toContain("green");
    expect(await korvi.text()).toContain("GitHub Copilot");
    await korvi.screenshot(`ask-bundled-streaming-${look}`);

    stub.release();
    await expect.poll(() => lastAnswer(korvi)).toContain("Blue is calm, and green is fresh.");
    await expect.poll(() => korvi.page.evaluate("return !!document.querySelector('[aria-label=Send]')")).toBe(true);
    await korvi.screenshot(`ask-bundled-answered-${look}`);

    // The real Copilot was shown no tool, and heard the question on its input.
    expect(stub.requests.map(({ tools }) => tools)).toEqual([[]]);
    expect(JSON.stringify(stub.requests[0]?.messages)).toContain("Person: Which colour is calm?");
  },
);

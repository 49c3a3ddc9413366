// The plan's limits in the real window, on the bundled worker, as the real Codex recorded them from its replies.
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { askCodex, installCodex, planLimits, startModelStub } from "../support/codex.ts";
import { Desktop } from "../support/desktop.ts";
import { Korvi, launchToEnd } from "../support/korvi.ts";

type Look = "light" | "dark";

interface Recorded {
  used_percent: number;
  window_minutes: number;
  resets_at: number | null;
}

/** The plan's limits in the last record of Codex's newest session file. */
function recorded(desktop: Desktop): { primary: Recorded; secondary: Recorded } {
  const files = (folder: string): string[] =>
    readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
      entry.isDirectory() ? files(join(folder, entry.name)) : [join(folder, entry.name)],
    );
  // Their names begin with the time at which they were made.
  const newest = files(join(desktop.home, ".codex/sessions")).sort().at(-1) ?? "";
  const records = readFileSync(newest, "utf8")
    .trim()
    .split("\n")
    .map((line) => JSON.parse(line));
  return records.findLast((record) => record.payload?.rate_limits).payload.rate_limits;
}

/** The person goes to another window and comes back. */
async function focusAgain(korvi: Korvi) {
  const focus = await korvi.listen<boolean>("window://focus");
  await korvi.closeWindow();
  await expect.poll(() => korvi.window()).toMatchObject({ visible: false });
  expect(await launchToEnd(korvi.desktop)).toBe(0);
  await expect.poll(focus).toContain(true);
}

const looks: Look[] = ["light", "dark"];

test.each(looks)(
  "in the %s look, Codex's limits show as its last reply left them, and change after the next",
  async (look) => {
    const desktop = await Desktop.start();
    const limits = planLimits();
    await installCodex(desktop, await startModelStub(limits));
    // Signed in already, so that the window opens on Home.
    mkdirSync(desktop.korviHome, { recursive: true });
    writeFileSync(join(desktop.korviHome, "profile.json"), JSON.stringify({ createdAt: "2026-01-01T00:00:00Z" }));
    const korvi = await Korvi.start(desktop);
    const codex = () =>
      korvi
        .invoke<{ runtimes: { id: string; limits?: unknown }[] }>("status")
        .then(({ runtimes }) => runtimes.find(({ id }) => id === "codex"));
    await expect.poll(codex).toBeDefined();
    expect((await codex())?.limits).toBeUndefined();
    if (look === "dark") {
      await korvi.page.evaluate("localStorage.setItem('korvi.clean.dark', 'on'); location.reload()");
      await expect.poll(() => korvi.page.evaluate("return document.querySelector('main') !== null")).toBe(true);
    }
    const shared = () => JSON.parse(readFileSync(join(desktop.korviHome, "limits.json"), "utf8"));

    await askCodex(desktop, "Tidy up the notes");
    const first = recorded(desktop);
    expect(first.secondary).toMatchObject({ used_percent: 40, window_minutes: 10080, resets_at: expect.any(Number) });
    await focusAgain(korvi);
    const week = { id: "secondary", kind: "weekly", usedPercent: 40, resetsAt: first.secondary.resets_at };
    await expect.poll(shared).toMatchObject({ codex: { windows: [{ id: "primary", usedPercent: 25 }, week] } });
    // The program reads the file on its own round of 20 seconds; a refresh, as the window's button does, reads it now.
    await korvi.invoke("refresh");
    await expect.poll(codex).toMatchObject({ limits: { windows: [{ usedPercent: 25 }, week] } });
    await korvi.sees("Used this week\n40%");
    await korvi.screenshot(`limits-home-${look}`);

    // The figure of the one AI opens its page.
    await korvi.click(`//button[contains(@class, "ch-fig")]`);
    await korvi.sees("Used, week");
    await korvi.screenshot(`limits-codex-${look}`);

    limits.primary.usedPercent = 70;
    limits.secondary = { usedPercent: 92, windowMinutes: 10080, resetAfterSeconds: 3 * 3600 };
    await askCodex(desktop, "And the ledger");
    expect(recorded(desktop).secondary).toMatchObject({ used_percent: 92 });
    await focusAgain(korvi);
    await expect.poll(shared).toMatchObject({ codex: { windows: [{ usedPercent: 70 }, { usedPercent: 92 }] } });
    await korvi.invoke("refresh");
    await expect.poll(codex).toMatchObject({ limits: { windows: [{ usedPercent: 70 }, { usedPercent: 92 }] } });
    await korvi.sees("92%");
    await korvi.screenshot(`limits-codex-later-${look}`);
    // Its usage gives each window's reset, from the time that the reply named.
    await korvi.press("Usage");
    await korvi.sees("Plan limits");
    await expect.poll(() => korvi.text()).toMatch(/Resets in (2h 59m|3h 00m)/);
    await korvi.screenshot(`limits-codex-usage-${look}`);
  },
);

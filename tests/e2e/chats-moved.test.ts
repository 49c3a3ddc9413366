// Chats moved between the desktop apps of a sample machine, and shared: with a paired app, and between the AIs.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, test } from "vitest";
import type { Chat, ChatPlace } from "../../panel/src/lib/chats.ts";
import type { ThreadApp, ThreadShare } from "../../panel/src/lib/passport.ts";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

type Look = "light" | "dark";

async function start(look: Look) {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  worker.runLocalApps();
  const korvi = await Korvi.start(desktop, { program: worker.program });
  if (look === "dark") {
    await korvi.page.evaluate("localStorage.setItem('korvi.clean.dark', 'on'); location.reload()");
    await expect.poll(() => korvi.page.evaluate("return document.querySelector('main') !== null")).toBe(true);
  }
  const read = (name: string) => JSON.parse(readFileSync(join(desktop.korviHome, name), "utf8"));
  return {
    korvi,
    // What the worker keeps of the passport, the chats and their shares among it.
    passport: () => read("passport.json"),
    rules: () => read("policy.json"),
    shot: (name: string) => korvi.screenshot(`${name}-${look}`),
  };
}

const row = (korvi: Korvi, text: string) => korvi.click(`//button[.//*[normalize-space()="${text}"]]`);

/** The switch of the row that says `said`. */
const switchOf = (said: string) =>
  `//*[contains(@class, "-row")][.//*[normalize-space()="${said}"]]//button[@role="switch" and not(@disabled)]`;

/** Whether the switch of that row shows on. */
const isOn = (korvi: Korvi, said: string) =>
  korvi.page.evaluate<string | null>(
    `const row = document.evaluate(args[0], document, null, XPathResult.FIRST_ORDERED_NODE_TYPE).singleNodeValue;
     return row?.getAttribute("aria-checked") ?? null`,
    switchOf(said),
  );

/** The words of the chat row with this title, as the list shows them. */
const rowText = (korvi: Korvi, title: string) =>
  korvi.page.evaluate<string>(
    `const title = [...document.querySelectorAll("button *")].find((part) => part.textContent.trim() === args[0]);
     return title?.closest("button").innerText ?? ""`,
    title,
  );

/** The app that the worker has the chat in now. */
const appNow = (chats: Chat[], title: string) =>
  chats.find((chat) => chat.title === title)?.places?.find((place: ChatPlace) => place.until === null && !place.copied)
    ?.app;

const meeting = "Turn the meeting notes into issues";
const exports = "Why does the export job time out on large workspaces";

describe.each<Look>(["light", "dark"])("in the %s look", (look) => {
  test("all of one app's chats move to another, and the window and the worker agree where", async () => {
    const { korvi, passport, shot } = await start(look);
    await korvi.press("Chats");
    await korvi.press("Quillon");
    await korvi.press("Details");
    await korvi.sees("Open now");
    await shot("moved-app");
    await korvi.press("More for Quillon");
    await korvi.press("Move chats from Tessel");
    await korvi.sees("Move 4 chats to Quillon?");
    await korvi.sees("Each becomes a thread and uses one AI turn.");
    await shot("moved-confirm");
    await korvi.press("Move");
    await korvi.sees("Moved 4 chats to Quillon.");
    await shot("moved-done");

    const { chats } = passport();
    for (const title of [meeting, exports, "Write the onboarding checklist", "Draft the release notes for 2.3"])
      expect(appNow(chats, title)).toBe("Quillon");
    await korvi.press("More for Quillon");
    await korvi.press("Move chats from Tessel");
    await korvi.sees("No chats in Tessel to move.");

    await korvi.press("Chats");
    await korvi.press("All");
    await expect.poll(() => rowText(korvi, meeting)).toContain("Quillon → Tessel → Quillon");
    expect(await rowText(korvi, exports)).toContain("Tessel → Quillon");
    await shot("moved-chats");
  });

  test("one chat is carried on in another app, and is there in the window and the worker", async () => {
    const { korvi, passport, shot } = await start(look);
    await korvi.press("Chats");
    await row(korvi, exports);
    // The preview's arrival closes a sheet that opened before it.
    await expect.poll(() => korvi.text()).not.toContain("Reading the chat…");
    await korvi.press("Continue");
    await korvi.sees("Continue this chat with");
    await korvi.press("Open in another app");
    await shot("carried-menu");
    await korvi.click(`//*[@role="menu"]//button[normalize-space(text())="Quillon"]`);
    await korvi.sees("Open Codex in");
    await shot("carried-sheet");
    // By keyboard: the window's tab bar floats over the foot of the sheet.
    await korvi.page.evaluate("document.querySelector('.cp-go').focus()");
    await korvi.keys("Return");
    await expect.poll(() => appNow(passport().chats, exports)).toBe("Quillon");
    await korvi.press("Back to Chats");
    await expect.poll(() => rowText(korvi, exports)).toContain("Tessel → Quillon");
    await shot("carried-chats");
  });

  test("an app is given chats, and one chat is shared with it, may be continued, and is shared no more", async () => {
    const { korvi, passport, rules, shot } = await start(look);
    const sharesOf = (app: string) => passport().shares.filter((share: ThreadShare) => share.app === app);
    const accessTo = (title: string) => sharesOf("pellary").find((share: ThreadShare) => share.title === title)?.access;
    await row(korvi, "Pellary");
    await korvi.press("Access");
    await korvi.sees("Shared chats");
    // All chats of the folders that it may work in, at once.
    const given = () => (rules().chats?.pellary ?? []).toSorted();
    await korvi.click(switchOf("Continue chats"));
    await expect.poll(given).toEqual(["continue", "read"]);
    await expect.poll(() => isOn(korvi, "Read chats")).toBe("true");
    await korvi.click(switchOf("Read chats"));
    await expect.poll(given).toEqual([]);

    await korvi.press("Share a Chat…");
    await shot("shared-offered");
    await row(korvi, meeting);
    await expect.poll(() => accessTo(meeting)).toBe("read");
    await shot("shared");
    await korvi.press("Can read");
    await expect.poll(() => accessTo(meeting)).toBe("continue");
    await expect.poll(() => korvi.text()).not.toContain("Can read");
    await korvi.press(`Stop sharing ${meeting}`);
    await expect.poll(() => korvi.text()).not.toContain(meeting);
    expect(sharesOf("pellary").map(({ title }: ThreadShare) => title)).toEqual(["Write the onboarding checklist"]);
    // Another app's share stands as it was.
    expect(sharesOf("tarnel")).toHaveLength(1);
  });

  test("chats are shared between the AIs, and an app that holds them is let go", async () => {
    const { korvi, passport, shot } = await start(look);
    await korvi.press("Account");
    await korvi.press("Settings");
    await korvi.press("Chats");
    await korvi.sees("Apps with your chats");
    await shot("chat-sharing");
    await korvi.click(switchOf("Chat sharing"));
    const connected = () => passport().agents.map((agent: { connected: boolean }) => agent.connected);
    await expect.poll(connected).toEqual([true, true]);
    await korvi.press("Remove Scribbler");
    await expect.poll(() => korvi.text()).not.toContain("Scribbler");
    expect(passport().threadApps.map(({ name }: ThreadApp) => name)).toEqual(["Pellary"]);
    await shot("chat-sharing-on");
  });
});

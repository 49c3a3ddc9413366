import { describe, expect, it } from "vitest";
import { navigate, scrollFor, scrollKey, showPage, startNav } from "./navigation.ts";

describe("showPage", () => {
  it("closes every sub-page but keeps the model search", () => {
    const deep = navigate(startNav, {
      set: { openApp: "notes", openRun: "r1", searchOpen: true, gettingRuntime: "ollama", openModel: "qwen" },
    });
    const home = showPage(deep, "activity");
    expect(home).toMatchObject({ page: "activity", openApp: null, openRun: null, searchOpen: false });
    expect(home).toMatchObject({ gettingRuntime: "ollama", openModel: "qwen" });
  });

  it("remembers the page that Settings was entered from, and only from another page", () => {
    const settings = showPage(showPage(startNav, "activity"), "settings");
    expect(settings.pageBeforeSettings).toBe("activity");
    expect(showPage(settings, "settings").pageBeforeSettings).toBe("activity");
  });

  it("restarts the current page when its tab is pressed again", () => {
    const again = showPage(startNav, "status");
    expect(again.homeRemount).toBe(1);
    expect(showPage(again, "activity").homeRemount).toBe(1);
  });

  it("keeps the Chats filter only on Chats", () => {
    const chats = navigate(showPage(startNav, "context"), { set: { pickedLocalApp: "Cmux" } });
    expect(showPage(chats, "context").pickedLocalApp).toBe("Cmux");
    expect(showPage(chats, "status").pickedLocalApp).toBeNull();
  });
});

describe("scroll memory", () => {
  const saved = new Map([
    ["status|app:notes", 240],
    ["status", 500],
  ]);

  it("finds the place again on the way back, but Home starts at the top", () => {
    const app = navigate(startNav, { set: { openApp: "notes" } });
    const run = navigate(app, { set: { openRun: "r1" } });
    expect(scrollKey(run)).toBe("status|app:notes|run:r1");
    expect(scrollFor(scrollKey(run), scrollKey(app), saved)).toBe(240);
    expect(scrollFor(scrollKey(app), scrollKey(startNav), saved)).toBe(0);
    expect(scrollFor(scrollKey(startNav), scrollKey(app), saved)).toBe(0);
  });

  it("names an open settings section", () => {
    const section = navigate(showPage(startNav, "settings"), { set: { settingsSection: "rules", sectionOpen: true } });
    expect(scrollKey(section)).toBe("settings|settings:rules");
  });
});

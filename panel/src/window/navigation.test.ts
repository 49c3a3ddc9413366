import { describe, expect, it } from "vitest";
import type { ModelResult } from "../lib/models.ts";
import { navigate, scrollFor, scrollKey, show_page, startNav } from "./navigation.ts";

const qwen: ModelResult = {
  id: "qwen3:8b",
  name: "qwen3:8b",
  owner: "qwen",
  downloads: 0,
  likes: 0,
  suggested: true,
  blurb: null,
  kind: "General",
};

describe("show_page", () => {
  it("closes every sub-page but keeps the model search", () => {
    const deep = navigate(startNav, {
      set: { openApp: "notes", openRun: "r1", searchOpen: true, gettingRuntime: "ollama", openModel: qwen },
    });
    const home = show_page(deep, "activity");
    expect(home).toMatchObject({ page: "activity", openApp: null, openRun: null, searchOpen: false });
    expect(home).toMatchObject({ gettingRuntime: "ollama", openModel: qwen });
  });

  it("remembers the page that Settings was entered from, and only from another page", () => {
    const settings = show_page(show_page(startNav, "activity"), "settings");
    expect(settings.pageBeforeSettings).toBe("activity");
    expect(show_page(settings, "settings").pageBeforeSettings).toBe("activity");
  });

  it("restarts the current page when its tab is pressed again", () => {
    const again = show_page(startNav, "status");
    expect(again.homeRemount).toBe(1);
    expect(show_page(again, "activity").homeRemount).toBe(1);
  });

  it("keeps the Chats filter only on Chats", () => {
    const chats = navigate(show_page(startNav, "context"), { set: { pickedLocalApp: "Cmux" } });
    expect(show_page(chats, "context").pickedLocalApp).toBe("Cmux");
    expect(show_page(chats, "status").pickedLocalApp).toBeNull();
  });
});

describe("More AI", () => {
  it("opens on Available, unless it is opened on the AIs already here", () => {
    const yours = navigate(startNav, { set: { addingAi: true, addingTab: "yours" } });
    expect(yours.addingTab).toBe("yours");
    const closed = navigate(yours, { set: { addingAi: false } });
    expect(navigate(closed, { set: { addingAi: true } }).addingTab).toBe("available");
    expect(navigate(show_page(yours, "status"), { set: { addingAi: true } }).addingTab).toBe("available");
  });

  it("keeps its tab while it stays open", () => {
    const yours = navigate(startNav, { set: { addingAi: true, addingTab: "yours" } });
    expect(navigate(yours, { set: { addingAi: true, openAi: "codex" } }).addingTab).toBe("yours");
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
    const section = navigate(show_page(startNav, "settings"), { set: { settingsSection: "rules", sectionOpen: true } });
    expect(scrollKey(section)).toBe("settings|settings:rules");
  });
});

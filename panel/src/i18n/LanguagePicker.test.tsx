import { act, fireEvent, render, screen } from "@testing-library/preact";
import { afterEach, expect, test, vi } from "vitest";
import { SettingsPage } from "../window/settings/SettingsPage.tsx";
import { sampleView } from "../window/settings/sampleView.ts";
import { LanguagePicker } from "./LanguagePicker.tsx";
import { setLanguage } from "./languages.ts";

afterEach(() => {
  setLanguage("system");
  vi.restoreAllMocks();
});

test("each language by its own name, never translated; the chosen one pressed, ticked and saved", () => {
  vi.spyOn(navigator, "languages", "get").mockReturnValue(["de-AT", "fr"]);
  render(<LanguagePicker />);
  const rows = screen.getAllByRole("button");
  expect(rows.map((row) => row.textContent)).toEqual([
    "Match the systemDeutsch",
    "English",
    "Italiano",
    "Español",
    "Français",
    "Deutsch",
    "日本語",
    "简体中文",
  ]);
  const marked = [...document.querySelectorAll<HTMLElement>("[translate=no]")].map(
    (name) => `${name.textContent} ${name.lang}`,
  );
  expect(marked).toEqual([
    "Deutsch de",
    "English en",
    "Italiano it",
    "Español es",
    "Français fr",
    "Deutsch de",
    "日本語 ja",
    "简体中文 zh-Hans",
  ]);
  expect(screen.getByRole("list", { name: "Language" })).toBeTruthy();

  const pressed = () => rows.filter((row) => row.getAttribute("aria-pressed") === "true");
  expect(pressed()).toEqual([rows[0]]);
  fireEvent.click(screen.getByRole("button", { name: "日本語" }));
  expect(pressed()).toEqual([rows[6]]);
  expect(rows[6]?.querySelector("svg")).toBeTruthy();
  expect(document.querySelectorAll("svg")).toHaveLength(1);
  expect(localStorage.getItem("korvi.lang")).toBe("ja");
});

test("the Language row of the settings names the language shown", () => {
  render(<SettingsPage view={sampleView()} />);
  const value = () => screen.getByRole("button", { name: /^Language/ }).querySelector(".set-value")?.textContent;
  expect(value()).toBe("English");
  act(() => setLanguage("fr"));
  expect(value()).toBe("Français");
});

test("a stored choice that is not a language is the system's own", async () => {
  for (const [stored, read] of [
    ["de", "de"],
    ["pt", "system"],
    ["system", "system"],
  ]) {
    localStorage.setItem("korvi.lang", stored ?? "");
    vi.resetModules();
    const { chosenLanguage } = await import("./languages.ts");
    expect(chosenLanguage()).toBe(read);
  }
});

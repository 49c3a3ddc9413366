import { render } from "@testing-library/preact";
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { setLanguage, systemLanguage } from "./languages.ts";
import { type Dictionary, loadDictionary } from "./locales.ts";
import { translateText } from "./tables.ts";
import { startTranslator } from "./translator.ts";

// Small tables of the tests' own, in place of the panel's.
const { dictionaries, settingsRows } = vi.hoisted(() => ({
  dictionaries: {
    de: {
      Settings: "Einstellungen",
      General: "Generell",
      Appearance: "Aussehen",
      Close: "Schließen",
      "Search apps": "Apps suchen",
      "Back to Home": "Zurück zur Startseite",
      "New text": "Neuer Text",
      Ready: "Bereit",
      Unchanged: "Unchanged",
      "· Last used {0}": "· Zuletzt genutzt {0}",
      "{0} days ago": "vor {0} Tagen",
      "Move {0} to {1}": "Nach {1}: {0} verschieben",
      "Open {0} file{1}": "{0} Datei{1} öffnen",
      "Done {0} !": "Fertig {0}!",
      "{0} at {1}": "{0} um {1}",
      "Ran {0}": "{0} ausgeführt",
      "{0} of {1}": "{0} von {1}",
      "{0} of cost": "{0} der Kosten",
      "{0} in {1}": "{0} in {1}",
      "resets in {0}": "Reset in {0}",
      used: "genutzt",
    },
    es: { Settings: "Ajustes" },
    fr: { Settings: "Réglages" },
    it: { Settings: "Impostazioni" },
    ja: { Settings: "設定" },
    zh: { Settings: "设置" },
  } as Record<string, Record<string, string>>,
  // English, it, es, fr, de, ja, zh.
  settingsRows: [
    ["General", "Generale", "General", "Général", "Allgemein", "一般", "通用"],
    ["Appearance", "", "", "", "", "", ""],
  ],
}));

vi.mock("./locales.ts", () => ({
  loadDictionary: vi.fn(async (language: string) => dictionaries[language] ?? {}),
  loadSettingsTable: async () => settingsRows,
}));

const settle = () => new Promise((done) => setTimeout(done, 0));

afterEach(() => setLanguage("system"));

describe("a text and its translation", () => {
  beforeEach(async () => {
    // Loads the German and Spanish tables.
    const stop = startTranslator(document.createElement("div"));
    setLanguage("de");
    setLanguage("es");
    await settle();
    stop();
  });

  test.each([
    ["the settings table wins over the dictionary", "General", "Allgemein"],
    ["an empty cell of the settings table gives way to the dictionary", "Appearance", "Aussehen"],
    ["white space is normalized, and the outer space put back", "  Search\n  apps ", "  Apps suchen "],
    ["a part before · is translated alone", "Settings · ada-desk", "Einstellungen · ada-desk"],
    ["a template's parts are translated in turn", "· Last used 3 days ago", "· Zuletzt genutzt vor 3 Tagen"],
    ["a template may take its parts in another order", "Move Notes to Codex", "Nach Codex: Notes verschieben"],
    ["a plural ending is dropped", "Open 2 files", "2 Datei öffnen"],
    ["the space before a mark may be missing", "Done now!", "Fertig now!"],
    ["an entry equal to its English is no translation", "Unchanged", "Unchanged"],
    ["a pattern rule builds the sentence", "Let Tarnel use your AI?", "Tarnel deine KI nutzen lassen?"],
    ["a text with no translation stays", "ada-desk", "ada-desk"],
    ["a date in a template is written as the language writes dates", "Mar 5 at 15:50", "5. März um 15:50"],
    [
      "a template never cuts through an isolated name",
      "Ran \u2068cat at noon\u2069",
      "\u2068cat at noon\u2069 ausgeführt",
    ],
    ["the template that spells out more wins", "42% of cost", "42% der Kosten"],
    ["no hole reaches across a ·", "used · resets in 3h", "genutzt · Reset in 3h"],
  ])("%s", (_, english, german) => {
    expect(translateText(english, "de")).toBe(german);
  });

  test.each([
    ["fr", "Skip (2/5)", "Passer (2/5)"],
    ["es", "1 folder", "1 carpeta"],
    ["es", "2 folders", "2 carpetas"],
    ["ja", "Claude, Codex and Gemini are ready for your apps", "Claude、Codex、Gemini がアプリで使えます"],
    ["zh", "3 of 4", "第 3 / 4 步"],
    ["de", "Skip (a/5)", "Skip (a/5)"],
    ["de", "Monday", "Montag"],
    ["fr", "Thu, Mar 5, 2026", "jeu. 5 mars 2026"],
    ["ja", "5 Mar 2026", "2026年3月5日"],
    ["zh", "March", "三月"],
    ["es", "March 2026", "marzo de 2026"],
    ["it", "Mayday", "Mayday"],
  ])("in %s, %s reads %s", (language, english, said) => {
    expect(translateText(english, language as "fr")).toBe(said);
  });

  test("English is never looked up, and the effective language is the default", () => {
    expect(translateText("Settings", "en")).toBe("Settings");
    setLanguage("es");
    expect(translateText("Settings")).toBe("Ajustes");
  });
});

describe("the browser's languages", () => {
  const prefer = (list: string[], single = list[0] ?? "") => {
    vi.spyOn(navigator, "languages", "get").mockReturnValue(list);
    vi.spyOn(navigator, "language", "get").mockReturnValue(single);
  };
  afterEach(() => vi.restoreAllMocks());

  test.each([
    [["de-AT", "fr"], "de"],
    [["pt-BR"], "en"],
    [["pt-BR", "ZH-TW"], "zh"],
    [[], "en"],
  ])("%j give %s", (list, language) => {
    prefer(list);
    expect(systemLanguage()).toBe(language);
  });

  test("without a list, the single language counts", () => {
    prefer([], "it-CH");
    expect(systemLanguage()).toBe("it");
  });
});

describe("the page", () => {
  let stop = () => {};
  afterEach(() => stop());

  const page = (html: string) => {
    const root = document.body.appendChild(document.createElement("div"));
    root.innerHTML = html;
    stop = startTranslator(root);
    return root;
  };

  test("German back to English restores every text and the three attributes", async () => {
    const root = page(`
      <h1 title="Settings">Settings</h1>
      <button aria-label="Close">Close</button>
      <input placeholder="Search apps" title="Search apps" aria-label="Search apps">`);
    const english = root.innerHTML;
    setLanguage("de");
    await settle();
    expect(root.querySelector("h1")?.outerHTML).toBe(`<h1 title="Einstellungen">Einstellungen</h1>`);
    expect(root.querySelector("button")?.outerHTML).toBe(`<button aria-label="Schließen">Schließen</button>`);
    const input = root.querySelector("input");
    expect(["placeholder", "title", "aria-label"].map((name) => input?.getAttribute(name))).toEqual([
      "Apps suchen",
      "Apps suchen",
      "Apps suchen",
    ]);
    expect(document.documentElement.lang).toBe("de");
    setLanguage("en");
    expect(root.innerHTML).toBe(english);
    expect(document.documentElement.lang).toBe("en");
    setLanguage("zh");
    await settle();
    expect(root.querySelector("h1")?.textContent).toBe("设置");
    expect(document.documentElement.lang).toBe("zh-Hans");
  });

  test("what is typed stays as typed, while the field's own words are translated", async () => {
    const root = page(`<input placeholder="Search apps"><textarea placeholder="Search apps">Settings</textarea>
      <div contenteditable="true" aria-label="Search apps">Settings</div>`);
    const input = root.querySelector("input") as HTMLInputElement;
    input.value = "Settings";
    setLanguage("de");
    await settle();
    expect(input.value).toBe("Settings");
    for (const field of root.querySelectorAll("input, textarea, [contenteditable]")) {
      expect(field.getAttribute("placeholder") ?? field.getAttribute("aria-label")).toBe("Apps suchen");
    }
    expect(root.querySelector("textarea")?.textContent).toBe("Settings");
    expect(root.querySelector("[contenteditable]")?.textContent).toBe("Settings");
  });

  test("outside text stays English: chat text, and whatever is marked not to be translated", async () => {
    // Unmarked, a command would be taken for a plan's name.
    expect(translateText("terraform plan", "de")).toBe("terraform-Abo");
    const root = page(`
      <p class="qa-said">Settings</p>
      <div translate="no" title="Settings"><span>terraform plan</span></div>
      <p>Run <code>terraform plan</code> <span translate="no">terraform plan</span></p>`);
    setLanguage("de");
    await settle();
    root.querySelector("div")?.append(Object.assign(document.createElement("b"), { textContent: "Settings" }));
    await settle();
    expect(root.querySelector(".qa-said")?.textContent).toBe("Settings");
    expect(root.querySelector("div")?.outerHTML).toBe(
      `<div translate="no" title="Settings"><span>terraform plan</span><b>Settings</b></div>`,
    );
    expect([...root.querySelectorAll("p:last-child > *")].map((part) => part.textContent)).toEqual([
      "terraform plan",
      "terraform plan",
    ]);
  });

  test("new English from a view is taken as the source, also for a sentence drawn in pieces", async () => {
    const View = ({ label, count }: { label: string; count: number }) => (
      <main>
        <button type="button" title={label}>
          {label}
        </button>
        <p>{count} waiting</p>
        <p>
          {"Ready"} {"ada-desk"}
        </p>
      </main>
    );
    const root = document.body.appendChild(document.createElement("div"));
    stop = startTranslator(root);
    const view = render(<View label="Settings" count={3} />, { container: root });
    setLanguage("de");
    await settle();
    const shown = () => [...root.querySelectorAll("button, p")].map((part) => part.textContent);
    expect(shown()).toEqual(["Einstellungen", "3 warten", "Bereit ada-desk"]);

    view.rerender(<View label="New text" count={4} />);
    await settle();
    expect(shown()).toEqual(["Neuer Text", "4 warten", "Bereit ada-desk"]);
    expect(root.querySelector("button")?.title).toBe("Neuer Text");
    setLanguage("en");
    expect(shown()).toEqual(["New text", "4 waiting", "Ready ada-desk"]);
    expect(root.querySelector("button")?.title).toBe("New text");
  });

  test("a language shows when its table comes, and a table that failed is fetched again", async () => {
    let arrive = (_: Dictionary) => {};
    vi.mocked(loadDictionary)
      .mockRejectedValueOnce(new Error("gone"))
      .mockReturnValueOnce(new Promise((done) => (arrive = done)));
    vi.spyOn(console, "error").mockImplementation(() => {});
    const root = page(`<p>Settings</p>`);
    setLanguage("it");
    await settle();
    expect(root.textContent).toBe("Settings");
    expect(console.error).toHaveBeenCalledOnce();

    setLanguage("system");
    setLanguage("it");
    root.append(Object.assign(document.createElement("p"), { textContent: "Settings" }));
    await settle();
    expect([document.documentElement.lang, root.textContent]).toEqual(["en", "SettingsSettings"]);
    arrive({ Settings: "Impostazioni" });
    await settle();
    expect([document.documentElement.lang, root.textContent]).toEqual(["it", "ImpostazioniImpostazioni"]);
    vi.restoreAllMocks();
  });
});

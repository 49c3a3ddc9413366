// The seven languages of the panel, and the person's choice among them.
import { createStore } from "../lib/stores.ts";

export const languages = [
  { id: "en", name: "English", english: "English" },
  { id: "it", name: "Italiano", english: "Italian" },
  { id: "es", name: "Español", english: "Spanish" },
  { id: "fr", name: "Français", english: "French" },
  { id: "de", name: "Deutsch", english: "German" },
  { id: "ja", name: "日本語", english: "Japanese" },
  { id: "zh", name: "简体中文", english: "Chinese (Simplified)" },
] as const;

export type LanguageId = (typeof languages)[number]["id"];

/** A table's language: every one but English. */
export type TableLanguage = Exclude<LanguageId, "en">;

export type LanguageChoice = LanguageId | "system";

const known = (id: string | null | undefined): LanguageId | undefined => languages.find((each) => each.id === id)?.id;

// A choice made in one window stays there: the store does not follow other windows.
const store = createStore<LanguageChoice>({
  key: "korvi.lang",
  read: (stored) => (stored === "system" ? "system" : (known(stored) ?? "system")),
  write: (choice) => choice,
  followsOtherWindows: false,
});

export const { useValue: useLanguage, set: setLanguage, get: chosenLanguage, subscribe: onLanguage } = store;

/** The first of the browser's languages that the panel speaks, else English. */
export function systemLanguage(): LanguageId {
  const preferred = navigator.languages?.length ? navigator.languages : [navigator.language];
  for (const tag of preferred) {
    const id = known(tag?.split("-")[0]?.toLowerCase());
    if (id) return id;
  }
  return "en";
}

export function effectiveLanguage(choice: LanguageChoice = chosenLanguage()): LanguageId {
  return choice === "system" ? systemLanguage() : choice;
}

export const nameOf = (id: string) => languages.find((each) => each.id === id)?.name ?? "English";

/** The effective language's own name: the value of the Language row of the settings. */
export const currentLanguageName = (choice: LanguageChoice = chosenLanguage()) => nameOf(effectiveLanguage(choice));

/** The `lang` of text in that language. */
export const tagOf = (id: LanguageId) => (id === "zh" ? "zh-Hans" : id);

// Where the tables come from: each is a file of its own, fetched and parsed only when its language is shown.
import type { TableLanguage } from "./languages.ts";

/** English text to the language's text; "{0}", "{1}"… hold the parts that change. */
export type Dictionary = Readonly<Record<string, string>>;

/** Seven texts: English, then it, es, fr, de, ja and zh. */
export type SettingsRow = readonly string[];

const files = import.meta.glob<Dictionary | SettingsRow[]>("./locales/*.json", { import: "default" });

async function load(name: string) {
  const file = files[`./locales/${name}.json`];
  if (!file) throw new Error(`There is no table ${name}.`);
  return file();
}

export const loadDictionary = async (language: TableLanguage) => (await load(language)) as Dictionary;

export const loadSettingsTable = async () => (await load("settings")) as SettingsRow[];

// Where the tables come from: each is a data file of its own in the panel, fetched and parsed only when its language
// is shown, so that the script carries none of them.
import type { TableLanguage } from "./languages.ts";

/** English text to the language's text; "{0}", "{1}"… hold the parts that change. */
export type Dictionary = Readonly<Record<string, string>>;

/** Seven texts: English, then it, es, fr, de, ja and zh. */
export type SettingsRow = readonly string[];

const addresses = import.meta.glob<string>("./locales/*.json", { query: "?url", import: "default", eager: true });

async function load(name: string): Promise<unknown> {
  const address = addresses[`./locales/${name}.json`];
  if (!address) throw new Error(`There is no table ${name}.`);
  const answer = await fetch(address);
  if (!answer.ok) throw new Error(`The table ${name} could not be read.`);
  return answer.json();
}

export const loadDictionary = async (language: TableLanguage) => (await load(language)) as Dictionary;

export const loadSettingsTable = async () => (await load("settings")) as SettingsRow[];

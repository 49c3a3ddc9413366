// From an English text to its translation: the settings table, the language's dictionary, the pattern rules and
// the dictionary's templates, in that order, behind one cache.

import { byDate } from "./dates.ts";
import { effectiveLanguage, type LanguageId, languages, type TableLanguage } from "./languages.ts";
import { type Dictionary, loadDictionary, loadSettingsTable, type SettingsRow } from "./locales.ts";
import { byPattern } from "./patterns.ts";

interface Template {
  pattern: RegExp;
  /** Literal text, and the order numbers of the captured parts. */
  target: readonly (string | number)[];
}

interface Built {
  map: Map<string, string>;
  /** Longest pattern first. */
  templates: Template[];
}

export const normalize = (text: string) => text.replace(/\s+/g, " ").trim();

const placeholder = /\{(\d)\}/g;

/** A literal part of a template's key as a pattern; the space before a mark may be missing. */
const literal = (part: string) =>
  part
    .replace(/[.*+?^${}()|[\]\\]/g, "\\$&")
    .replace(/ (?=\\?[.,:;!?])/g, "\\s*")
    .replaceAll(" ", "\\s+");

function templateOf(key: string, translation: string): Template {
  const order = [...key.matchAll(placeholder)].map((found) => found[1]);
  const pattern = new RegExp(
    `^${key
      .split(/\{\d\}/)
      .map(literal)
      .join("(.+?)")}$`,
  );
  const target: (string | number)[] = [];
  let from = 0;
  for (const found of translation.matchAll(placeholder)) {
    const index = order.indexOf(found[1]);
    // A placeholder the key lacks stays as it is written.
    if (index < 0) continue;
    target.push(translation.slice(from, found.index), index);
    from = found.index + found[0].length;
  }
  target.push(translation.slice(from));
  return { pattern, target };
}

function build(dictionary: Dictionary): Built {
  const map = new Map<string, string>();
  const templates: Template[] = [];
  for (const [english, translation] of Object.entries(dictionary)) {
    if (typeof translation !== "string" || !translation || translation === english) continue;
    const key = normalize(english);
    if (!/\{\d\}/.test(key)) map.set(key, translation);
    // A key of placeholders alone would match every text, itself among them.
    else if (key.replace(placeholder, "").trim()) templates.push(templateOf(key, translation));
  }
  // The more a template spells out, the surer its match: "{0} of cost" before "{0} of {1}", which a pattern's
  // length alone would put first, since a hole is written longer than a short word.
  const spelled = ({ pattern }: Template) => pattern.source.replaceAll("(.+?)", "").length;
  templates.sort((a, b) => spelled(b) - spelled(a) || b.pattern.source.length - a.pattern.source.length);
  return { map, templates };
}

const built = new Map<TableLanguage, Built>();
/** Normalized English to the six translations, in the order of `languages` after English. */
let settingsTable: Map<string, readonly string[]> | undefined;
const loading = new Map<TableLanguage, Promise<void>>();

const settingsMap = (rows: readonly SettingsRow[]) =>
  new Map(
    rows.filter((row) => typeof row[0] === "string").map(([english = "", ...rest]) => [normalize(english), rest]),
  );

/** Fetches and builds the language's tables once; a failed load is tried again when next asked. */
export function loadTables(language: LanguageId): Promise<void> {
  if (language === "en") return Promise.resolve();
  let pending = loading.get(language);
  if (!pending) {
    pending = Promise.all([settingsTable ?? loadSettingsTable().then(settingsMap), loadDictionary(language)]).then(
      ([table, dictionary]) => {
        settingsTable = table;
        built.set(language, build(dictionary));
      },
    );
    pending.catch(() => loading.delete(language));
    loading.set(language, pending);
  }
  return pending;
}

export const hasTables = (language: LanguageId) => language === "en" || built.has(language);

const cacheLimit = 20_000;
/** A translation, or null for none, by language and normalized text. */
const cache = new Map<string, string | null>();

/** A name that the view isolated (U+2068 … U+2069) is whole in each captured part, or the match cuts through it. */
const keepsNamesWhole = (parts: readonly string[]) =>
  parts.every((part) => {
    let depth = 0;
    for (const mark of part.matchAll(/[\u2068\u2069]/g)) {
      depth += mark[0] === "\u2068" ? 1 : -1;
      if (depth < 0) return false;
    }
    return depth === 0;
  });

function byTemplate(text: string, language: TableLanguage, templates: readonly Template[]): string | null {
  for (const { pattern, target } of templates) {
    const parts = pattern.exec(text);
    // " · " joins texts of their own, which are translated apart: no hole reaches across it.
    if (!parts || !keepsNamesWhole(parts.slice(1)) || parts.slice(1).some((part) => part.includes(" · "))) continue;
    return target
      .map((piece) => {
        if (typeof piece === "string") return piece;
        const part = parts[piece + 1] ?? "";
        // A plural ending of the English has no place in the translation.
        return part === "s" || part === "es" ? "" : translateText(part, language);
      })
      .join("");
  }
  return null;
}

function lookUp(text: string, language: TableLanguage): string | null {
  const key = `${language}\n${text}`;
  const cached = cache.get(key);
  if (cached !== undefined) return cached;
  const tables = built.get(language);
  const set = settingsTable?.get(text)?.[languages.findIndex(({ id }) => id === language) - 1];
  const found =
    set ||
    tables?.map.get(text) ||
    byPattern(text, language) ||
    byDate(text, language) ||
    (tables && byTemplate(text, language, tables.templates)) ||
    null;
  // Before its tables have come, what a language lacks may only be missing for now.
  if (tables) {
    if (cache.size > cacheLimit) cache.clear();
    cache.set(key, found);
  }
  return found;
}

/** Puts the outer white space of `given` back around `inner`. */
const framed = (given: string, inner: string) =>
  given.replace(/^(\s*)[\s\S]*?(\s*)$/, (_, lead, trail) => lead + inner + trail);

/** The text in the language, or unchanged where there is no translation. */
export function translateText(text: string, language: LanguageId = effectiveLanguage()): string {
  const normal = normalize(text);
  if (language === "en" || !normal) return text;
  const whole = lookUp(normal, language);
  if (whole !== null) return framed(text, whole);
  if (!normal.includes(" · ")) return text;
  const parts = normal.split(" · ");
  const translated = parts.map((part) => lookUp(part, language));
  if (translated.every((part) => part === null)) return text;
  return framed(text, translated.map((part, index) => part ?? parts[index]).join(" · "));
}

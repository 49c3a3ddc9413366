// Rewrites the English of the page in place, and keeps each text's English so that it can be restored.
import { effectiveLanguage, type LanguageId, onLanguage, tagOf } from "./languages.ts";
import { hasTables, loadTables, translateText } from "./tables.ts";

/** Text written by people, apps and AIs, and code: neither it nor anything inside it is translated. */
const outside = [
  '[translate="no"]',
  "script",
  "style",
  "code",
  "pre",
  ".ms-turn",
  ".peek-turn",
  ".cm-said",
  ".qa-said",
  ".ms-said",
  ".qa-thread",
  ".apv-answer",
  ".ai-sky-said",
  ".chats-import-said",
].join(", ");

/** What is typed in these stays as typed; their own labels and placeholders are the panel's. */
const typed = 'textarea, [contenteditable="true"]';

const untouched = `${outside}, ${typed}`;

const attributes = ["aria-label", "placeholder", "title"] as const;

const latin = /[A-Za-z]/;

interface Written {
  english: string;
  /** What the translator last wrote; anything else there is new English from the view. */
  wrote: string;
}

const texts = new WeakMap<Text, Written>();
const labels = new WeakMap<Element, Map<string, Written>>();

const englishOf = (record: Written | undefined, value: string) =>
  record && record.wrote === value ? record.english : value;

function writeText(node: Text, english: string, value: string) {
  if (node.data !== value) node.data = value;
  texts.set(node, { english, wrote: value });
}

const textEnglish = (node: Text) => englishOf(texts.get(node), node.data);

const translated = (english: string, language: LanguageId) =>
  latin.test(english) ? translateText(english, language) : english;

/** A sentence drawn from several pieces is translated whole when it can be, into its first piece. */
function translatePieces(pieces: Text[], language: LanguageId) {
  const english = pieces.map(textEnglish);
  const joined = english.join("");
  if (!latin.test(joined)) return;
  const whole = translateText(joined, language);
  pieces.forEach((piece, index) => {
    const own = english[index] ?? "";
    if (whole === joined) writeText(piece, own, translated(own, language));
    else writeText(piece, own, index === 0 ? whole : "");
  });
}

/** The text nodes of an element that holds nothing else, when there are two or more. */
function piecesOf(parent: Node | null): Text[] | null {
  if (!parent || parent.childNodes.length < 2) return null;
  const children = [...parent.childNodes];
  return children.every((child) => child instanceof Text) ? (children as Text[]) : null;
}

function translateTextNode(node: Text, language: LanguageId) {
  const pieces = piecesOf(node.parentNode);
  if (pieces) return translatePieces(pieces, language);
  const english = textEnglish(node);
  if (latin.test(english)) writeText(node, english, translateText(english, language));
}

function translateAttributes(element: Element, language: LanguageId) {
  let records = labels.get(element);
  for (const name of attributes) {
    const value = element.getAttribute(name);
    if (value === null) continue;
    records ??= new Map();
    const english = englishOf(records.get(name), value);
    const wanted = translated(english, language);
    if (wanted !== value) element.setAttribute(name, wanted);
    records.set(name, { english, wrote: wanted });
  }
  if (records) labels.set(element, records);
}

/** Whether the element's own labels are left alone: outside text, or inside what is typed. */
const labelsClosed = (element: Element) => !!(element.closest(outside) || element.parentElement?.closest(typed));

/** In document order, skipping what is left alone; `checked` once the ancestors are known to be open to it. */
function translateTree(node: Node, language: LanguageId, checked = false) {
  if (node instanceof Text) {
    const parent = node.parentElement;
    if (parent && (checked || !parent.closest(untouched))) translateTextNode(node, language);
    return;
  }
  if (!(node instanceof Element)) return;
  if (checked ? node.matches(outside) : labelsClosed(node)) return;
  translateAttributes(node, language);
  if (node.matches(typed)) return;
  const pieces = piecesOf(node);
  if (pieces) return translatePieces(pieces, language);
  for (const child of node.childNodes) translateTree(child, language, true);
}

const watched: MutationObserverInit = {
  subtree: true,
  childList: true,
  characterData: true,
  attributes: true,
  attributeFilter: [...attributes],
};

/**
 * Translates `root` into the chosen language and keeps it so until stopped. A language whose tables have not come
 * yet is shown when they come; until then the page stays in the language it was in.
 */
export function startTranslator(root: Element = document.body): () => void {
  let shown: LanguageId = "en";
  let wanted: LanguageId = "en";
  let stopped = false;

  const observer = new MutationObserver((changes) => {
    for (const change of changes) {
      const { type, target } = change;
      if (type === "childList") for (const added of change.addedNodes) translateTree(added, shown);
      else if (type === "characterData") translateTree(target, shown);
      else if (target instanceof Element && !labelsClosed(target)) translateAttributes(target, shown);
    }
  });

  function show(language: LanguageId) {
    shown = language;
    document.documentElement.lang = tagOf(language);
    // The translator's own writes need no second look.
    observer.disconnect();
    translateTree(root, language);
    // What the views write is English, which needs nothing while English is shown.
    if (language !== "en") observer.observe(root, watched);
  }

  function choose(language: LanguageId) {
    wanted = language;
    if (hasTables(language)) return show(language);
    loadTables(language).then(
      () => !stopped && wanted === language && show(language),
      (error) => console.error(`[korvi] the texts in ${language} did not load`, error),
    );
  }

  choose(effectiveLanguage());
  const unsubscribe = onLanguage((choice) => choose(effectiveLanguage(choice)));
  return () => {
    stopped = true;
    observer.disconnect();
    unsubscribe();
  };
}

/** Settles once the chosen language's tables are there, or have failed: the moment to draw the panel. */
export const languageReady = (): Promise<void> => loadTables(effectiveLanguage()).catch(() => undefined);

// Gathers the English texts that a person can read: the panel's, and the program's refusal sentences.
// Each text is a key of the six language tables; a part that the code fills in becomes {0}, {1} and so on.
//   node scripts/gather-texts.mjs [output.json]   writes [{ text, where }] sorted by text
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, relative } from "node:path";
import { parseAst } from "rolldown/parseAst";

const project = join(import.meta.dirname, "..");

// Attributes that hold names for the code, never words for the person.
const codeAttributes = new Set([
  "class",
  "className",
  "id",
  "key",
  "type",
  "role",
  "href",
  "src",
  "for",
  "htmlFor",
  "lang",
  "translate",
  "d",
  "viewBox",
  "fill",
  "stroke",
  "autocomplete",
  "inputMode",
  "enterKeyHint",
  "method",
  "rel",
  "target",
  "dir",
  "kind",
  "tone",
  "size",
  "variant",
  "icon",
  "mode",
  "page",
  "tab",
  "side",
  "align",
  "accept",
  "pattern",
  "pose",
]);

// Calls whose string arguments are names for the code.
const codeCalls = new Set([
  "invoke",
  "listen",
  "on",
  "querySelector",
  "querySelectorAll",
  "closest",
  "matches",
  "getItem",
  "setItem",
  "removeItem",
  "addEventListener",
  "removeEventListener",
  "open",
  "classes",
  "getAttribute",
  "setAttribute",
  "hasAttribute",
  "removeAttribute",
  "getPropertyValue",
  "setProperty",
  "createElement",
  "createElementNS",
  "RegExp",
  "startsWith",
  "endsWith",
  "includes",
  "split",
  "replace",
  "replaceAll",
  "indexOf",
  "join",
  "hasFeature",
  "toLocaleString",
  "toLocaleDateString",
  "toLocaleTimeString",
  "DateTimeFormat",
  "NumberFormat",
  "go",
  "storedValue",
  "store",
  "dispatchEvent",
  "Event",
  "CustomEvent",
  "matchMedia",
  "animate",
  "open_url",
]);

const latin = /[A-Za-z]/;
const normalize = (text) => text.replace(/\s+/g, " ").trim();

/** Words for the person, as against an id, a class list, a path, a key or a drawing. */
export function isWords(text) {
  if (!latin.test(text)) return false;
  if (/:\/\/|^[#./~@-]|^<svg[\s>]|^korvi\.|^data:|\bvar\(|\bcalc\(|\d(px|ms|rem|em|deg|%)\b/.test(text)) return false;
  if (/^[MmLlHhVvCcAaZz][\d\s.,-]/.test(text) && /\d/.test(text)) return false;
  const words = text.split(" ");
  const codeWord = /^[a-z0-9]+([-_.:/][a-z0-9]+)+$/;
  // "pp-row is-on", "ask:", "claude-code": names in the code's own case.
  if (words.every((word) => codeWord.test(word) || /^[a-z]+$/.test(word)) && words.some((word) => codeWord.test(word)))
    return false;
  // "7d": a count with its unit's letter.
  if (/^\d+[a-z]$/.test(text)) return true;
  if (words.length === 1) {
    // One lower-case word is a key far more often than a text ("ready", "idle"); a capital begins a word for people.
    if (!/^[A-Z][a-z’']+[.…!?]?$|^[A-Z][a-z]+[A-Z]?[a-z]*[.…!?]?$|^[A-Z]{2,}s?$/.test(text)) return false;
    if (/^[A-Z][a-z]+[A-Z]/.test(text)) return false; // CamelCase is a name in the code
  }
  if (/^[A-Z0-9_]+$/.test(text) && text.includes("_")) return false;
  return true;
}

function filesBelow(folder, keep) {
  return readdirSync(join(project, folder), { recursive: true })
    .map((name) => join(folder, name))
    .filter(keep)
    .sort();
}

// Sample data stands in for the machine's own words, which are never translated.
const isPanelSource = (path) =>
  /\.tsx?$/.test(path) && !/\.test\.tsx?$|\.d\.ts$|\/i18n\/(?!LanguagePicker)|\/sample[^/]*$|\/test/.test(path);

/** A template key from literal parts and the holes between them. */
const template = (parts) =>
  normalize(parts.map((part, index) => (index === 0 ? part : `{${index - 1}}${part}`)).join(""));

function gatherSource(path, add, { errorsOnly = false, source = readFileSync(join(project, path), "utf8") } = {}) {
  const lineOf = (offset) => source.slice(0, offset).split("\n").length;
  const where = (node) => `${path}:${lineOf(node.start)}`;
  const ast = parseAst(source, { lang: path.endsWith(".tsx") ? "tsx" : path.endsWith(".mjs") ? "js" : "ts" });

  const offer = (text, node) => {
    const key = normalize(text);
    // A lower-case word beside texts, such as "yesterday" among "{0}h ago": one of them is drawn.
    if (besideTexts.has(node) && /^[a-z]{3,}( [a-z]+)*$/.test(key)) return add(key, where(node));
    // "{0}-week streak": what a hole leaves in front is no part of the words.
    const words = normalize(key.replace(/\{\d\}/g, " ")).replace(/^[-–]\s*/, "");
    const holed = /\{\d\}/.test(key);
    // "{0} chats": with a hole, one word in lower case is a text too.
    const spaced = /^\{\d\} [a-z]{3,}$|^[a-z]{3,} \{\d\}$|^\{\d\} [a-z]{2,} \{\d\}$/.test(key);
    // "M{0} {1}h{2}z" draws a shape.
    const letters = holed && words.split(" ").every((word) => word.length <= 1);
    // Styles and ids made from parts: "translate({0}px)", "month-{0}-{1}", "{0}Tools".
    if (holed && /px\b|\w\(|="|^[a-z]+-?\{|\{\d\}[A-Z][a-z]/.test(key)) return;
    if (holed ? !letters && (isWords(words) || spaced) : isWords(words)) add(key, where(node));
  };

  // A string added to others: the whole sentence is what the page shows.
  const concatParts = (node) => {
    if (node.type === "BinaryExpression" && node.operator === "+")
      return [...concatParts(node.left), ...concatParts(node.right)];
    return [node];
  };
  const isStringy = (node) =>
    (node.type === "Literal" && typeof node.value === "string") || node.type === "TemplateLiteral";

  const templateOf = (nodes) => {
    const parts = [""];
    for (const node of nodes) {
      if (node.type === "Literal" && typeof node.value === "string") parts[parts.length - 1] += node.value;
      else if (node.type === "TemplateLiteral") {
        node.quasis.forEach((quasi, index) => {
          if (index > 0) parts.push("");
          parts[parts.length - 1] += quasi.value.cooked ?? quasi.value.raw;
        });
      } else parts.push("");
    }
    return template(parts);
  };

  const isElementish = (node) =>
    node.type === "JSXElement" ||
    node.type === "JSXFragment" ||
    (node.type === "ConditionalExpression" && (isElementish(node.consequent) || isElementish(node.alternate))) ||
    (node.type === "LogicalExpression" && isElementish(node.right)) ||
    (node.type === "CallExpression" && node.callee.property?.name === "map");

  // The children of an element that draws only text: the translator reads them as one sentence.
  const jsxChildren = (children) => {
    const drawn = children.filter(
      (child) => !(child.type === "JSXText" && !child.value.trim() && child.value.includes("\n")),
    );
    const textOnly = drawn.every(
      (child) =>
        child.type === "JSXText" ||
        (child.type === "JSXExpressionContainer" &&
          child.expression.type !== "JSXEmptyExpression" &&
          !isElementish(child.expression)),
    );
    const holes = drawn.filter((child) => child.type === "JSXExpressionContainer");
    if (textOnly && holes.length > 0 && drawn.some((child) => child.type === "JSXText" && latin.test(child.value))) {
      const parts = [""];
      for (const child of drawn) {
        if (child.type === "JSXText") parts[parts.length - 1] += child.value;
        else if (child.expression.type === "Literal" && typeof child.expression.value === "string")
          parts[parts.length - 1] += child.expression.value;
        else parts.push("");
      }
      offer(template(parts), drawn[0]);
    }
    for (const child of drawn) if (child.type === "JSXText") offer(child.value, child);
  };

  const skipped = new WeakSet();
  const besideTexts = new WeakSet();
  const wordMakers = new WeakSet();
  const isText = (node) =>
    (node.type === "Literal" && typeof node.value === "string" && isWords(normalize(node.value))) ||
    (node.type === "TemplateLiteral" && node.quasis.some((quasi) => isWords(normalize(quasi.value.raw))));
  const markSiblings = (nodes) => {
    if (!nodes.some((node) => node && isText(node))) return;
    for (const node of nodes) if (node?.type === "Literal") besideTexts.add(node);
  };
  // The worker's words reach the page only as the sentence of a failure.
  const visitErrors = (node) => {
    if (!node || typeof node.type !== "string") return;
    if (node.type === "NewExpression" && node.callee.name === "Error" && node.arguments[0]) {
      offer(templateOf(concatParts(node.arguments[0])), node);
    }
    for (const value of Object.values(node)) {
      if (Array.isArray(value)) for (const item of value) visitErrors(item);
      else if (value && typeof value === "object") visitErrors(value);
    }
  };
  const visit = (node, parent) => {
    if (!node || typeof node.type !== "string" || skipped.has(node)) return;
    switch (node.type) {
      case "ImportDeclaration":
      case "ExportAllDeclaration":
      case "TSTypeAnnotation":
      case "TSTypeAliasDeclaration":
      case "TSInterfaceDeclaration":
      case "TSLiteralType":
      case "TSEnumDeclaration":
        return;
      case "ImportExpression":
        return;
      case "ExportNamedDeclaration":
        if (node.source) return;
        break;
      case "JSXAttribute": {
        const name = node.name.name?.name ?? node.name.name;
        if (codeAttributes.has(name) || /^(data|aria)-(?!label|description|valuetext|roledescription)/.test(name))
          return;
        break;
      }
      case "JSXElement":
      case "JSXFragment":
        jsxChildren(node.children);
        break;
      case "Property":
        // A key is a name; `{ label: "…" }` is a text.
        if (!node.computed && node.key) skipped.add(node.key);
        break;
      case "MemberExpression":
        if (node.computed && node.property.type === "Literal") skipped.add(node.property);
        break;
      case "BinaryExpression":
        if (["===", "!==", "==", "!=", "in", "instanceof"].includes(node.operator)) return;
        if (node.operator === "+" && parent?.type !== "BinaryExpression") {
          const parts = concatParts(node);
          if (parts.some(isStringy)) {
            offer(templateOf(parts), node);
            for (const part of parts) if (isStringy(part)) skipped.add(part);
          }
        }
        break;
      case "VariableDeclarator":
        if (/(Word|Words|Text)$/.test(node.id?.name ?? "") && node.init?.type === "ArrowFunctionExpression")
          wordMakers.add(node.init.body);
        break;
      case "ArrayExpression":
        // ["{0}h ago", "yesterday"][days] picks one to draw; other lists pair ids with texts.
        if (parent?.type === "MemberExpression" && parent.computed && parent.object === node)
          markSiblings(node.elements);
        break;
      case "ConditionalExpression": {
        markSiblings([node.consequent, node.alternate]);
        // `{one ? "task" : "tasks"}` drawn as it stands, or given back by a maker of words such as `usedWord`.
        const given = parent?.type === "JSXExpressionContainer" || wordMakers.has(node);
        const words = [node.consequent, node.alternate];
        if (given && words.every((word) => word.type === "Literal" && typeof word.value === "string"))
          for (const word of words) besideTexts.add(word);
        break;
      }
      case "LogicalExpression":
        if (node.operator !== "&&") markSiblings([node.left, node.right]);
        break;
      case "SwitchCase":
        if (node.test) skipped.add(node.test);
        break;
      case "CallExpression":
      case "NewExpression": {
        const callee = node.callee.type === "MemberExpression" ? node.callee.property.name : node.callee.name;
        // plural(count, "chat"[, "chatties"]) draws "1 chat" or "3 chats".
        const [, one, many] = node.arguments;
        if (callee === "plural" && one?.type === "Literal" && typeof one.value === "string") {
          offer(`{0} ${one.value}`, node);
          offer(`{0} ${many?.type === "Literal" ? many.value : `${one.value}s`}`, node);
          skipped.add(one);
          if (many) skipped.add(many);
        }
        if (codeCalls.has(callee)) {
          for (const argument of node.arguments) if (isStringy(argument)) skipped.add(argument);
        }
        break;
      }
      case "Literal":
        if (typeof node.value === "string") offer(node.value, node);
        return;
      case "TemplateLiteral":
        if (parent?.type !== "TaggedTemplateExpression") offer(templateOf([node]), node);
        break;
      case "TaggedTemplateExpression":
        return;
    }
    for (const [field, value] of Object.entries(node)) {
      if (field === "parent") continue;
      if (Array.isArray(value)) for (const item of value) visit(item, node);
      else if (value && typeof value === "object") visit(value, node);
    }
  };
  if (errorsOnly) visitErrors(ast);
  else visit(ast, null);
}

/** A C++ refusal: refuse("…{}…", …), whose holes the program fills in. */
function gatherRefusals(path, add) {
  const source = readFileSync(join(project, path), "utf8");
  for (const match of source.matchAll(/\brefuse\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)/g)) {
    const text = [...match[1].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((part) => JSON.parse(`"${part[1]}"`)).join("");
    let hole = 0;
    const key = normalize(text.replace(/\{\}/g, () => `{${hole++}}`));
    if (isWords(key.replace(/\{\d\}/g, " ").trim() || ""))
      add(key, `${path}:${source.slice(0, match.index).split("\n").length}`);
  }
}

// The settings pages and the pairing sheets have a table of their own, which wins over the dictionaries.
const settingsFolders = ["panel/src/settings/", "panel/src/window/settings/", "panel/src/pairing/"];
export const isSettingsText = ({ where }) =>
  where.some((place) => settingsFolders.some((folder) => place.startsWith(folder)));

/** The texts of one piece of source, as the tables would key them. */
export function textsIn(source, path = "view.tsx") {
  const found = new Set();
  gatherSource(path, (text) => found.add(text), { source });
  return [...found].sort();
}

export function gatherTexts() {
  const found = new Map();
  const add = (text, where) => {
    const places = found.get(text) ?? [];
    places.push(where);
    found.set(text, places);
  };
  for (const path of filesBelow("panel/src", isPanelSource)) gatherSource(path, add);
  for (const path of filesBelow("src", (path) => path.endsWith(".cpp"))) gatherRefusals(path, add);
  for (const path of filesBelow("runtime", (path) => path.endsWith(".mjs")))
    gatherSource(path, add, { errorsOnly: true });
  return [...found]
    .map(([text, where]) => ({ text, where }))
    .sort((one, other) => (one.text < other.text ? -1 : one.text > other.text ? 1 : 0));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const texts = gatherTexts();
  const output = process.argv[2];
  if (output) writeFileSync(output, `${JSON.stringify(texts, null, 1)}\n`);
  else for (const { text, where } of texts) console.log(`${text}\t${relative(project, where[0])}`);
  console.error(`${texts.length} texts`);
}

// The stylesheet's rules that the first classes (the splash's, Home's and the approval sheet's) cannot match stay out
// of the sheet that the page parses first: the cold parser took about 0.16 ms a kilobyte of rules at the start, and the
// page kept them all. The whole sheet waits in a comment at its end, which the parser only skips.
import type { Plugin } from "vite";

/** One node of a stylesheet as the engine's object model counts it. */
type Node =
  | { kind: "statement"; text: string }
  | { kind: "opaque"; text: string }
  | { kind: "rule"; selectors: string; text: string }
  | { kind: "group"; prelude: string; children: Node[] };

export const lateMark = "/*late:";

// At-rules whose blocks hold declarations or frames, never style rules of their own.
const opaque = /^@(font-face|keyframes|property|page|counter-style|font-feature-values|font-palette-values)\b/;

function endOfString(text: string, at: number): number {
  const quote = text[at];
  let index = at + 1;
  while (index < text.length && text[index] !== quote) index += text[index] === "\\" ? 2 : 1;
  return index;
}

function endOfBlock(text: string, open: number): number {
  let depth = 1;
  let index = open + 1;
  for (; index < text.length && depth > 0; index++) {
    const char = text[index];
    if (char === '"' || char === "'") index = endOfString(text, index);
    else if (char === "{") depth++;
    else if (char === "}") depth--;
  }
  return index;
}

/** The nodes of minified CSS, which holds no comments. */
function parseSheet(text: string): Node[] {
  const nodes: Node[] = [];
  let start = 0;
  for (let index = 0; index < text.length; index++) {
    const char = text[index];
    if (char === '"' || char === "'") index = endOfString(text, index);
    else if (char === ";") {
      const statement = text.slice(start, index + 1).trim();
      if (statement) nodes.push({ kind: "statement", text: statement });
      start = index + 1;
    } else if (char === "{") {
      const prelude = text.slice(start, index).trim();
      const end = endOfBlock(text, index);
      const whole = text.slice(start, end).trim();
      if (!prelude.startsWith("@")) nodes.push({ kind: "rule", selectors: prelude, text: whole });
      else if (opaque.test(prelude)) nodes.push({ kind: "opaque", text: whole });
      else nodes.push({ kind: "group", prelude, children: parseSheet(text.slice(index + 1, end - 1)) });
      index = end - 1;
      start = end;
    }
  }
  return nodes;
}

function topLevelParts(list: string): string[] {
  const parts: string[] = [];
  let depth = 0;
  let start = 0;
  for (let index = 0; index < list.length; index++) {
    const char = list[index];
    if (char === "(" || char === "[") depth++;
    else if (char === ")" || char === "]") depth--;
    else if (char === "," && depth === 0) {
      parts.push(list.slice(start, index));
      start = index + 1;
    }
  }
  parts.push(list.slice(start));
  return parts;
}

/** The classes that an element must bear for the selector to match it or one around it. */
export function requiredClasses(selector: string): string[] {
  // What stands in a pseudo-class's parentheses or an attribute's brackets need not be there: left out, to be safe.
  let bare = "";
  let depth = 0;
  for (const char of selector) {
    if (char === "(" || char === "[") depth++;
    else if (char === ")" || char === "]") depth--;
    else if (depth === 0) bare += char;
  }
  return Array.from(bare.matchAll(/\.((?:\\.|[\w-])+)/g), ([, name = ""]) => name.replace(/\\(.)/g, "$1"));
}

const canMatch = (selectors: string, first: ReadonlySet<string>) =>
  topLevelParts(selectors).some((selector) => requiredClasses(selector).every((name) => first.has(name)));

/** The nodes written out again, each group whole, with only the other nodes that `keep` takes. */
const written = (nodes: Node[], keep: (node: Node) => boolean): string =>
  nodes
    .map((node) => {
      if (node.kind === "group") return `${node.prelude}{${written(node.children, keep)}}`;
      return keep(node) ? node.text : "";
    })
    .join("");

/** The sheet without the rules that need a class outside `first`. */
export const firstSheet = (text: string, first: ReadonlySet<string>) =>
  written(parseSheet(text), (node) => node.kind !== "rule" || canMatch(node.selectors, first));

/** The whole sheet but its faces, which the first sheet keeps, as a comment. */
export function lateComment(text: string): string {
  const rules = written(parseSheet(text), (node) => !(node.kind === "opaque" && node.text.startsWith("@font-face")));
  if (rules.includes("*/")) throw new Error("The stylesheet holds the end of a comment, which it cannot carry in one.");
  return `${lateMark}${rules}*/`;
}

/** In the build: the panel's stylesheet, split by the first classes. */
export const lateStyles = (first: readonly string[]): Plugin => ({
  name: "late-styles",
  apply: "build",
  enforce: "post",
  generateBundle(_options, bundle) {
    const classes = new Set(first);
    for (const file of Object.values(bundle)) {
      if (file.type !== "asset" || !file.fileName.endsWith(".css")) continue;
      const text = String(file.source);
      file.source = firstSheet(text, classes) + lateComment(text);
    }
  },
});

// The minifier writes every string as a template literal, which the engine reads more slowly than a quoted string
// of the same text: so written back, the panel's script is read several milliseconds sooner at each start.
import { type Plugin, parseAst } from "vite";

interface Node {
  type: string;
  start: number;
  end: number;
  [key: string]: unknown;
}

const isNode = (value: unknown): value is Node =>
  typeof value === "object" && value !== null && typeof (value as Node).type === "string";

/** The same program, with each template literal that has no substitution and no tag written as a quoted string. */
export function withPlainStrings(code: string): string {
  const edits: [number, number, string][] = [];
  const visit = (value: unknown) => {
    if (Array.isArray(value)) return value.forEach(visit);
    if (!isNode(value)) return;
    // A tag sees the raw text, and the very same object at each call.
    if (value.type === "TaggedTemplateExpression") return visit(value.tag);
    if (value.type === "TemplateLiteral" && (value.expressions as unknown[]).length === 0) {
      const [only] = value.quasis as { value: { cooked: string | null } }[];
      if (only?.value.cooked != null) edits.push([value.start, value.end, JSON.stringify(only.value.cooked)]);
      return;
    }
    for (const key in value) if (key !== "type") visit(value[key]);
  };
  visit(parseAst(code));
  const pieces: string[] = [];
  let from = 0;
  for (const [start, end, text] of edits.sort((a, b) => a[0] - b[0])) {
    pieces.push(code.slice(from, start), text);
    from = end;
  }
  pieces.push(code.slice(from));
  return pieces.join("");
}

/** After minifying, which would write them as template literals again. */
export const plainStrings = (): Plugin => ({
  name: "plain-strings",
  apply: "build",
  generateBundle(_options, bundle) {
    for (const file of Object.values(bundle)) if (file.type === "chunk") file.code = withPlainStrings(file.code);
  },
});

import { parseAst } from "vite";
import { describe, expect, it } from "vitest";
import { withPlainStrings } from "./plainStrings.ts";

/** The text around each template literal in a program, in order. */
function templates(code: string): string[] {
  const found: string[] = [];
  const visit = (value: unknown) => {
    if (Array.isArray(value)) return value.forEach(visit);
    if (typeof value !== "object" || value === null) return;
    const node = value as { type?: string; start: number; expressions?: unknown[] };
    if (node.type === "TemplateLiteral")
      found.push(node.expressions?.length ? "${" : code.slice(node.start - 10, node.start + 1).replace(/^.*[ (]/, ""));
    for (const child of Object.values(value)) visit(child);
  };
  visit(parseAst(code));
  return found;
}

describe("withPlainStrings", () => {
  it("writes the same program with its plain template literals as quoted strings", () => {
    const program = `(() => {
      const quote = \`He said "don't" \\\\ \\\`ok\\\`\`;
      const lines = \`one
two\\ttab \\u00e9\`;
      const nested = \`\${\`inner\`}-\${quote.length}\`;
      const raw = String.raw\`a\\nb\`;
      const tagged = ((parts) => parts)\`same\`;
      const key = { [\`k\`]: \`v\` };
      return [quote, lines, nested, raw, tagged.raw[0], key.k];
    })()`;
    const written = withPlainStrings(program);
    const run = (code: string) => new Function(`return ${code}`)();
    expect(run(written)).toEqual(run(program));
    // What remains: the one with substitutions, and the two tagged ones.
    expect(templates(written)).toEqual(["${", "String.raw`", "parts)`"]);
    expect(written).toContain('"inner"');
    expect(written).toContain("String.raw`a\\nb`");
  });

  it("leaves a program without template literals as it is", () => {
    const program = 'const a = "x"; // `not one`\nconst b = /`/;';
    expect(withPlainStrings(program)).toBe(program);
  });
});

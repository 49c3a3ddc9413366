import { describe, expect, it } from "vitest";
import { asAscii } from "./asciiScript.ts";

describe("asAscii", () => {
  it("writes a program with the same values in ASCII alone", () => {
    const program = `const name = "Français · 日本語";
      const line = \`\${name} … 😀\`;
      return [name, line, /[、。]/.test("はい。"), "’".length, { "ü": 1 }["ü"]];`;
    const written = asAscii(program);
    expect(written).toMatch(/^[\0-\x7f]*$/);
    expect(written).toContain("\\u2026");
    expect(new Function(written)()).toEqual(new Function(program)());
  });

  it("leaves ASCII as it is", () => {
    const program = "const a = \"x\\u2026\"; // 'quoted'";
    expect(asAscii(program)).toBe(program);
  });
});

import { expect, test } from "vitest";
import { firstSheet, lateComment, requiredClasses } from "./lateStyles.ts";
import { readWholeSheet } from "./src/root/lateStyles.ts";

test("a selector needs the classes outside its parentheses and brackets", () => {
  const cases: [string, string[]][] = [
    [".a .b>.c", ["a", "b", "c"]],
    [".a:not(.b)", ["a"]],
    [".a:is(.b,.c) .d", ["a", "d"]],
    ['.a[data-x=".b"]', ["a"]],
    [".w-1\\/2:hover::before", ["w-1/2"]],
    ["body > main", []],
  ];
  for (const [selector, classes] of cases) expect(requiredClasses(selector), selector).toEqual(classes);
});

const sheet = [
  '@font-face{font-family:A;src:url(/a.woff2)format("woff2")}',
  ":root{--x:1px}",
  ".home{color:red}",
  ".chats .row,.home .row{margin:0}",
  ".chats{color:blue}",
  '.note:after{content:"}{"}',
  "@layer shared{.home .tile{padding:1px}.store .tile{padding:2px}@media (prefers-color-scheme:dark){.store{color:#000}}}",
  "@keyframes spin{to{rotate:1turn}}",
].join("");

test("the first sheet keeps what the first classes can match, and every group and face", () => {
  const first = firstSheet(sheet, new Set(["home", "row", "tile"]));
  expect(first).toBe(
    [
      '@font-face{font-family:A;src:url(/a.woff2)format("woff2")}',
      ":root{--x:1px}",
      ".home{color:red}",
      ".chats .row,.home .row{margin:0}",
      "@layer shared{.home .tile{padding:1px}@media (prefers-color-scheme:dark){}}",
      "@keyframes spin{to{rotate:1turn}}",
    ].join(""),
  );
});

test("the comment carries the whole sheet but its faces, and the page reads it back", () => {
  expect(readWholeSheet(`.home{color:red}${lateComment(sheet)}`)).toBe(sheet.slice(sheet.indexOf(":root")));
  expect(readWholeSheet(".home{color:red}")).toBeNull();
  expect(() => lateComment('.a:after{content:"*/"}')).toThrow(/end of a comment/);
});

import { expect, test } from "vitest";
import { contrast, lookFromIdentity, lookVariables } from "./look.ts";

test.each([
  ["no look", "dark", null],
  [{ background: "#FFFFFF", theme: "dark" }, "dark", { theme: "light", background: "#ffffff", accent: null }],
  [{ background: "#101820", accent: "#FF8800" }, "light", { theme: "dark", background: "#101820", accent: "#ff8800" }],
  [{ background: "#fff", theme: "light" }, "dark", { theme: "dark", background: null, accent: null }],
  [
    { background: ["#ffffff"], accent: "#ffffff;x:y", theme: "dark" },
    "blue",
    { theme: "dark", background: null, accent: null },
  ],
  [{}, null, { theme: "light", background: null, accent: null }],
])("the look %j with the link's theme %s", (look, theme, expected) => {
  expect(lookFromIdentity(look, theme)).toEqual(expected);
});

test.each([
  ["light", "#ffffff", null, "#000000", "#ffffff"],
  ["light", "#ffffff", "#eeeeee", "#000000", "#ffffff"],
  ["light", "#ffffff", "#ff8800", "#ff8800", "#000000"],
  ["light", null, "#202020", "#202020", "#ffffff"],
  ["dark", null, "#202020", undefined, undefined],
] as const)("the main button in %s on %s with the accent %s", (theme, background, accent, fill, text) => {
  const variables = lookVariables({ theme, background, accent });
  expect([variables["--fr-go-bg"], variables["--fr-go-fg"]]).toEqual([fill, text]);
});

test("quiet text is legible on every grey and on its plate", () => {
  expect(contrast("#767676", "#ffffff")).toBeCloseTo(4.54);
  for (let level = 0; level < 256; level++) {
    const background = `#${level.toString(16).padStart(2, "0").repeat(3)}`;
    const { "--label-2": quiet = "", "--plate": plate = "" } = lookVariables({
      theme: "light",
      background,
      accent: null,
    });
    expect(Math.min(contrast(quiet, background), contrast(quiet, plate)), background).toBeGreaterThanOrEqual(4.5);
  }
});

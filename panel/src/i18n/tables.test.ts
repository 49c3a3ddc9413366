// Every English text of the panel and of the program's refusals has its translation in each table, with its holes.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { gatherTexts, isSettingsText, textsIn } from "../../../scripts/gather-texts.mjs";

const languages = ["it", "es", "fr", "de", "ja", "zh"] as const;
const texts = gatherTexts();
const read = (name: string): unknown =>
  JSON.parse(readFileSync(join(import.meta.dirname, "locales", `${name}.json`), "utf8"));
const holes = (text: string) => [...new Set(text.match(/\{\d\}/g) ?? [])].sort();

describe.each(languages)("the %s table", (language) => {
  const table = read(language) as Record<string, string>;

  it("has each text, and nothing that the panel no longer says", () => {
    const keys = new Set(Object.keys(table));
    expect(texts.filter(({ text }) => !keys.has(text)).map(({ text, where }) => `${text} (${where[0]})`)).toEqual([]);
    const said = new Set(texts.map(({ text }) => text));
    expect([...keys].filter((key) => !said.has(key))).toEqual([]);
  });

  it("keeps every hole of a text, and adds none", () => {
    const wrong = Object.entries(table).filter(
      ([text, translation]) =>
        typeof translation !== "string" || !translation.trim() || holes(translation).join() !== holes(text).join(),
    );
    expect(wrong).toEqual([]);
  });
});

it("the settings table has a row of seven for each text of the settings and pairing pages", () => {
  const rows = read("settings") as string[][];
  const wanted = texts.filter(isSettingsText).map(({ text }) => text);
  expect(rows.map((row) => row[0]).sort()).toEqual([...wanted].sort());
  const wrong = rows.filter(
    (row) => row.length !== 7 || row.some((text) => !text?.trim() || holes(text).join() !== holes(row[0] ?? "").join()),
  );
  expect(wrong).toEqual([]);
});

describe("the texts gathered from a view", () => {
  it.each([
    [
      "a sentence and a label",
      `<button aria-label="Close the sheet" class="pp-row is-on">Save</button>`,
      ["Close the sheet", "Save"],
    ],
    // Its pieces too, for a hole that turns out to draw an element.
    [
      "a sentence drawn with its holes",
      "<p>Added {n} chats from {source}.</p>",
      ["Added", "Added {0} chats from {1}.", "chats from"],
    ],
    ["a sentence cut by an element", "<p>Read <b>{folder}</b> on Monday</p>", ["Read", "on Monday"]],
    [
      "a template and a sum",
      `const a = \`\${n} apps ready\`; const b = 'Continue with ' + name;`,
      ["Continue with {0}", "{0} apps ready"],
    ],
    ["a count's two forms", `plural(runs, "task")`, ["{0} task", "{0} tasks"]],
    ["words drawn as they stand", `<span>{one ? "task" : "tasks"}</span>`, ["task", "tasks"]],
    [
      "a word beside a text it may replace",
      `const t = [\`\${h}h ago\`, 'yesterday'][days];`,
      ["yesterday", "{0}h ago"],
    ],
    [
      "names for the code",
      `bridge.invoke("thread_share", { to: "ledger" }); if (kind === "Consent") x(); document.querySelector(".a b"); request.open("GET", address);
       const style = \`translate(\${x}px, 0)\`; const id = \`month-\${y}-\${m}\`; const c = "claude-code";`,
      [],
    ],
  ])("%s", (_, source, texts) => {
    expect(textsIn(source)).toEqual(texts);
  });
});

import { describe, expect, test } from "vitest";
import type { PickerOption } from "./connectKit.ts";
import { filterModelGroups, groupModelOptions, menuRows, optionNote } from "./modelGroups.ts";

const automatic: PickerOption = { id: "auto", kind: "auto", label: "Automatic", model: "auto", note: "Uses Sonnet" };
const fast: PickerOption = { id: "small", kind: "size", label: "Fast", note: "quick and cheap", model: "small" };
const best: PickerOption = { id: "large", kind: "size", label: "Best", note: "the most capable", model: "large" };
const named = (runtime: string, model: string, label = model, more: Partial<PickerOption> = {}): PickerOption => ({
  id: `${runtime}/${model}`,
  kind: "named",
  label,
  model,
  runtime,
  runtimeName: runtime === "claude-code" ? "Claude Code" : runtime === "ollama" ? "Ollama" : runtime,
  costClass: "free",
  ...more,
});

const shape = (groups: ReturnType<typeof groupModelOptions>) =>
  groups.map(({ heading, options }) => [heading, options.map(({ label }) => label)]);

describe("groupModelOptions", () => {
  test("the head group comes first; each AI's models are sorted naturally, unless they are haiku, sonnet, opus or fable", () => {
    const options = [
      named("ollama", "qwen3:14b", "qwen3 14b"),
      automatic,
      named("claude-code", "sonnet", "Sonnet"),
      named("ollama", "qwen3:4b", "Qwen3 4b"),
      named("claude-code", "haiku", "Haiku"),
      fast,
      named("ollama", "émile", "Émile"),
      named("ollama", "deepseek", "deepseek"),
      named("claude-code", "opus", "Opus"),
    ];
    expect(shape(groupModelOptions(options))).toEqual([
      [null, ["Automatic", "Fast"]],
      ["Ollama", ["deepseek", "Émile", "Qwen3 4b", "qwen3 14b"]],
      ["Claude Code", ["Sonnet", "Haiku", "Opus"]],
    ]);
  });

  test("without a head group, the AI groups stand alone", () => {
    expect(shape(groupModelOptions([named("codex", "o3")]))).toEqual([["codex", ["o3"]]]);
  });
});

test("filterModelGroups keeps a whole group whose heading matches, else the options that match", () => {
  const groups = groupModelOptions([
    automatic,
    fast,
    best,
    named("claude-code", "sonnet", "Sonnet"),
    named("ollama", "llama3"),
  ]);
  expect(filterModelGroups(groups, "  ")).toEqual(groups);
  expect(shape(filterModelGroups(groups, " CLAUDE "))).toEqual([["Claude Code", ["Sonnet"]]]);
  expect(shape(filterModelGroups(groups, "son"))).toEqual([
    [null, ["Automatic"]],
    ["Claude Code", ["Sonnet"]],
  ]);
  expect(shape(filterModelGroups(groups, "cheap"))).toEqual([[null, ["Fast"]]]);
  expect(filterModelGroups(groups, "gemini")).toEqual([]);
});

test.each([
  [automatic, undefined],
  [fast, "quick and cheap"],
  [named("claude-code", "sonnet", "Sonnet", { machine: "studio" }), "on studio"],
  [named("codex", "auto", "Codex", { note: "Uses GPT-5" }), "Uses GPT-5"],
  [named("codex", "auto", "Codex", { note: "Uses GPT-5", machine: "studio" }), "on studio"],
  [named("codex", "o3", "o3", { note: "never shown" }), undefined],
])("optionNote of %j", (option, note) => {
  expect(optionNote(option)).toBe(note);
});

describe("menuRows", () => {
  const rowsOf = (options: PickerOption[], current = "auto") => {
    const { head, ais } = menuRows(groupModelOptions(options), current);
    const said = (row: (typeof head)[number]) =>
      row.kind === "option" ? row.option.label : `${row.heading} >${row.mine ? " in use" : ""}`;
    return { head: head.map(said), ais: ais.map(said) };
  };

  test.each([
    [
      "Automatic and one model",
      [automatic, named("claude-code", "sonnet")],
      { head: ["Automatic"], ais: ["Claude Code >"] },
    ],
    [
      "Automatic and an AI without models",
      [automatic, named("codex", "auto", "Codex")],
      { head: ["Automatic"], ais: ["Codex"] },
    ],
    [
      "sizes and one AI",
      [automatic, fast, best, named("claude-code", "haiku")],
      { head: ["Suggested > in use"], ais: ["Claude Code >"] },
    ],
    ["the head group alone", [automatic, fast, best], { head: ["Automatic", "Fast", "Best"], ais: [] }],
  ])("%s", (_, options, rows) => {
    expect(rowsOf(options)).toEqual(rows);
  });

  test("a group row holding the current option is marked", () => {
    expect(rowsOf([automatic, named("codex", "o3"), named("codex", "o4")], "codex/o4").ais).toEqual(["codex > in use"]);
  });
});

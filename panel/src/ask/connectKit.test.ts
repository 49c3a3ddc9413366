import { describe, expect, test } from "vitest";
import {
  chooseRuntime,
  compareMachines,
  type KitMachine,
  type KitRuntime,
  machineDisplayName,
  modelDisplayName,
  modelOptions,
  modelRequest,
  pickModelOption,
} from "./connectKit.ts";

const ai = (id: string, more: Partial<KitRuntime> = {}): KitRuntime => ({
  id,
  display_name: id.replace(/^./, (first) => first.toUpperCase()),
  models: [],
  cost_class: "subscription",
  ...more,
});

const machine = (runtimes: KitRuntime[], more: Partial<KitMachine> = {}): KitMachine => ({
  label: null,
  name: "desk",
  state: "online",
  last_seen_at: "2025-05-01T10:00:00Z",
  runtimes,
  ...more,
});

const claude = ai("claude-code", {
  display_name: "Claude Code",
  models: ["haiku", "", "sonnet"],
  default_model: "sonnet",
});
const labels = (machines: KitMachine[]) => modelOptions(machines).map(({ label }) => label);

describe("modelOptions", () => {
  test("an AI without a model list gives Automatic alone", () => {
    expect(modelOptions([machine([ai("gemini")])])).toEqual([
      { id: "auto", kind: "auto", label: "Automatic", model: "auto", note: "Uses Gemini" },
    ]);
  });

  test("claude-code offers sizes and its models; a second AI without models gets an option of its own", () => {
    expect(labels([machine([claude])])).toEqual(["Automatic", "Fast", "Best", "Haiku", "Sonnet"]);
    const options = modelOptions([machine([claude, ai("codex", { default_model: "gpt-5.1-codex" }), ai("shell")])]);
    expect(options.map(({ id }) => id)).toEqual([
      "auto",
      "small",
      "large",
      "claude-code/haiku",
      "claude-code/sonnet",
      "codex/auto",
    ]);
    expect(options[0]?.note).toBe("Uses Sonnet");
    expect(options.at(-1)).toEqual({
      id: "codex/auto",
      kind: "named",
      label: "Codex",
      note: "Uses GPT-5.1-Codex",
      model: "auto",
      runtime: "codex",
      runtimeName: "Codex",
      costClass: "subscription",
    });
    expect(modelOptions([machine([claude, ai("gemini")])]).at(-1)?.note).toBe("Uses its default model");
  });

  test("quarantined and absent AIs offer nothing, and without any AI Automatic has no note", () => {
    const hidden = [
      ai("codex", { quarantined: true, models: ["o3"] }),
      ai("gemini", { absent: true, models: ["pro"] }),
    ];
    expect(modelOptions([machine(hidden)])).toEqual([{ id: "auto", kind: "auto", label: "Automatic", model: "auto" }]);
    expect(modelOptions([])).toEqual([{ id: "auto", kind: "auto", label: "Automatic", model: "auto" }]);
  });

  test("the lead machine chooses what Automatic uses, and options of one machine among several name it", () => {
    const home = machine([claude], { name: "home-pc", state: "busy", last_seen_at: null });
    const work = machine([ai("claude-code", { models: ["sonnet", "opus"] }), ai("codex", { models: ["o3"] })], {
      name: "work.local",
      requested_runtime: "codex",
    });
    const options = modelOptions([work, home]);
    expect(options[0]?.note).toBe("Uses Sonnet");
    expect(options.map(({ id, machine }) => [id, machine])).toEqual([
      ["auto", undefined],
      ["small", undefined],
      ["large", undefined],
      ["claude-code/haiku", "home pc"],
      ["claude-code/sonnet", undefined],
      ["claude-code/opus", "work"],
      ["codex/o3", "work"],
    ]);
    // Two machines of one name are one machine name.
    const twin = { ...home, state: "online" };
    expect(modelOptions([home, twin]).some((option) => option.machine)).toBe(false);
  });
});

test("pickModelOption falls back to Automatic and tells an id that is no longer offered", () => {
  const options = modelOptions([machine([claude])]);
  const [automatic, , best] = options;
  expect(pickModelOption(options, undefined)).toEqual({ selected: automatic, unavailable: null });
  expect(pickModelOption(options, "auto")).toEqual({ selected: automatic, unavailable: null });
  expect(pickModelOption(options, "large")).toEqual({ selected: best, unavailable: null });
  expect(pickModelOption(options, "codex/o3")).toEqual({ selected: automatic, unavailable: "codex/o3" });
  expect(pickModelOption([], "codex/o3").selected).toMatchObject({ id: "auto", label: "Automatic" });
});

test("modelRequest sends the AI only with a named option", () => {
  const [automatic, fast, , haiku] = modelOptions([machine([claude])]);
  expect([automatic, fast, haiku].map((option) => option && modelRequest(option))).toEqual([
    { model: "auto" },
    { model: "small" },
    { model: "haiku", runtime: "claude-code" },
  ]);
});

test.each([
  ["sonnet", "Sonnet"],
  ["fable", "Fable"],
  ["Sonnet", "Sonnet"],
  ["gpt-5.1-codex", "GPT-5.1-Codex"],
  ["GPT-4o-mini", "GPT-4o-Mini"],
  ["gpt-oss-20b", "GPT-Oss-20b"],
  ["gpt-", "gpt-"],
  ["gpt--x", "gpt--x"],
  ["llama3.2", "llama3.2"],
  ["constructor", "constructor"],
])("modelDisplayName(%j) is %j", (model, shown) => {
  expect(modelDisplayName(model)).toBe(shown);
});

test.each([
  [null, "my-box.local", "my box"],
  ["Studio", "studio-mac", "Studio"],
  [" work__pc.LAN ", "work__pc.LAN", "work pc"],
  [null, "server.internal.home", "server.internal"],
  ["box", undefined, "box"],
  [null, ".local", "This machine"],
  ["  ", undefined, "This machine"],
])("machineDisplayName of label %j and name %j is %j", (label, name, shown) => {
  const { name: _, ...unnamed } = machine([], { label });
  expect(machineDisplayName(name === undefined ? unnamed : { ...unnamed, name })).toBe(shown);
});

test("compareMachines puts busy, then online machines first, the most recently seen first within each", () => {
  const at = (name: string, state: string, last_seen_at: string | null) => machine([], { name, state, last_seen_at });
  const machines = [
    at("old", "offline", null),
    at("quiet", "offline", "2025-05-02T00:00:00Z"),
    at("up-early", "online", "2025-05-01T00:00:00Z"),
    at("up-late", "online", "2025-05-03T00:00:00Z"),
    at("busy", "busy", "2024-01-01T00:00:00Z"),
    at("unreadable", "online", "yesterday"),
  ];
  expect(machines.toSorted(compareMachines).map(({ name }) => name)).toEqual([
    "busy",
    "up-late",
    "up-early",
    "unreadable",
    "quiet",
    "old",
  ]);
});

describe("chooseRuntime", () => {
  const runtimes = [ai("shell"), ai("gemini"), ai("codex"), ai("claude-code", { quarantined: true })];
  test.each([
    [{}, "default", "codex"],
    [{ preferred_runtime: "gemini" }, "you", "gemini"],
    [{ preferred_runtime: "claude-code" }, "default", "codex"],
    [{ requested_runtime: "claude-code", preferred_runtime: "gemini" }, "app", "claude-code"],
  ] as const)("%j chooses by %s", (more, by, id) => {
    const choice = chooseRuntime(machine(runtimes, more));
    expect([choice.by, choice.runtimeId, choice.runtime?.id]).toEqual([by, id, id]);
  });

  test("an app's AI that the machine lacks, or no usable AI, chooses nothing", () => {
    expect(chooseRuntime(machine(runtimes, { requested_runtime: "grok" }))).toEqual({
      by: "app",
      runtimeId: "grok",
      runtime: null,
    });
    expect(chooseRuntime(machine([ai("shell")]))).toEqual({ by: "default", runtimeId: null, runtime: null });
  });
});

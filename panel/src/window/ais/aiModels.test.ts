import { describe, expect, it } from "vitest";
import { samplePolicy, sampleStatus } from "../../../gallery/samples.ts";
import { type AiView, aiViews } from "../../lib/ais.ts";
import type { Policy } from "../../lib/policy.ts";
import {
  aiModels,
  allowedRows,
  allowsAll,
  cloudRows,
  keepsDefault,
  localRows,
  longContext,
  modelChoices,
  pickerOptions,
  toggledAllowed,
} from "./aiModels.ts";
import { claude, modelInfo, ollama } from "./sampleAis.ts";

const [cloud, local] = aiViews(sampleStatus({ runtimes: [claude(), ollama()] })) as [AiView, AiView];
const policy = (more: Partial<Policy>) => samplePolicy(more);
const of = (more: Partial<Policy> = {}) => aiModels(cloud, policy(more));

describe("an AI's models", () => {
  it("makes a model and its long-context twin one, named without Claude", () => {
    expect(of().groups.map(({ key, label, short, long }) => [key, label, short, long])).toEqual([
      ["opus", "Opus 4.1", "opus", "opus[1m]"],
      ["sonnet", "Sonnet 4.5", "sonnet", null],
      ["haiku", "Haiku 4.5", "haiku", null],
    ]);
  });

  it("finds the default by either of its ids, and none for an id it does not have", () => {
    expect(of({ defaultModels: { "claude-code": "opus[1m]" } }).chosen?.key).toBe("opus");
    expect(of({ defaultModels: { "claude-code": "gone" } }).chosen).toBeNull();
    expect(of().chosen).toBeNull();
  });

  it("offers Auto and the allowed models, with the default even where the list leaves it out", () => {
    const models = of({ defaultModels: { "claude-code": "haiku" }, allowModels: { "claude-code": ["sonnet"] } });
    expect(pickerOptions(models).map(({ value, short }) => [value, short])).toEqual([
      ["", "Auto"],
      ["sonnet", "Sonnet 4.5"],
      ["haiku", "Haiku 4.5"],
    ]);
  });

  it("with Auto for default, allows every model and lets none be switched", () => {
    const rows = allowedRows(of({ allowModels: { "claude-code": ["sonnet"] } }));
    expect(rows.every(({ on, disabled }) => on && disabled)).toBe(true);
  });

  it("keeps the default and the last allowed model on", () => {
    const models = of({ defaultModels: { "claude-code": "opus" }, allowModels: { "claude-code": ["opus", "haiku"] } });
    expect(allowedRows(models).map(({ key, on, isDefault, disabled }) => [key, on, isDefault, disabled])).toEqual([
      ["opus", true, true, true],
      ["sonnet", false, false, false],
      ["haiku", true, false, false],
    ]);
    expect(toggledAllowed(models, "haiku")).toEqual(["opus"]);
    expect(toggledAllowed(models, "sonnet")).toEqual([]);
    const last = of({ defaultModels: { "claude-code": "opus" }, allowModels: { "claude-code": ["sonnet"] } });
    expect(allowedRows(last).find(({ key }) => key === "sonnet")?.disabled).toBe(true);
    expect(toggledAllowed(last, "sonnet")).toBeNull();
  });

  it("tells whether a list keeps the default, and whether every model at every effort is allowed", () => {
    const models = of({ defaultModels: { "claude-code": "opus" } });
    expect(keepsDefault(models, ["sonnet"])).toBe(false);
    expect(keepsDefault(models, ["opus", "sonnet"])).toBe(true);
    expect(keepsDefault(models, null)).toBe(true);
    expect(allowsAll(models)).toBe(true);
    const limited = of({ allowEfforts: { "claude-code": { opus: ["low"] } } });
    expect(allowsAll(limited)).toBe(false);
    expect(modelChoices(limited)[0]).toEqual({ key: "opus", name: "Opus 4.1", on: true, efforts: ["low"] });
  });

  it("puts Auto first on the models card, saying what the AI itself would use", () => {
    const rows = cloudRows(cloud, of({ defaultModels: { "claude-code": "sonnet" } }));
    expect(rows.map(({ label, sub, on }) => [label, sub, on])).toEqual([
      ["Auto", "Now Claude Opus 4.1", false],
      ["Opus 4.1", null, false],
      ["Sonnet 4.5", null, true],
      ["Haiku 4.5", null, false],
    ]);
    const plain = { ...cloud, detail: { sonnet: modelInfo("sonnet", { label: "Claude Sonnet 4.5" }) } };
    expect(cloudRows(plain, of())[0]?.sub).toBe("Whatever Claude Code is set to use");
  });

  it("switches the default between its plain and its long-context form", () => {
    expect(longContext(of({ defaultModels: { "claude-code": "opus" } }))).toEqual({ on: false, to: "opus[1m]" });
    expect(longContext(of({ defaultModels: { "claude-code": "opus[1m]" } }))).toEqual({ on: true, to: "opus" });
    expect(longContext(of({ defaultModels: { "claude-code": "sonnet" } }))).toBeNull();
    expect(longContext(of())).toBeNull();
  });

  it("describes a local runtime's models by size, size on disk and quantisation", () => {
    const rows = localRows({ ...local, defaultModel: "gpt-oss:20b" });
    expect(rows.map(({ name, line, family, on }) => [name, line, family, on])).toEqual([
      ["Qwen 3", "8.2B · 5.2 GB · Q4_K_M", "model-qwen", false],
      ["gpt-oss", "20.9B · 14 GB · MXFP4", "model-gpt-oss", true],
    ]);
    expect(localRows({ ...local, models: ["mystery"], detail: {} })[0]).toMatchObject({ name: "Mystery", line: null });
  });
});

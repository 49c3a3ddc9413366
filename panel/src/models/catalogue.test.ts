import { describe, expect, test } from "vitest";
import { builtinModels, gigabytes, hubModel } from "../../gallery/stories/modelSamples.ts";
import { fits, heroOf, kindPage, makerLine, pickFor, sectionsOf, smallerTier } from "./catalogue.ts";

const builtin = (id: string) => {
  const model = builtinModels.find((each) => each.id === id);
  if (!model) throw new Error(id);
  return model;
};

describe("fits", () => {
  test.each([
    ["smollm2:360m", 8, true],
    ["llama3.3:70b", 8, false],
    ["qwen3:32b", 32, true],
    ["llama3.3:70b", 32, false],
    ["gemma3:27b", 16, false],
  ])("%s with %i GB: %s", (id, size, verdict) => {
    expect(fits(builtin(id), gigabytes(size))).toBe(verdict);
  });

  test("gives no verdict without memory or without a size in the name", () => {
    expect(fits(builtin("llama3.1:8b"), null)).toBeNull();
    expect(fits(hubModel("acme/Wizard-GGUF"), gigabytes(16))).toBeNull();
  });
});

describe("the home", () => {
  test("the hero is the first everyday model the runtime lacks", () => {
    expect(heroOf(builtinModels, [])?.id).toBe("llama3.1:8b");
    expect(heroOf(builtinModels, ["llama3.1:8b"])?.id).toBe("qwen3:8b");
    expect(heroOf([hubModel("acme/Thing-GGUF")], [])?.name).toBe("Thing-GGUF");
    expect(heroOf([], [])).toBeNull();
  });

  test("sections hold three models of distinct names, without the hero", () => {
    const hero = builtin("llama3.1:8b");
    const sections = sectionsOf(builtinModels, hero);
    expect(sections.find(({ kind }) => kind === "General")?.models.map(({ id }) => id)).toEqual([
      "qwen3:8b",
      "gemma3:12b",
      "mistral-nemo:12b",
    ]);
    // Three Qwen 2.5 Coder sizes lead the code models; only the first stands for them.
    expect(sections.find(({ kind }) => kind === "Code")?.models.map(({ id }) => id)).toEqual([
      "qwen2.5-coder:7b",
      "devstral:24b",
      "deepseek-coder-v2:16b",
    ]);
  });

  test("a hub coder without a kind goes under Code, and ranks there by its pulls", () => {
    const coder = hubModel("someone/Tiny-Coder-GGUF", 9_000);
    const list = [coder, ...builtinModels];
    expect(sectionsOf(list, null).find(({ kind }) => kind === "Code")?.models[0]).toBe(coder);
    expect(kindPage([...builtinModels, hubModel("a/Big-Coder-GGUF", 100), coder], "Code").slice(0, 2)).toEqual([
      coder,
      expect.objectContaining({ name: "Big-Coder-GGUF" }),
    ]);
    // A suggestion counts only under its own kind, whatever its name says.
    expect(kindPage(builtinModels, "Code").map(({ id }) => id)).not.toContain("qwen2.5-coder:3b");
  });

  test("the maker line names a known maker, else a hub model's owner", () => {
    expect(makerLine(builtin("gemma3:12b"))).toBe("Google");
    expect(makerLine(builtin("moondream:1.8b"))).toBeNull();
    expect(makerLine(hubModel("acme/Wizard-GGUF"))).toBe("acme");
  });
});

describe("the guide's pick", () => {
  test("comes from the list, or stands in by its tag", () => {
    expect(pickFor(builtinModels, "images", 16)).toBe(builtin("qwen2.5vl:7b"));
    expect(pickFor([], "code", 8)).toMatchObject({ id: "qwen2.5-coder:3b", suggested: true, owner: "qwen2.5-coder" });
  });

  test.each([
    ["images", 16, 8],
    ["images", 8, null],
    ["everyday", 64, 32],
    // 32 GB picks the same vision model as 64 GB, so smaller means 16 GB.
    ["images", 64, 16],
  ] as const)("smaller than %s at %i GB is %s", (use, tier, smaller) => {
    expect(smallerTier(use, tier)).toBe(smaller);
  });
});

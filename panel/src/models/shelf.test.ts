import { describe, expect, test } from "vitest";
import { builtinModels, hubModel } from "../../gallery/stories/modelSamples.ts";
import {
  makersOf,
  restOf,
  type ShelfPlace,
  shelfBack,
  shelfHome,
  shelfPick,
  shelfViewKey,
  shelvesOf,
} from "./shelf.ts";

const titles = (models = builtinModels) => shelvesOf(models).shelves.map(({ row }) => row.title);

describe("shelves", () => {
  test("the built-in list fills every kind but the hub's own in table order", () => {
    expect(titles()).toEqual([
      "Best all-round",
      "Best for slow laptops",
      "Best for code",
      "Best for agents",
      "Best for reasoning",
      "Best for maths",
      "Best for writing",
      "Sees images",
      "Speaks your language",
      "From Hugging Face",
    ]);
  });

  test("a hub model goes under the narrowest kind its name matches, or nowhere", () => {
    // Qwen would make it all-round and 1.5B small, but code is tried first.
    const coder = hubModel("Qwen/Qwen2.5-Coder-1.5B-Instruct-GGUF", 5);
    const odd = hubModel("TheBloke/Wizard-Vicuna-13B-GGUF", 50);
    const { shelves, placed } = shelvesOf([coder, odd]);
    expect(shelves.map(({ row, models }) => [row.title, models])).toEqual([["Best for code", [coder]]]);
    expect(restOf([coder, odd], placed, null, true)).toEqual([odd]);
  });

  test("off the home, the rest of a chosen shelf is what belongs to it", () => {
    const coder = hubModel("a/Coder-GGUF");
    const other = hubModel("a/Other-GGUF");
    const { row } = shelvesOf([coder]).shelves[0] ?? {};
    expect(row && restOf([coder, other], new Set(), row, false)).toEqual([coder]);
  });

  test("makers are known ones only, most models first", () => {
    const makers = makersOf([...builtinModels, hubModel("TheBloke/Wizard-Vicuna-13B-GGUF")]);
    expect(makers.slice(0, 4).map(({ name, models }) => [name, models.length])).toEqual([
      ["Alibaba", 17],
      ["Mistral AI", 7],
      ["Meta", 6],
      ["Google", 6],
    ]);
    expect(makers.map(({ name }) => name)).not.toContain("TheBloke");
  });
});

describe("the guide's pick", () => {
  test("with a known 16 GB, code picks the 7B coder and offers only a smaller one", () => {
    const { pick, alternatives } = shelfPick(builtinModels, "code", 16, true);
    expect(pick.id).toBe("qwen2.5-coder:7b");
    expect(alternatives.map(({ label, model }) => [label, model.id])).toEqual([
      ["Smaller and faster", "qwen2.5-coder:3b"],
    ]);
  });

  test("a guessed size also offers a bigger one, and drops one that is the pick again", () => {
    expect(shelfPick(builtinModels, "code", 8, false).alternatives.map(({ label }) => label)).toEqual([
      "Bigger and smarter",
    ]);
    expect(shelfPick(builtinModels, "images", 32, false).alternatives.map(({ model }) => model.id)).toEqual([
      "qwen2.5vl:7b",
    ]);
  });
});

describe("Back", () => {
  const at = (place: Partial<ShelfPlace>) => ({ ...shelfHome, ...place });

  test("leaves one place at a time, the guide first", () => {
    const steps: ShelfPlace[] = [];
    let place: ShelfPlace | null = at({ guide: "pick", shelf: "Best for code", maker: "model-qwen", allMakers: true });
    while (place) {
      steps.push(place);
      place = shelfBack(place, false);
    }
    expect(steps.map(shelfViewKey)).toEqual([
      "makers|maker:model-qwen|shelf:Best for code|guide",
      "makers|maker:model-qwen|shelf:Best for code|guide",
      "makers|maker:model-qwen|shelf:Best for code|guide",
      "makers|maker:model-qwen|shelf:Best for code|guide",
      "makers|maker:model-qwen|shelf:Best for code",
      "makers|maker:model-qwen",
      "makers",
      "",
    ]);
    expect(steps.slice(0, 4).map(({ guide }) => guide)).toEqual(["pick", "memory", "use", "intro"]);
  });

  test("from the pick goes straight to the uses when the memory is known", () => {
    expect(shelfBack(at({ guide: "pick" }), true)?.guide).toBe("use");
    expect(shelfBack(shelfHome, true)).toBeNull();
  });
});

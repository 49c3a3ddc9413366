import { describe, expect, test } from "vitest";
import {
  effortSummary,
  type ModelChoice,
  type ModelInputs,
  modelsSummary,
  noPending,
  type Pending,
  press,
  pressedEffort,
  settled,
  shown,
} from "./modelChoices.ts";

const levels = [
  { id: "low", said: "Low" },
  { id: "medium", said: "Medium" },
  { id: "high", said: "High" },
];
const model = (key: string, on = true, efforts: string[] | null = null): ModelChoice => ({
  key,
  name: key,
  on,
  efforts,
});
const three = (ons = [true, true, true]) => ["opus", "sonnet", "haiku"].map((key, at) => model(key, ons[at]));

describe("words", () => {
  test.each([
    [[true, false, true], false, "2 of 3 models"],
    [[true, true, true], false, "All 3 models, as set"],
    [[true, true, true], true, "All models"],
  ])("%j, all %s, reads %s", (ons, all, said) => {
    expect(modelsSummary(three(ons), all)).toBe(said);
  });

  test.each([
    [levels, ["low", "medium"], "Low to Medium"],
    [levels, ["high"], "High"],
    [levels, ["medium", "low"], "Low to Medium"],
    [levels, null, "All efforts"],
    [levels, [], "All efforts"],
    [levels, ["high", "low", "medium"], "All efforts"],
    [[...levels, { id: "xhigh", said: "Extra high" }], ["medium", "xhigh"], "Medium to Extra high"],
    [[], ["high"], "On"],
  ])("efforts %#", (known, efforts, said) => {
    expect(effortSummary(known, efforts)).toBe(said);
  });
});

describe("a press on an effort", () => {
  test.each([
    ["all, with no limit, keeps only high", null, "all", ["high"]],
    ["all, with a limit, lifts it", ["low"], "all", []],
    ["a level, with no limit, is the only one", null, "medium", ["medium"]],
    ["a level adds, in the levels' order", ["high"], "low", ["low", "high"]],
    ["a level removes", ["low", "high"], "low", ["high"]],
    ["the last missing level is no limit", ["low", "high"], "medium", []],
  ])("%s", (_, efforts, pressed, after) => {
    expect(pressedEffort(levels, efforts, pressed)).toEqual(after);
  });

  test("unchecking the only level changes nothing", () => {
    expect(pressedEffort(levels, ["medium"], "medium")).toBeNull();
  });
});

describe("the page's copies", () => {
  const inputs = (models: ModelChoice[], allModels = false): ModelInputs => ({ models, allModels, levels });

  test("a model switched off shows off at once, and sends the rest in order", () => {
    const pressed = press(inputs(three()), noPending, { model: "sonnet", on: false });
    expect(pressed?.models).toEqual(["opus", "haiku"]);
    expect(shown(three(), false, pressed?.pending ?? noPending).models.map(({ on }) => on)).toEqual([
      true,
      false,
      true,
    ]);
  });

  test("switching off the last model is ignored", () => {
    expect(press(inputs(three([false, true, false])), noPending, { model: "sonnet", on: false })).toBeNull();
  });

  test("a copy goes once the inputs agree, and only that copy", () => {
    const pending: Pending = { on: ["opus"], all: false, efforts: { opus: ["low"] } };
    const before = inputs([model("opus"), model("haiku")], true);
    expect(settled(before, pending)).toBe(pending);
    const after = settled(inputs([model("opus"), model("haiku", false)]), pending);
    expect(after).toEqual({ on: null, all: null, efforts: { opus: ["low"] } });
    expect(settled(inputs([model("opus", true, ["low"]), model("haiku", false)]), after)).toEqual(noPending);
  });

  test("every level from the policy agrees with no limit on the page", () => {
    const pending: Pending = { on: null, all: null, efforts: { opus: [] } };
    expect(settled(inputs([model("opus", true, ["low", "medium", "high"])]), pending).efforts).toEqual({});
  });

  test("all models on sends all, clears each limit that is set, and shows every model unlimited", () => {
    const models = [model("opus", true, ["high"]), model("haiku", false)];
    const pressed = press(inputs(models), noPending, { all: true });
    expect(pressed?.models).toBeNull();
    expect(pressed?.efforts).toEqual([["opus", []]]);
    const after = shown(models, false, pressed?.pending ?? noPending);
    expect(after.allModels).toBe(true);
    expect(after.models.map(({ on, efforts }) => [on, efforts])).toEqual([
      [true, []],
      [true, []],
    ]);
  });

  test("all models off sends every model's key", () => {
    const pressed = press(inputs(three(), true), noPending, { all: false });
    expect(pressed?.models).toEqual(["opus", "sonnet", "haiku"]);
    expect(pressed?.pending.all).toBe(false);
  });

  test("an effort press builds on the page's own copy", () => {
    const first = press(inputs(three()), noPending, { model: "opus", effort: "low" });
    const second = first && press(inputs(three()), first.pending, { model: "opus", effort: "high" });
    expect(second?.efforts).toEqual([["opus", ["low", "high"]]]);
    expect(second?.models).toBeUndefined();
  });
});

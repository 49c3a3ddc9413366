import { expect, test } from "vitest";
import { type HomeAi, homeFigure, logoPlace, matching, shortName } from "./cleanFigure.ts";

const ai = (id: string, more: Partial<HomeAi> = {}): HomeAi => ({ id, kind: id, name: id, tasks: 0, ...more });
const ready = { text: "Ready", tone: "ok" };
const figure = (ais: HomeAi[], more: Partial<Parameters<typeof homeFigure>[0]> = {}) =>
  homeFigure({ ais, total: null, used: false, state: ready, defaultAi: null, picked: null, ...more });

test("one AI shows its own week, its reset day, and no chip while all is well", () => {
  const shown = figure([ai("claude-code", { week: 30, resets: "Friday" })]);
  expect(shown).toMatchObject({ big: "30%", unit: true, caption: "Left this week", chip: null, line: "Resets Friday" });
});

test("several AIs lead with the one closest to its limit, which way the figure reads", () => {
  const ais = [ai("a", { week: 80, name: "A" }), ai("b", { week: 20, name: "B" }), ai("c")];
  expect(figure(ais)).toMatchObject({ many: true, big: "20%", line: "B" });
  expect(figure(ais, { used: true })).toMatchObject({ big: "80%", line: "A", caption: "Used this week" });
  // With no week among them, the figure is the weighted total, and then the tasks.
  const unmeasured = [ai("a", { tasks: 3 }), ai("b", { tasks: 4 })];
  expect(figure(unmeasured, { total: 41.6 })).toMatchObject({ big: "42%", line: "All your AIs" });
  expect(figure(unmeasured)).toMatchObject({ big: "7", unit: false, caption: "Tasks this week" });
});

test.each([
  ["a free local AI", [ai("ollama", { free: true })], ready, { big: "Free", caption: "This week", chip: ready }],
  [
    "trouble of any of several",
    [ai("a", { week: 10 }), ai("b", { trouble: "Signed out" })],
    ready,
    { chip: { text: "Signed out", tone: "warn" }, line: null },
  ],
  [
    "a state that is not ready",
    [ai("a", { resets: "Monday" })],
    { text: "Working", tone: "ok" },
    { chip: { text: "Working", tone: "ok" } },
  ],
  [
    "a warning state",
    [ai("a", { resets: "Monday" })],
    { text: "Paused", tone: "warn" },
    { chip: { text: "Paused", tone: "warn" } },
  ],
])("the chip under the figure: %s", (_, ais, state, expected) => {
  expect(figure(ais, { state })).toMatchObject(expected);
});

test("the shown AI is the picked one while it is here, else the default, else the first", () => {
  const ais = [ai("a"), ai("b"), ai("c")];
  expect(figure(ais, { picked: "c", defaultAi: "b" }).shown?.id).toBe("c");
  expect(figure(ais, { picked: "gone", defaultAi: "b" }).shown?.id).toBe("b");
  expect(figure(ais, { picked: "gone", defaultAi: "gone too" }).shown?.id).toBe("a");
});

test("short names drop what every AI of a maker shares", () => {
  expect(["Claude Code", "Codex CLI", "GitHub Copilot", "Mistral Vibe", "Code Llama"].map(shortName)).toEqual([
    "Claude",
    "Codex",
    "Copilot",
    "Vibe",
    "Code Llama",
  ]);
});

test("the logos stand round the middle, and each step moves every one a place to the left", () => {
  const row = (step: number, count: number) =>
    Array.from({ length: count }, (_, index) => logoPlace(index, step, count));
  expect(row(0, 5)).toEqual([0, 1, 2, -2, -1]);
  expect(row(1, 5)).toEqual([-1, 0, 1, 2, -2]);
  expect(row(5, 5)).toEqual(row(0, 5));
  expect(row(0, 2)).toEqual([0, -1]);
});

test("a search matches the name or the line, in any case", () => {
  const entries = ["Gemini", "Codex CLI"].map((name) => ({
    id: name,
    kind: name,
    name,
    sub: `${name} plan`,
    button: "",
    note: "",
    go: () => {},
  }));
  entries[1] = { ...entries[1], sub: "Your ChatGPT plan" } as (typeof entries)[number];
  expect(matching(entries, " gem").map(({ name }) => name)).toEqual(["Gemini"]);
  expect(matching(entries, "CHATGPT").map(({ name }) => name)).toEqual(["Codex CLI"]);
  expect(matching(entries, "zzz")).toEqual([]);
  expect(matching(entries, "")).toHaveLength(2);
});

import { describe, expect, test } from "vitest";
import { resetText } from "../../lib/limits.ts";
import { isolated } from "../../lib/words.ts";
import { countUpAt } from "./CountUp.tsx";
import {
  discReset,
  type Fix,
  fixSentence,
  type HeroAi,
  headline,
  heroFacts,
  parallax,
  resetPill,
  rowLine,
  stageState,
  tipAt,
  usageSegments,
} from "./heroModel.ts";
import { averageColour, shotMargins } from "./pictures.ts";
import { poke } from "./pokeRules.ts";

const now = Date.UTC(2026, 2, 2, 12);
const inMinutes = (minutes: number) => (now + minutes * 60_000) / 1000;
const ai = (id: string, windows: object[] | null, facts: Partial<HeroAi> = {}): HeroAi => ({
  id,
  name: id,
  installed: true,
  plan: null,
  limits: windows && { windows },
  updateTo: null,
  ...facts,
});
const weekly = (usedPercent: number, resetsAt: number | null = null, id = "week") => ({
  id,
  kind: "weekly",
  usedPercent,
  ...(resetsAt === null ? {} : { resetsAt }),
});
const week = { total: 3_900_000, runs: 5 };

describe("the hero's facts", () => {
  test("the lead is the first of the least left; a model's own window is no week", () => {
    const facts = heroFacts([
      ai("a", [weekly(30)]),
      ai("b", [weekly(70, inMinutes(90))]),
      ai("c", [weekly(70, inMinutes(30))]),
      ai("d", [weekly(99, null, "opus:week")]),
      ai("e", [weekly(50)], { installed: false }),
    ]);
    expect(facts.lead?.ai.id).toBe("b");
    expect(facts.measured.map(({ ai }) => ai.id)).toEqual(["a", "b", "c"]);
    expect(facts.installed.find(({ ai }) => ai.id === "d")?.left).toBeNull();
    expect(facts.average).toBe(Math.round((70 + 30 + 30) / 3));
    expect(facts.soonest).toBe(inMinutes(30));
  });

  test("at most four AIs are rings, least left outermost, and the rest are counted", () => {
    const facts = heroFacts([10, 60, 20, 50, 30, 40].map((used, at) => ai(`ai${at}`, [weekly(used)])));
    expect(facts.rings.map(({ left }) => left)).toEqual([40, 50, 60, 70]);
    expect(facts.more).toBe(2);
  });

  test.each([
    [
      "with used chosen, 30% left reads as 70% used",
      "a",
      true,
      { figure: "70%", words: `of ${isolated("a")}’s week used` },
    ],
    [
      "with left chosen it reads as what is left",
      "a",
      false,
      { figure: "30%", words: `of ${isolated("a")}’s week left` },
    ],
    ["an AI without a week counts its tasks", "n", true, { figure: "1", words: `task on ${isolated("n")} this week` }],
    ["nothing focused takes the average", null, true, { figure: "50%", words: "of the week used" }],
  ])("%s", (_, focus, used, expected) => {
    const facts = heroFacts([ai("a", [weekly(70)]), ai("b", [weekly(30)]), ai("n", null)]);
    const focused = facts.installed.find(({ ai }) => ai.id === focus) ?? null;
    expect(headline(facts, focused, { week, tasks: { n: 1 }, used })).toMatchObject(expected);
  });

  test("without a week anywhere the headline is the week's AI time", () => {
    expect(headline(heroFacts([ai("n", null)]), null, { week, tasks: {}, used: true })).toEqual({
      percent: null,
      figure: "1h 5m",
      words: "this week",
    });
  });

  test("the stage works only while ready with runs under way", () => {
    expect([stageState("ready", 1), stageState("ready", 0), stageState("paused", 2)]).toEqual([
      "working",
      "ready",
      "paused",
    ]);
  });
});

describe("the fix's words", () => {
  const reason = "Codex is signed out. Apps that ask for it get Claude Code meanwhile.";
  const codex = ai("codex", null, { name: "Codex" });
  const signIn = { runtime: "codex", said: "Sign in" };
  // Whole sentences of their own, never a piece cut from the reason, which no table would hold.
  test.each([
    ["a fix says what is wrong with its AI", signIn, false, codex, "\u2068Codex\u2069 is signed out."],
    [
      "an AI out of date says so",
      { runtime: "codex", said: "Update" },
      false,
      { ...codex, updateTo: "2.0" },
      "\u2068Codex\u2069 is out of date.",
    ],
    ["a fix for an AI not shown takes all of the reason", signIn, false, undefined, reason],
    ["no fix takes all of it", null, false, codex, reason],
    [
      "a start says it is starting",
      { runtime: "codex", said: "Start", start: true },
      true,
      codex,
      "Starting it. This page updates by itself.",
    ],
    ["a terminal sign-in", signIn, true, codex, "Finish in Terminal, then come back here."],
    [
      "a browser sign-in",
      { runtime: "mistral-vibe", said: "Sign in" },
      true,
      undefined,
      "Finish in your browser, then come back here.",
    ],
  ] as [string, Fix | null, boolean, HeroAi | undefined, string][])("%s", (_, fix, waiting, shown, said) => {
    expect(fixSentence(fix, reason, waiting, shown)).toBe(said);
  });
});

test.each([
  [90, "Resets in 1h 30m", "resets in 1h 30m"],
  [25 * 60, "Resets in 1d 1h", "resets in 1d 1h"],
  [-5, "Resets now", "now"],
  [0.4, "Resets now", "now"],
  [12, "Resets in 12m", "resets in 12m"],
])("a reset %s minutes away", (minutes, text, disc) => {
  expect(resetText(inMinutes(minutes), now)).toBe(text);
  expect(discReset(inMinutes(minutes), now)).toBe(disc);
});

test("the usage bar shares out its width, or gives it all to the focused AI, and keeps its tip off the ends", () => {
  const { measured } = heroFacts([ai("a", [weekly(90)]), ai("b", [weekly(20)])]);
  expect(usageSegments(measured, null).map(({ width }) => width)).toEqual([45, 10]);
  expect(usageSegments(measured, "b").map(({ width }) => width)).toEqual([0, 20]);
  const segments = usageSegments(measured, null);
  expect([tipAt(segments, 0), tipAt(segments, 1)]).toEqual([22.5, 50]);
  expect(tipAt(usageSegments(measured, "b"), 1)).toBe(12);
});

test("the reset pill follows the focus", () => {
  const facts = heroFacts([ai("a", [weekly(50, inMinutes(90))]), ai("n", null), ai("r", [weekly(10)])]);
  const pick = (id: string) => facts.installed.find(({ ai }) => ai.id === id) ?? null;
  expect(resetPill(facts, pick("a"), week, now)).toBe("Resets in 1h 30m");
  expect(resetPill(facts, pick("n"), week, now)).toBe("No weekly limit");
  expect(resetPill(facts, pick("r"), week, now)).toBeNull();
  expect(resetPill(facts, null, week, now)).toBe("Resets in 1h 30m");
  expect(resetPill(heroFacts([ai("n", null)]), null, week, now)).toBe("1h 5m of AI time");
});

interface RowCase {
  medal: boolean;
  fix?: boolean;
  windows?: object[] | null;
  tasks?: number;
}

test.each<[string, RowCase, string]>([
  ["the AI the fix concerns", { medal: false, fix: true }, "Sign in, please."],
  ["a plan in medal mode", { medal: true }, "Max plan"],
  ["a week outside it", { medal: false }, "70% of the week used"],
  ["tasks without a week", { medal: true, windows: null, tasks: 2 }, "2 tasks this week"],
  ["nothing at all", { medal: true, windows: null }, "Ready"],
])("an AI row's line for %s", (_, { medal, fix = false, windows = [weekly(70)], tasks = 0 }, line) => {
  const facts = heroFacts([ai("a", windows, { plan: "Max plan" })]);
  const entry = facts.installed[0];
  if (!entry) throw new Error("no row");
  const options = {
    fix: fix ? { runtime: "a", said: "Sign in" } : null,
    sentence: "Sign in, please.",
    medal,
    used: true,
    tasks,
  };
  expect(rowLine(entry, options)).toBe(line);
});

test("the parallax fades with distance and stays within one", () => {
  expect(parallax(0, 0, 26)).toEqual({ near: 1, x: 0, y: 0 });
  expect(parallax(40, 0, 26).near).toBe(0);
  expect(parallax(20, 0, 26)).toEqual({ near: 0.5, x: 0.25, y: 0 });
});

test("a count eases out to its value after its delay", () => {
  expect([0, 300, 800, 1300, 5000].map((elapsed) => countUpAt(80, elapsed, 300))).toEqual([0, 0, 70, 80, 80]);
});

describe("pokes", () => {
  const rest = { presses: [], spinUntil: 0, resting: true };
  test("one poke only shows the mascot; a second bounces; a third within 1.8 s spins once", () => {
    const first = poke(rest, 1000, false);
    expect(first.animation).toBeNull();
    const second = poke({ ...first, resting: false }, 1500, false);
    expect(second.animation).toEqual({ kind: "bounce", ms: 700 });
    const third = poke({ ...second, resting: false }, 2000, false);
    expect(third.animation).toEqual({ kind: "spin", spins: 1, jump: 16, ms: 780 });
    expect(third.returnAt).toBe(2000 + 1600);
    // During the spin a poke adds only a burst, and the spins never pass four.
    expect(poke({ ...third, resting: false }, 2100, false).animation).toBeNull();
    const many = poke({ presses: [1, 2, 3, 4, 5, 6], spinUntil: 0, resting: false }, 10, false);
    expect(many.animation).toMatchObject({ spins: 4, ms: 1560 });
    expect(many.returnAt).toBe(10 + 1560 + 300);
  });

  test("old pokes are forgotten, and nothing moves under reduced motion", () => {
    expect(poke({ presses: [0, 100], spinUntil: 0, resting: false }, 2000, false).animation?.kind).toBe("bounce");
    expect(poke({ presses: [1, 2], spinUntil: 0, resting: false }, 3, true).animation).toBeNull();
  });
});

test("an icon's colour leaves out clear, near-white and near-black pixels", () => {
  const pixels = [
    [200, 100, 0, 255],
    [100, 50, 50, 200],
    [255, 255, 255, 255],
    [10, 10, 10, 255],
    [0, 0, 255, 199],
  ].flat();
  expect(averageColour(pixels)).toBe("rgb(150 75 25)");
  expect(averageColour([255, 255, 255, 255])).toBe("#8e8e93");
});

test("a screenshot's white right margin and light bottom are found, within their limits", () => {
  const [width, height] = [120, 80];
  const picture = (white: (x: number, y: number) => boolean) =>
    Array.from({ length: width * height }, (_, at) =>
      white(at % width, Math.floor(at / width)) ? [250, 250, 250, 255] : [40, 60, 90, 255],
    ).flat();
  const cut = shotMargins(
    picture((x, y) => x >= 110 || y >= 76),
    width,
    height,
  );
  expect(cut.right * width).toBe(10);
  expect(cut.bottom * height).toBe(4);
  // Half the picture white is more than a margin may be.
  const wide = shotMargins(
    picture((x) => x >= 60),
    width,
    height,
  );
  expect(wide.right).toBeLessThanOrEqual(1 / 6);
  expect(
    shotMargins(
      picture(() => false),
      width,
      height,
    ),
  ).toEqual({ right: 0, bottom: 0 });
});

import { describe, expect, test } from "vitest";
import {
  type AskAi,
  type AskRuntime,
  answeringAi,
  askableAis,
  askChoice,
  askMachine,
  askOptions,
  changeTurns,
  failureText,
  noAnswer,
  opensInTerminal,
  paragraphs,
  type QuickTurn,
  turnsToSend,
} from "./quickAsk.ts";

const ai = (id: string, name = id): AskAi => ({ id, name, installed: true });
const runtime = (id: string, displayName: string, more: Partial<AskRuntime> = {}): AskRuntime => ({
  id,
  displayName,
  models: [],
  costClass: "user-subscription",
  ...more,
});

const runtimes = [
  runtime("codex", "Codex", { models: ["gpt-5"] }),
  runtime("claude-code", "Claude Code", { models: ["sonnet", "opus"], account: "work" }),
  runtime("ollama", "Ollama", { models: ["qwen3:8b"], costClass: "user-hardware" }),
];

describe("the picker", () => {
  test("one machine online, with the offered AIs the status knows, an account after the name", () => {
    const machine = askMachine(runtimes, [ai("claude-code"), ai("codex"), ai("gemini")]);
    expect(machine.state).toBe("online");
    expect(machine.runtimes.map(({ id, display_name, models }) => [id, display_name, models])).toEqual([
      ["codex", "Codex", ["gpt-5"]],
      ["claude-code", "Claude Code · work", ["sonnet", "opus"]],
    ]);
  });

  test("Automatic first, Fast and Best with Claude Code, then each model; an unknown choice is Automatic", () => {
    const options = askOptions(runtimes, [ai("codex"), ai("claude-code")]);
    expect(options.map(({ id }) => id)).toEqual([
      "auto",
      "small",
      "large",
      "codex/gpt-5",
      "claude-code/sonnet",
      "claude-code/opus",
    ]);
    expect(askOptions(runtimes, [ai("ollama")]).map(({ id }) => id)).toEqual(["auto", "ollama/qwen3:8b"]);
    expect(askChoice(options, "claude-code/opus").route).toEqual({ model: "opus", runtime: "claude-code" });
    expect(askChoice(options, "gone/model")).toMatchObject({ selected: { id: "auto" }, route: { model: "auto" } });
  });
});

test.each([
  ["the route's runtime", { model: "gpt-5", runtime: "codex" }, "codex"],
  ["Claude Code for Fast, whatever comes first", { model: "small" }, "claude-code@work"],
  ["Claude Code for Best", { model: "large" }, "claude-code@work"],
  ["the first AI for Automatic", { model: "auto" }, "ollama"],
  ["the first AI when the runtime is no longer offered", { model: "x", runtime: "gone" }, "ollama"],
])("the answering AI is %s", (_, route, id) => {
  expect(answeringAi([ai("ollama"), ai("claude-code@work"), ai("codex")], route)?.id).toBe(id);
});

test("only AIs that are signed in, up to date and not refused by the worker are offered", () => {
  const installed = (id: string, more: { authenticated?: boolean | null; updateTo?: string | null } = {}) => ({
    ...ai(id),
    authenticated: null,
    updateTo: null,
    ...more,
  });
  const offered = askableAis(
    [
      installed("claude-code", { authenticated: true }),
      installed("codex", { authenticated: false }),
      installed("gemini", { updateTo: "0.80.0" }),
      installed("cursor-agent"),
      installed("copilot"),
      installed("scripted"),
    ],
    [
      { id: "claude-code", quickAsk: true },
      { id: "cursor-agent", quickAsk: false },
      { id: "copilot", quickAsk: true },
      // A worker that does not say whether it can.
      { id: "scripted" },
    ],
  );
  expect(offered).toEqual([ai("claude-code"), ai("copilot"), ai("scripted")]);
});

test("with no AI, nobody answers; with no Claude Code, Fast goes to the first", () => {
  expect(answeringAi([], { model: "auto" })).toBeUndefined();
  expect(answeringAi([ai("codex")], { model: "small" })?.id).toBe("codex");
});

test.each([
  ["a sentence", new Error("  Out of credit.  "), "Out of credit."],
  ["160 characters", new Error("x".repeat(160)), "x".repeat(160)],
  ["161 characters", new Error("x".repeat(161)), noAnswer],
  ["an empty message", new Error(" "), noAnswer],
  ["no error at all", "Out of credit.", noAnswer],
])("a failure with %s", (_, failure, shown) => {
  expect(failureText(failure)).toBe(shown);
});

test.each([
  ["one line", "Hello", ["Hello"]],
  ["a single line feed", "one\ntwo", ["one\ntwo"]],
  ["two line feeds", "one\n\ntwo", ["one", "two"]],
  ["a longer run", "one\n\n\n\ntwo\n\n", ["one", "two"]],
])("paragraphs of %s", (_, text, parts) => {
  expect(paragraphs(text)).toEqual(parts);
});

test("the terminal follow-up is for Claude Code and Codex, on any account", () => {
  expect(["claude-code@work", "codex", "ollama", undefined].map(opensInTerminal)).toEqual([true, true, false, false]);
});

describe("the conversation", () => {
  const asked = changeTurns([], { kind: "ask", text: "Hi", ai: "codex" });

  test("an ask adds the question and an empty answer; pieces join the answer, earlier turns kept as they were", () => {
    expect(asked).toEqual([
      { role: "you", text: "Hi" },
      { role: "ai", text: "", ai: "codex" },
    ]);
    const streamed = ["Hel", "lo"].reduce((turns, text) => changeTurns(turns, { kind: "text", text }), asked);
    expect(streamed[1]).toEqual({ role: "ai", text: "Hello", ai: "codex" });
    expect(streamed[0]).toBe(asked[0]);
  });

  test("a stop removes an answer that has nothing yet, and keeps a partial one", () => {
    expect(changeTurns(asked, { kind: "stopped" })).toEqual([{ role: "you", text: "Hi" }]);
    const partial = changeTurns(asked, { kind: "text", text: "Hel" });
    expect(changeTurns(partial, { kind: "stopped" })).toEqual(partial);
  });

  test("a follow-up carries every turn with text, but not an answer that failed before any came", () => {
    const failed = changeTurns(asked, { kind: "failed", message: noAnswer });
    const second = changeTurns(failed, { kind: "ask", text: "Again?", ai: "codex" });
    expect(turnsToSend(second)).toEqual([
      { role: "you", text: "Hi" },
      { role: "you", text: "Again?" },
    ]);
    const answered: QuickTurn[] = [...changeTurns(asked, { kind: "text", text: "Hello" })];
    expect(turnsToSend(changeTurns(answered, { kind: "ask", text: "More", ai: "codex" }))).toEqual([
      { role: "you", text: "Hi" },
      { role: "ai", text: "Hello" },
      { role: "you", text: "More" },
    ]);
  });
});

import { act, fireEvent, render, screen } from "@testing-library/preact";
import { beforeEach, describe, expect, test, vi } from "vitest";
import type { AskTurn } from "../lib/ask.ts";
import { type QuickAskProps, QuickAskView } from "./QuickAskView.tsx";
import type { AskAi, AskRoute, AskRuntime } from "./quickAsk.ts";

interface Ask {
  route: AskRoute;
  turns: readonly AskTurn[];
  signal: AbortSignal;
  text(piece: string): void;
  done(): void;
  fail(failure: unknown): void;
}

/** A transport that the test drives: each ask waits for the test to answer it, and fails with "stopped" on a stop. */
function transport() {
  const asks: Ask[] = [];
  const onSend = vi.fn<QuickAskProps["onSend"]>(
    (route, turns, onText, signal) =>
      new Promise<void>((done, fail) => {
        signal.addEventListener("abort", () => fail(new Error("stopped")));
        asks.push({ route, turns, signal, text: onText, done, fail });
      }),
  );
  const last = () => asks.at(-1) as Ask;
  return { onSend, asks, last };
}

const ai = (id: string, name: string): AskAi => ({ id, name, installed: true });
const runtime = (id: string, displayName: string, models: string[] = []): AskRuntime => ({
  id,
  displayName,
  models,
  costClass: "user-subscription",
});
const ais = [ai("codex", "Codex"), ai("claude-code", "Claude Code")];
const runtimes = [runtime("codex", "Codex", ["gpt-5"]), runtime("claude-code", "Claude Code", ["sonnet"])];

const input = () => screen.getByRole("textbox", { name: "Your question" }) as HTMLTextAreaElement;
const type = (text: string) => fireEvent.input(input(), { target: { value: text } });
const enter = (more: KeyboardEventInit = {}) => fireEvent.keyDown(input(), { key: "Enter", ...more });
/** Lets a promise's handlers run, and a frame pass. */
const frame = () =>
  act(async () => {
    await vi.advanceTimersByTimeAsync(20);
  });

function open(props: Partial<QuickAskProps> = {}) {
  const fake = transport();
  const view = render(
    <div class="body">
      <QuickAskView ais={ais} runtimes={runtimes} onSend={fake.onSend} {...props} />
    </div>,
  );
  return { ...fake, view };
}

beforeEach(() => {
  vi.useFakeTimers();
});

describe("the empty screen", () => {
  test("greets, focuses the box, and sends a suggestion to the first AI", async () => {
    const { onSend, last } = open();
    expect(screen.getByRole("heading").textContent).toBe("Ask anything");
    expect(screen.getByText("On the plan you have.")).not.toBeNull();
    expect([document.activeElement, input().placeholder]).toEqual([input(), "Ask anything"]);
    expect((screen.getByRole("button", { name: "Send" }) as HTMLButtonElement).disabled).toBe(true);
    const offered = [
      "How much do I have left today?",
      "I want to build with Korvi",
      "Which apps used my AI this week?",
    ];
    expect(offered.map((text) => screen.getByRole("button", { name: text }).tagName)).toEqual([
      "BUTTON",
      "BUTTON",
      "BUTTON",
    ]);

    fireEvent.click(screen.getByRole("button", { name: "I want to build with Korvi" }));
    await frame();
    expect(onSend).toHaveBeenCalledTimes(1);
    expect([last().route, last().turns]).toEqual([
      { runtime: "codex", model: "auto" },
      [{ role: "you", text: "I want to build with Korvi" }],
    ]);
    expect(screen.queryByRole("heading")).toBeNull();
    expect(screen.getByRole("status", { name: "Thinking" })).not.toBeNull();
  });

  test("with no AI to ask, it says so and offers nothing to press", async () => {
    const { onSend } = open({ ais: [], first: "What is new?" });
    await frame();
    expect(screen.getByText("None of the AIs on this computer can answer a quick ask.")).not.toBeNull();
    expect(screen.queryByRole("button", { name: "I want to build with Korvi" })).toBeNull();
    expect(input().disabled).toBe(true);
    expect(onSend).not.toHaveBeenCalled();
  });

  test("a first question is sent once, as the view opens", async () => {
    const { onSend, last } = open({ first: "  What is new?  " });
    await frame();
    expect([onSend.mock.calls.length, last().turns]).toEqual([1, [{ role: "you", text: "What is new?" }]]);
  });
});

describe("typing and sending", () => {
  test("blank text, Shift+Enter and Enter inside a composition send nothing", async () => {
    const { onSend } = open();
    type("   ");
    enter();
    fireEvent.submit(input().closest("form") as HTMLFormElement);
    type("Hi");
    enter({ shiftKey: true });
    enter({ isComposing: true });
    enter({ keyCode: 229 });
    await frame();
    expect(onSend).not.toHaveBeenCalled();
    enter();
    await frame();
    expect([onSend.mock.calls.length, input().value]).toEqual([1, ""]);
  });

  test("an answer streams in by frames, as text in paragraphs, never as markup", async () => {
    const { last, view } = open();
    type("Hi");
    enter();
    await frame();
    const question = view.container.querySelector(".qa-you");
    act(() => {
      last().text("<b>Bold</b> one\n");
      last().text("line\n\n");
    });
    expect(screen.queryByText(/Bold/)).toBeNull();
    await frame();
    act(() => last().text("Two"));
    await frame();
    const answer = [...view.container.querySelectorAll(".qa-ai p:not(.qa-by)")].map((p) => p.textContent);
    expect(answer).toEqual(["<b>Bold</b> one\nline", "Two"]);
    expect(view.container.querySelector("b")).toBeNull();
    expect(view.container.querySelector(".qa-you")).toBe(question);
    expect(view.container.querySelector(".qa-by")?.textContent).toBe("Codex");
  });

  test("while an answer runs, Enter does nothing and Stop shows; then the focus comes back", async () => {
    const { onSend, last } = open();
    type("Hi");
    enter();
    await frame();
    type("Another");
    enter();
    await frame();
    expect(onSend).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("button", { name: "Send" })).toBeNull();
    screen.getByRole("button", { name: "Stop" }).focus();
    act(() => last().done());
    await frame();
    expect([screen.queryByRole("button", { name: "Stop" }), document.activeElement]).toEqual([null, input()]);
  });

  test("a follow-up carries the conversation, but not an answer that failed before any text came", async () => {
    const { last } = open();
    type("One");
    enter();
    await frame();
    act(() => last().fail(new Error("")));
    await frame();
    expect(input().placeholder).toBe("Ask a follow-up");
    type("Two");
    enter();
    await frame();
    act(() => last().text("Answer"));
    act(() => last().done());
    await frame();
    type("Three");
    enter();
    await frame();
    expect(last().turns).toEqual([
      { role: "you", text: "One" },
      { role: "you", text: "Two" },
      { role: "ai", text: "Answer" },
      { role: "you", text: "Three" },
    ]);
  });

  test("every change scrolls the page's body to its end", async () => {
    const { view, last } = open();
    const body = view.container.querySelector(".body") as HTMLElement;
    Object.defineProperty(body, "scrollHeight", { configurable: true, value: 900 });
    type("Hi");
    enter();
    await frame();
    expect(body.scrollTop).toBe(900);
    body.scrollTop = 0;
    act(() => last().text("More"));
    await frame();
    expect(body.scrollTop).toBe(900);
  });
});

describe("how an answer ends", () => {
  test.each([
    ["its sentence, up to 160 characters", new Error(`${"x".repeat(159)}.`), `${"x".repeat(159)}.`],
    ["a stock sentence past 160", new Error("x".repeat(161)), "No answer. Try again."],
    ["a stock sentence with no message", new Error(""), "No answer. Try again."],
  ])("a failure shows %s", async (_, failure, shown) => {
    const { last, view } = open();
    type("Hi");
    enter();
    await frame();
    act(() => last().fail(failure));
    await frame();
    expect(view.container.querySelector(".qa-failed")?.textContent).toBe(shown);
    expect(screen.queryByRole("status")).toBeNull();
  });

  test("a stop before any text removes the answer; after some, keeps it without a failure", async () => {
    const { last, view } = open();
    type("Hi");
    enter();
    await frame();
    fireEvent.click(screen.getByRole("button", { name: "Stop" }));
    await frame();
    expect([last().signal.aborted, view.container.querySelectorAll(".qa-ai").length]).toEqual([true, 0]);

    type("Again");
    enter();
    await frame();
    act(() => last().text("Part"));
    await frame();
    fireEvent.click(screen.getByRole("button", { name: "Stop" }));
    await frame();
    expect([view.container.querySelector(".qa-ai")?.textContent, view.container.querySelector(".qa-failed")]).toEqual([
      "CodexPart",
      null,
    ]);
  });

  test("closing the view stops the running ask", async () => {
    const { last, view } = open();
    type("Hi");
    enter();
    await frame();
    view.unmount();
    await frame();
    expect(last().signal.aborted).toBe(true);
  });
});

describe("follow-ups", () => {
  async function answered(props: Partial<QuickAskProps>) {
    const fake = open(props);
    type("Hi");
    enter();
    await frame();
    act(() => fake.last().text("Hello"));
    act(() => fake.last().done());
    await frame();
    return fake;
  }

  test("Open in Terminal opens the answering AI, and carry-on actions get the conversation", async () => {
    const onTerminal = vi.fn();
    const onPick = vi.fn();
    await answered({ onTerminal, carryOn: [{ label: "Continue in Chats", onPick }] });
    fireEvent.click(screen.getByRole("button", { name: "Open in Terminal" }));
    fireEvent.click(screen.getByRole("button", { name: "Continue in Chats" }));
    expect(onTerminal.mock.calls).toEqual([["codex"]]);
    expect(onPick.mock.calls).toEqual([
      [
        [
          { role: "you", text: "Hi" },
          { role: "ai", text: "Hello" },
        ],
      ],
    ]);
  });

  test("an AI without a terminal of its own, or no terminal callback, offers no row", async () => {
    await answered({ ais: [ai("ollama", "Ollama")], runtimes: [runtime("ollama", "Ollama")], onTerminal: vi.fn() });
    expect(screen.queryByRole("button", { name: "Open in Terminal" })).toBeNull();
    expect(screen.getByText("Ollama")).not.toBeNull();
  });
});

test("the picker shows only with a choice to make", () => {
  const { view } = open();
  expect(screen.getByRole("button", { name: "Model: Automatic. Change" })).not.toBeNull();
  view.unmount();
  open({ ais: [ai("ollama", "Ollama")], runtimes: [runtime("ollama", "Ollama")] });
  expect(screen.queryByRole("button", { name: /^Model:/ })).toBeNull();
});

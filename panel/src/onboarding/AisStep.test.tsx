import { act, fireEvent, render, screen } from "@testing-library/preact";
import { beforeEach, expect, test, vi } from "vitest";
import { samplePolicy, sampleRuntime, sampleRuntimes, sampleStatus } from "../../gallery/samples.ts";
import type { Status } from "../lib/status.ts";
import { AisStep } from "./AisStep.tsx";
import { ClosingScreen } from "./ClosingScreen.tsx";

beforeEach(() => void vi.useFakeTimers());

const pass = (ms: number) => act(async () => void (await vi.advanceTimersByTimeAsync(ms)));
const shell = sampleRuntime("shell", "Shell");
const allOn = { login: true, awake: true, notify: true, menubar: true };

function show(status: Partial<Status>) {
  const calls: unknown[] = [];
  const note = async (call: unknown) => calls.push(call) > 0;
  const refuse = () => Promise.reject("no worker");
  const actions = { setPolicy: note, applySettings: note, onNext: () => note("next"), onRefresh: refuse };
  render(<AisStep status={sampleStatus(status)} {...actions} />);
  return calls;
}

test.each([
  [{ preferRuntime: "claude-code" }, [allOn, "next"]],
  [
    { askTools: ["Bash"] },
    [
      { kind: "preferRuntime", runtime: "claude-code" },
      allOn,
      { kind: "tools", tools: ["Write", "Edit", "NotebookEdit", "Bash"], to: "ask" },
      "next",
    ],
  ],
])("Continue changes only what differs from %j, once, and never prefers the shell", async (policy, expected) => {
  const calls = show({ runtimes: [shell, ...sampleRuntimes], policy: samplePolicy(policy) });
  fireEvent.click(screen.getByText("Continue"));
  fireEvent.keyDown(document.body, { key: "Enter" });
  await pass(0);
  expect(calls).toEqual(expected);
});

test("nine AIs get seven balls", () => {
  show({ runtimes: [..."abcdefghi"].map((id) => sampleRuntime(id, id)) });
  expect(document.querySelectorAll(".dia-face")).toHaveLength(7);
});

test("checking again ends 400 ms after the answer, even a refusal", async () => {
  show({ runtimes: [shell] });
  fireEvent.click(screen.getByText("Check again"));
  await pass(0);
  await pass(399);
  screen.getByText("Looking for AIs on this computer…");
  await pass(1);
  screen.getByText("No AI on this computer yet");
});

test("the closing screen leaves once, and its cover goes though no home screen comes", async () => {
  Element.prototype.animate = vi.fn();
  const onDone = vi.fn();
  render(<ClosingScreen ais={[]} onDone={onDone} />);
  fireEvent.click(screen.getByText("Start using Korvi"));
  fireEvent.keyDown(document.body, { key: "Enter" });
  await pass(420);
  expect(document.querySelector(".dia-over")).not.toBeNull();
  await pass(1900);
  expect(document.querySelector(".dia-over")).toBeNull();
  expect(onDone).toHaveBeenCalledOnce();
});

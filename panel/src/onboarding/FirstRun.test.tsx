import { act, fireEvent, render, screen } from "@testing-library/preact";
import { beforeEach, expect, test, vi } from "vitest";
import { sampleRuntime, sampleRuntimes, sampleUnusable } from "../../gallery/samples.ts";
import { FirstRun, type FirstRunProps } from "./FirstRun.tsx";

beforeEach(() => void vi.useFakeTimers());

const pass = (ms: number) => act(() => void vi.advanceTimersByTime(ms));
const found = (props: Partial<FirstRunProps>) => <FirstRun steps={["found"]} busy={false} {...props} />;
const title = () => screen.getByRole("heading").textContent;
const stopped = [sampleRuntime("ollama", "Ollama", { running: false })];

test.each([
  ["3 AIs ready on this computer", { runtimes: sampleRuntimes }, "Continue", "onDone", []],
  [
    "Sign in to finish",
    { runtimes: stopped, unusable: [sampleUnusable("codex", "Codex")] },
    "Sign in",
    "onSignInRuntime",
    ["codex"],
  ],
  ["Start it to finish", { runtimes: stopped }, "Start", "onStartRuntime", ["ollama"]],
  [
    "No AI found yet",
    { runtimes: [sampleRuntime("shell", "Shell")] },
    "Get",
    "onOpenListing",
    [expect.stringContaining("claude")],
  ],
])("settles on %s 1.4 s after the runtimes are known", (expected, props, button, callback, args) => {
  const pressed = vi.fn();
  const { rerender } = render(found({}));
  pass(5000);
  rerender(found({ ...props, [callback]: pressed }));
  pass(1399);
  expect(title()).toBe("Looking for AIs");
  pass(1);
  expect(title()).toBe(expected);
  fireEvent.click(screen.getAllByText(button)[0] as Element);
  expect(pressed).toHaveBeenCalledWith(...args);
});

test("a sign-in in flight takes any step's place, and stops waiting when it fails", () => {
  const signIn = { code: "KQ7M", url: null, error: null };
  const { rerender } = render(found({ signIn, onCancelSignIn: vi.fn() }));
  screen.getByText("Waiting for you");
  expect(screen.queryByText("Cancel")).toBeNull();
  rerender(found({ signIn: { ...signIn, error: "Expired." }, error: "Expired." }));
  expect(screen.queryByText("Waiting for you")).toBeNull();
  expect(screen.getByRole("alert").textContent).toBe("Expired.");
});

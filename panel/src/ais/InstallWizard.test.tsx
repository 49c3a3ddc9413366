import { fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import { sampleStatus } from "../../gallery/samples.ts";
import { type AiView, missingAis } from "../lib/ais.ts";
import { GlobeIcon, TerminalIcon } from "../ui/icons.tsx";
import { InstallWizard } from "./InstallWizard.tsx";

const missing = (id: string) => missingAis(sampleStatus({ runtimes: [] })).find((ai) => ai.id === id) as AiView;
const signedOut = (id: string, more: Partial<AiView> = {}): AiView => ({
  ...missing(id),
  installed: true,
  authenticated: false,
  version: "2.0.1",
  ...more,
});

function wizard(ai: AiView, busy = false) {
  const calls = { onInstall: vi.fn(), onSignIn: vi.fn(), onRefresh: vi.fn(), onOpenListing: vi.fn() };
  const view = render(<InstallWizard ai={ai} busy={busy} {...calls} />);
  return {
    ...calls,
    view,
    redraw: (next: AiView) => view.rerender(<InstallWizard ai={next} busy={busy} {...calls} />),
  };
}

const current = () => screen.getByRole("button", { current: "step" }).querySelector(".wiz-word")?.textContent;
const command = (container: Element) => container.querySelector(".signin-cmd code")?.textContent ?? null;
const drawing = (Icon: () => preact.JSX.Element) => render(<Icon />).container.innerHTML;
const primary = (container: Element) => container.querySelector(".wiz-go");

test("a missing Claude Code installs, then signs in, then waits to be ready", () => {
  const { view, onInstall, onSignIn } = wizard(missing("claude-code"));
  expect(current()).toBe("Install");
  expect(command(view.container)).toMatch(/^curl -fsSL .* \| bash$/);
  expect(view.container.querySelector(".signin-cmd code")?.getAttribute("translate")).toBe("no");

  fireEvent.click(screen.getByRole("button", { name: "Install" }));
  expect(onInstall).toHaveBeenCalledWith("claude-code");
  expect(current()).toBe("Sign in");
  screen.getByText("Sign in to Claude Code");
  expect(command(view.container)).toBe("claude auth login");

  fireEvent.click(screen.getByRole("button", { name: "Sign in" }));
  expect(onSignIn).toHaveBeenCalledWith("claude-code");
  screen.getByText("Then it's ready");
  screen.getByText("Claude Code appears on Home by itself, and apps you pair can be served by it.");
  expect(primary(view.container)).toBeNull();
});

describe("the sign-in step", () => {
  test.each([
    {
      what: "a browser sign-in shows no command",
      ai: signedOut("mistral-vibe"),
      title: "Sign in to Mistral Vibe",
      line: null,
      note: "Opens your browser. Korvi never sees your login.",
      button: "Sign in",
      icon: GlobeIcon,
    },
    {
      what: "an AI out of date shows its update",
      ai: signedOut("claude-code", { updateTo: "2.1.0" }),
      title: "Update Claude Code",
      line: "claude update",
      note: "Needs 2.1.0 or newer.",
      button: "Update",
      icon: TerminalIcon,
    },
    {
      what: "a terminal sign-in shows its command",
      ai: signedOut("codex"),
      title: "Sign in to Codex CLI",
      line: "codex login",
      note: null,
      button: "Sign in",
      icon: TerminalIcon,
    },
  ])("$what", ({ ai, title, line, note, button, icon }) => {
    const { view, onSignIn } = wizard(ai);
    screen.getByRole("heading", { name: title });
    expect(command(view.container)).toBe(line);
    expect(view.container.querySelector(".wiz-note")?.textContent ?? null).toBe(note);
    const go = screen.getByRole("button", { name: button });
    expect(go.querySelector("svg")?.outerHTML).toBe(drawing(icon));
    fireEvent.click(go);
    expect(onSignIn).toHaveBeenCalledWith(ai.id);
  });

  test("a hint that names another command is the note, with the command as code", () => {
    const { view } = wizard(signedOut("claude-code", { authHint: "Run `claude setup-token` in a terminal." }));
    const note = view.container.querySelector(".wiz-note") as HTMLElement;
    expect(note.textContent).toBe("Run claude setup-token in a terminal.");
    expect(within(note).getByText("claude setup-token").tagName).toBe("CODE");
    expect(within(note).getByText("claude setup-token").getAttribute("translate")).toBe("no");
  });
});

test("Ollama is a download, and once here has nothing to sign in to", () => {
  const ollama = missing("ollama");
  const first = wizard(ollama);
  screen.getByText("Downloaded from ollama.com and checked before it's installed.");
  expect(command(first.view.container)).toBeNull();
  fireEvent.click(screen.getByRole("button", { name: "Open the site" }));
  expect(first.onOpenListing).toHaveBeenCalledWith(ollama.known?.url);
  first.view.unmount();

  const { view } = wizard({ ...ollama, installed: true, version: "0.12.3" });
  expect(current()).toBe("Ready");
  screen.getByText("Ready to use");
  expect(view.container.querySelectorAll(".wiz-node.is-done")).toHaveLength(3);
  expect(primary(view.container)).toBeNull();
  screen.getByRole("button", { name: "Check again" });
  fireEvent.click(screen.getByRole("button", { name: "Step 1: Install, done" }));
  screen.getByText("Found on this machine, version 0.12.3.");
});

test("the step it opened on stays while the AI changes under it", () => {
  const { redraw } = wizard(missing("claude-code"));
  expect(current()).toBe("Install");
  redraw(signedOut("claude-code"));
  expect(current()).toBe("Install");
  screen.getByText("Claude Code is installed");
  redraw(signedOut("claude-code", { authenticated: true }));
  expect(current()).toBe("Install");
});

test("the step stays while the AI changes, and another AI starts afresh", () => {
  const ai = signedOut("codex", { viaApp: "ChatGPT", version: null });
  const { redraw } = wizard(ai);
  expect(current()).toBe("Sign in");
  fireEvent.click(screen.getByRole("button", { name: "Step 1: Install, done" }));
  screen.getByText("Found in the ChatGPT app.");
  redraw({ ...ai, authenticated: true, plan: "Plus" });
  expect(current()).toBe("Install");
  fireEvent.click(screen.getByRole("button", { name: "Next" }));
  screen.getByText("Signed in to Codex CLI");
  screen.getByText("On Plus.");
  redraw(missing("gemini"));
  expect(current()).toBe("Install");
});

test("while busy the buttons wait, and checking again asks for a refresh", () => {
  const busy = wizard(missing("opencode"), true);
  expect(screen.getByRole("button", { name: "Install" })).toHaveProperty("disabled", true);
  expect(screen.getByRole("button", { name: "Checking…" })).toHaveProperty("disabled", true);
  busy.view.unmount();

  const { onRefresh } = wizard(missing("opencode"));
  fireEvent.click(screen.getByRole("button", { name: "Check again" }));
  expect(onRefresh).toHaveBeenCalledOnce();
});

import { fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, it, vi } from "vitest";
import { sampleRuntime, sampleStatus, sampleUnusable } from "../../../gallery/samples.ts";
import { isolated } from "../../lib/words.ts";
import { aisView } from "../ais/sampleAis.ts";
import type { MainWindowProps } from "../props.ts";
import { testView } from "../testView.ts";
import { HomePane } from "./cleanHome.tsx";

function pane(props: Partial<MainWindowProps> = {}) {
  const view = testView(props);
  const drawn = render(<HomePane view={view} folded={false} onFold={() => {}} spread={false} onSpread={() => {}} />);
  return { view, ...drawn };
}

const oneAi = sampleStatus({ runtimes: [sampleRuntime("claude-code", "Claude Code", { plan: "Max" })] });
const twoAis = sampleStatus({
  runtimes: [sampleRuntime("claude-code", "Claude Code"), sampleRuntime("codex", "Codex")],
});

describe("the clean home", () => {
  it("keeps the offer of another AI while only one is installed", () => {
    pane({ status: oneAi });
    expect(screen.getByText("Add another AI")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Dismiss Add another AI" })).toBeNull();
  });

  it("lets the offer go with two AIs, and it stays gone in the next window", () => {
    const first = pane({ status: twoAis });
    fireEvent.click(screen.getByRole("button", { name: "Dismiss Add another AI" }));
    expect(screen.queryByText("Add another AI")).toBeNull();
    first.unmount();
    pane({ status: twoAis });
    expect(screen.queryByText("Add another AI")).toBeNull();
  });

  it("says Signed out for an AI that is not the fix's, and gives it its own row among the things that need you", () => {
    const status = sampleStatus({
      unusable: [sampleUnusable("gemini", "Gemini"), sampleUnusable("grok", "Grok")],
    });
    pane({ status });
    expect(screen.getByRole("button", { name: "2 things need you" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "2 things need you" }));
    const menu = screen.getByRole("menu", { name: "Needs you" });
    expect(within(menu).getByText("Grok")).toBeTruthy();
    expect(within(menu).getAllByText("Signed out")).toHaveLength(2);
  });

  it("runs the tone's fix once, and waits while it is under way", () => {
    const onStartRuntime = vi.fn(() => Promise.resolve(true));
    const status = sampleStatus({ runtimes: [sampleRuntime("claude-code", "Claude Code", { running: false })] });
    pane({ status, onStartRuntime });
    const start = screen.getByRole("button", { name: "Start" });
    fireEvent.click(start);
    expect(onStartRuntime).toHaveBeenCalledWith("claude-code");
    expect((screen.getByRole("button", { name: "Start" }) as HTMLButtonElement).disabled).toBe(true);
  });

  it("holds the pause in its actions row, until an update is ready and takes its place", () => {
    const confirm = vi.fn();
    const first = pane();
    first.view.confirm = confirm;
    expect(screen.queryByRole("button", { name: "Refresh" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Pause" }));
    expect(confirm).toHaveBeenCalledWith(expect.objectContaining({ kind: "pause" }));
    first.unmount();

    const onRefresh = vi.fn();
    const { view } = pane({ onRefresh, update: "0.2.0" });
    view.openUpdate = vi.fn();
    expect(screen.queryByRole("button", { name: "Pause" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Update" }));
    expect(onRefresh).toHaveBeenCalledOnce();
  });

  it("opens its wallet on a stack whose focused card says what used the AI, and on usage", () => {
    const view = aisView();
    render(<HomePane view={view} folded={false} onFold={() => {}} spread onSpread={() => {}} />);
    fireEvent.click(screen.getByRole("button", { name: `Show ${isolated("Claude Code")}` }));
    const panel = screen.getByRole("region", { name: `Latest runs on ${isolated("Claude Code")}` });
    expect(within(panel).queryByText("Nothing used it this week")).toBeNull();
    expect(within(panel).getByRole("button", { name: /Fieldnotes.*67%/ })).toBeTruthy();
    fireEvent.click(within(panel).getByRole("button", { name: /Fieldnotes/ }));
    expect(view.nav.openRun).toBe("r1");
    fireEvent.click(screen.getByRole("button", { name: "Usage" }));
    expect(view.nav).toMatchObject({ usageOpen: true, usageAi: null });
  });
});

import { render, screen } from "@testing-library/preact";
import { describe, expect, it, vi } from "vitest";
import { runsOf } from "../../lib/runs.ts";
import { LiveClock } from "../../ui/LiveClock.tsx";
import { RunPane } from "./RunPane.tsx";
import { firstWords, runPageInputs } from "./runPage.tsx";
import { sampleLog, sampleRun, sampleView, twoAppStatus } from "./sampleView.ts";

// A run that began minutes ago is "Today" only away from midnight.
vi.useFakeTimers({ toFake: ["Date"] });
vi.setSystemTime(new Date(2026, 5, 15, 12, 0));
const onOpenChat = vi.fn();
const view = sampleView({ props: { status: twoAppStatus(), onOpenChat }, view: { stopRun: vi.fn() } });
const runs = new Map(runsOf(sampleLog()).map((run) => [run.run, run]));
const inputs = (id: string) => runPageInputs(view, runs.get(id) ?? sampleRun());

describe("a run's page", () => {
  it("runs a clock and offers Stop while the run is under way", () => {
    const page = inputs("r9");
    expect(page).toMatchObject({
      state: "running",
      appName: "Fieldnotes",
      aiKind: "codex",
      aiName: "Codex",
      stopping: false,
    });
    expect(page.title).toBe("Summarise this week's field notes into a short digest for…");
    expect(page.asked).toMatch(/with the open questions first$/);
    expect(page.when).toMatch(/^Today at /);
    expect((page.took as { type: unknown }).type).toBe(LiveClock);
    // What was sent sits apart inside our sentence, so that the sentence is translated whole and it is not.
    expect(page.actions.map(({ said }) => said)).toEqual([
      "Read \u2068notes.md\u2069",
      "Ran \u2068ls -la drafts\u2069",
    ]);
    page.onStop?.();
    expect(view.stopRun).toHaveBeenCalledWith("r9");
  });

  it("tells a failed run's error and its refusal, which opens the request", () => {
    const page = inputs("r5");
    expect(page).toMatchObject({ state: "failed", took: "12m", onStop: undefined, asked: null });
    expect(page.error).toMatch(/^The AI stopped before it finished/);
    const refusal = page.actions.find(({ refused }) => refused);
    expect(refusal?.sub).toBe("Refused");
    refusal?.open?.();
    expect(view.nav.openRequest).toMatchObject({ runId: "r5", decision: "deny" });
  });

  it("lists what came with the request, and opens a page through the chat opener", () => {
    const page = inputs("r4");
    expect(page.title).toBe("Draft a reply to Sam about the survey dates");
    expect(page.asked).toBeNull();
    expect(page.attachments).toEqual([{ title: "Survey plan", sub: "Tab", web: true, open: expect.any(Function) }]);
    page.attachments[0]?.open?.();
    expect(onOpenChat).toHaveBeenCalledWith("https://docs.example/survey");
  });

  it.each([
    [{ appId: "ledger", head: { task: null } }, "Worked for Ledger"],
    [{ appId: null, head: { task: null } }, "A task"],
  ])("without a task is titled by whom it worked for: %j", (shape, title) => {
    expect(runPageInputs(view, sampleRun(shape)).title).toBe(title);
  });

  it("takes — when the end cannot be timed, and goes back by closing the run", () => {
    const page = runPageInputs(view, sampleRun({ end: { at: "" } }));
    expect(page.took).toBe("—");
    view.nav.openRun = "r1";
    page.onBack();
    expect(view.nav.openRun).toBeNull();
  });
});

it.each([
  ["Short enough", 60, "Short enough"],
  ["one two three", 9, "one two…"],
  ["unbroken", 4, "unbr…"],
])("the first words of %s", (text, length, words) => {
  expect(firstWords(text, length)).toBe(words);
});

describe("the run's pane", () => {
  const paneView = (activity: ReturnType<typeof sampleLog>, openRun: string) =>
    sampleView({ props: { status: twoAppStatus(), activity }, nav: { openRun } });

  it("keeps a run that dropped out of the newest entries, and closes one it never had", () => {
    const log = sampleLog();
    const view = paneView(log, "r4");
    const { rerender } = render(<RunPane view={view} />);
    expect(screen.getByRole("heading", { name: "Draft a reply to Sam about the survey dates" })).toBeTruthy();
    const later = paneView(
      log.filter(({ runId }) => runId !== "r4"),
      "r4",
    );
    rerender(<RunPane view={later} />);
    expect(screen.getByRole("heading", { name: "Draft a reply to Sam about the survey dates" })).toBeTruthy();
    expect(later.nav.openRun).toBe("r4");

    const unknown = paneView(log, "gone");
    render(<RunPane view={unknown} />);
    expect(unknown.nav.openRun).toBeNull();
  });
});

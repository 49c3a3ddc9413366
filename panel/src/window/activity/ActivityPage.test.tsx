import { fireEvent, render, screen, within } from "@testing-library/preact";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { sampleStatus } from "../../../gallery/samples.ts";
import { ActivityPage } from "./ActivityPage.tsx";
import { forgetKept } from "./kept.ts";
import { sampleLog, sampleView, twoAppStatus } from "./sampleView.ts";

beforeEach(() => {
  forgetKept();
  // The sample runs are hours before now: at midday they all fall on today.
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2026, 5, 15, 12, 0));
});

const busyView = (more: Parameters<typeof sampleView>[0] = {}) =>
  sampleView({
    ...more,
    props: { status: twoAppStatus(), activity: sampleLog(), ...more.props },
    view: { go: vi.fn(), show: vi.fn(), stopRun: vi.fn(), ...more.view },
  });

const rowTitles = () => screen.queryAllByRole("listitem").map((row) => row.querySelector(".run-task")?.textContent);

describe("with no runs", () => {
  it.each([
    ["opens the first paired app", {}, "Open Fieldnotes", ["go", { set: { openApp: "fieldnotes" } }]],
    [
      "offers Explore without one",
      { status: sampleStatus({ apps: [], serving: [] }) },
      "Add an app",
      ["show", "explore"],
    ],
  ] as const)("%s", (_, props, label, [method, argument]) => {
    const view = sampleView({ props, view: { go: vi.fn(), show: vi.fn() } });
    render(<ActivityPage view={view} />);
    expect(screen.getByText("No activity yet")).toBeTruthy();
    expect(screen.getByText("Tasks your apps run show up here.")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: label }));
    expect(view[method]).toHaveBeenCalledWith(argument);
  });

  it("offers nothing to press with neither an app nor a catalogue", () => {
    const status = sampleStatus({ apps: [], serving: [] });
    render(<ActivityPage view={sampleView({ props: { status, catalog: [] } })} />);
    expect(screen.queryByRole("button")).toBeNull();
  });
});

describe("the filters", () => {
  it("choose an app, and pressing it again lets every app show", () => {
    render(<ActivityPage view={busyView()} />);
    const apps = screen.getByRole("toolbar", { name: "App" });
    const names = within(apps)
      .getAllByRole("button")
      .map((button) => button.getAttribute("aria-label"));
    expect(names).toEqual(["All, 7 tasks", "Fieldnotes, 5 tasks, 1 running", "Ledger, 2 tasks"]);

    fireEvent.click(within(apps).getByRole("button", { name: "Ledger, 2 tasks" }));
    expect(rowTitles()).toEqual(["Reconcile the March invoices against the bank export", "Worked for Ledger"]);
    fireEvent.click(within(apps).getByRole("button", { name: "Ledger, 2 tasks" }));
    expect(rowTitles()).toHaveLength(5);
  });

  it("show the failed alone, and say so when nothing runs, with a way back to all", () => {
    render(<ActivityPage view={busyView()} />);
    const show = screen.getByRole("toolbar", { name: "Show" });
    fireEvent.click(within(show).getByRole("button", { name: "Failed, 1" }));
    expect(rowTitles()).toEqual(["Reconcile the March invoices against the bank export"]);

    fireEvent.click(screen.getByRole("button", { name: "Ledger, 2 tasks" }));
    fireEvent.click(within(show).getByRole("button", { name: "Running" }));
    expect(screen.getByText("Nothing running")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "See all" }));
    expect(within(show).getByRole("button", { name: "All" }).getAttribute("aria-pressed")).toBe("true");
    expect(rowTitles()).toHaveLength(2);
  });

  it("hold when the page is left and entered again", () => {
    const { unmount } = render(<ActivityPage view={busyView()} />);
    fireEvent.click(screen.getByRole("button", { name: "Ledger, 2 tasks" }));
    fireEvent.click(screen.getByRole("button", { name: "Failed, 1" }));
    unmount();
    render(<ActivityPage view={busyView()} />);
    expect(screen.getByRole("button", { name: "Ledger, 2 tasks" }).getAttribute("aria-pressed")).toBe("true");
    expect(rowTitles()).toEqual(["Reconcile the March invoices against the bank export"]);
  });

  it("move along by the arrow keys, entered once by Tab", () => {
    render(<ActivityPage view={busyView()} />);
    const buttons = within(screen.getByRole("toolbar", { name: "App" })).getAllByRole("button");
    expect(buttons.map(({ tabIndex }) => tabIndex)).toEqual([0, -1, -1]);
    buttons[0]?.focus();
    fireEvent.keyDown(buttons[0] as HTMLElement, { key: "ArrowLeft" });
    expect(document.activeElement).toBe(buttons[2]);
  });
});

describe("the rows", () => {
  it("fold the same runs, open a run's page and stop a running one", () => {
    const view = busyView();
    render(<ActivityPage view={view} />);
    const synced = screen.getByText("Sync the reading list").closest("li") as HTMLElement;
    expect(within(synced).getByText("×3")).toBeTruthy();
    fireEvent.click(within(synced).getAllByRole("button")[0] as HTMLElement);
    expect(view.go).toHaveBeenCalledWith({ set: { openRun: "r8" } });

    const running = screen.getByText(/^Summarise this week/).closest("li") as HTMLElement;
    expect(running.querySelector(".run-line")?.textContent).toBe("Working · Fieldnotes");
    fireEvent.click(within(running).getByRole("button", { name: /^Stop / }));
    expect(view.stopRun).toHaveBeenCalledWith("r9");
  });

  it("read Stopping while a stop is pending", () => {
    render(<ActivityPage view={busyView({ view: { stopping: new Set(["r9"]) } })} />);
    const stop = screen.getByRole("button", { name: /^Stopping / }) as HTMLButtonElement;
    expect(stop.disabled).toBe(true);
    expect(stop.textContent).toBe("Stopping");
  });

  it("tell a failed run and its refusals on its line", () => {
    render(<ActivityPage view={busyView()} />);
    const lines = [...document.querySelectorAll(".run-line")].map(({ textContent }) => textContent);
    expect(lines).toContain("Failed · 1 refused · Ledger");
  });
});

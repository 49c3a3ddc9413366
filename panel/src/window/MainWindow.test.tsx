import { fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, it, vi } from "vitest";
import { sampleEntry, sampleStatus } from "../../gallery/samples.ts";
import { builtinCatalogue } from "../store/builtinCatalogue.ts";
import { MainWindow } from "./MainWindow.tsx";
import { Overlays } from "./pages.tsx";
import type { MainWindowProps } from "./props.ts";
import { sampleWindowProps, testView } from "./testView.ts";

const draw = (more: Partial<MainWindowProps> = {}) => {
  const props = sampleWindowProps(more);
  return { props, ...render(<MainWindow {...props} />) };
};
const tab = (name: string) =>
  within(screen.getByRole("navigation", { name: "Sections" })).getByRole("button", { name });

describe("the main window's frame", () => {
  it("moves between its tabs, and Settings goes back to the page it was entered from", () => {
    const { container } = draw();
    fireEvent.click(tab("Activity"));
    expect(tab("Activity").getAttribute("aria-pressed")).toBe("true");
    fireEvent.click(screen.getByRole("button", { name: "Settings" }));
    expect(container.querySelector(".app")?.getAttribute("data-clean-settings")).toBe("list");
    expect(screen.queryByRole("navigation", { name: "Sections" })).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(tab("Activity").getAttribute("aria-pressed")).toBe("true");
  });

  it("shows only the mark while the machine is unknown, and keeps its place and its shade for when it is known", () => {
    const props = sampleWindowProps({ status: null });
    const { container, rerender } = render(<MainWindow {...props} />);
    expect(container.querySelector(".dia-welcome")).toBeTruthy();
    expect(container.querySelector(".dia-welcome-line")).toBeNull();
    expect(container.querySelector(".app, header, nav")).toBeNull();

    rerender(<MainWindow {...props} status={sampleStatus()} />);
    fireEvent.click(tab("Activity"));
    rerender(<MainWindow {...props} status={null} />);
    expect(container.querySelector(".app")).toBeNull();
    rerender(<MainWindow {...props} status={sampleStatus()} />);
    expect(tab("Activity").getAttribute("aria-pressed")).toBe("true");

    const body = container.querySelector<HTMLElement>(".app > .body");
    const frames = vi.spyOn(window, "requestAnimationFrame").mockImplementation((step) => {
      step(0);
      return 1;
    });
    Object.defineProperty(body, "scrollTop", { value: 100 });
    fireEvent.scroll(body as HTMLElement);
    expect(container.querySelector<HTMLElement>(".app > .banner")?.style.getPropertyValue("--c")).toBe("0.500");
    expect(container.querySelector<HTMLElement>(".app")?.style.getPropertyValue("--c")).toBe("");
    frames.mockRestore();
  });

  it("shows a failure above a clean page too, where the body is hidden", () => {
    const { container } = draw({ error: "That isn't a run." });
    expect(container.querySelector(".app")?.hasAttribute("data-clean")).toBe(true);
    expect(screen.getByRole("alert").textContent).toBe("That isn't a run.");
    expect(container.querySelector(".body [role=alert]")).toBeNull();
  });

  it("offers the pause in the account menu, and asks before it pauses", async () => {
    const onPause = vi.fn(async () => true);
    draw({ onPause });
    fireEvent.click(tab("Activity"));
    fireEvent.click(screen.getByRole("button", { name: "More for this machine" }));
    fireEvent.click(screen.getByRole("menuitem", { name: "Pause" }));
    expect(screen.getByText("Pause Korvi?")).toBeTruthy();
    expect(screen.getByText("Fieldnotes uses its own plan until you resume. Nothing is lost.")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Pause" }));
    expect(onPause).toHaveBeenCalledOnce();
  });

  it("offers to resume a machine that is paired but not running", () => {
    const onReconnect = vi.fn(async () => true);
    draw({ status: sampleStatus({ running: false, paused: true }), onReconnect });
    fireEvent.click(tab("Activity"));
    fireEvent.click(screen.getByRole("button", { name: "More for this machine" }));
    fireEvent.click(screen.getByRole("menuitem", { name: "Resume" }));
    expect(onReconnect).toHaveBeenCalledOnce();
    expect(document.querySelector("p[aria-live=polite]")?.textContent).toBe("Reconnecting this computer.");
  });

  it("words the status chip by the window's tone, even while the worker is still connecting", () => {
    draw({ status: sampleStatus({ connected: false }), waiting: ["Notes", "Mail"] });
    expect(screen.getByText("2 asks waiting", { selector: ".nx-chip span" })).toBeTruthy();
    expect(screen.queryByText("Starting up", { selector: ".nx-chip span" })).toBeNull();
  });

  it("closes the chip's popover with Escape from its button", () => {
    const { container } = draw();
    const chip = container.querySelector<HTMLButtonElement>(".nx-chip-btn");
    if (!chip) throw new Error("no chip button");
    fireEvent.click(chip);
    expect(screen.getByRole("dialog")).toBeTruthy();
    fireEvent.keyDown(chip, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(chip);
  });

  it("sends a run's stop once", () => {
    const onStopRun = vi.fn();
    const running = sampleEntry({ runId: "r1", appId: "fieldnotes", task: "Tidy", at: new Date().toISOString() });
    draw({ activity: [running], onStopRun });
    fireEvent.click(tab("Activity"));
    fireEvent.click(screen.getByRole("button", { name: "Stop Tidy" }));
    fireEvent.click(screen.getByRole("button", { name: "Stopping Tidy" }));
    expect(screen.getByRole("button", { name: "Stopping Tidy" }).hasAttribute("disabled")).toBe(true);
    expect(onStopRun).toHaveBeenCalledWith("r1");
  });
});

describe("Explore", () => {
  const headings = () => screen.getAllByRole("heading", { level: 2 }).map((heading) => heading.textContent);
  const explore = (exploreSections: MainWindowProps["exploreSections"]) => {
    const view = testView({ catalog: builtinCatalogue, exploreSections }, { page: "explore" });
    return render(
      <Overlays view={view} overlay="explore" folded={false} onFold={() => {}} spread={false} onSpread={() => {}} />,
    );
  };

  it("shows the store's own sections, and its own layout without them", () => {
    const shown = explore([
      { id: "picks", kind: "shelf", title: "Picks for you", listingIds: ["tarnel"] },
      { id: "all", kind: "all", title: "All apps" },
    ]);
    expect(headings()[0]).toBe("Picks for you");
    shown.unmount();
    explore([]);
    expect(headings()).not.toContain("Picks for you");
  });
});

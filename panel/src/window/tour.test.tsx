import { act, fireEvent, render, screen, within } from "@testing-library/preact";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { sampleStatus } from "../../gallery/samples.ts";
import { bodyBackMs } from "../tour/stops.ts";
import { MainWindow } from "./MainWindow.tsx";
import type { MainWindowProps } from "./props.ts";
import { sampleWindowProps } from "./testView.ts";
import { takeTourMs } from "./tour.tsx";

const draw = (more: Partial<MainWindowProps> = {}) => render(<MainWindow {...sampleWindowProps(more)} />);
const wait = (ms: number) => act(() => void vi.advanceTimersByTime(ms));
const key = (name: string) => fireEvent.keyDown(document.activeElement ?? document.body, { key: name });
const stopTitle = () => document.querySelector(".tour-title")?.textContent ?? null;
const cleanHome = () => document.querySelector(".app")?.hasAttribute("data-clean") ?? false;

beforeEach(() => {
  vi.useFakeTimers();
  // The tour rings only what is drawn with a size, which the tests' document gives nothing.
  vi.spyOn(Element.prototype, "getBoundingClientRect").mockReturnValue(DOMRect.fromRect({ width: 80, height: 24 }));
});

describe("the tour in the window", () => {
  it("is offered over Home, and walks the deck home's five stops by keyboard, ending where it began", () => {
    draw({ offerTour: true });
    const offer = screen.getByRole("dialog", { name: "Time for a quick tour?" });
    expect(offer.textContent).toContain("5 quick stops.");
    expect(cleanHome()).toBe(true);

    key("Enter");
    expect(screen.queryByRole("dialog", { name: "Time for a quick tour?" })).toBeNull();
    expect(cleanHome()).toBe(false);
    const body = document.querySelector<HTMLElement>(".app > .body");
    if (!body) throw new Error("no body");
    body.scrollTo = vi.fn();
    const seen = [stopTitle()];
    for (let step = 0; step < 4; step++) {
      key("ArrowRight");
      seen.push(stopTitle());
    }
    expect(seen).toEqual(["Your computer", "This week", "Your AIs", "Each one’s limits", "Activity"]);
    // Leaving the wallet's AIs took the body back up, and once more a moment later.
    expect(body.scrollTo).toHaveBeenCalledOnce();
    wait(bodyBackMs);
    expect(body.scrollTo).toHaveBeenCalledTimes(2);

    expect(screen.getByRole("button", { name: "5 of 5" })).toBeTruthy();
    key("Enter");
    expect(stopTitle()).toBeNull();
    expect(cleanHome()).toBe(true);
    expect(screen.queryByRole("dialog", { name: "Time for a quick tour?" })).toBeNull();
  });

  it("waits for a sheet that was open before it, and comes when the sheet has gone", async () => {
    const view = draw({ status: sampleStatus({ runtimes: [] }) });
    fireEvent.click(screen.getAllByRole("button", { name: "Add AI" })[0] as HTMLElement);
    expect(screen.getByRole("dialog", { name: "Add an AI" })).toBeTruthy();
    // The onboarding ends, and an AI comes while the sheet is open.
    view.rerender(<MainWindow {...sampleWindowProps({ offerTour: true })} />);
    await act(async () => {});
    expect(screen.queryByRole("dialog", { name: "Time for a quick tour?" })).toBeNull();
    fireEvent.click(
      within(screen.getByRole("dialog", { name: "Add an AI" })).getAllByRole("button", {
        name: "Close",
      })[0] as HTMLElement,
    );
    await act(async () => {});
    expect(screen.getByRole("dialog", { name: "Time for a quick tour?" })).toBeTruthy();
  });

  it("does not come with a sheet that the panel lays over the window at the same time", async () => {
    const panel = (offerTour: boolean, sheet: boolean) => (
      <>
        <MainWindow {...sampleWindowProps({ offerTour })} />
        {sheet && <section role="dialog" aria-modal="true" aria-label="Connecting Notes" />}
      </>
    );
    const view = render(panel(false, false));
    view.rerender(panel(true, true));
    // Not even for a moment.
    expect(screen.queryByRole("dialog", { name: "Time for a quick tour?" })).toBeNull();
    await act(async () => {});
    expect(screen.queryByRole("dialog", { name: "Time for a quick tour?" })).toBeNull();
    view.rerender(panel(true, false));
    await act(async () => {});
    expect(screen.getByRole("dialog", { name: "Time for a quick tour?" })).toBeTruthy();
  });

  it("is offered only on Home with an AI here, and not again once put off", () => {
    const away = draw({ offerTour: true, status: sampleStatus({ runtimes: [] }) });
    expect(screen.queryByRole("dialog", { name: "Time for a quick tour?" })).toBeNull();
    away.unmount();
    draw({ offerTour: true });
    fireEvent.click(screen.getByRole("button", { name: "Maybe later" }));
    fireEvent.click(
      within(screen.getByRole("navigation", { name: "Sections" })).getByRole("button", { name: "Activity" }),
    );
    fireEvent.click(within(screen.getByRole("navigation", { name: "Sections" })).getByRole("button", { name: "Home" }));
    expect(screen.queryByRole("dialog", { name: "Time for a quick tour?" })).toBeNull();
  });

  it("starts from the account menu a moment after Home shows, with no AI here too, on the stops that exist", () => {
    draw({ status: sampleStatus({ runtimes: [] }) });
    fireEvent.click(
      within(screen.getByRole("navigation", { name: "Sections" })).getByRole("button", { name: "Activity" }),
    );
    fireEvent.click(screen.getByRole("button", { name: "More for this machine" }));
    fireEvent.click(screen.getByRole("menuitem", { name: "Take the tour" }));
    wait(takeTourMs - 1);
    expect(stopTitle()).toBeNull();
    expect(cleanHome()).toBe(true);
    wait(1);
    expect(stopTitle()).toBe("Your computer");
    expect(screen.getByRole("button", { name: /^Skip \(1\/\d\)$/ })).toBeTruthy();
    key("Escape");
    expect(stopTitle()).toBeNull();
  });
});

import { fireEvent, render, screen, waitFor } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { ChipTabs } from "./ChipTabs.tsx";
import { Modal } from "./Modal.tsx";
import { placeMenu } from "./PickerMenu.tsx";

const press = (key: string) => fireEvent.keyDown(document.activeElement ?? document.body, { key });
const focused = () => document.activeElement?.textContent;

test("the arrow keys wrap around the tabs", () => {
  const onPick = vi.fn();
  render(<ChipTabs id="t" label="T" tabs={["a", "b", "c"].map((id) => ({ id, label: id }))} on="c" onPick={onPick} />);
  fireEvent.keyDown(screen.getByText("c"), { key: "ArrowRight" });
  expect([onPick.mock.calls, focused()]).toEqual([[["a"]], "a"]);
});

test.each([
  [20, { up: false, shift: 0 }],
  [360, { up: true, shift: 0 }],
  [180, { up: false, shift: -22 }],
])("a menu under a trigger at %i stays in its container", (top, place) => {
  expect(placeMenu({ top, bottom: top + 30 }, 200, { top: 0, bottom: 400 })).toEqual(place);
});

test("a confirmation holds the keyboard, stays while busy and hands the focus back", async () => {
  render(
    <button type="button" class="back">
      Back
    </button>,
  );
  const words = { title: "T", detail: "D", verb: "Go", working: "Going", keep: "Keep" };
  const props = { ...words, opener: document.createElement("button"), onKeep: vi.fn(), onConfirm: vi.fn() };
  const view = render(<Modal {...props} busy={false} />);
  expect(focused()).toBe("Keep");
  press("Tab");
  expect(focused()).toBe("Go");
  press("Escape");
  view.rerender(<Modal {...props} busy />);
  press("Escape");
  expect(props.onKeep).toHaveBeenCalledOnce();
  view.unmount();
  await waitFor(() => expect(document.activeElement?.className).toBe("back"));
});

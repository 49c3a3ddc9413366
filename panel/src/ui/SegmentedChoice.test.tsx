import { fireEvent, render, screen } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { SegmentedChoice } from "./SegmentedChoice.tsx";

const levels = [
  { value: "off", label: "Off" },
  { value: "read", label: "Read" },
  { value: "write", label: "Changes" },
];

test("a choice is a radio group that calls back with another option's value", () => {
  const onPick = vi.fn();
  render(<SegmentedChoice value="read" options={levels} label="What Fieldnotes may do" onPick={onPick} />);
  const group = screen.getByRole("radiogroup", { name: "What Fieldnotes may do" });
  const chosen = screen.getByRole("radio", { checked: true });
  expect([chosen.textContent, chosen.querySelector(".seg-word")?.textContent]).toEqual(["ReadRead", "Read"]);
  expect(chosen.querySelector(".seg-room")?.getAttribute("aria-hidden")).toBe("true");
  expect([...group.querySelectorAll(".seg-opt")].map((button) => button.getAttribute("tabindex"))).toEqual([
    "-1",
    "0",
    "-1",
  ]);
  fireEvent.click(chosen);
  fireEvent.click(screen.getByRole("radio", { name: "Changes" }));
  fireEvent.keyDown(chosen, { key: "ArrowRight" });
  fireEvent.keyDown(chosen, { key: "ArrowLeft" });
  expect(onPick.mock.calls).toEqual([["write"], ["write"], ["off"]]);
  expect(document.activeElement?.textContent).toBe("OffOff");
});

test.each([
  ["disabled", { disabled: true, onPick: vi.fn() }],
  ["without a callback", {}],
])("every button is off when %s", (_, props) => {
  render(<SegmentedChoice value="off" options={levels} label="Level" {...props} />);
  expect(screen.getAllByRole("radio").every((button) => (button as HTMLButtonElement).disabled)).toBe(true);
});

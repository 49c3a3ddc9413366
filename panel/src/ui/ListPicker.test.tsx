import { fireEvent, render, screen } from "@testing-library/preact";
import { useState } from "preact/hooks";
import { expect, test, vi } from "vitest";
import { type ListOption, ListPicker, placeList } from "./ListPicker.tsx";

const options: ListOption<string>[] = [
  { value: "all", short: "All", said: "All chats", count: 12 },
  { value: "codex", short: "Codex", said: "Codex", depth: 1 },
  { value: "claude", short: "Claude", said: "Claude Code", depth: 1 },
];

function Picker({ value, onPick = () => {} }: { value: string; onPick?: (value: string) => void }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <ListPicker value={value} options={options} label="Show" open={open} onOpen={setOpen} onPick={onPick} />
      <button type="button">Elsewhere</button>
    </>
  );
}

const button = () => screen.getByRole("button", { name: "Show" });
const focused = () => document.activeElement?.textContent;
const press = (key: string) => fireEvent.keyDown(document.activeElement as Element, { key });

test("the button shows the chosen option, or the first when the value matches none", () => {
  const view = render(<Picker value="codex" />);
  expect(button().textContent).toBe("Codex");
  expect(document.getElementById(button().getAttribute("aria-describedby") ?? "")?.textContent).toBe("Codex");
  view.rerender(<Picker value="gone" />);
  expect([button().textContent, button().getAttribute("aria-expanded")]).toEqual(["All", "false"]);
});

test("the list opens on the chosen option, moves round by keys and gives the focus back", () => {
  render(<Picker value="codex" />);
  fireEvent.click(button());
  const list = screen.getByRole("listbox", { name: "Show" });
  expect([button().getAttribute("aria-expanded"), focused()]).toEqual(["true", "Codex"]);
  expect(screen.getByRole("option", { selected: true }).textContent).toBe("Codex");
  expect(list.textContent).toContain("All chats12");
  press("ArrowDown");
  press("ArrowDown");
  expect(focused()).toBe("All chats12");
  press("ArrowUp");
  expect(focused()).toBe("Claude Code");
  press("Home");
  press("ArrowUp");
  expect(focused()).toBe("Claude Code");
  press("Escape");
  expect([screen.queryByRole("listbox"), document.activeElement]).toEqual([null, button()]);
});

test("picking calls back once and closes; a press or a focus outside closes too", () => {
  const onPick = vi.fn();
  render(<Picker value="all" onPick={onPick} />);
  fireEvent.click(button());
  expect(focused()).toBe("All chats12");
  fireEvent.click(screen.getByRole("option", { name: "Claude Code" }));
  expect([onPick.mock.calls, screen.queryByRole("listbox"), document.activeElement]).toEqual([
    [["claude"]],
    null,
    button(),
  ]);

  fireEvent.keyDown(button(), { key: "ArrowDown" });
  fireEvent.mouseDown(screen.getByRole("option", { name: "Codex" }));
  expect(screen.queryByRole("listbox")).not.toBeNull();
  fireEvent.mouseDown(screen.getByRole("button", { name: "Elsewhere" }));
  expect(screen.queryByRole("listbox")).toBeNull();

  fireEvent.click(button());
  fireEvent.focusOut(document.activeElement as Element, { relatedTarget: screen.getByText("Elsewhere") });
  expect(screen.queryByRole("listbox")).toBeNull();
});

test("a disabled picker neither opens nor shows its list", () => {
  const onOpen = vi.fn();
  render(<ListPicker value="all" options={options} label="Show" disabled open onOpen={onOpen} onPick={vi.fn()} />);
  fireEvent.click(button());
  expect([onOpen.mock.calls, screen.queryByRole("listbox")]).toEqual([[], null]);
});

const room = { top: 0, bottom: 700, left: 0, right: 400 };
const window = { ...room, bottom: 740 };
const short = { ...room, bottom: 200 };
const at = (top: number, left = 20) => ({ top, bottom: top + 30, left, right: left + 100 });

test.each([
  ["below, when it fits", at(100), room, 200, { up: false, top: 134, left: 20, maxHeight: null }],
  ["upward, within 150 pixels of the window's foot", at(570), window, 100, { up: true, top: 466, maxHeight: null }],
  ["upward, when only the room above holds it", at(400), room, 300, { up: true, top: 96, maxHeight: null }],
  ["below, scrolling, when neither side holds it", at(300), room, 900, { up: false, top: 334, maxHeight: 360 }],
  ["below, when the room above is smaller", at(40), room, 800, { up: false, top: 74, maxHeight: 620 }],
  ["at least 120 high, kept inside", at(80), short, 300, { up: false, top: 74, maxHeight: 120 }],
])("a list goes %s", (_, button, inside, height, place) => {
  expect(placeList(button, { width: 180, height }, inside, 740)).toEqual({ left: 20, ...place });
});

test("a list hangs from the button's nearer side, 6 pixels inside its room", () => {
  const lefts = [-20, 20, 260, 300].map(
    (left) => placeList(at(100, left), { width: 180, height: 100 }, room, 740).left,
  );
  expect(lefts).toEqual([6, 20, 180, 214]);
});

test("a list goes when the page scrolls its button out of sight", () => {
  const onOpen = vi.fn();
  const { container } = render(
    <div class="body">
      <ListPicker value="all" options={options} label="Show" open onOpen={onOpen} onPick={vi.fn()} />
    </div>,
  );
  const body = container.querySelector(".body") as HTMLElement;
  const box = (top: number) => () =>
    ({ top, bottom: top + 30, left: 0, right: 100, width: 100, height: 30 }) as DOMRect;
  body.getBoundingClientRect = () => ({ top: 100, bottom: 500, left: 0, right: 400 }) as DOMRect;
  button().getBoundingClientRect = box(300);
  fireEvent.scroll(screen.getByRole("listbox"));
  fireEvent.scroll(body);
  expect(onOpen).not.toHaveBeenCalled();
  button().getBoundingClientRect = box(40);
  fireEvent.scroll(body);
  expect(onOpen).toHaveBeenCalledWith(false);
});

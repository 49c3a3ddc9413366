import { act, fireEvent, render, screen } from "@testing-library/preact";
import type { ComponentProps } from "preact";
import { afterEach, expect, test, vi } from "vitest";
import { AddAiSheet, type AddEntry } from "./AddAiSheet.tsx";

afterEach(() => void vi.unstubAllGlobals());

const names = ["Claude Code", "Codex CLI", "Gemini", "OpenCode", "GitHub Copilot", "Devin", "Mistral Vibe"];
const entries: AddEntry[] = names.map((name) => ({
  id: name.toLowerCase().replace(/ /g, "-"),
  kind: name.toLowerCase().replace(/ /g, "-"),
  name,
  sub: `${name.split(" ")[0]} plan`,
  go: vi.fn(),
}));

type Props = ComponentProps<typeof AddAiSheet>;

function sheet(more: Partial<Props> = {}) {
  const props: Props = { entries, onClose: vi.fn(), onMore: vi.fn(), ...more };
  const view = render(<AddAiSheet {...props} />);
  return { ...view, props, again: (next: Partial<Props>) => view.rerender(<AddAiSheet {...props} {...next} />) };
}

const dialog = () => screen.getByRole("dialog");
const button = (name: string | RegExp) => screen.getByRole("button", { name });
const rows = () => [...document.querySelectorAll(".ch-sheet-row b")].map(({ textContent }) => textContent);

test("a search keeps what it names, and says so when nothing is called that", () => {
  sheet();
  const search = screen.getByRole("searchbox", { name: "Search AIs" });
  fireEvent.input(search, { target: { value: "gem" } });
  expect(rows()).toEqual(["Gemini"]);
  fireEvent.input(search, { target: { value: "zzz" } });
  expect(screen.getByText("Nothing called “zzz”")).toBeTruthy();
});

test("the keyboard reaches the search, in its place among the buttons", () => {
  sheet();
  const search = screen.getByRole("searchbox");
  const first = button(/Claude Code/);
  first.focus();
  fireEvent.keyDown(first, { key: "Tab", shiftKey: true });
  expect(document.activeElement).toBe(search);
  fireEvent.keyDown(search, { key: "Tab" });
  expect(document.activeElement).toBe(first);
});

test("six entries or fewer need no search, and none at all says that every AI is here", () => {
  const { again } = sheet({ entries: entries.slice(0, 6) });
  expect(screen.queryByRole("searchbox")).toBeNull();
  again({ entries: [] });
  expect(screen.getByText("Every AI Korvi knows is here already.")).toBeTruthy();
  fireEvent.click(button(/All AIs/));
});

test("choosing an AI closes the sheet and opens what sets it up", () => {
  const { props } = sheet();
  expect(dialog().getAttribute("aria-label")).toBe("Add an AI");
  fireEvent.click(button(/Gemini/));
  expect(props.onClose).toHaveBeenCalledOnce();
  expect(entries[2]?.go).toHaveBeenCalledOnce();
});

test("Escape and the scrim close it; folded, it is a page whose back button closes it", () => {
  const { props, again } = sheet();
  fireEvent.keyDown(dialog(), { key: "Escape" });
  fireEvent.click(document.querySelector(".ch-sheet-scrim") as Element);
  expect(props.onClose).toHaveBeenCalledTimes(2);

  const onUnfold = vi.fn();
  again({ folded: true, onUnfold });
  expect(document.querySelector(".ch-sheet-scrim")).toBeNull();
  fireEvent.click(button("Unfold"));
  expect(onUnfold).toHaveBeenCalled();
  fireEvent.click(button("Back"));
  expect(props.onClose).toHaveBeenCalledTimes(3);
});

const places = () =>
  [...document.querySelectorAll<HTMLElement>(".ch-sheet-logo")].map((logo) => logo.style.getPropertyValue("--d"));

test("the logos turn a step every 2.4 seconds, unless the person asks for stillness", () => {
  vi.useFakeTimers();
  vi.stubGlobal("matchMedia", () => ({ matches: false }));
  const { unmount } = sheet();
  expect(places()).toEqual(["0", "1", "2", "-2", "-1"]);
  act(() => void vi.advanceTimersByTime(2399));
  expect(places()[0]).toBe("0");
  act(() => void vi.advanceTimersByTime(1));
  expect(places()).toEqual(["-1", "0", "1", "2", "-2"]);
  unmount();

  vi.stubGlobal("matchMedia", () => ({ matches: true }));
  sheet();
  act(() => void vi.advanceTimersByTime(5000));
  expect(places()[0]).toBe("0");
});

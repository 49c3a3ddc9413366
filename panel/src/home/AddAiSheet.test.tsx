import { act, fireEvent, render, screen } from "@testing-library/preact";
import type { ComponentProps } from "preact";
import { afterEach, expect, test, vi } from "vitest";
import { AddAiSheet, type AddEntry, type HomeAi } from "./AddAiSheet.tsx";

afterEach(() => void vi.unstubAllGlobals());

const names = ["Claude Code", "Codex CLI", "Gemini", "OpenCode", "GitHub Copilot", "Devin", "Mistral Vibe"];
const entries: AddEntry[] = names.map((name) => ({
  id: name.toLowerCase().replace(/ /g, "-"),
  kind: name.toLowerCase().replace(/ /g, "-"),
  name,
  sub: `${name.split(" ")[0]} plan`,
  button: "Open Terminal",
  note: "Finish setting it up, then come back.",
  go: vi.fn(),
}));

type Props = ComponentProps<typeof AddAiSheet>;

function sheet(more: Partial<Props> = {}) {
  const props: Props = { entries, ais: [], used: true, onClose: vi.fn(), onMore: vi.fn(), ...more };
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

test("choosing an AI connects it, Cancel goes back, and its setup is its own button", () => {
  sheet();
  expect(dialog().getAttribute("aria-label")).toBe("Add an AI");
  fireEvent.click(button(/Gemini/));
  expect(dialog().getAttribute("aria-label")).toBe("Connecting Gemini");
  expect(screen.getByText("Finish setting it up, then come back.")).toBeTruthy();
  fireEvent.click(button("Open Terminal"));
  expect(entries[2]?.go).toHaveBeenCalled();
  fireEvent.click(button("Cancel"));
  expect(dialog().getAttribute("aria-label")).toBe("Add an AI");
});

test("once the AI it connects is here without trouble, it is ready, with what it brings", () => {
  const { props, again } = sheet({ start: "claude-code" });
  expect(dialog().getAttribute("aria-label")).toBe("Connecting Claude Code");
  const signedOut: HomeAi = {
    id: "claude-code",
    kind: "claude-code",
    name: "Claude Code",
    tasks: 0,
    trouble: "Signed out",
  };
  again({ ais: [signedOut] });
  expect(dialog().getAttribute("aria-label")).toBe("Connecting Claude Code");
  // The window stops offering what is set up; the sheet holds on to it.
  again({ entries: entries.slice(1), ais: [{ ...signedOut, trouble: null, plan: "Max plan", week: 12 }] });
  expect(dialog().getAttribute("aria-label")).toBe("Claude Code is ready");
  expect(dialog().textContent).toContain("PlanMax plan");
  expect(dialog().textContent).toContain("Used this week12%");
  fireEvent.click(button("Done"));
  expect(props.onClose).toHaveBeenCalled();
});

test("a second account of an AI that was here already is a new one; the old account is not it", () => {
  const old: HomeAi = { id: "claude-code@home", kind: "claude-code", name: "Claude Code", tasks: 0 };
  const { again } = sheet({ ais: [old] });
  fireEvent.click(button(/Claude Code/));
  expect(dialog().getAttribute("aria-label")).toBe("Connecting Claude Code");
  again({ ais: [old, { ...old, id: "claude-code@work" }] });
  expect(dialog().getAttribute("aria-label")).toBe("Claude Code is ready");
  expect(dialog().textContent).toContain("Your appsCan use it now");
});

test("Escape and the scrim close it; folded, its back button leaves only what it was opened on", () => {
  const { props, again } = sheet();
  fireEvent.keyDown(dialog(), { key: "Escape" });
  fireEvent.click(document.querySelector(".ch-sheet-scrim") as Element);
  expect(props.onClose).toHaveBeenCalledTimes(2);

  const onUnfold = vi.fn();
  again({ folded: true, onUnfold });
  expect(document.querySelector(".ch-sheet-scrim")).toBeNull();
  fireEvent.click(button(/Devin/));
  fireEvent.click(button("Back"));
  expect(dialog().getAttribute("aria-label")).toBe("Add an AI");
  fireEvent.click(button("Unfold"));
  expect(onUnfold).toHaveBeenCalled();
  fireEvent.click(button("Back"));
  expect(props.onClose).toHaveBeenCalledTimes(3);
});

test("opened on an AI, going back closes it", () => {
  const { props } = sheet({ start: "devin", folded: true });
  fireEvent.click(button("Back"));
  expect(props.onClose).toHaveBeenCalled();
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

test("only the entry it names can start it", () => {
  sheet({ start: "nothing-like-it" });
  expect(dialog().getAttribute("aria-label")).toBe("Add an AI");
  expect(rows()).toEqual(names);
});

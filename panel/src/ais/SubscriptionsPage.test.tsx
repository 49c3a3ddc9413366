import { fireEvent, render, screen, within } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { othersLine, SubscriptionsPage, type SubscriptionsPageProps } from "./SubscriptionsPage.tsx";

const none = () => {};
const ai = (id: string, name: string) => ({ id, kind: id, name, sub: "Plan" });
const available = [ai("copilot", "GitHub Copilot"), ai("gemini", "Gemini"), ai("devin", "Devin"), ai("grok", "Grok")];
const base: SubscriptionsPageProps = {
  tab: "yours",
  onTab: none,
  available,
  mine: [
    { ...ai("claude-code", "Claude Code"), week: 62, value: "Ready", trouble: false },
    { ...ai("codex", "Codex CLI"), week: 10, value: "Signed out", trouble: true },
  ],
  total: 44,
  used: false,
  onOpen: none,
  onSetUp: none,
  onBack: none,
};
const page = (more: Partial<SubscriptionsPageProps> = {}) => render(<SubscriptionsPage {...base} {...more} />);

test.each([
  [available, "Copilot, Gemini and 2 more"],
  [available.slice(0, 2), "Copilot, Gemini"],
  [available.slice(1, 2), "Gemini"],
])("the other AIs read %#", (list, said) => {
  expect(othersLine(list)).toBe(said);
});

test("yours: the week for all, a meter for an AI without trouble, the trouble's word for the other", () => {
  const onOpen = vi.fn();
  const onTab = vi.fn();
  page({ onOpen, onTab });
  expect(screen.getByText("Left this week")).toBeTruthy();
  expect(document.querySelector(".ce-subs-figure")?.textContent).toBe("44%");
  expect(screen.getByText("2 AIs")).toBeTruthy();
  const claude = screen.getByRole("button", { name: /Claude Code/ });
  expect(claude.querySelector(".ce-meter")?.textContent).toBe("62%");
  expect(screen.getByRole("button", { name: /Codex CLI/ }).textContent).toContain("Signed out");
  fireEvent.click(claude);
  expect(onOpen).toHaveBeenCalledWith("claude-code");
  fireEvent.click(screen.getByRole("button", { name: /Add another AI/ }));
  expect(onTab).toHaveBeenCalledWith("available");
});

test("the tabs say their counts, and move by arrow keys", () => {
  const onTab = vi.fn();
  page({ onTab, total: null, used: true });
  expect(document.querySelector(".ce-subs-figure")?.textContent).toBe("–");
  const tabs = within(screen.getByRole("tablist", { name: "Show" })).getAllByRole("tab");
  expect(tabs.map((tab) => [tab.textContent, tab.getAttribute("aria-selected")])).toEqual([
    ["Available4", "false"],
    ["Yours2", "true"],
  ]);
  fireEvent.keyDown(tabs[1] as HTMLElement, { key: "ArrowLeft" });
  expect(onTab).toHaveBeenCalledWith("available");
});

test("with nothing to add, available says so and yours offers no other AI", () => {
  const view = page({ available: [], tab: "available" });
  expect(screen.getByText("Every AI Korvi knows is here already.")).toBeTruthy();
  view.rerender(<SubscriptionsPage {...base} available={[]} />);
  expect(screen.queryByText("Add another AI")).toBeNull();
});

test("setting up an available AI opens its page, and no sheet", () => {
  const onSetUp = vi.fn();
  page({ tab: "available", onSetUp });
  expect(screen.getByText("Add an AI")).toBeTruthy();
  fireEvent.click(screen.getByRole("button", { name: /Gemini/ }));
  expect(onSetUp).toHaveBeenCalledWith("gemini");
  expect(screen.queryByRole("dialog")).toBeNull();
});

test("the usage button is on yours only, runs onUsage and shows the usage view", () => {
  const onUsage = vi.fn();
  const view = page({ usage: <p>Usage view</p>, onUsage, tab: "available" });
  expect(screen.queryByRole("button", { name: "Usage" })).toBeNull();
  view.rerender(<SubscriptionsPage {...base} usage={<p>Usage view</p>} onUsage={onUsage} />);
  fireEvent.click(screen.getByRole("button", { name: "Usage" }));
  expect(onUsage).toHaveBeenCalledOnce();
  expect(screen.getByRole("heading", { name: "Usage" })).toBeTruthy();
  fireEvent.click(screen.getByRole("button", { name: "Back" }));
  expect(screen.getByRole("heading", { name: "AI subscriptions" })).toBeTruthy();
});

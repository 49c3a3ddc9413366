import { fireEvent, render, screen, within } from "@testing-library/preact";
import { afterEach, describe, expect, test, vi } from "vitest";
import { CleanAiPage, type CleanAiPageProps } from "./CleanAiPage.tsx";

const none = () => {};
const levels = [
  { id: "low", said: "Low" },
  { id: "medium", said: "Medium" },
  { id: "high", said: "High" },
];
const options = (...said: string[]) => said.map((value) => ({ value, short: value || "Auto", said: value || "Auto" }));

const base: CleanAiPageProps = {
  kind: "claude-code",
  name: "Claude Code",
  plan: "Max plan",
  facts: [{ figure: 38, unit: "%", label: "Used, week" }],
  isDefault: false,
  onDefault: none,
  model: { value: "sonnet", options: options("", "opus", "sonnet"), onPick: none },
  effort: { value: "", options: options("", "low", "high"), onPick: none },
  models: [
    { key: "opus", name: "Opus", on: true, efforts: ["low"] },
    { key: "sonnet", name: "Sonnet", on: true },
    { key: "haiku", name: "Haiku", on: false },
  ],
  allModels: false,
  onModels: none,
  effortLevels: levels,
  onEfforts: none,
  onBack: none,
};
const page = (more: Partial<CleanAiPageProps> = {}) => render(<CleanAiPage {...base} {...more} />);
const modelsRow = () => screen.getByRole("button", { name: /^Models/ });
const sheet = () => screen.getByRole("dialog");

afterEach(() => vi.restoreAllMocks());

test("with trouble, its card and action take the place of the default switch", () => {
  const run = vi.fn();
  page({ trouble: { said: "Signed out", act: "Sign in", run } });
  fireEvent.click(screen.getByRole("button", { name: "Sign in" }));
  expect(run).toHaveBeenCalledOnce();
  expect(screen.queryByRole("switch", { name: "Default AI" })).toBeNull();
});

test("the default switch turns on at once and stays locked; the default comes back as it was asked", () => {
  const onDefault = vi.fn();
  const view = page({ onDefault });
  fireEvent.click(screen.getByRole("switch", { name: "Default AI" }));
  const on = screen.getByRole("switch", { name: "Default AI" }) as HTMLButtonElement;
  expect([on.getAttribute("aria-checked"), on.disabled, onDefault.mock.calls.length]).toEqual(["true", true, 1]);
  expect(screen.getByText("Apps use it first")).toBeTruthy();
  view.rerender(<CleanAiPage {...base} isDefault onDefault={onDefault} />);
  expect(screen.getByRole("switch", { name: "Default AI" }).getAttribute("aria-checked")).toBe("true");
});

describe("the pickers", () => {
  const face = (name: RegExp) => screen.getByRole("button", { name });
  const placed = (bottom: number) =>
    vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockReturnValue({ bottom } as DOMRect);

  test("a menu opens below, or above when its button is near the window's bottom", () => {
    placed(innerHeight - 400);
    page();
    fireEvent.click(face(/Default model/));
    expect(screen.getByRole("menu").dataset.up).toBeUndefined();
    fireEvent.click(face(/Default model/));
    placed(innerHeight - 120);
    fireEvent.click(face(/Default model/));
    expect(screen.getByRole("menu").dataset.up).toBe("true");
  });

  test("the face shows the choice, Auto when none matches; choosing closes and gives the focus back", () => {
    const onPick = vi.fn();
    page({ model: { value: "gone", options: options("opus", "sonnet"), onPick } });
    expect(face(/Default model/).textContent).toBe("Auto");
    fireEvent.click(face(/Default model/));
    const menu = screen.getByRole("menu");
    expect(document.activeElement).toBe(within(menu).getByRole("menuitemradio", { name: "opus" }));
    fireEvent.click(within(menu).getByRole("menuitemradio", { name: "sonnet" }));
    expect([onPick.mock.calls, screen.queryByRole("menu"), document.activeElement]).toEqual([
      [["sonnet"]],
      null,
      face(/Default model/),
    ]);
  });

  test("one menu at a time; Escape and a press outside close it", () => {
    page();
    fireEvent.click(face(/Default model/));
    fireEvent.click(face(/Default effort/));
    expect(screen.getAllByRole("menu")).toHaveLength(1);
    expect(screen.getByRole("menuitemradio", { checked: true }).textContent).toBe("Auto");
    fireEvent.keyDown(document.activeElement as Element, { key: "Escape" });
    expect([screen.queryByRole("menu"), document.activeElement]).toEqual([null, face(/Default effort/)]);
    fireEvent.click(face(/Default effort/));
    fireEvent.mouseDown(document.body);
    expect(screen.queryByRole("menu")).toBeNull();
  });

  test("without allowed models to choose among, the rows read Model and Effort", () => {
    page({ models: null });
    expect(screen.queryByRole("button", { name: /^Models/ })).toBeNull();
    expect(screen.getByText("Picked for each task")).toBeTruthy();
    expect(screen.getByText("How hard it thinks")).toBeTruthy();
  });
});

test("the usage button opens the AI's own usage page, or runs onUsage when there is none", () => {
  const onUsage = vi.fn();
  const view = page({ usage: <p>Usage view</p> });
  fireEvent.click(screen.getByRole("button", { name: "Usage" }));
  expect(screen.getByRole("heading", { name: "Claude Code usage" })).toBeTruthy();
  expect(screen.getByText("Usage view")).toBeTruthy();
  fireEvent.click(screen.getByRole("button", { name: "Back" }));
  expect(screen.getByRole("heading", { name: "Claude Code" })).toBeTruthy();
  view.rerender(<CleanAiPage {...base} onUsage={onUsage} />);
  fireEvent.click(screen.getByRole("button", { name: "Usage" }));
  expect(onUsage).toHaveBeenCalledOnce();
});

describe("the models sheet", () => {
  test("a model switched on shows at once, on the sheet and on the page, and sends the list in order", () => {
    const onModels = vi.fn();
    page({ onModels });
    expect(modelsRow().textContent).toContain("2 of 3 models");
    fireEvent.click(modelsRow());
    expect(screen.getByRole("dialog", { name: "Models" })).toBeTruthy();
    fireEvent.click(within(sheet()).getByRole("switch", { name: "Haiku" }));
    expect(onModels).toHaveBeenCalledWith(["opus", "sonnet", "haiku"]);
    expect(within(sheet()).getByRole("switch", { name: "Haiku" }).getAttribute("aria-checked")).toBe("true");
    expect(modelsRow().textContent).toContain("All 3 models, as set");
  });

  test("turning all models on sends all and lifts each effort limit; off sends every model", () => {
    const onModels = vi.fn();
    const onEfforts = vi.fn();
    page({ onModels, onEfforts });
    fireEvent.click(modelsRow());
    fireEvent.click(within(sheet()).getByRole("switch", { name: "All models" }));
    expect(onModels).toHaveBeenLastCalledWith(null);
    expect(onEfforts.mock.calls).toEqual([["opus", []]]);
    expect(within(sheet()).queryByRole("switch", { name: "Opus" })).toBeNull();
    fireEvent.click(within(sheet()).getByRole("switch", { name: "All models" }));
    expect(onModels).toHaveBeenLastCalledWith(["opus", "sonnet", "haiku"]);
  });

  test("in a model's detail, efforts are checked and unchecked, but never all away", () => {
    const onEfforts = vi.fn();
    page({ onEfforts });
    fireEvent.click(modelsRow());
    expect(within(sheet()).getByRole("button", { name: "Opus" }).getAttribute("aria-describedby")).toBeTruthy();
    fireEvent.click(within(sheet()).getByRole("button", { name: "Opus" }));
    const box = (name: string) => within(sheet()).getByRole("checkbox", { name }) as HTMLInputElement;
    expect([box("All efforts").checked, box("Low").checked, box("High").checked]).toEqual([false, true, false]);
    fireEvent.click(box("Low"));
    expect(onEfforts).not.toHaveBeenCalled();
    fireEvent.click(box("High"));
    expect(onEfforts).toHaveBeenLastCalledWith("opus", ["low", "high"]);
    expect(box("High").checked).toBe(true);
  });

  test("Escape leaves a model's detail first, back on its row, then closes the sheet", () => {
    page();
    fireEvent.click(modelsRow());
    fireEvent.click(within(sheet()).getByRole("button", { name: "Sonnet" }));
    expect(screen.getByRole("dialog", { name: "Sonnet" })).toBeTruthy();
    fireEvent.keyDown(document.activeElement as Element, { key: "Escape" });
    expect(document.activeElement).toBe(within(sheet()).getByRole("button", { name: "Sonnet" }));
    fireEvent.keyDown(document.activeElement as Element, { key: "Escape" });
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

test("a local AI's models: another one becomes the default when pressed; Get more only when it has some", () => {
  const onDefault = vi.fn();
  const local = {
    models: [
      { id: "qwen3", name: "Qwen 3", on: true },
      { id: "llama", name: "Llama", on: false },
    ],
    onDefault,
    onGet: none,
  };
  const view = page({ models: null, model: null, effort: null, local });
  expect(screen.queryByRole("button", { name: /Qwen 3/ })).toBeNull();
  fireEvent.click(screen.getByRole("button", { name: /Llama/ }));
  expect(onDefault).toHaveBeenCalledWith("llama");
  expect(screen.getByRole("button", { name: "Get more" })).toBeTruthy();
  view.rerender(<CleanAiPage {...base} local={{ models: [], onGet: none }} />);
  expect(screen.queryByRole("button", { name: "Get more" })).toBeNull();
  expect(screen.getByText("Get one to start using it")).toBeTruthy();
});

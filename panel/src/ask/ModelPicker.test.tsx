import { act, fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import type { PickerOption } from "./connectKit.ts";
import { ModelPicker } from "./ModelPicker.tsx";

const automatic: PickerOption = { id: "auto", kind: "auto", label: "Automatic", model: "auto", note: "Uses Sonnet" };
const fast: PickerOption = { id: "small", kind: "size", label: "Fast", note: "quick and cheap", model: "small" };
const best: PickerOption = { id: "large", kind: "size", label: "Best", note: "the most capable", model: "large" };
const named = (runtime: string, runtimeName: string, model: string, label = model): PickerOption => ({
  id: `${runtime}/${model}`,
  kind: "named",
  label,
  model,
  runtime,
  runtimeName,
  costClass: "subscription",
});
const claude = ["haiku", "sonnet", "opus"].map((model) =>
  named("claude-code", "Claude Code", model, model.toUpperCase()),
);
const codex = named("codex", "Codex", "auto", "Codex");
const ollama = ["llama3.2", "qwen3:8b", "gemma3"].map((model) => named("ollama", "Ollama", model));
const several = [automatic, fast, best, ...claude, codex, ...ollama];

function open(options: readonly PickerOption[], selected = options[0] as PickerOption) {
  const onPick = vi.fn();
  render(<ModelPicker options={options} selected={selected} onPick={onPick} />);
  const button = screen.getByRole("button", { name: `Model: ${selected.label}. Change` });
  fireEvent.click(button);
  const menu = screen.getByRole("dialog", { name: "Choose a model" });
  return { onPick, button, menu, list: within(menu).getByRole("listbox", { name: "Models" }) };
}

/** What the list shows, top to bottom: rows, headings and dividers. */
const listed = (list: HTMLElement) =>
  [...list.querySelectorAll(".kc-mp-row, .kc-mp-heading, .kc-mp-divider, .kc-mp-empty")].map((part) =>
    part.classList.contains("kc-mp-divider")
      ? "—"
      : (part.querySelector(".kc-mp-row-label")?.textContent ?? part.textContent),
  );
const press = (target: HTMLElement, key: string) => fireEvent.keyDown(target, { key });
/** The label of the row that the focused element says is active. */
const activeLabel = () => {
  const id = document.activeElement?.getAttribute("aria-activedescendant");
  return id ? document.getElementById(id)?.querySelector(".kc-mp-row-label")?.textContent : null;
};
/** The active row after each key. */
const walk = (target: HTMLElement, keys: string[]) =>
  keys.map((key) => {
    press(target, key);
    return activeLabel();
  });
/** Timers fire, and what they set is drawn. */
const wait = (ms: number) => act(() => void vi.advanceTimersByTime(ms));
const flyout = () => document.querySelector<HTMLElement>(".kc-mp-flyout");

describe("the button", () => {
  test("with fewer than two options the picker shows nothing", () => {
    const { container } = render(<ModelPicker options={[automatic]} selected={automatic} onPick={() => {}} />);
    expect(container.innerHTML).toBe("");
  });

  test("names the choice, toggles the menu, and cannot be pressed while disabled", () => {
    const { button } = open([automatic, fast]);
    expect(button).toHaveProperty("title", "Automatic");
    expect(button.getAttribute("aria-haspopup")).toBe("dialog");
    expect(button.getAttribute("aria-expanded")).toBe("true");
    fireEvent.click(button);
    expect(screen.queryByRole("dialog")).toBeNull();
    render(<ModelPicker options={[automatic, fast]} selected={fast} onPick={() => {}} disabled />);
    expect(screen.getByRole("button", { name: "Model: Fast. Change" })).toHaveProperty("disabled", true);
  });
});

describe("the rows", () => {
  test("two options: Automatic, then the AI's group row under “Your own AI”", () => {
    const { list } = open([automatic, claude[1] as PickerOption]);
    expect(listed(list)).toEqual(["Automatic", "—", "Your own AI", "Claude Code"]);
  });

  test("an AI with a single automatic option is a row of its own, without a divider when nothing comes before", () => {
    const { list } = open([codex, named("gemini", "Gemini", "auto", "Gemini")], codex);
    expect(listed(list)).toEqual(["Your own AI", "Codex", "Gemini"]);
  });

  test("Automatic, Fast and Best with one AI group: a Suggested row whose flyout holds the three", () => {
    const { menu, list } = open([automatic, fast, best, ...claude]);
    expect(listed(list)).toEqual(["Suggested", "—", "Your own AI", "Claude Code"]);
    expect(list.querySelector('[title="In use"]')).not.toBeNull();
    press(menu, "Enter");
    expect(
      within(screen.getByRole("listbox", { name: "Suggested" }))
        .getAllByRole("option")
        .map((o) => o.textContent),
    ).toEqual(["Automatic", "Fastquick and cheap", "Bestthe most capable"]);
    expect(activeLabel()).toBe("Automatic");
  });

  test("the current option carries the check mark, the others their notes; ids come from the menu's", () => {
    const { menu } = open([automatic, fast, best, ...claude], fast);
    fireEvent.click(within(menu).getByText("Suggested"));
    const rows = within(flyout() as HTMLElement).getAllByRole("option");
    expect(rows.map((row) => row.getAttribute("aria-selected"))).toEqual(["false", "true", "false"]);
    expect(rows[1]?.querySelector(".kc-mp-check")).not.toBeNull();
    expect(rows[1]?.textContent).toBe("Fast");
    expect(rows.every((row) => row.id.startsWith(menu.id))).toBe(true);
  });
});

describe("searching", () => {
  test("eight options give no search field, nine give one that takes the focus", () => {
    open(several.slice(0, 8));
    expect(screen.queryByRole("combobox")).toBeNull();
    expect(document.activeElement).toBe(screen.getByRole("dialog"));
    screen.getByRole("button", { name: "Model: Automatic. Change" }).click();
    render(<ModelPicker options={several.slice(0, 9)} selected={automatic} onPick={() => {}} />);
    fireEvent.click(screen.getAllByRole("button", { name: "Model: Automatic. Change" })[1] as HTMLElement);
    const field = screen.getByRole("combobox", { name: "Search models" });
    expect(field).toHaveProperty("placeholder", "Search models");
    expect(document.activeElement).toBe(field);
  });

  test("shows the matching groups with their headings, moves over them, and picks with Enter", () => {
    const { list, onPick } = open(several);
    const field = screen.getByRole("combobox");
    fireEvent.input(field, { target: { value: "  S " } });
    expect(listed(list)).toEqual(["Automatic", "Fast", "Best", "Claude Code", "SONNET", "OPUS"]);
    expect(activeLabel()).toBe("Automatic");
    expect(walk(field, ["ArrowUp", "ArrowDown", "ArrowDown"])).toEqual(["OPUS", "Automatic", "Fast"]);
    fireEvent.input(field, { target: { value: "llama" } });
    expect(listed(list)).toEqual(["Ollama", "gemma3", "llama3.2", "qwen3:8b"]);
    fireEvent.input(field, { target: { value: "gem" } });
    expect(activeLabel()).toBe("gemma3");
    press(field, "Enter");
    expect(onPick).toHaveBeenCalledWith("ollama/gemma3");
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  test("says so when nothing matches", () => {
    const { list } = open(several);
    fireEvent.input(screen.getByRole("combobox"), { target: { value: " zz " } });
    expect(listed(list)).toEqual(["No models match “zz”"]);
  });
});

describe("keys", () => {
  test("arrows move over the rows and wrap; a letter jumps to the next row that starts with it", () => {
    const { menu } = open([automatic, ...claude, codex, named("copilot", "Copilot", "auto", "Copilot")]);
    expect(activeLabel()).toBe("Automatic");
    expect(walk(menu, ["ArrowUp", "ArrowDown", "c", "C", "c", "c", "x"])).toEqual([
      "Copilot",
      "Automatic",
      "Claude Code",
      "Codex",
      "Copilot",
      "Claude Code",
      "Claude Code",
    ]);
  });

  test("a group's flyout opens on the current option, moves within itself, and closes with ArrowLeft", () => {
    const { menu, onPick } = open(several, claude[1]);
    expect(activeLabel()).toBe("Claude Code");
    press(menu, "ArrowRight");
    expect(screen.getByRole("listbox", { name: "Claude Code" })).not.toBeNull();
    expect(activeLabel()).toBe("SONNET");
    expect(walk(menu, ["ArrowDown", "ArrowDown", "ArrowLeft"])).toEqual(["OPUS", "HAIKU", "Claude Code"]);
    expect(flyout()).toBeNull();
    press(menu, "Enter");
    press(menu, "ArrowUp");
    press(menu, "Enter");
    expect(onPick).toHaveBeenCalledWith("claude-code/haiku");
  });

  test("Escape closes the flyout, then the menu, and goes no further", () => {
    const { menu, button } = open([automatic, ...claude]);
    press(menu, "ArrowDown");
    press(menu, "Enter");
    expect(flyout()).not.toBeNull();
    const outside = vi.fn();
    addEventListener("keydown", outside);
    press(menu, "Escape");
    expect(flyout()).toBeNull();
    expect(screen.getByRole("dialog")).toBe(menu);
    press(menu, "Escape");
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(document.activeElement).toBe(button);
    expect(outside).not.toHaveBeenCalled();
    removeEventListener("keydown", outside);
  });

  test("picking the selected option only closes the menu; Tab and a press outside close it too", () => {
    const { menu, onPick, button } = open([automatic, fast], fast);
    press(menu, "Enter");
    expect(onPick).not.toHaveBeenCalled();
    expect(screen.queryByRole("dialog")).toBeNull();
    fireEvent.click(button);
    press(screen.getByRole("dialog"), "Tab");
    expect(screen.queryByRole("dialog")).toBeNull();
    fireEvent.click(button);
    fireEvent.mouseDown(button);
    expect(screen.getByRole("dialog")).not.toBeNull();
    fireEvent.mouseDown(document.body);
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

describe("the pointer", () => {
  const row = (menu: HTMLElement, label: string) =>
    within(menu).getByText(label).closest<HTMLElement>(".kc-mp-row") as HTMLElement;

  test("a group row opens its flyout at once; an option row takes over only after 220 ms", () => {
    vi.useFakeTimers();
    const { menu, onPick } = open([automatic, ...claude, ...ollama]);
    fireEvent.pointerMove(row(menu, "Claude Code"));
    expect(flyout()?.getAttribute("aria-label")).toBe("Claude Code");
    fireEvent.pointerMove(row(menu, "Automatic"));
    wait(200);
    fireEvent.pointerMove(row(menu, "Automatic"));
    wait(200);
    expect(flyout()).not.toBeNull();
    wait(20);
    expect(flyout()).toBeNull();
    expect(row(menu, "Automatic").classList).toContain("is-active");
    fireEvent.click(row(menu, "Ollama"));
    fireEvent.click(within(flyout() as HTMLElement).getByText("qwen3:8b"));
    expect(onPick).toHaveBeenCalledWith("ollama/qwen3:8b");
  });

  test("moving back over the open group's row, or into the flyout, cancels a pending switch", () => {
    vi.useFakeTimers();
    const { menu } = open([automatic, ...claude, ...ollama]);
    fireEvent.pointerMove(row(menu, "Ollama"));
    fireEvent.pointerMove(row(menu, "Automatic"));
    fireEvent.pointerMove(row(menu, "Ollama"));
    wait(500);
    expect(flyout()?.getAttribute("aria-label")).toBe("Ollama");
    fireEvent.pointerMove(row(menu, "Automatic"));
    fireEvent.pointerEnter(flyout() as HTMLElement);
    wait(500);
    expect(flyout()?.getAttribute("aria-label")).toBe("Ollama");
  });

  test("the flyout closes once the pointer has been outside for 300 ms", () => {
    vi.useFakeTimers();
    const { menu } = open([automatic, ...claude]);
    fireEvent.pointerMove(row(menu, "Claude Code"));
    fireEvent.pointerLeave(menu);
    wait(250);
    fireEvent.pointerEnter(menu);
    wait(500);
    expect(flyout()).not.toBeNull();
    fireEvent.pointerLeave(menu);
    wait(300);
    expect(flyout()).toBeNull();
  });

  test("a press on a row leaves the focus where it is", () => {
    const { menu } = open([automatic, ...claude]);
    expect(fireEvent.mouseDown(row(menu, "Claude Code"))).toBe(false);
  });
});

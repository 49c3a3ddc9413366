import { act, fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import { builtinModels, gigabytes, hubModel } from "../../gallery/stories/modelSamples.ts";
import { modelDisplay } from "../lib/modelNames.ts";
import type { ModelResult } from "../lib/models.ts";
import { ModelCatalogue, type ModelCatalogueProps } from "./ModelCatalogue.tsx";

async function open(more: Partial<ModelCatalogueProps> = {}, list: ModelResult[] = builtinModels) {
  const props = {
    runtimeId: "ollama",
    have: [],
    pull: null,
    onSearch: vi.fn(async (query: string) => (query ? [] : list)),
    onPull: vi.fn(),
    onCancel: vi.fn(),
    onOpen: vi.fn(),
    memory: gigabytes(16),
    onBack: vi.fn(),
    ...more,
  };
  const view = render(<ModelCatalogue {...props} />);
  await act(async () => {});
  return { ...view, props };
}

const press = (name: string | RegExp) => fireEvent.click(screen.getByRole("button", { name }));
const pressEscape = () => fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" });
const guide = () => within(screen.getByRole("dialog", { name: "Get started" }));

describe("the catalogue", () => {
  test("Escape closes the guide, then the kind, then the sheet", async () => {
    const { props } = await open();
    press("Start");
    expect(screen.getByRole("dialog", { name: "Get started" })).toBeTruthy();
    pressEscape();
    expect(screen.queryByRole("dialog", { name: "Get started" })).toBeNull();
    press("Code");
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Code");
    pressEscape();
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Models");
    expect(props.onBack).not.toHaveBeenCalled();
    pressEscape();
    expect(props.onBack).toHaveBeenCalledOnce();
  });

  test.each([
    [[], "Llama 3.1"],
    [["llama3.1:8b"], "Qwen 3"],
  ])("holding %j, the rail starts with the start card and features %s first", async (have, hero) => {
    await open({ have });
    expect(screen.getAllByRole("tab").map((tab) => tab.getAttribute("aria-label"))).toEqual([
      "Card 1",
      "Card 2",
      "Card 3",
      "Card 4",
    ]);
    const cards = document.querySelectorAll(".mc-rail > .mc-card");
    expect([...cards].map((card) => card.querySelector(".mc-eyebrow")?.textContent)).toEqual([
      have.length ? "Not sure which to get?" : "New to open models?",
      "Start here",
      "For code",
      "For reasoning",
    ]);
    expect(cards[1]?.querySelector(".mc-card-open b")?.textContent).toBe(hero);
  });

  test("a hub coder is in the Code section and ranked on the Code page by its pulls", async () => {
    const coder = hubModel("someone/Tiny-Coder-GGUF", 12_000);
    await open({}, [coder, ...builtinModels]);
    const code = within(screen.getByRole("region", { name: "Best for code" }));
    expect(code.getByRole("button", { name: "About Tiny Coder" })).toBeTruthy();
    press("See all Best for code");
    const [first] = screen.getAllByRole("button", { name: /^About / });
    expect(first?.getAttribute("aria-label")).toBe("About Tiny Coder");
    expect(first?.textContent).toMatch(/^1.*someone · 12k pulls$/);
  });

  test("marks what fits this computer", async () => {
    await open({ memory: gigabytes(8) });
    press("See all Best for slow laptops");
    const rows = screen.getAllByRole("button", { name: "About SmolLM 2" });
    expect(rows.map((row) => row.textContent)).toEqual([
      expect.stringMatching(/^\d+SmolLM 2FitsHugging Face · 1\.7B$/),
      expect.stringMatching(/^\d+SmolLM 2FitsHugging Face · 360M$/),
    ]);
    press("All");
    press("See all Best all-round");
    expect(screen.getByRole("button", { name: "About Llama 3.3" }).textContent).not.toContain("Fits");
  });

  test("searches the hub after a pause, and drops back to the home", async () => {
    vi.useFakeTimers();
    const { props } = await open();
    press("Search models");
    expect(screen.getByText("Any model on Hugging Face.")).toBeTruthy();
    fireEvent.input(screen.getByRole("searchbox", { name: "Search for a model" }), { target: { value: "zzz" } });
    await act(async () => void vi.advanceTimersByTime(300));
    expect(props.onSearch).toHaveBeenLastCalledWith("zzz");
    expect(screen.getByText("Nothing called that.")).toBeTruthy();
    pressEscape();
    expect(screen.getByRole("button", { name: "Search models" })).toBeTruthy();
  });

  test("a hub that cannot be reached says so, and is asked again", async () => {
    vi.useFakeTimers();
    const onSearch = vi.fn(async (query: string) => {
      if (query && onSearch.mock.calls.length < 3) throw "Couldn't reach Hugging Face just now.";
      return query ? [hubModel("sample/Qwen3-4B-GGUF")] : builtinModels;
    });
    await open({ onSearch });
    press("Search models");
    fireEvent.input(screen.getByRole("searchbox", { name: "Search for a model" }), { target: { value: "qwen" } });
    await act(async () => void vi.advanceTimersByTime(300));
    expect(screen.getByRole("alert").textContent).toBe("Couldn't reach Hugging Face just now.");
    expect(screen.queryByText("Nothing called that.")).toBeNull();
    press("Try again");
    await act(async () => {});
    expect(onSearch).toHaveBeenLastCalledWith("qwen");
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByRole("button", { name: /^About Qwen 3/ })).toBeTruthy();
  });
});

describe("the guide", () => {
  test("with 16 GB, Images picks the 7B vision model and offers a smaller one", async () => {
    const { props } = await open({ memory: null });
    press("Start");
    fireEvent.click(guide().getByRole("button", { name: /Images/ }));
    fireEvent.click(guide().getByRole("button", { name: "16 GB" }));
    expect(guide().getByRole("heading").textContent).toBe(modelDisplay("qwen2.5vl:7b").name);
    fireEvent.click(guide().getByRole("button", { name: "Something smaller and faster" }));
    expect(guide().getByRole("heading").textContent).toBe("Moondream");
    expect(guide().queryByRole("button", { name: "Something smaller and faster" })).toBeNull();
    fireEvent.click(guide().getByRole("button", { name: "Get Moondream" }));
    expect(props.onPull).toHaveBeenCalledWith("ollama", "moondream:1.8b");
  });

  test("the memory question names no menu, and says the figure that arrives after the sheet opened", async () => {
    const { rerender, props } = await open({ memory: null });
    press("Start");
    fireEvent.click(guide().getByRole("button", { name: /Code/ }));
    expect(guide().getByRole("heading").textContent).toBe("How much memory does your computer have?");
    expect(guide().getByText("Bigger models need more.")).toBeTruthy();
    rerender(<ModelCatalogue {...props} memory={gigabytes(32)} />);
    expect(guide().getByText("This computer has 32 GB. Bigger models need more.")).toBeTruthy();
  });

  test("with 64 GB it skips the memory question", async () => {
    await open({ memory: gigabytes(64) });
    press("Start");
    fireEvent.click(guide().getByRole("button", { name: /Hard problems/ }));
    expect(guide().getByRole("heading").textContent).toBe("DeepSeek R1");
    expect(guide().getByText(/· runs well with 64 GB$/)).toBeTruthy();
  });

  test("a held pick is done, and a running pull shows in place of the button", async () => {
    const { rerender, props } = await open({ have: ["qwen2.5-coder:7b"] });
    press("Start");
    fireEvent.click(guide().getByRole("button", { name: /Code/ }));
    expect(guide().getByRole("button", { name: "It's on your computer · Done" })).toBeTruthy();
    rerender(
      <ModelCatalogue
        {...props}
        have={[]}
        pull={{ model: "qwen2.5-coder:7b", total: 4e9, completed: 1e9, status: "pulling" }}
      />,
    );
    expect(guide().getByRole("progressbar").textContent).toBe("25% · 1.0 GB of 4.0 GB");
  });
});

test("while a pull runs every Get is disabled and the pulled model can be stopped", async () => {
  const { props } = await open({ pull: { model: "qwen3:8b", status: "Starting…" } });
  const gets = screen.getAllByRole("button", { name: /^Get / });
  expect(gets.length).toBeGreaterThan(10);
  expect(gets.every((button) => (button as HTMLButtonElement).disabled)).toBe(true);
  press("Stop download");
  press("Stop getting Qwen 3");
  expect(props.onCancel).toHaveBeenCalledTimes(2);
});

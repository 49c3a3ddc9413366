import { act, fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import { builtinModels, gigabytes, hubModel } from "../../gallery/stories/modelSamples.ts";
import type { ModelResult } from "../lib/models.ts";
import { ModelShelf, type ModelShelfProps } from "./ModelShelf.tsx";

async function open(more: Partial<ModelShelfProps> = {}, list: ModelResult[] = builtinModels) {
  const props = {
    runtimeId: "ollama",
    have: ["llama3.1:8b"],
    pull: null,
    onSearch: vi.fn(async (query: string) => (query ? [hubModel("Qwen/Qwen3-8B-GGUF", 10)] : list)),
    onPull: vi.fn(),
    onCancel: vi.fn(),
    onOpen: vi.fn(),
    quiet: true,
    memory: gigabytes(16),
    backRef: { current: null as (() => boolean) | null },
    onView: vi.fn(),
    ...more,
  };
  const view = render(<ModelShelf {...props} />);
  await act(async () => {});
  return { ...view, props };
}

const press = (name: string | RegExp) => fireEvent.click(screen.getByRole("button", { name }));
const headings = () => screen.getAllByRole("heading", { level: 2 }).map(({ textContent }) => textContent);

test("typing sends one search after the last keystroke, and clearing the box reloads the built-in list at once", async () => {
  vi.useFakeTimers();
  const { props } = await open({ quiet: false });
  const box = screen.getByRole("searchbox", { name: "Search for a model" });
  for (const value of ["q", "qw", "qwe", "qwen"]) {
    fireEvent.input(box, { target: { value } });
    await act(async () => void vi.advanceTimersByTime(100));
  }
  await act(async () => void vi.advanceTimersByTime(200));
  expect(vi.mocked(props.onSearch).mock.calls).toEqual([[""], ["qwen"]]);
  expect(headings()).toContain("On Hugging Face");
  press("Clear");
  await act(async () => {});
  expect(props.onSearch).toHaveBeenLastCalledWith("");
  expect(props.onSearch).toHaveBeenCalledTimes(3);
});

describe("the quiet home", () => {
  test("shows the main shelves with the makers after the first, then the other kinds", async () => {
    await open();
    expect(headings()).toEqual([
      "Best all-round",
      "By maker",
      "Best for slow laptops",
      "Best for code",
      "Best for agents",
      "More kinds",
    ]);
    const kinds = within(screen.getByRole("region", { name: "More kinds" })).getAllByRole("button");
    expect(kinds.map((kind) => kind.querySelector("b")?.textContent)).toEqual([
      "Reasoning",
      "Maths",
      "Writing",
      "Sees images",
      "Languages",
      "From Hugging Face",
    ]);
    const makers = within(screen.getByRole("region", { name: "By maker" })).getAllByRole("button");
    expect(makers).toHaveLength(8);
    expect(makers[0]?.textContent).toBe("Alibaba17 models");
    expect(makers.at(-1)?.textContent).toBe("All makers");
  });

  test("a hub coder sits on the code shelf, and a name that fits no kind only in the chart", async () => {
    const coder = hubModel("Qwen/Qwen2.5-Coder-14B-Instruct-GGUF", 900);
    const odd = hubModel("TheBloke/Wizard-Vicuna-13B-GGUF", 50);
    await open({}, [...builtinModels, coder, odd]);
    press("All of Best for code");
    expect(within(screen.getByRole("region", { name: "Best for code" })).getAllByRole("listitem")).toHaveLength(
      builtinModels.filter(({ kind }) => kind === "Code").length + 1,
    );
    press("All-round");
    fireEvent.click(screen.getByRole("button", { name: "All" }));
    const chart = within(screen.getByRole("region", { name: "Top on Hugging Face" }));
    expect(chart.getAllByRole("listitem").map((row) => row.textContent?.slice(0, 1))).toEqual(["1"]);
    expect(chart.getByRole("button", { name: /^About Wizard/ })).toBeTruthy();
  });

  test("Back leaves a shelf, and the view key follows", async () => {
    const { props } = await open();
    press("All of Best for agents");
    expect(props.onView).toHaveBeenLastCalledWith("shelf:Best for agents");
    let handled = false;
    act(() => {
      handled = props.backRef.current?.() ?? false;
    });
    expect(handled).toBe(true);
    expect(props.onView).toHaveBeenLastCalledWith("");
    expect(props.backRef.current?.()).toBe(false);
  });
});

describe("the guide", () => {
  const toPick = async (use: string, more: Partial<ModelShelfProps> = {}) => {
    const view = await open(more);
    press(/Not sure which model/);
    press("Find my model");
    press(new RegExp(`^.*${use}`));
    return view;
  };

  test("with 16 GB, Code goes straight to the 7B coder and offers only a smaller one", async () => {
    const { props } = await toPick("Code");
    const pick = within(screen.getByRole("region", { name: "Qwen 2.5 Coder" }));
    expect(pick.getByText(/fits your computer's/).textContent).toBe(
      "Fast, reliable coding.7B · fits your computer's 16 GB",
    );
    expect(pick.getByRole("button", { name: /Smaller and faster/ })).toBeTruthy();
    expect(pick.queryByRole("button", { name: /Bigger and smarter/ })).toBeNull();
    fireEvent.click(pick.getByRole("button", { name: "Get Qwen 2.5 Coder" }));
    expect(props.onPull).toHaveBeenCalledWith("ollama", "qwen2.5-coder:7b");
  });

  test("Not sure picks the model for 8 GB, small enough for most laptops", async () => {
    await toPick("Everyday", { memory: null });
    press(/Not sure/);
    expect(screen.getByText(/small enough for/).textContent).toBe(
      "Tiny, quick, surprisingly good.3B · small enough for most laptops",
    );
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("Llama 3.2");
  });

  test("the memory question names no menu, and says the figure once the status knows it", async () => {
    const { rerender, props } = await toPick("Everyday", { memory: null });
    const question = () => within(screen.getByRole("region", { name: "How much memory does your computer have?" }));
    expect(question().queryByText(/This computer has/)).toBeNull();
    rerender(<ModelShelf {...props} memory={gigabytes(32)} />);
    expect(question().getByText("This computer has 32 GB.")).toBeTruthy();
  });

  test("a held pick is ready", async () => {
    await toPick("Everyday", { have: ["llama3.1:8b"] });
    expect(screen.getByRole("heading", { level: 2 }).textContent).toBe("Llama 3.1 is ready");
  });
});

test("with a pull running, every direct Get is disabled and the pulled model shows the ring", async () => {
  await open({ pull: { model: "qwen3:8b", status: "pulling", total: 100, completed: 40 } });
  const gets = screen.getAllByRole("button", { name: /^Get / });
  expect(gets.length).toBeGreaterThan(5);
  expect(gets.every((button) => (button as HTMLButtonElement).disabled)).toBe(true);
  expect(screen.getAllByRole("button", { name: "Downloading, 40%. Stop" }).length).toBeGreaterThan(0);
  expect(screen.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("40");
});

test("the classic look lists the first suggestion to start with and the rest to try", async () => {
  const { props } = await open({ quiet: false, have: [] });
  const lead = within(screen.getByRole("region", { name: "Start here" }));
  fireEvent.click(lead.getByRole("button", { name: "Get llama3.1:8b" }));
  expect(props.onPull).toHaveBeenCalledWith("ollama", "llama3.1:8b");
  expect(headings()).toContain("More to try");
  expect(screen.getByText(/^Ollama downloads these/)).toBeTruthy();
});

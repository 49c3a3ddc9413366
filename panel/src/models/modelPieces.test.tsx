import { fireEvent, render, screen } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import type { ModelResult } from "../lib/models.ts";
import { FamilyCard, type FamilyCardProps, sizeInBillions } from "./FamilyCard.tsx";
import { PullRing } from "./marks.tsx";
import { kindMatchOrder, memoryTier, modelKinds } from "./modelTables.ts";
import { pullPercent, pullRunning } from "./pull.ts";
import { readPipeTable } from "./readPipeTable.ts";
import { runtimeTint } from "./runtimeTint.ts";

const gib = 2 ** 30;

const result = (id: string, more: Partial<ModelResult> = {}): ModelResult => ({
  id,
  name: id,
  owner: id.split(":")[0] ?? id,
  downloads: 0,
  likes: 0,
  suggested: true,
  blurb: `About ${id}`,
  kind: "General",
  ...more,
});

test("a hub model goes under the first kind whose pattern matches, in the matching order", () => {
  const place = (name: string) =>
    kindMatchOrder.find((title) => modelKinds.find((kind) => kind.title === title)?.pattern.test(name));
  expect(place("Qwen2.5-Coder-7B-Instruct-GGUF")).toBe("Best for code");
  expect(place("Qwen2.5-VL-7B-Instruct")).toBe("Sees images");
  expect(place("granite-3.3-2b-instruct")).toBe("Best for agents");
  expect(place("granite-vision-3.2-2b")).toBe("Sees images");
  expect(place("Phi-4-mini-instruct")).toBe("Best for slow laptops");
  expect(place("SmolLM3-3B-GGUF")).toBe("Best for slow laptops");
  expect(place("Meta-Llama-3.1-8B")).toBe("Best all-round");
  expect(place("something-else")).toBeUndefined();
  expect(modelKinds.find((kind) => kind.kind === "Community")?.pattern.test("anything at all")).toBe(false);
});

test("memory sizes round to the tier a machine is sold as", () => {
  expect([8, 9, 9.5, 16, 17.5, 33, 34, 128].map((size) => memoryTier(size * gib))).toEqual([
    8, 8, 16, 16, 32, 32, 64, 64,
  ]);
});

test("a pull runs until it is done, and has a share only when both sizes are known", () => {
  expect([null, { model: "a" }, { model: "a", done: false }, { model: "a", done: true }].map(pullRunning)).toEqual([
    false,
    true,
    true,
    false,
  ]);
  expect(
    [
      { completed: 50, total: 200 },
      { completed: 1, total: 3 },
      { completed: 300, total: 200 },
      { completed: 50, total: null },
      { completed: 0, total: 0 },
      {},
    ].map((sizes) => pullPercent({ model: "a", ...sizes })),
  ).toEqual([25, 33, 100, null, null, null]);
});

test("the ring shows the share, and stops the download only when it can", () => {
  const onCancel = vi.fn();
  const { container, rerender } = render(<PullRing pct={null} onCancel={onCancel} />);
  const ring = screen.getByRole("button", { name: "Starting download. Stop" });
  const fill = () => Number(container.querySelector(".pull-ring-fill")?.getAttribute("stroke-dashoffset"));
  const circumference = 2 * Math.PI * 12;
  expect([ring.classList.contains("is-starting"), fill()]).toEqual([true, circumference * 0.75]);
  fireEvent.click(ring);
  expect(onCancel).toHaveBeenCalledOnce();
  rerender(<PullRing pct={40} onCancel={onCancel} />);
  expect(fill()).toBeCloseTo(circumference * 0.6);
  expect(screen.getByRole("button", { name: "Downloading, 40%. Stop" }).title).toBe("Stop download");
  rerender(<PullRing pct={40} />);
  expect([screen.getByRole("button").hasAttribute("disabled"), container.querySelector("rect")]).toEqual([true, null]);
});

test.each([
  [
    "header, divider and a row",
    "| Model | Size |\n|:--|--:|\n| 8B | 4.9 GB |",
    [
      ["Model", "Size"],
      ["8B", "4.9 GB"],
    ],
  ],
  [
    "lines already joined by spaces",
    "| a | b | | --- | --- | | 1 | 2 |",
    [
      ["a", "b"],
      ["1", "2"],
    ],
  ],
  [
    "a row of the wrong width is dropped",
    "| a | b |\n|--|--|\n| 1 | 2 |\n| 3 |",
    [
      ["a", "b"],
      ["1", "2"],
    ],
  ],
  [
    "a narrow or a wide row between full ones takes nothing of the rows after it",
    "| a | b | | --- | --- | | 1 | 2 | | 3 | | 4 | 5 | | 6 | 7 | 8 | | 9 | 10 |",
    [
      ["a", "b"],
      ["1", "2"],
      ["4", "5"],
      ["9", "10"],
    ],
  ],
  ["no divider", "| a | b |\n| 1 | 2 |", null],
  ["the divider not second", "| a | b |\n| 1 | 2 |\n|--|--|", null],
  ["one column", "| a |\n|--|\n| 1 |", null],
  ["a header alone", "| a | b |\n|--|--|", null],
  ["not between bars", "a | b\n--|--\n1 | 2", null],
  ["one-dash divider", "| a | b |\n|-|-|\n| 1 | 2 |", null],
])("a pipe table: %s", (_, text, rows) => {
  expect(readPipeTable(text)).toEqual(rows);
});

test("a runtime's tint comes from its models' makers, else its own colour", () => {
  const ollama = { id: "ollama", choosesModel: true, defaultModel: null, models: [] as string[] };
  expect(runtimeTint(ollama)).toEqual({ "--tint": "#8e8e93" });
  expect(runtimeTint({ ...ollama, models: ["qwen3:8b", "qwen2.5-coder:7b", "mystery"] })).toEqual({
    "--tint": "#615ced",
  });
  expect(runtimeTint({ ...ollama, defaultModel: "gemma3:12b", models: ["qwen3:8b", "llama3.1:8b"] })).toEqual({
    "--tint": "#3c74e8",
    "--tint2": "#615ced",
  });
  expect(
    runtimeTint({ id: "claude-code@work", choosesModel: false, defaultModel: null, models: ["qwen3:8b"] }),
  ).toEqual({ "--tint": "#d97757" });
  expect(runtimeTint({ id: "somebody-new", choosesModel: false, defaultModel: null, models: [] })).toEqual({
    "--tint": "#8e8e93",
  });
});

test("a size in millions counts as a share of a billion", () => {
  expect(["smollm2:360m", "llama3.1:8b", "deepseek-r1:1.5b", "mistral:latest"].map(sizeInBillions)).toEqual([
    0.36, 8, 1.5, 0,
  ]);
});

const family = ["llama3.2:1b", "llama3.3:70b", "llama3.1:8b"].map((id) => result(id));

function Card(props: Partial<FamilyCardProps>) {
  return (
    <FamilyCard
      name="Llama"
      models={family}
      memory={{ total: 16 * gib, usable: 12 * gib }}
      held={new Set()}
      busy={false}
      onGet={() => {}}
      onOpen={() => {}}
      pulling={null}
      {...props}
    />
  );
}

test("a family shows the largest size that fits half the memory, and says which are too big", () => {
  const onGet = vi.fn();
  const onOpen = vi.fn();
  render(<Card onGet={onGet} onOpen={onOpen} />);
  const picker = screen.getByRole("button", { name: "Llama size" });
  expect(picker.textContent).toBe("8B");
  expect(screen.getByText("4.8 GB")).toBeTruthy();
  fireEvent.click(screen.getByRole("button", { name: "Get Llama 8B" }));
  expect(onGet).toHaveBeenCalledWith(family[2]);
  fireEvent.click(screen.getByRole("button", { name: /^Llama.*About llama3\.1:8b$/ }));
  expect(onOpen).toHaveBeenCalledWith(family[2]);

  fireEvent.click(picker);
  expect(screen.getAllByRole("option").map((option) => option.textContent)).toEqual([
    "1B · 614 MB",
    "8B · 4.8 GB",
    "70B · Too big",
  ]);
  fireEvent.click(screen.getByRole("option", { name: "70B · Too big" }));
  expect(screen.getByText("Too big for this computer")).toBeTruthy();
  expect(screen.getByRole("button", { name: "Get Llama 70B" }).hasAttribute("disabled")).toBe(true);
});

test("without memory the budget is 8 GB, and with nothing that fits the smallest is shown", () => {
  const { rerender } = render(<Card memory={null} />);
  expect(screen.getByRole("button", { name: "Llama size" }).textContent).toBe("8B");
  rerender(<Card memory={{ total: 1 * gib, usable: gib }} models={family.slice(1)} />);
  expect(screen.getByRole("button", { name: "Llama size" }).textContent).toBe("8B");
  expect(screen.getByRole("button", { name: "Get Llama 8B" }).hasAttribute("disabled")).toBe(true);
});

test("a family being pulled shows the pulled size with its ring; one held says so; one size needs no picker", () => {
  const onCancel = vi.fn();
  const { rerender } = render(<Card pulling={{ id: "llama3.2:1b", pct: 30 }} onCancel={onCancel} />);
  expect(screen.getByRole("button", { name: "Llama size" }).textContent).toBe("1B");
  fireEvent.click(screen.getByRole("button", { name: "Downloading, 30%. Stop" }));
  expect(onCancel).toHaveBeenCalledOnce();

  rerender(<Card held={new Set(["llama3.1:8b"])} />);
  expect([screen.getByText("On this computer"), screen.queryByRole("button", { name: /^Get/ })]).toEqual([
    expect.anything(),
    null,
  ]);

  rerender(<Card models={[result("smollm2:360m", { suggested: false })]} busy />);
  expect(screen.queryByRole("button", { name: "Llama size" })).toBeNull();
  expect(screen.getByText("360M")).toBeTruthy();
  expect(screen.getByText("Open weights from Hugging Face")).toBeTruthy();
  expect(screen.getByRole("button", { name: "Get Llama 360M" }).hasAttribute("disabled")).toBe(true);
});

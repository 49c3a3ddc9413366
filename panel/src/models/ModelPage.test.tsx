import { act, fireEvent, render, screen } from "@testing-library/preact";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import type { ModelCard, ModelOption, ModelOptions, ModelResult, PullEvent } from "../lib/models.ts";
import { licenceText, ModelPage, type ModelPageProps } from "./ModelPage.tsx";

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

const hub = "hf.co/acme/Tiny-GGUF";
const model: ModelResult = {
  id: hub,
  name: "Tiny-GGUF",
  owner: "acme",
  downloads: 1200,
  likes: 3,
  suggested: false,
  blurb: null,
  kind: null,
};

const option = (label: string, size: number | null, more: Partial<ModelOption> = {}): ModelOption => ({
  id: `${hub}:${label}`,
  label,
  size,
  recommended: false,
  fit: null,
  ...more,
});

const answer = (options: ModelOption[], diskFree: number | null = null): ModelOptions => ({
  memory: null,
  options,
  diskFree,
});

const card = (more: Partial<ModelCard> = {}): ModelCard => ({
  repo: "acme/Tiny-GGUF",
  url: "https://example.test/acme/Tiny-GGUF",
  architecture: "llama",
  params: "1.2B",
  context: 32768,
  license: "apache-2.0",
  base: "acme/Tiny",
  downloads: 45000,
  likes: 10,
  updated: "2025-03-04T10:00:00.000Z",
  gated: false,
  readme: [],
  ...more,
});

const settle = () => act(() => Promise.resolve());

async function show(props: Partial<ModelPageProps> = {}) {
  const view = render(
    <ModelPage
      model={model}
      runtimeId="ollama"
      have={new Set()}
      busy={false}
      pull={null}
      part="all"
      onOptions={async () => answer([option("Q4_K_M", 800_000_000, { recommended: true })])}
      onCard={async () => card()}
      onOpenListing={() => {}}
      {...props}
    />,
  );
  await settle();
  return view;
}

const getButtons = () => screen.queryAllByRole("button", { name: /^Get/ });

test("a page whose answers never come shows what it has after 8 seconds", async () => {
  const never = () => new Promise<never>(() => {});
  await show({ onOptions: never, onCard: never });
  expect(screen.getByRole("status", { name: "Loading" })).toBeTruthy();
  await act(() => {
    vi.advanceTimersByTime(7999);
  });
  expect(screen.queryByText("Asking Hugging Face…")).toBeNull();
  await act(() => {
    vi.advanceTimersByTime(1);
  });
  expect(screen.queryByRole("status", { name: "Loading" })).toBeNull();
  expect(screen.getByText("Asking Hugging Face…")).toBeTruthy();
});

test("a build larger than the free space warns and cannot be got; one already held is downloaded", async () => {
  const options = [
    option("Q4_K_M", 5_000_000_000, { recommended: true }),
    option("Q8_0", 9_000_000_000),
    option("Q2_K", 2_000_000_000),
  ];
  await show({ onOptions: async () => answer(options, 4_000_000_000), have: new Set([`${hub}:Q8_0`]) });
  const rows = screen.getAllByRole("listitem");
  expect(rows[0]?.textContent).toContain("Needs 5.0 GB and 4.0 GB is free. Remove a model or pick a smaller one.");
  expect(rows[0]?.textContent).toContain("No space");
  expect(rows[1]?.textContent).toContain("Downloaded");
  expect(rows[1]?.textContent).not.toContain("Needs");
  expect(getButtons().map((button) => button.textContent)).toEqual(["Get Q2_K"]);
  expect(screen.getByRole("heading", { name: "Sizes" })).toBeTruthy();
});

test("getting a build names the runtime and the build", async () => {
  const onPull = vi.fn();
  await show({ onPull });
  fireEvent.click(screen.getByRole("button", { name: "Get Q4_K_M" }));
  expect(onPull).toHaveBeenCalledWith("ollama", `${hub}:Q4_K_M`);
});

test("while any pull runs, every Get is disabled and the progress shows", async () => {
  const options = [option("Q4_K_M", 1e9, { recommended: true }), option("Q8_0", 2e9)];
  const pull: PullEvent = { model: "llama3.1:8b", status: "pulling", total: 4e9, completed: 1e9, done: false };
  const onCancel = vi.fn();
  await show({ onOptions: async () => answer(options), onPull: () => {}, pull, onCancel });
  expect(getButtons().map((button) => button.hasAttribute("disabled"))).toEqual([true, true]);
  expect(screen.getByText("llama3.1:8b")).toBeTruthy();
  expect(screen.getByText("25% · 1.0 GB of 4.0 GB")).toBeTruthy();
  fireEvent.click(screen.getByRole("button", { name: "Stop download" }));
  expect(onCancel).toHaveBeenCalledOnce();
});

test("in quiet words the build being pulled has its ring and its word", async () => {
  const options = [option("Q4_K_M", 1e9, { recommended: true }), option("Q8_0", 2e9)];
  const pull: PullEvent = { model: `${hub}:Q4_K_M`, status: "", done: false };
  await show({ onOptions: async () => answer(options), onPull: () => {}, pull, quiet: true, onCancel: () => {} });
  expect(screen.getByText("Tiny · Balanced")).toBeTruthy();
  expect(screen.getByText("Starting…")).toBeTruthy();
  expect(screen.getByRole("button", { name: "Starting download. Stop" })).toBeTruthy();
  expect(screen.getAllByRole("listitem").map((row) => row.querySelector(".mp-option-name")?.textContent)).toEqual([
    "Balanced",
    "Best quality",
  ]);
});

test.each([
  ["apache-2.0", "Apache"],
  ["mit", "MIT"],
  ["llama3.1", "Llama3.1"],
  ["gpl-3.0-or-later", "GPL"],
  ["other", "Other"],
])("the licence %s is written %s", (licence, text) => {
  expect(licenceText(licence)).toBe(text);
});

test("the strip and the facts read from the card", async () => {
  const onOpenListing = vi.fn();
  await show({ onOpenListing });
  const strip = document.querySelector(".mp-strip")?.textContent;
  expect(strip).toBe("Size800 MBContext33kLicenceApachePulls45k");
  expect(screen.getByText("45k pulls")).toBeTruthy();
  expect(screen.getByText("33k tokens")).toBeTruthy();
  expect(screen.getByText("1.2B")).toBeTruthy();
  fireEvent.click(screen.getByRole("button", { name: /Its card/ }));
  expect(onOpenListing).toHaveBeenCalledWith("https://example.test/acme/Tiny-GGUF");
});

test("readme blocks are text only, without leftover markup, and pipe tables become tables", async () => {
  const readme: ModelCard["readme"] = [
    { kind: "head", text: "Quick start" },
    { kind: "text", text: 'src="https://x.test/a.png"' },
    { kind: "text", text: "  width=600 height=400" },
    { kind: "text", text: "Set the width=2048 when you need it." },
    { kind: "text", text: 'A picture <img alt="https://x">' },
    { kind: "text", text: 'See <a href="https://x.test">' },
    { kind: "item", text: "<b>bold</b> stays as text" },
    { kind: "text", text: "| Quant | Size | | --- | --: | | Q4_K_M | 4.9 GB |" },
  ];
  await show({ onCard: async () => card({ readme }) });
  const about = screen.getByRole("heading", { name: "About" }).closest("section");
  expect(about?.textContent).toContain("Set the width=2048 when you need it.");
  expect(about?.textContent).not.toContain("src=");
  expect(about?.textContent).not.toContain("height=400");
  expect(about?.textContent).not.toContain("See");
  expect(about?.querySelector("b")).toBeNull();
  expect(screen.getByText("<b>bold</b> stays as text")).toBeTruthy();
  expect(screen.getByRole("columnheader", { name: "Quant" })).toBeTruthy();
  expect(screen.getByRole("cell", { name: "4.9 GB" })).toBeTruthy();
});

test("a gated card without a readme says why; a failed card leaves the downloads", async () => {
  const { unmount } = await show({ part: "about", onCard: async () => card({ gated: true }) });
  expect(screen.getByText(/behind an agreement with the publisher/)).toBeTruthy();
  unmount();
  await show({
    onCard: () => Promise.reject(new Error("Couldn't reach Hugging Face just now.")),
    onOptions: () => Promise.reject(new Error("Hugging Face answered with something unexpected.")),
  });
  expect(screen.queryByRole("heading", { name: "Information" })).toBeNull();
  expect(screen.getByText("Hugging Face answered with something unexpected.")).toBeTruthy();
  expect(screen.queryAllByRole("listitem")).toEqual([]);
});

test("options that could not be had are asked for again", async () => {
  let calls = 0;
  const onOptions = async () => {
    if (++calls === 1) throw new Error("Couldn't reach Hugging Face just now.");
    return answer([option("Q4_K_M", 2e9, { recommended: true })]);
  };
  await show({ onOptions });
  fireEvent.click(screen.getByRole("button", { name: "Try again" }));
  await settle();
  expect(calls).toBe(2);
  expect(screen.queryByText("Couldn't reach Hugging Face just now.")).toBeNull();
  expect(screen.getAllByRole("listitem")).toHaveLength(1);
});

test("a finished pull shows its error, unless it was stopped", async () => {
  const { rerender } = await show({
    pull: { model: hub, done: true, error: "pull model manifest: file does not exist" },
  });
  expect(screen.getByRole("alert").textContent).toBe("pull model manifest: file does not exist");
  rerender(
    <ModelPage
      model={model}
      runtimeId="ollama"
      have={new Set()}
      busy={false}
      pull={{ model: hub, done: true, error: "Stopped" }}
      part="all"
      onOpenListing={() => {}}
    />,
  );
  expect(screen.queryByRole("alert")).toBeNull();
});

test("an answer for a model no longer shown is dropped", async () => {
  const waiting = new Map<string, (options: ModelOptions) => void>();
  const onOptions = (id: string) => new Promise<ModelOptions>((resolve) => waiting.set(id, resolve));
  const props = { runtimeId: "ollama", have: new Set<string>(), busy: false, pull: null, part: "get" as const };
  const other = { ...model, id: "llama3.1:8b", name: "llama3.1:8b" };
  const { rerender, unmount } = render(
    <ModelPage {...props} model={model} onOptions={onOptions} onOpenListing={() => {}} />,
  );
  rerender(<ModelPage {...props} model={other} onOptions={onOptions} onOpenListing={() => {}} />);
  waiting.get(hub)?.(answer([option("Q4_K_M", 1e9)]));
  await settle();
  expect(screen.getByRole("status", { name: "Loading" })).toBeTruthy();
  waiting.get("llama3.1:8b")?.(answer([{ ...option("8b", null), id: "llama3.1:8b" }]));
  await settle();
  expect(screen.getByRole("heading", { name: "Download" })).toBeTruthy();
  expect(screen.queryByText("Q4_K_M")).toBeNull();
  unmount();
});

import { render } from "preact";
import { act } from "preact/test-utils";
import { expect, test, vi } from "vitest";
import { PanelRoot } from "./PanelRoot.tsx";

test.each([
  ["shows the program's version", vi.fn().mockResolvedValue("1.2.3"), "Version 1.2.3"],
  ["shows no version when the query is refused", vi.fn().mockRejectedValue("no"), undefined],
])("%s", async (_, invoke, shown) => {
  const page = document.createElement("div");
  await act(() => render(<PanelRoot bridge={{ invoke, on: vi.fn() }} />, page));
  await act(async () => {});
  expect(page.querySelector("h1")?.textContent).toBe("Korvi");
  expect(page.querySelector(".start-version")?.textContent).toBe(shown);
});

import { render } from "@testing-library/preact";
import { expect, it } from "vitest";
import { useFirstDrawn } from "./marks.ts";

function Drawn({ shown }: { shown: boolean }) {
  useFirstDrawn("sample-drawn", shown);
  return null;
}

const frame = () => new Promise((next) => requestAnimationFrame(next));
const marks = () => performance.getEntriesByName("sample-drawn", "mark");

it("marks the first frame that draws the thing, and only that one", async () => {
  const view = render(<Drawn shown={false} />);
  await frame();
  expect(marks()).toHaveLength(0);

  view.rerender(<Drawn shown />);
  await frame();
  expect(marks()).toHaveLength(1);

  view.rerender(<Drawn shown={false} />);
  view.rerender(<Drawn shown />);
  await frame();
  expect(marks()).toHaveLength(1);
});

import { render } from "@testing-library/preact";
import { afterEach, expect, it, vi } from "vitest";
import { useFirstDrawn } from "./marks.ts";

function Drawn({ shown }: { shown: boolean }) {
  useFirstDrawn("sample-drawn", shown);
  return null;
}

// The test's document model lays nothing out: a frame's layout is the test reporting to every watcher.
const watchers = new Set<{ report(): void }>();
class Watcher {
  readonly report: () => void;
  constructor(report: () => void) {
    this.report = report;
  }
  observe() {
    watchers.add(this);
  }
  disconnect() {
    watchers.delete(this);
  }
}
vi.stubGlobal("ResizeObserver", Watcher);
afterEach(() => watchers.clear());

const layOut = () => {
  for (const watcher of [...watchers]) watcher.report();
};
const marks = () => performance.getEntriesByName("sample-drawn", "mark");

it("marks the first frame that lays the thing out, and only that one", () => {
  const view = render(<Drawn shown={false} />);
  layOut();
  expect(marks()).toHaveLength(0);

  view.rerender(<Drawn shown />);
  expect(marks()).toHaveLength(0);
  layOut();
  expect(marks()).toHaveLength(1);

  view.rerender(<Drawn shown={false} />);
  view.rerender(<Drawn shown />);
  layOut();
  expect(marks()).toHaveLength(1);
  expect(watchers.size).toBe(0);
});

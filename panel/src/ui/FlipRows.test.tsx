import { render } from "@testing-library/preact";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { FlipRows } from "./FlipRows.tsx";

/** Each row lies 40 pixels below the one before it, in the order it is drawn. */
function List({ rows, watch }: { rows: string[]; watch: unknown }) {
  return (
    <ul>
      <FlipRows watch={watch} />
      {rows.map((row) => (
        <li key={row} data-flip={row}>
          {row}
        </li>
      ))}
    </ul>
  );
}

let moves: { row: string; frames: Keyframe[] }[];
let reduced = false;

beforeEach(() => {
  moves = [];
  reduced = false;
  vi.spyOn(window, "matchMedia").mockImplementation((query) => ({ matches: reduced, media: query }) as MediaQueryList);
  vi.spyOn(HTMLElement.prototype, "getClientRects").mockImplementation(function (this: HTMLElement) {
    return (this.closest("[hidden]") ? [] : [{}]) as unknown as DOMRectList;
  });
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
    const at = this.dataset.flip ? [...(this.parentElement?.children ?? [])].indexOf(this) : 0;
    return { left: 0, top: at * 40 } as DOMRect;
  });
  HTMLElement.prototype.animate = vi.fn(function (this: HTMLElement, frames: Keyframe[]) {
    moves.push({ row: this.dataset.flip ?? "", frames });
    return {} as Animation;
  }) as unknown as HTMLElement["animate"];
});

afterEach(() => {
  vi.restoreAllMocks();
});

test("nothing moves on the first showing, nor when the watched value stays", () => {
  const { rerender } = render(<List rows={["a", "b"]} watch="" />);
  rerender(<List rows={["b", "a"]} watch="" />);
  expect(moves).toEqual([]);
});

test("when the watched value changes, new rows fade in from above and moved rows slide from their old place", () => {
  const { rerender } = render(<List rows={["a", "b", "c"]} watch="" />);
  rerender(<List rows={["c", "new", "a"]} watch="x" />);
  expect(moves.map(({ row, frames }) => [row, frames[0]])).toEqual([
    ["c", { transform: "translate(0px, 80px)" }],
    ["new", { opacity: 0, transform: "translateY(-8px)" }],
    ["a", { transform: "translate(0px, -80px)" }],
  ]);
});

test("a row that kept its place, reduced motion and a hidden list move nothing", () => {
  const { rerender, container } = render(<List rows={["a", "b"]} watch={1} />);
  rerender(<List rows={["a", "c"]} watch={2} />);
  expect(moves.map(({ row }) => row)).toEqual(["c"]);

  moves = [];
  reduced = true;
  rerender(<List rows={["c", "a"]} watch={3} />);
  expect(moves).toEqual([]);

  reduced = false;
  container.setAttribute("hidden", "");
  rerender(<List rows={["a", "c"]} watch={4} />);
  container.removeAttribute("hidden");
  rerender(<List rows={["c", "a", "d"]} watch={5} />);
  expect(moves).toEqual([]);
});

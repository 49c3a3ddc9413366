import { fireEvent, render, screen } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { AiMark } from "./AiMark.tsx";
import { AppHead } from "./AppHead.tsx";

const parts = (onPick: (id: string) => void) =>
  ["Permissions", "Activity"].map((label, at) => ({
    id: label,
    label,
    value: at === 0 ? "2 folders" : null,
    onPick: () => onPick(label),
  }));

test("a compact head has the open button, the menu beside it, the facts and the rows", () => {
  const onPick = vi.fn();
  const onOpen = vi.fn();
  render(
    <AppHead
      compact
      name="Fieldnotes"
      maker="Fieldnotes Ltd"
      openLabel="Open"
      onOpen={onOpen}
      menu={<button type="button">More</button>}
      facts={[{ label: "This week", value: "4", sub: "tasks" }]}
      parts={parts(onPick)}
    />,
  );
  expect(screen.getByRole("heading").textContent).toBe("Fieldnotes");
  expect(document.querySelector(".ai-head-acts")?.textContent).toBe("OpenMore");
  expect(document.querySelector(".ai-head-facts")?.textContent).toBe("This week4tasks");
  expect(screen.getAllByRole("button").map((button) => button.textContent)).toEqual([
    "Open",
    "More",
    "Permissions2 folders",
    "Activity",
  ]);
  fireEvent.click(screen.getByText("Open"));
  fireEvent.click(screen.getByText("Activity"));
  expect([onOpen.mock.calls.length, onPick.mock.calls]).toEqual([1, [["Activity"]]]);
});

test("the sky head draws the first letter without an icon, and no open button without its label", () => {
  const { container } = render(<AppHead name="zettel" tint="#335" onOpen={vi.fn()} parts={parts(vi.fn())} />);
  expect(container.querySelector(".ai-head-stage")?.textContent).toBe("Z");
  expect(container.querySelector(".ai-head-open, .ai-head-facts")).toBeNull();
  expect(screen.getAllByRole("button")).toHaveLength(2);
});

test("an AI's mark is coloured by its kind, the part before an account", () => {
  const mark = (kind: string) => render(<AiMark kind={kind} name="Zed" />).container.firstElementChild;
  expect(mark("claude-code@work")?.getAttribute("data-ai")).toBe("claude-code");
  expect(mark("claude-code@work")?.querySelector(".tile-mark")?.shadowRoot?.querySelector("svg")).not.toBeNull();
  expect(mark("zed")?.textContent).toBe("Z");
});

import { fireEvent, render, screen } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { CleanRunPage, type CleanRunPageProps } from "./CleanRunPage.tsx";

const none = () => {};
const page = (more: Partial<CleanRunPageProps> = {}) =>
  render(
    <CleanRunPage
      title="Summarise the calls"
      appName="Pellary"
      aiKind="claude-code"
      aiName="Claude Code"
      state="done"
      when="Today at 14:02"
      took="6m"
      attachments={[]}
      actions={[]}
      onBack={none}
      {...more}
    />,
  );
const facts = () => [...document.querySelectorAll(".cr-fact dt")].map((term) => term.textContent);

test("a failed run tells what went wrong, and how long it took", () => {
  page({ state: "failed", error: "The folder isn't allowed.", took: "2m" });
  expect(screen.getByText("What went wrong")).toBeTruthy();
  expect(screen.getByText("The folder isn't allowed.")).toBeTruthy();
  expect(document.querySelector(".cr-chip")?.textContent).toBe("Failed");
  expect(facts()).toEqual(["App", "AI", "Took"]);
  expect(screen.queryByRole("button", { name: "Stop" })).toBeNull();
});

test("a running run counts under Running for, and stops once", () => {
  const onStop = vi.fn();
  const view = page({ state: "running", took: <span role="timer">1:05</span>, onStop });
  expect(facts()).toContain("Running for");
  expect(screen.getByRole("timer").textContent).toBe("1:05");
  fireEvent.click(screen.getByRole("button", { name: "Stop" }));
  expect(onStop).toHaveBeenCalledOnce();
  view.rerender(
    <CleanRunPage
      title="Summarise"
      state="running"
      when=""
      took="1m"
      attachments={[]}
      actions={[]}
      onBack={none}
      onStop={onStop}
      stopping
    />,
  );
  expect((screen.getByRole("button", { name: "Stopping…" }) as HTMLButtonElement).disabled).toBe(true);
});

test("without an app or an AI, only the time is a fact, and the head shows a question mark", () => {
  page({ appName: null, aiKind: null, aiName: null, error: "Not shown: the run did not fail." });
  expect(facts()).toEqual(["Took"]);
  expect(document.querySelector(".cr-faces")?.textContent).toBe("?");
  expect(screen.queryByText("What went wrong")).toBeNull();
});

test("what was asked, and what it did: only what can be opened is pressable", () => {
  const open = vi.fn();
  page({
    asked: "Summarise every call",
    attachments: [
      { title: "Calls", sub: "Tab", web: true, open },
      { title: "calls.csv", web: false },
    ],
    actions: [
      { key: "a", said: "Read a file", sub: "14:02", refused: false, open },
      { key: "b", said: "Ran a command", sub: "Refused", refused: true },
    ],
  });
  expect(screen.getByText("Summarise every call")).toBeTruthy();
  fireEvent.click(screen.getByRole("button", { name: /Calls/ }));
  expect(screen.queryByRole("button", { name: /calls\.csv/ })).toBeNull();
  fireEvent.click(screen.getByRole("button", { name: /Read a file/ }));
  expect(open).toHaveBeenCalledTimes(2);
  const refused = screen.getByRole("button", { name: /Ran a command/ }) as HTMLButtonElement;
  expect([refused.disabled, refused.dataset.refused]).toEqual([true, "true"]);
});

test("without a request or attachments there is no Asked, and without actions no On your computer", () => {
  page();
  expect(screen.queryByRole("heading", { name: "Asked" })).toBeNull();
  expect(screen.queryByRole("heading", { name: "On your computer" })).toBeNull();
});

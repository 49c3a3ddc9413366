import { fireEvent, render, screen } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { kindFact, priceFact } from "./listingFacts.tsx";
import { StorePage, type StoreRow } from "./StorePage.tsx";

const shots = ["data:image/png;base64,AA==", "data:image/png;base64,AB==", "https://a.example/3.png"];
const headings = () => screen.queryAllByRole("heading", { level: 2 }).map((heading) => heading.textContent);

test("a full page: head, facts, pictures, about, now, activity, permissions and information, in order", () => {
  const calls: string[] = [];
  const call = (name: string) => () => calls.push(name);
  const row = (key: string, more: Partial<StoreRow> = {}) => ({
    key,
    title: `Task ${key}`,
    when: "2m",
    onPick: call(key),
    ...more,
  });
  render(
    <StorePage
      name="Pellary"
      sub="Connected"
      button="Open"
      onButton={call("open")}
      onStop={call("stop")}
      anyAi
      facts={[kindFact("Team workspace"), priceFact("14-day trial")].flatMap((fact) => fact ?? [])}
      shots={shots}
      about="Issues, docs and customers."
      now={[row("now")]}
      activity={[row("a1", { bad: "Stopped" }), row("a2")]}
      onActivity={call("activity")}
      reads={["~/Work"]}
      asks={["Run commands"]}
      onPermissions={call("permissions")}
      info={[["Made by", "Pellary"]]}
    />,
  );
  expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Pellary");
  expect(headings()).toEqual(["Now", "Activity", "Permissions", "Information"]);
  expect(screen.getByRole("img", { name: "Claude, Codex, Gemini, Grok, Ollama" })).toBeTruthy();
  const facts = [...document.querySelectorAll(".st-fact")].map((fact) => fact.textContent);
  expect(facts).toEqual(["Works with any AI", "Team workspace", "14 daysFree trial"]);
  expect(screen.getByRole("region", { name: "Pellary, screenshot 1 of 3" }).querySelectorAll("img")).toHaveLength(3);
  expect(screen.getByText("Stopped").className).toBe("stp-row-bad");
  expect([...document.querySelectorAll(".stp-can h3")].map((title) => title.textContent)).toEqual([
    "It can read",
    "It asks first to",
  ]);
  for (const name of ["Open", "Stop", /^Task now/, "Activity", /^Task a1/, "Permissions"])
    fireEvent.click(screen.getByRole("button", { name }));
  expect(calls).toEqual(["open", "stop", "now", "activity", "a1", "permissions"]);
});

test("a page of an app not paired yet says what it will do, and stopping holds its button", () => {
  render(
    <StorePage
      name="Tarnel"
      onStop={() => {}}
      stopping
      future
      reads={["Chats"]}
      does={["Use the web"]}
      asks={["Change files"]}
    />,
  );
  expect([...document.querySelectorAll(".stp-can h3")].map((title) => title.textContent)).toEqual([
    "It will be able to read",
    "It won’t ask to",
    "It will ask first to",
  ]);
  expect(screen.getByRole("button", { name: "Stopping" })).toHaveProperty("disabled", true);
  expect(screen.getByRole("heading", { name: "Permissions" }).querySelector("button")).toBeNull();
});

test("a bare page is its name and letter; unsafe pictures are not drawn", () => {
  const { container } = render(<StorePage name="zed" icon="http://a.example/i.png" shots={["javascript:x"]} />);
  expect(container.textContent).toBe("Zzed");
  expect(container.querySelectorAll("img, section, button")).toHaveLength(0);
});

test("the strip's name follows the picture in view", () => {
  render(<StorePage name="Pellary" shots={shots} />);
  const strip = screen.getByRole("region", { name: /screenshot/ });
  const width = vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockReturnValue({ width: 290 } as DOMRect);
  for (const [left, name] of [
    [300, "Pellary, screenshot 2 of 3"],
    [5000, "Pellary, screenshot 3 of 3"],
    [0, "Pellary, screenshot 1 of 3"],
  ] as const) {
    strip.scrollLeft = left;
    fireEvent.scroll(strip);
    expect(strip.getAttribute("aria-label")).toBe(name);
  }
  width.mockRestore();
});

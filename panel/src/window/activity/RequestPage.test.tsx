import { fireEvent, render, screen, within } from "@testing-library/preact";
import { expect, it, vi } from "vitest";
import { sampleEntry } from "../../../gallery/samples.ts";
import { RequestHeader, RequestPage } from "./RequestPage.tsx";
import { sampleView } from "./sampleView.ts";

const denied = sampleEntry({
  kind: "tool",
  at: new Date().toISOString(),
  runId: "r5",
  tool: "Bash",
  summary: "Bash curl https://bank.example",
  detail: "curl https://bank.example",
  decision: "deny",
  via: "desktop",
  reason: "Not from this machine.",
});

it("tells what was asked and answered, and sets the rule it fell under", () => {
  const onSetTools = vi.fn(() => Promise.resolve(true));
  render(<RequestPage view={sampleView({ props: { onSetTools }, nav: { openRequest: denied } })} />);
  const asked = screen.getByRole("region", { name: "What was asked" });
  expect(within(asked).getByText("curl https://bank.example")).toBeTruthy();
  expect(within(asked).getByText("an unstated folder")).toBeTruthy();
  const answered = screen.getByRole("region", { name: "What was answered" });
  expect(within(answered).getByText("Denied")).toBeTruthy();
  expect(within(answered).getByText("You, in this window")).toBeTruthy();

  const rule = screen.getByRole("region", { name: "The rule it fell under" });
  expect(within(rule).getByText("Run commands").closest("s")).toBeTruthy();
  fireEvent.click(within(rule).getByRole("radio", { name: "Always" }));
  expect(onSetTools).toHaveBeenCalledWith(["Bash"], "allow");
  expect(screen.getByText("Only you can change these. Apps can only ask for less.")).toBeTruthy();
});

it("shows no rule for a request whose tool the rules do not name", () => {
  const asked = sampleEntry({ tool: "Unnamed", decision: "allow" });
  render(<RequestPage view={sampleView({ nav: { openRequest: asked } })} />);
  expect(screen.getByText("Allowed")).toBeTruthy();
  expect(screen.queryByRole("region", { name: "The rule it fell under" })).toBeNull();
});

it("heads the page with the request in words, and goes back to where it was opened from", () => {
  const view = sampleView({ nav: { openRun: "r5", openRequest: denied } });
  render(<RequestHeader view={view} />);
  expect(screen.getByRole("heading", { name: "Ran \u2068curl https://bank.example\u2069" })).toBeTruthy();
  expect(screen.getByText(/^Denied · Today at /)).toBeTruthy();
  fireEvent.click(screen.getByRole("button", { name: "Activity" }));
  expect(view.nav).toMatchObject({ openRequest: null, openRun: "r5" });
});

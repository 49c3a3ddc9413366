import { fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import { AppMenuCard, type AppMenuCardProps, type MenuRun } from "./AppMenuCard.tsx";

const none = () => {};
const card = (more: Partial<AppMenuCardProps> = {}) =>
  render(
    <AppMenuCard
      name="Pellary"
      icon={<span />}
      line="2 tasks this week · Connected"
      onAccess={none}
      onActivity={none}
      runs={[]}
      ais={[]}
      {...more}
    />,
  );
const run = (more: Partial<MenuRun>): MenuRun => ({
  key: "r",
  title: "Summarise",
  sub: "Now",
  value: "4m",
  state: "done",
  onPick: none,
  ...more,
});
const heading = (name: string) => screen.queryByRole("heading", { name });

test("the tray holds Open only with onOpen, and names the app", () => {
  const view = card();
  const tray = screen.getByRole("group", { name: "Pellary" });
  expect(
    within(tray)
      .getAllByRole("button")
      .map((button) => button.textContent),
  ).toEqual(["Access", "Activity"]);
  const onOpen = vi.fn();
  view.rerender(
    <AppMenuCard
      name="Pellary"
      icon={null}
      line=""
      onOpen={onOpen}
      onAccess={none}
      onActivity={none}
      runs={[]}
      ais={[]}
    />,
  );
  fireEvent.click(screen.getByRole("button", { name: "Open" }));
  expect(onOpen).toHaveBeenCalledOnce();
});

describe("what is drawn only when given", () => {
  test("no AI and no share of the week: no card", () => {
    card();
    expect(screen.queryByText("Runs on")).toBeNull();
    expect(screen.queryByText("Used this week")).toBeNull();
  });

  test("with the share alone, only its row", () => {
    card({ usedWeek: "40% of AI time" });
    expect(screen.getByText("Used this week")).toBeTruthy();
    expect(screen.getByText("40% of AI time")).toBeTruthy();
    expect(screen.queryByText("Runs on")).toBeNull();
  });

  test("an account picker stands in the place of the AI's name", () => {
    card({ ai: { id: "codex", name: "Codex CLI", extra: <button type="button">Work account</button> } });
    expect(screen.getByText("Runs on")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Work account" })).toBeTruthy();
    expect(screen.queryByText("Codex CLI")).toBeNull();
  });

  test.each([
    ["no passport setting", { passport: null, onPassport: none }],
    ["no way to change it", { passport: true }],
  ])("%s: no Settings", (_, more) => {
    card(more);
    expect(heading("Settings")).toBeNull();
  });

  test("neither store nor disconnect: no About", () => {
    card();
    expect(heading("About")).toBeNull();
  });
});

test("a live run shows no figure, and Stop only with onStop, disabled while stopping", () => {
  const onStop = vi.fn();
  const view = card({ runs: [run({ state: "live", value: "4m" })] });
  expect(screen.queryByText("4m")).toBeNull();
  expect(screen.queryByRole("button", { name: "Stop" })).toBeNull();
  view.rerender(
    <AppMenuCard
      name="Pellary"
      icon={null}
      line=""
      onAccess={none}
      onActivity={none}
      ais={[]}
      runs={[run({ state: "live", onStop, stopping: true }), run({ key: "done" })]}
    />,
  );
  expect((screen.getByRole("button", { name: "Stop" }) as HTMLButtonElement).disabled).toBe(true);
  expect(screen.getByText("4m")).toBeTruthy();
});

test("the switches: an AI's is named by it and held when locked; the passport's sends the opposite", () => {
  const onPassport = vi.fn();
  const onToggle = vi.fn();
  card({
    ais: [
      { id: "claude-code", name: "Claude Code", on: true, locked: true, onToggle },
      { id: "codex", name: "Codex CLI", on: false, locked: false, onToggle },
    ],
    passport: true,
    onPassport,
  });
  const locked = screen.getByRole("switch", { name: "Claude Code" }) as HTMLButtonElement;
  expect([locked.disabled, locked.getAttribute("aria-checked")]).toEqual([true, "true"]);
  fireEvent.click(screen.getByRole("switch", { name: "Codex CLI" }));
  expect(onToggle).toHaveBeenCalledOnce();
  fireEvent.click(screen.getByRole("switch", { name: "Reads your Passport" }));
  expect(onPassport).toHaveBeenCalledWith(false);
});

test("disconnecting hands over the pressed button, for the confirmation to stand by", () => {
  const onDisconnect = vi.fn();
  card({ onDisconnect });
  const button = screen.getByRole("button", { name: /Disconnect Pellary/ });
  fireEvent.click(button);
  expect(onDisconnect).toHaveBeenCalledWith(button);
  expect(screen.queryByText("View in Explore")).toBeNull();
});

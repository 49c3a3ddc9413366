import { fireEvent, render, screen } from "@testing-library/preact";
import { expect, test, vi } from "vitest";
import { defaultPrefs } from "./kinds.ts";
import { NotificationSettings } from "./NotificationSettings.tsx";

const rows = () =>
  [...document.querySelectorAll(".ce-row")].map((row) => [
    row.querySelector(".pp-tile")?.getAttribute("class"),
    row.querySelector(".ce-said")?.id,
    row.querySelector("[role=switch]")?.getAttribute("aria-checked") ?? row.querySelector(".ntf-required")?.textContent,
  ]);

test("every kind is listed in order under its heading, asks always on, and a switch flips its own kind", () => {
  const onSet = vi.fn();
  render(<NotificationSettings prefs={defaultPrefs} onSet={onSet} idBase="t" anchor="here" />);
  expect(screen.getByRole("region", { name: "Notifications" }).id).toBe("here");
  expect(rows()).toEqual([
    ["pp-tile pp-tile-ntf-ask", "t-ntf-ask", "Always"],
    ["pp-tile pp-tile-ntf-needs", "t-ntf-needs", "true"],
    ["pp-tile pp-tile-ntf-pairing", "t-ntf-pairing", "true"],
    ["pp-tile pp-tile-ntf-pause", "t-ntf-pause", "true"],
    ["pp-tile pp-tile-ntf-finished", "t-ntf-finished", "false"],
  ]);
  fireEvent.click(screen.getByRole("switch", { name: "Finished tasks" }));
  fireEvent.click(screen.getByRole("switch", { name: "New pairings" }));
  expect(onSet.mock.calls).toEqual([
    ["finished", true],
    ["pairing", false],
  ]);
  expect(screen.getByText("Banners group by app. Nothing shows while you're screen sharing.")).toBeTruthy();
});

test("bare, busy and blocked: no heading, the chosen kinds held still, and the way to let them through", () => {
  render(
    <NotificationSettings
      prefs={defaultPrefs}
      onSet={vi.fn()}
      kinds={["finished", "needs"]}
      idBase="t"
      busy
      blocked
      bare
    />,
  );
  expect(screen.queryByRole("heading")).toBeNull();
  expect(rows().map(([, id]) => id)).toEqual(["t-ntf-ask", "t-ntf-needs", "t-ntf-finished"]);
  expect(screen.getAllByRole("switch").every((toggle) => (toggle as HTMLButtonElement).disabled)).toBe(true);
  expect(screen.getByText(/off in your desktop's settings, so nothing arrives/)).toBeTruthy();
});

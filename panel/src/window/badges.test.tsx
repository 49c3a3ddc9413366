import { fireEvent, render, screen } from "@testing-library/preact";
import { describe, expect, it } from "vitest";
import { sampleOwner, sampleStatus } from "../../gallery/samples.ts";
import type { Status } from "../lib/status.ts";
import { HomeDeck } from "./home/HomeDeck.tsx";
import { MainWindow } from "./MainWindow.tsx";
import { sampleWindowProps, testView } from "./testView.ts";

const withBadges = (more: Partial<Status> = {}) =>
  sampleStatus({ owner: sampleOwner({ features: ["badges"], since: "2026-01-10T09:00:00Z" }), ...more });
const draw = (status: Status) => render(<MainWindow {...sampleWindowProps({ status })} />);
const openSettings = () => {
  fireEvent.click(screen.getByRole("button", { name: "More for this machine" }));
  fireEvent.click(screen.getByRole("menuitem", { name: "Settings" }));
};
const back = () => document.querySelector(".banner .head-back")?.textContent;

describe("the badges in the window", () => {
  it("open from Settings, and a badge from its page, each with its way back", () => {
    const { container } = draw(withBadges());
    openSettings();
    const row = container.querySelector<HTMLButtonElement>('.set-row[data-page="badges"]');
    expect(row?.textContent).toMatch(/^Badges\d+ of \d+$/);
    expect(container.querySelector('[data-page="site"]')).toBeNull();
    fireEvent.click(row as HTMLButtonElement);
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Badges");
    expect(back()).toBe("Settings");

    fireEvent.click(screen.getByRole("button", { name: "3 apps" }));
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Badge3 apps");
    expect(back()).toBe("Badges");
    expect(container.querySelector(".bdg-detail")?.textContent).toContain("1 of 3 apps");
    fireEvent.click(screen.getByRole("button", { name: "Badges" }));
    expect(container.querySelector(".bdg-grid")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Settings" }));
    expect(container.querySelector('.set-row[data-page="badges"]')).toBeTruthy();
  });

  it("open from the account's own page too", () => {
    const { container } = draw(withBadges());
    openSettings();
    fireEvent.click(screen.getByRole("button", { name: "Account" }));
    fireEvent.click(screen.getByRole("button", { name: /^Badges/ }));
    expect(container.querySelector(".bdg-grid")).toBeTruthy();
    expect(back()).toBe("Settings");
  });

  it("are not there without the account's feature", () => {
    const { container } = draw(sampleStatus());
    openSettings();
    expect(container.querySelector('[data-page="badges"]')).toBeNull();
    expect(container.querySelector('[data-page="site"]')).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Account" }));
    expect(screen.queryByRole("button", { name: /^Badges/ })).toBeNull();
  });

  it.each([
    ["with", ["badges"], true],
    ["without", [], false],
  ])("wait %s the feature as the first app's medal at the end of getting started", (_, features, shown) => {
    const status = sampleStatus({ apps: [], serving: [], owner: sampleOwner({ features }) });
    const { container } = render(<HomeDeck view={testView({ status })} />);
    expect(container.querySelector(".gs-step.is-locked")).toBeTruthy();
    expect(!!container.querySelector(".gs-step.is-locked .gs-medal .bdg-medal")).toBe(shown);
  });
});

import { act, fireEvent, render, screen } from "@testing-library/preact";
import { afterEach, describe, expect, it } from "vitest";
import { sampleApp, sampleServing, sampleStatus } from "../../../gallery/samples.ts";
import { sampleRun } from "../activity/sampleView.ts";
import { weekOf, windowApps } from "../model.ts";
import { testView } from "../testView.ts";
import { AllAppsHeader, AllAppsPage, AppsSearchField } from "./AllAppsPage.tsx";
import { allAppGroups, setAppsSearch } from "./allApps.ts";

afterEach(() => setAppsSearch(""));

const now = Date.now();
const ago = (minutes: number) => new Date(now - minutes * 60_000).toISOString();
const ids = ["atlas", "beacon", "compass", "drift", "estuary", "fathom"];
const status = sampleStatus({
  apps: ids.map((id) => sampleApp({ id, name: id[0]?.toUpperCase() + id.slice(1), connect: null })),
  serving: ids.filter((id) => id !== "drift").map((id) => sampleServing({ id, live: true })),
});
const apps = windowApps(status, []);
const runs = [
  sampleRun({ appId: "compass", at: ago(5) }),
  sampleRun({ appId: "beacon", at: ago(50) }),
  sampleRun({ appId: "beacon", at: ago(60) }),
];
const serving = { grace: false, paused: false, toneOk: true, live: true };

describe("the all-apps list", () => {
  it("puts what needs the person first, then this week's by their latest run, then the rest", () => {
    const groups = allAppGroups(apps, weekOf(runs, now), runs, serving, "", now);
    expect(groups.map(({ title, rows }) => [title, rows.map(({ app, line }) => [app.id, line])])).toEqual([
      ["Needs you", [["drift", "Disconnected"]]],
      [
        "This week",
        [
          ["compass", "1 task"],
          ["beacon", "2 tasks"],
        ],
      ],
      [
        "Not used this week",
        [
          ["atlas", null],
          ["estuary", null],
          ["fathom", null],
        ],
      ],
    ]);
  });

  it("names no group when only one is left, and a search makes one group of its matches", () => {
    const quiet = allAppGroups(apps.slice(0, 1), weekOf([], now), [], serving, "", now);
    expect(quiet.map(({ title }) => title)).toEqual([null]);
    const found = allAppGroups(apps, weekOf(runs, now), runs, serving, "  ASS ", now);
    expect(found).toHaveLength(1);
    expect(found[0]?.title).toBeNull();
    expect(found[0]?.rows.map(({ app }) => app.id)).toEqual(["compass"]);
  });

  it("says when nothing matches, and its field clears the search", () => {
    const view = testView({ status }, { allAppsOpen: true });
    render(
      <>
        <AllAppsPage view={view} />
        <AppsSearchField view={view} />
      </>,
    );
    const field = screen.getByRole("searchbox", { name: "Search your apps" }) as HTMLInputElement;
    expect(field.placeholder).toBe("Search 6 apps");
    fireEvent.input(field, { target: { value: "zebra" } });
    expect(screen.getByText("zebra")).toBeTruthy();
    expect(screen.getByText(/Nothing for/).textContent).toBe("Nothing for “zebra”");
    fireEvent.click(screen.getByRole("button", { name: "Clear" }));
    expect(field.value).toBe("");
    expect(screen.getByText("Atlas")).toBeTruthy();
  });

  it("has no field for a short list, nor under an app's page", () => {
    render(<AppsSearchField view={testView({}, { allAppsOpen: true })} />);
    render(<AppsSearchField view={testView({ status }, { allAppsOpen: true, openApp: "atlas" })} />);
    expect(screen.queryByRole("searchbox")).toBeNull();
  });

  it("goes back to Home and forgets the search", () => {
    act(() => setAppsSearch("bea"));
    const view = testView({ status }, { allAppsOpen: true });
    render(<AllAppsHeader view={view} />);
    fireEvent.click(screen.getByRole("button", { name: "Back to Home" }));
    expect(view.nav.allAppsOpen).toBe(false);
    render(<AppsSearchField view={testView({ status }, { allAppsOpen: true })} />);
    expect((screen.getByRole("searchbox") as HTMLInputElement).value).toBe("");
  });
});

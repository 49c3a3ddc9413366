import { fireEvent, render, screen, waitFor } from "@testing-library/preact";
import { afterEach, describe, expect, it, vi } from "vitest";
import { sampleApp, samplePolicy, sampleRuntime, sampleServing, sampleStatus } from "../../../gallery/samples.ts";
import { aiViews } from "../../lib/ais.ts";
import { sampleRun } from "../activity/sampleView.ts";
import type { Nav } from "../navigation.ts";
import type { MainWindowProps } from "../props.ts";
import { testView } from "../testView.ts";
import type { WindowView } from "../view.ts";
import { AppHeader, AppPage } from "./AppPage.tsx";
import { aiChoices, recentRuns } from "./appPage.ts";
import { forgetSiteShots } from "./siteShots.ts";

afterEach(forgetSiteShots);

function page(props: Partial<MainWindowProps> = {}, nav: Partial<Nav> = {}, more: Partial<WindowView> = {}) {
  const view = Object.assign(testView(props, { openApp: "fieldnotes", ...nav }), more);
  render(
    <>
      <AppHeader view={view} />
      <AppPage view={view} />
    </>,
  );
  return view;
}

const twoEnvironments = sampleStatus({
  serving: [
    sampleServing({ id: "fieldnotes", environment: "production", live: true }),
    sampleServing({ id: "fieldnotes", environment: "development", live: true }),
  ],
});

describe("a paired app's page", () => {
  it("is the app's card while this machine serves it, and its listing's sheet once its store view is asked for", () => {
    const view = page();
    expect(screen.getByText("0 tasks this week · Connected")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: /View in Explore/ }));
    expect(view.nav.appTab).toBe("store");
  });

  it("is the sheet of a disconnected app, which connects again on its own site", () => {
    const onOpenListing = vi.fn();
    page({ status: sampleStatus({ serving: [sampleServing({ id: "other", live: true })] }), onOpenListing });
    expect(screen.getByText("Disconnected")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Connect again" }));
    expect(onOpenListing).toHaveBeenCalledWith("https://fieldnotes.example");
  });

  it("asks before it disconnects", () => {
    const confirm = vi.fn();
    page({}, {}, { confirm });
    fireEvent.click(screen.getByRole("button", { name: /Disconnect Fieldnotes/ }));
    expect(confirm).toHaveBeenCalledWith(
      expect.objectContaining({ kind: "unpair", id: "fieldnotes", name: "Fieldnotes", environment: null }),
    );
  });

  it("fetches a picture of an app without a listing once per address", async () => {
    const onSiteShot = vi.fn(() => Promise.resolve("data:image/png;base64,AA"));
    page({ onSiteShot }, { appTab: "store" });
    page({ onSiteShot }, { appTab: "store" });
    await waitFor(() => expect(screen.getAllByRole("region", { name: "Pictures of Fieldnotes" })).toHaveLength(2));
    expect(onSiteShot).toHaveBeenCalledOnce();
  });

  it("routes its later tabs", () => {
    page({}, { appTab: "activity" });
    expect(screen.getByText("Nothing yet")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Fieldnotes" })).toBeTruthy();
  });
});

describe("the AIs an app may use", () => {
  const ais = aiViews(
    sampleStatus({
      runtimes: [
        sampleRuntime("claude-code", "Claude Code"),
        sampleRuntime("codex", "Codex"),
        sampleRuntime("gemini", "Gemini"),
      ],
    }),
  );

  it("are all on with no list; turning one off writes the others, and all on again writes none", () => {
    const all = aiChoices(ais, undefined);
    expect(all.map(({ on, locked }) => [on, locked])).toEqual([
      [true, false],
      [true, false],
      [true, false],
    ]);
    expect(all[1]?.next).toEqual(["claude-code", "gemini"]);
    expect(aiChoices(ais, ["claude-code", "gemini"])[1]?.next).toBeNull();
  });

  it("keep the last one on", () => {
    const one = aiChoices(ais, ["codex"]);
    expect(one.map(({ on, locked }) => [on, locked])).toEqual([
      [false, false],
      [true, true],
      [false, false],
    ]);
    expect(one[0]?.next).toEqual(["claude-code", "codex"]);
  });

  it("are no choice with one AI", () => {
    expect(aiChoices(ais.slice(0, 1), undefined)).toEqual([]);
  });

  it("are switched through the rules", () => {
    const onSetAppRuntimes = vi.fn(() => Promise.resolve(true));
    const status = sampleStatus({ policy: samplePolicy({ appRuntimes: { fieldnotes: ["codex"] } }) });
    page({ status, onSetAppRuntimes });
    fireEvent.click(screen.getByRole("switch", { name: "Claude Code" }));
    expect(onSetAppRuntimes).toHaveBeenCalledWith("fieldnotes", ["claude-code", "codex"]);
    expect((screen.getByRole("switch", { name: "Codex" }) as HTMLButtonElement).disabled).toBe(true);
  });
});

describe("recent runs", () => {
  it("lead with the one under way, then those that ended, at most three", () => {
    const now = Date.parse("2026-03-02T12:00:00Z");
    const runs = [
      sampleRun({ at: "2026-03-02T11:59:00Z", end: { at: "2026-03-02T11:59:00.2Z" } }),
      sampleRun({ at: "2026-03-02T11:50:00Z", end: null }),
      sampleRun({ at: "2026-03-02T11:00:00Z", end: { ok: false, at: "2026-03-02T11:20:00Z" } }),
      sampleRun({ at: "2026-03-02T10:00:00Z" }),
    ];
    expect(recentRuns(runs, now).map(({ title, sub, value, state }) => [title, sub, value, state])).toEqual([
      ["Working", "Now", null, "live"],
      ["A task", "1m ago", "1s", "done"],
      ["A task", "1h ago", "Stopped", "stopped"],
    ]);
  });
});

describe("the app menu", () => {
  const open = () => fireEvent.click(screen.getByRole("button", { name: "More for Fieldnotes" }));

  it("offers one Disconnect without an environment while the switch is off", () => {
    const confirm = vi.fn();
    page({ status: twoEnvironments, environments: false }, {}, { confirm });
    open();
    fireEvent.click(screen.getByRole("menuitem", { name: "Disconnect" }));
    expect(confirm).toHaveBeenCalledWith(expect.objectContaining({ kind: "unpair", environment: null }));
  });

  it("offers a Disconnect for each environment while the switch is on", () => {
    const confirm = vi.fn();
    page({ status: twoEnvironments, environments: true }, {}, { confirm });
    open();
    expect(screen.queryByRole("menuitem", { name: "Disconnect" })).toBeNull();
    fireEvent.click(screen.getByRole("menuitem", { name: "Disconnect development" }));
    expect(confirm).toHaveBeenCalledWith(expect.objectContaining({ kind: "unpair", environment: "development" }));
  });

  it("reconnects a machine that does not serve, and says so", () => {
    const toast = vi.fn();
    const onReconnect = vi.fn(() => Promise.resolve(true));
    page({ status: sampleStatus({ connected: false }), onReconnect }, {}, { toast });
    open();
    fireEvent.click(screen.getByRole("menuitem", { name: "Reconnect" }));
    expect(toast).toHaveBeenCalledWith("Reconnecting this computer.");
    expect(onReconnect).toHaveBeenCalledOnce();
  });

  it("asks before it deletes the app from this computer, and opens the app's own site", () => {
    const confirm = vi.fn();
    const onOpenListing = vi.fn();
    page({ onOpenListing }, {}, { confirm });
    open();
    expect(screen.queryByRole("menuitem", { name: "Reconnect" })).toBeNull();
    expect(screen.queryByRole("menuitem", { name: "Pair again" })).toBeNull();
    fireEvent.click(screen.getByRole("menuitem", { name: "Its own site" }));
    expect(onOpenListing).toHaveBeenCalledWith("https://fieldnotes.example");
    open();
    fireEvent.click(screen.getByRole("menuitem", { name: "Delete from this computer" }));
    expect(confirm).toHaveBeenCalledWith(expect.objectContaining({ kind: "forget", id: "fieldnotes" }));
  });

  it("goes back to the list it came from", () => {
    const view = page({ status: sampleStatus({ apps: [sampleApp()] }) }, { allAppsOpen: true });
    fireEvent.click(screen.getByRole("button", { name: "Apps" }));
    expect(view.nav.openApp).toBeNull();
    expect(view.nav.allAppsOpen).toBe(true);
  });
});

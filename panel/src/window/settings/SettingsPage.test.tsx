import { act, fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import { sampleOwner, sampleStatus } from "../../../gallery/samples.ts";
import { defaultPrefs } from "../../notices/kinds.ts";
import { copiedMs } from "../hooks.ts";
import type { SectionId } from "../navigation.ts";
import { SettingsPage } from "./SettingsPage.tsx";
import { sampleView } from "./sampleView.ts";

const press = (name: string | RegExp) => fireEvent.click(screen.getByRole("button", { name }));
const section = (id: SectionId) => ({ settingsSection: id, sectionOpen: true });
const signedOut = sampleStatus({ owner: sampleOwner({ signedIn: false, email: undefined }) });

describe("the list", () => {
  test("shows the account, the groups in order and the window's rows, and a row opens its section", () => {
    const view = sampleView();
    render(<SettingsPage view={view} />);
    expect(screen.getByRole("heading", { name: "Ada" })).toBeTruthy();
    expect(screen.getByText("ada@example.com")).toBeTruthy();
    expect(screen.getAllByRole("region").map((group) => group.getAttribute("aria-label"))).toEqual([
      "What apps can use",
      "This computer",
      "Korvi",
    ]);
    const names = screen.getAllByRole("button").map((button) => button.querySelector(".set-name")?.textContent);
    expect(names.filter(Boolean)).toEqual([
      "General",
      "Appearance",
      "Language",
      "Permissions",
      "This computer",
      "Software update",
      "Your account",
      "Invite a friend",
      "Sign out",
    ]);
    press(/^Permissions/);
    expect(view.nav).toMatchObject(section("rules"));
    press("Account");
    expect(view.nav).toMatchObject(section("profile"));
  });

  test("signed out, it asks to sign in and offers neither the account site nor signing out", () => {
    const onSignInKorvi = vi.fn();
    render(<SettingsPage view={sampleView({ status: signedOut, openAtLogin: null, onSignInKorvi })} />);
    expect(screen.getByRole("heading", { name: "Sign in to Korvi" })).toBeTruthy();
    press("Sign In");
    expect(onSignInKorvi).toHaveBeenCalledOnce();
    expect(screen.queryByRole("button", { name: /General|Your account|Sign out/ })).toBeNull();
  });

  test("the update row opens the update, and waits while busy unless there is something to show", () => {
    const openUpdate = vi.fn();
    const view = render(<SettingsPage view={sampleView({ busy: true }, {}, { openUpdate })} />);
    const row = () => screen.getByRole("button", { name: /Software update/ }) as HTMLButtonElement;
    expect(row().disabled).toBe(true);
    view.rerender(<SettingsPage view={sampleView({ busy: true, update: "0.2.0" }, {}, { openUpdate })} />);
    expect(row().textContent).toContain("Restart to update");
    fireEvent.click(row());
    expect(openUpdate).toHaveBeenCalledOnce();
    expect(row().getAttribute("data-page")).toBe("update");
  });

  test("the invite reads Copied for a while after a copy, and not at all when the copy failed", async () => {
    vi.useFakeTimers();
    const copyInvite = vi.fn(async () => true);
    const view = render(<SettingsPage view={sampleView({}, {}, { copyInvite })} />);
    const invite = () => screen.getByRole("button", { name: /Invite a friend/ });
    await act(async () => void fireEvent.click(invite()));
    expect(invite().textContent).toContain("Copied");
    await act(async () => void vi.advanceTimersByTime(copiedMs - 1));
    expect(invite().textContent).toContain("Copied");
    await act(async () => void vi.advanceTimersByTime(1));
    expect(invite().textContent).toContain("Copy invite");
    view.rerender(<SettingsPage view={sampleView({}, {}, { copyInvite: async () => false })} />);
    await act(async () => void fireEvent.click(invite()));
    expect(invite().textContent).toContain("Copy invite");
  });

  test("signing out asks first, with the account's e-mail, and signs out only when confirmed", () => {
    const onSignOutKorvi = vi.fn();
    render(<SettingsPage view={sampleView({ onSignOutKorvi })} />);
    expect(screen.getByRole("button", { name: /^Sign out/ }).classList.contains("is-out")).toBe(true);
    press(/^Sign out/);
    const sheet = screen.getByRole("dialog", { name: "Sign out" });
    expect(sheet.textContent).toContain("ada@example.com · this computer stops running");
    fireEvent.click(within(sheet).getByRole("button", { name: "Cancel" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    press(/^Sign out/);
    fireEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Sign out" }));
    expect(onSignOutKorvi).toHaveBeenCalledOnce();
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

describe("a section's page", () => {
  const heading = () => screen.getAllByRole("heading", { level: 2 })[0]?.textContent;

  test.each<[SectionId, string]>([
    ["passport", "General"],
    ["connections", "Permissions"],
    ["notifications", "ada-desk"],
    ["appearance", "Appearance"],
    ["profile", "Ada"],
    // Its page comes later: its head alone, for now.
    ["language", "Language"],
  ])("asked for %s, it shows %s", (id, shown) => {
    render(<SettingsPage view={sampleView({}, section(id))} />);
    expect(heading()).toBe(shown);
  });

  test("General sets the login item, opens the account and, for operators, replays and shows environments", () => {
    const calls = {
      onSetOpenAtLogin: vi.fn(),
      onOpenListing: vi.fn(),
      onShowEnvironments: vi.fn(),
      onboarding: {
        source: "korvi",
        sources: ["Korvi", "Pellary", "Tarnel"].map((label) => ({ value: label.toLowerCase(), label })),
        onSetSource: vi.fn(),
        onReplay: vi.fn(),
      },
    };
    const status = sampleStatus({ owner: sampleOwner({ operator: true, site: "https://ada.korvi.example/" }) });
    render(<SettingsPage view={sampleView({ ...calls, status }, section("account"))} />);
    fireEvent.click(screen.getByRole("switch", { name: "Open at login" }));
    expect(calls.onSetOpenAtLogin).toHaveBeenCalledWith(false);
    expect(screen.getByText("1 remembered")).toBeTruthy();
    press(/Manage account/);
    expect(calls.onOpenListing).toHaveBeenCalledWith("https://ada.korvi.example/account");
    press("Started from");
    fireEvent.click(screen.getByRole("option", { name: "Pellary" }));
    expect(calls.onboarding.onSetSource).toHaveBeenCalledWith("pellary");
    press("Replay");
    expect(calls.onboarding.onReplay).toHaveBeenCalledOnce();
    fireEvent.click(screen.getByRole("switch", { name: "Show environments" }));
    expect(calls.onShowEnvironments).toHaveBeenCalledWith(true);
  });

  test("General, for someone who is neither signed in nor an operator, has the login item alone", () => {
    render(<SettingsPage view={sampleView({ status: signedOut, onShowEnvironments: vi.fn() }, section("account"))} />);
    expect(screen.queryAllByRole("heading", { level: 3 })).toEqual([]);
    expect(screen.getByRole("switch", { name: "Open at login" }).getAttribute("aria-checked")).toBe("true");
  });

  test("Permissions sends every change on, and opens a folder", () => {
    const calls = { onSetTools: vi.fn(async () => true), onSetBrowser: vi.fn(async () => true), onAddRoot: vi.fn() };
    const view = sampleView(calls, section("rules"));
    render(<SettingsPage view={view} />);
    press("Read and search files");
    fireEvent.click(screen.getByRole("option", { name: "Ask" }));
    expect(calls.onSetTools).toHaveBeenCalledWith(["Read", "Glob", "Grep"], "ask");
    fireEvent.click(screen.getByRole("switch", { name: "Let agents use Chrome" }));
    expect(calls.onSetBrowser).toHaveBeenCalledWith(true);
    press("Add a folder");
    expect(calls.onAddRoot).toHaveBeenCalledOnce();
    press(/~\/work/);
    expect(view.nav.openFolder).toBe("/home/ada/work");
  });

  test("This computer sets the load, and asks before it disconnects", () => {
    const calls = { onSetConcurrency: vi.fn(async () => true), confirm: vi.fn() };
    render(<SettingsPage view={sampleView(calls, section("machine"), { confirm: calls.confirm })} />);
    press("More");
    expect(calls.onSetConcurrency).toHaveBeenCalledWith(3);
    press("Split big requests");
    expect(screen.getByRole("listbox", { name: "Split big requests" })).toBeTruthy();
    expect(screen.getByText("However many apps ask")).toBeTruthy();
    const disconnect = screen.getByRole("button", { name: /Disconnect this computer/ });
    expect(disconnect.textContent).toContain("Ends the one pairing here.");
    fireEvent.click(disconnect);
    expect(calls.confirm).toHaveBeenCalledWith({ kind: "disconnect", opener: disconnect });
  });

  test("This computer cannot disconnect what is not paired", () => {
    render(<SettingsPage view={sampleView({ status: sampleStatus({ paired: false }) }, section("machine"))} />);
    const disconnect = screen.getByRole("button", { name: /Disconnect this computer/ }) as HTMLButtonElement;
    expect(disconnect.disabled).toBe(true);
    expect(disconnect.textContent).toContain("Nothing is paired here.");
  });

  test("Notifications, where the desktop offers them, is listed and lists the window's kinds", () => {
    const onSetNotification = vi.fn();
    const notices = {
      notifications: defaultPrefs,
      onSetNotification,
      notificationKinds: ["needs", "finished"] as const,
    };
    const view = sampleView(notices);
    const list = render(<SettingsPage view={view} />);
    press(/^Notifications/);
    expect(view.nav).toMatchObject(section("notifications"));
    list.rerender(<SettingsPage view={view} />);
    expect(heading()).toBe("Notifications");
    expect(screen.getAllByRole("switch").map((toggle) => toggle.getAttribute("aria-labelledby"))).toEqual([
      "settings-ntf-needs",
      "settings-ntf-finished",
    ]);
    fireEvent.click(screen.getByRole("switch", { name: "Finished tasks" }));
    expect(onSetNotification).toHaveBeenCalledWith("finished", true);
  });
});

import { act, fireEvent, render, screen, within } from "@testing-library/preact";
import { describe, expect, test, vi } from "vitest";
import { sampleApp, sampleOwner, samplePolicy, sampleServing, sampleStatus } from "../../../gallery/samples.ts";
import type { Lending } from "../../lib/lending.ts";
import type { MainWindowProps } from "../props.ts";
import type { WindowView } from "../view.ts";
import { SectionHeader } from "./headers.tsx";
import { PassportHeader, PassportPage } from "./PassportPages.tsx";
import { SettingsPage } from "./SettingsPage.tsx";
import { sampleView } from "./sampleView.ts";

const press = (name: string | RegExp) => fireEvent.click(screen.getByRole("button", { name }));
const switchOf = (name: string) => screen.getByRole("switch", { name: new RegExp(`^${name}`) });

const apps = [sampleApp({ id: "pellary", name: "Pellary" }), sampleApp({ id: "tarnel", name: "Tarnel" })];
const status = (policy = {}) =>
  sampleStatus({
    owner: sampleOwner({ features: ["passport", "connections"] }),
    passport: { pending: 2 },
    apps,
    serving: apps.map(({ id }) => sampleServing({ id, live: true })),
    policy: samplePolicy({ passport: { pellary: { on: true } } as never, ...policy }),
  });
const facts = [
  { id: "f1", text: "Writes in British English.", section: "me" as const, page: "How I work", source: "You" },
  { id: "f2", text: "Ships every six weeks.", section: "brain" as const, page: "Pellary", source: "Plan" },
];
const lending: Lending = {
  skills: [{ name: "release-notes", description: "Release notes.", files: 3 }],
  claude: [],
  connections: [{ id: "trellis", name: "Trellis", account: "ada@example.com", tools: [] }],
  catalogue: [{ id: "trellis", name: "Trellis", about: "Issues.", popular: true, available: true }],
};

const sectionView = (section: string, props: Partial<MainWindowProps> = {}, more: Partial<WindowView> = {}) =>
  sampleView(
    { status: status(), passport: facts, ...props },
    { settingsSection: section as never, sectionOpen: true },
    more,
  );

describe("the list", () => {
  test("with the features, it lists Passport with what waits, Chats, and what is lent", () => {
    render(<SettingsPage view={sampleView({ status: status(), passportAgents: [], lending })} />);
    const value = (name: RegExp) => screen.getByRole("button", { name }).querySelector(".set-value")?.textContent;
    expect(value(/^Passport/)).toBe("2 waiting");
    expect(value(/^Connections and Skills/)).toBe("Trellis · 1 skill");
    expect(screen.getByRole("button", { name: /^Chats/ })).toBeTruthy();
  });
});

describe("the Passport section", () => {
  const agents = [
    { runtime: "claude-code", name: "Claude Code", present: true, connected: true },
    { runtime: "codex", name: "Codex", present: true, connected: false },
  ];

  test("shows the passport's own card, settles facts, and its rows, in the table's words, open the sub-pages", () => {
    const onSettleFact = vi.fn(async () => true);
    const onOpenPassport = vi.fn();
    const onOpenPassportOnline = vi.fn();
    const view = sectionView("passport", {
      onSettleFact,
      onOpenPassport,
      onOpenPassportOnline,
      passportBackup: true,
      backupAt: null,
      passportAgents: agents,
    });
    render(<SettingsPage view={view} />);
    expect(screen.getByRole("heading", { name: "Passport" })).toBeTruthy();
    expect(screen.getByText("2 waiting for you")).toBeTruthy();
    press("Keep: Writes in British English.");
    press("Drop: Ships every six weeks.");
    expect(onSettleFact.mock.calls).toEqual([
      ["f1", true, undefined],
      ["f2", false, undefined],
    ]);
    const rows = [...document.querySelectorAll(".set-row")].map((row) => [
      row.querySelector(".set-name")?.textContent,
      row.querySelector(".set-value")?.textContent ?? "",
    ]);
    expect(rows).toEqual([
      ["Apps", "1 can read it"],
      ["Chat sharing", "Claude Code"],
      ["What’s Saved", ""],
      ["Backup", expect.stringContaining("Encrypted")],
    ]);
    for (const [row, page] of [
      [/^Chat sharing/, "agents"],
      [/^What’s Saved/, "saved"],
    ] as const) {
      press(row);
      expect(view.nav.passportPage).toBe(page);
    }
    press("Show in Files");
    press("Open in Account");
    expect([onOpenPassport, onOpenPassportOnline].map((called) => called.mock.calls.length)).toEqual([1, 1]);
  });

  test("the chat-sharing row opens the agents' switches, which send what was pressed", () => {
    const onSetPassportAgent = vi.fn(async () => true);
    const view = sectionView("passport", { passportAgents: agents, onSetPassportAgent });
    const shown = render(<SettingsPage view={view} />);
    press(/^Chat sharing/);
    shown.rerender(<PassportPage view={view} />);
    expect(screen.getByRole("heading", { name: "Chat sharing" })).toBeTruthy();
    fireEvent.click(switchOf("Codex"));
    expect(onSetPassportAgent).toHaveBeenCalledWith("codex", true);
  });

  test("without facts to settle, agents or a known backup, none of them shows", () => {
    render(<SettingsPage view={sectionView("passport", { passport: [] })} />);
    expect(screen.getByText("Kept on this computer")).toBeTruthy();
    expect(screen.queryByText("Waiting for you")).toBeNull();
    expect(screen.queryByRole("button", { name: /^Backup/ })).toBeNull();
    expect(screen.queryByRole("button", { name: /^Chat sharing/ })).toBeNull();
  });
});

describe("the Chats section", () => {
  const agents = [
    { runtime: "claude-code", name: "Claude Code", present: true, connected: true },
    { runtime: "codex", name: "Codex", present: true, connected: false },
  ];

  test("sharing turns on the agent that is off, then the joint switches that are off", async () => {
    const sent: string[] = [];
    const step =
      (name: string) =>
      async (...args: unknown[]) => {
        sent.push(`${name} ${args.join(" ")}`);
        return true;
      };
    const view = sectionView("chats", {
      passportAgents: agents,
      liveSync: false,
      onSetPassportAgent: step("agent"),
      onSetResumeLists: step("resume"),
      onSetLiveSync: step("live"),
    });
    render(<SettingsPage view={view} />);
    await act(async () => void fireEvent.click(switchOf("Chat sharing")));
    expect(sent).toEqual(["agent codex true", "live true"]);
  });

  test("turning keeping off while copies are kept asks first; turning it on keeps words", () => {
    const confirm = vi.fn();
    const onSetKeepChats = vi.fn();
    const keeping = sectionView(
      "chats",
      { status: status({ keepChats: "words" }), passportAgents: agents, onSetKeepChats },
      { confirm },
    );
    const view = render(<SettingsPage view={keeping} />);
    fireEvent.click(switchOf("Keep chats"));
    expect(confirm).toHaveBeenCalledWith(expect.objectContaining({ kind: "eraseKept" }));
    expect(onSetKeepChats).not.toHaveBeenCalled();
    view.rerender(
      <SettingsPage
        view={sectionView(
          "chats",
          { status: status({ keepChats: "off" }), passportAgents: agents, onSetKeepChats },
          { confirm },
        )}
      />,
    );
    fireEvent.click(switchOf("Keep chats"));
    expect(onSetKeepChats).toHaveBeenCalledWith("words");
  });

  test("the apps with chats can be let go", () => {
    const onRemoveChatApp = vi.fn(async () => true);
    const chatApps = [{ key: "signed:pellary", name: "Pellary", developer: "Pellary Labs" }];
    render(<SettingsPage view={sectionView("chats", { chatApps, onRemoveChatApp })} />);
    press("Remove Pellary");
    expect(onRemoveChatApp).toHaveBeenCalledWith("signed:pellary");
  });
});

describe("the Connections and Skills section", () => {
  test("Skills lends a skill to a current app through the rules", () => {
    const onSetSkill = vi.fn(async () => true);
    render(<SettingsPage view={sectionView("skills", { lending, onSetSkill })} />);
    const tarnel = screen.getByRole("heading", { name: "Tarnel" }).closest("section") as HTMLElement;
    fireEvent.click(within(tarnel).getByRole("switch"));
    expect(onSetSkill).toHaveBeenCalledWith("tarnel", "release-notes", true);
  });

  test("a service opens under its own name in the banner, whose back closes it", () => {
    const onSetConnection = vi.fn(async () => true);
    const view = sectionView("connections", { lending, onSetConnection });
    const page = () => (
      <>
        <SectionHeader view={view} />
        <SettingsPage view={view} />
      </>
    );
    // The view follows its navigation in place; each step draws the window again, as the window would.
    const drawn = render(page());
    fireEvent.click(screen.getAllByRole("button", { name: /Trellis/ })[0] as HTMLElement);
    drawn.rerender(page());
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Trellis");
    const pellary = screen.getByRole("radiogroup", { name: "What Pellary may do in Trellis" });
    fireEvent.click(within(pellary).getByRole("radio", { name: "Read" }));
    expect(onSetConnection).toHaveBeenCalledWith("pellary", "trellis", ["read"]);
    press("Connections");
    drawn.rerender(page());
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Connections and Skills");
    expect(screen.getByRole("searchbox", { name: "Search services" })).toBeTruthy();
  });
});

describe("the passport's sub-pages", () => {
  test("the banner leads back to where they were opened from", () => {
    const fromChats = sampleView({}, { page: "context", passportPage: "agents" });
    const view = render(<PassportHeader view={fromChats} />);
    press("Chats");
    expect(fromChats.nav.passportPage).toBeNull();
    const fromSettings = sampleView({}, { passportPage: "backup" });
    view.rerender(<PassportHeader view={fromSettings} />);
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Backup");
    press("Passport");
    expect(fromSettings.nav.passportPage).toBeNull();
  });

  test("the backup page restores with the code given, and the apps page lends the passport", async () => {
    const onRestoreBackup = vi.fn(async () => true);
    const onSetPassport = vi.fn(async () => true);
    const props = { status: status(), passportBackup: true, onRestoreBackup, onSetPassport };
    const view = render(<PassportPage view={sampleView(props, { passportPage: "backup" })} />);
    press("Restore from Backup…");
    fireEvent.input(screen.getByRole("textbox", { name: "Recovery code" }), { target: { value: " 7KQM-2XPD " } });
    await act(async () => void press("Restore"));
    expect(onRestoreBackup).toHaveBeenCalledWith("7KQM-2XPD", false);

    view.rerender(<PassportPage view={sampleView(props, { passportPage: "apps" })} />);
    fireEvent.click(switchOf("Tarnel"));
    expect(onSetPassport).toHaveBeenCalledWith("tarnel", true);
  });
});

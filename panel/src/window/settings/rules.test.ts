import { describe, expect, test } from "vitest";
import { sampleOwner, samplePolicy, sampleStatus } from "../../../gallery/samples.ts";
import type { AccountMachine } from "../../lib/status.ts";
import type { SectionId } from "../navigation.ts";
import {
  accountMachines,
  backupValue,
  disconnectLine,
  type Gates,
  gatesOf,
  hostName,
  keepsCopies,
  lendingValue,
  machineStateOf,
  profileLine,
  readersValue,
  ruleTools,
  sectionGroups,
  sharingSteps,
  shownSection,
  updateRow,
} from "./rules.ts";

const gates = (more: Partial<Gates> = {}): Gates => ({
  signedIn: true,
  loginKnown: true,
  notifications: false,
  chats: false,
  passport: false,
  connections: false,
  ...more,
});

describe("the section that shows", () => {
  test.each<[SectionId, Partial<Gates>, SectionId]>([
    ["skills", {}, "rules"],
    ["connections", {}, "rules"],
    ["skills", { connections: true }, "connections"],
    ["connections", { connections: true }, "connections"],
    ["passport", {}, "account"],
    ["passport", { passport: true }, "passport"],
    // The first rule that fits wins, even where it leads to a section that is not offered either.
    ["passport", { signedIn: false, loginKnown: false }, "account"],
    ["account", { signedIn: false, loginKnown: false }, "rules"],
    ["account", { signedIn: false }, "account"],
    ["account", { loginKnown: false }, "account"],
    ["notifications", {}, "machine"],
    ["notifications", { notifications: true }, "notifications"],
    ["appearance", { signedIn: false, loginKnown: false }, "appearance"],
    ["profile", {}, "profile"],
  ])("%s with %o shows %s", (chosen, more, shown) => {
    expect(shownSection(chosen, gates(more))).toBe(shown);
  });

  test("the gates read the status, the login item and the chats", () => {
    const base = {
      status: sampleStatus({ owner: sampleOwner({ features: ["passport"] }) }),
      openAtLogin: null,
      passportAgents: null,
      chatApps: undefined,
      onRemoveChatApp: async () => true,
    };
    expect(gatesOf(base)).toEqual(gates({ loginKnown: false, passport: true }));
    expect(gatesOf({ ...base, chatApps: [{ key: "k" } as never] }).chats).toBe(true);
    expect(gatesOf({ ...base, chatApps: [] }).chats).toBe(false);
    expect(gatesOf({ ...base, passportAgents: [] }).chats).toBe(true);
    expect(gatesOf({ ...base, notifications: null, onSetNotification: () => {} }).notifications).toBe(false);
    expect(gatesOf({ ...base, status: null }).signedIn).toBe(false);
  });
});

describe("the rows of the list", () => {
  const built = new Set<SectionId>(["account", "appearance", "rules", "machine", "passport", "language"]);
  const rowsOf = (more: Partial<Gates>, status = sampleStatus()) =>
    sectionGroups({ gates: gates(more), status, colour: "night", language: "Deutsch" }, built).map(
      ({ title, rows }) => [title, rows.map(({ page, value }) => `${page}:${value}`)],
    );

  test("each group lists its built, available sections with their values", () => {
    const status = sampleStatus({
      passport: { pending: 3 },
      machine: { ...sampleStatus().machine, hostname: "ada-desk.local" },
    });
    expect(rowsOf({ passport: true }, status)).toEqual([
      ["", ["account:", "appearance:Night", "language:Deutsch"]],
      ["What apps can use", ["rules:1 folder", "passport:3 waiting"]],
      ["This computer", ["machine:ada-desk"]],
      ["Korvi", []],
    ]);
  });

  test("a section without its gate, or without its page, stays out", () => {
    const status = sampleStatus({ policy: samplePolicy({ roots: ["/a", "/b"] }) });
    const [general, apps] = rowsOf({ signedIn: false, loginKnown: false, notifications: true, chats: true }, status);
    expect(general).toEqual(["", ["appearance:Night", "language:Deutsch"]]);
    expect(apps).toEqual(["What apps can use", ["rules:2 folders"]]);
  });

  test("a computer that names no host is This computer, and a missing policy counts no folders", () => {
    const status = sampleStatus({ policy: null, machine: { ...sampleStatus().machine, hostname: null } });
    expect(hostName(status)).toBeNull();
    expect(rowsOf({}, status).slice(1, 3)).toEqual([
      ["What apps can use", ["rules:"]],
      ["This computer", ["machine:This computer"]],
    ]);
  });
});

describe("the update row", () => {
  const facts = { update: null, updateDownload: null, onRestartToUpdate: () => {}, appVersion: "0.1.47", busy: false };
  test.each([
    [{}, "0.1.47", false, false],
    [{ busy: true }, "0.1.47", false, true],
    [{ update: "0.2.0" }, "Restart to update", true, false],
    [{ update: "0.2.0", busy: true }, "Restart to update", true, false],
    [
      { updateDownload: { version: "0.2.0", done: 3_145_728, total: 10_485_760 }, busy: true },
      "Downloading 30%",
      true,
      false,
    ],
    [{ updateDownload: { version: "0.2.0", done: 9, total: 4 } }, "Downloading 100%", true, false],
    [{ updateDownload: { version: "0.2.0", done: 0, total: null } }, "Downloading…", true, false],
    // Ready but not to be applied here: the download, else the version, is what the row can tell.
    [{ update: "0.2.0", onRestartToUpdate: undefined }, "0.1.47", true, false],
  ])("%o reads %s", (more, value, attention, disabled) => {
    expect(updateRow({ ...facts, ...more })).toEqual({ value, attention, disabled });
  });
});

describe("the account's words", () => {
  test("the profile line has the e-mail and the month it began", () => {
    document.documentElement.lang = "en";
    expect(profileLine(sampleOwner({ since: "2025-11-20T10:00:00Z" }))).toBe("ada@example.com · since November 2025");
    expect(profileLine(sampleOwner({ since: "not a time" }))).toBe("ada@example.com");
    expect(profileLine(sampleOwner({ email: undefined, since: "2025-11-20T10:00:00Z" }))).toBe("since November 2025");
  });

  const machine = (more: Partial<AccountMachine>): AccountMachine => ({
    id: "m",
    name: "Mac",
    kind: "Mac mini",
    state: "ready",
    since: null,
    current: false,
    ...more,
  });

  test("the account's machines, this one first, each with its state and, when not ready, since when", () => {
    const now = Date.parse("2026-03-04T12:00:00Z");
    const machines = [
      machine({ id: "a", name: "studio", state: "asleep", since: "2026-03-04T09:00:00Z" }),
      machine({ id: "b", name: "ada-desk", kind: null, current: true }),
      machine({ id: "c", name: "rack", kind: null, state: "always_on", since: "2026-03-01T09:00:00Z" }),
    ];
    expect(accountMachines(sampleOwner({ machines }), now)).toEqual([
      { id: "b", title: "This computer", line: "ada-desk · Ready", current: true, up: true },
      { id: "a", title: "studio", line: "Mac mini · Asleep · 3h ago", current: false, up: false },
      { id: "c", title: "rack", line: "Always on · Mar 1", current: false, up: true },
    ]);
    expect(accountMachines(sampleOwner({ machines: machines.slice(0, 1) }), now)).toEqual([]);
    expect(machineStateOf("gone dark")).toBe("offline");
  });

  test.each([
    [false, 0, "Nothing is paired here."],
    [true, 0, "Ends every pairing here, at once."],
    [true, 1, "Ends the one pairing here."],
    [true, 3, "Ends all 3 pairings here, at once."],
  ])("paired %s with %i apps served: %s", (paired, current, line) => {
    expect(disconnectLine(sampleStatus({ paired }), current)).toBe(line);
  });
});

test("a rule's tools are every tool its entry names, once, whatever was written beside them", () => {
  expect(ruleTools({ allowTools: ["Read", "Grep"], denyTools: ["Bash", 7, "Read"], askTools: "Edit" })).toEqual([
    "Read",
    "Grep",
    "Bash",
  ]);
  expect(ruleTools(null)).toEqual([]);
});

describe("the passport's and the lending's words", () => {
  const now = Date.parse("2026-03-04T12:00:00Z");
  test.each<[Parameters<typeof lendingValue>[0], string]>([
    [null, ""],
    [{}, "0 skills"],
    [{ skills: [{ name: "notes" } as never] }, "1 skill"],
    [
      {
        connections: [
          { id: "trellis", name: "Trellis", tools: [] },
          { id: "mail", name: "", tools: [] },
        ],
        skills: [{ name: "a" }, { name: "b" }] as never,
      },
      "Trellis, mail · 2 skills",
    ],
  ])("the lending %o reads %s", (lending, value) => {
    expect(lendingValue(lending)).toBe(value);
  });

  test("the rows of the passport say who reads it and how the backup stands", () => {
    expect([readersValue(0), readersValue(2)]).toEqual(["None can read it", "2 can read it"]);
    expect([
      backupValue(null, null, now),
      backupValue(false, now - 60_000, now),
      backupValue(true, null, now),
      backupValue(true, now - 5 * 60_000, now),
    ]).toEqual(["Off", "Off", "Encrypted", "Encrypted, 5m ago"]);
    expect([keepsCopies("words"), keepsCopies("all"), keepsCopies("ask"), keepsCopies(null)]).toEqual([
      true,
      true,
      false,
      false,
    ]);
  });

  const agent = (runtime: string, present: boolean, connected: boolean) => ({
    runtime,
    name: runtime,
    present,
    connected,
  });
  const agents = [agent("claude-code", true, true), agent("codex", true, false), agent("gemini", false, false)];
  test.each([
    [true, { resumeLists: true, liveSync: true }, [{ kind: "agent", runtime: "codex", on: true }]],
    [
      true,
      { resumeLists: false, liveSync: false },
      [
        { kind: "agent", runtime: "codex", on: true },
        { kind: "resumeLists", on: true },
        { kind: "liveSync", on: true },
      ],
    ],
    // Turning it off leaves the joint switches as they are, for the next time it is on.
    [false, { resumeLists: false, liveSync: true }, [{ kind: "agent", runtime: "claude-code", on: false }]],
  ])("sharing turned %s with %o takes %o", (on, joint, steps) => {
    expect(sharingSteps(agents, joint, on)).toEqual(steps);
  });
});

// What the Settings list and its section pages show: the gates, the rows, and their words.

import { readLending } from "../../lending/services.ts";
import { headerColours } from "../../lib/headerColours.ts";
import type { Lending } from "../../lib/lending.ts";
import { hasFeature } from "../../lib/machine.ts";
import type { PassportAgent } from "../../lib/passport.ts";
import type { AccountMachine, Owner, Status } from "../../lib/status.ts";
import { agoText, type Time } from "../../lib/times.ts";
import type { UpdateProgress } from "../../lib/updates.ts";
import type { SectionId } from "../navigation.ts";
import type { MainWindowProps } from "../props.ts";

export interface Gates {
  signedIn: boolean;
  /** The program has said whether Korvi opens at login. */
  loginKnown: boolean;
  notifications: boolean;
  chats: boolean;
  passport: boolean;
  connections: boolean;
}

type GateProps = Pick<
  MainWindowProps,
  "status" | "openAtLogin" | "passportAgents" | "chatApps" | "onRemoveChatApp" | "notifications" | "onSetNotification"
>;

export function gatesOf(props: GateProps): Gates {
  const { status } = props;
  return {
    signedIn: !!status?.owner?.signedIn,
    loginKnown: props.openAtLogin !== null,
    notifications: props.notifications != null && !!props.onSetNotification,
    chats: props.passportAgents != null || (!!props.chatApps?.length && !!props.onRemoveChatApp),
    passport: hasFeature(status, "passport"),
    connections: hasFeature(status, "connections"),
  };
}

export function available(section: SectionId, gates: Gates): boolean {
  switch (section) {
    case "profile":
      return gates.signedIn;
    case "account":
      return gates.signedIn || gates.loginKnown;
    case "notifications":
    case "chats":
    case "passport":
    case "connections":
      return gates[section];
    case "skills":
      return gates.connections;
    default:
      return true;
  }
}

/** The section whose page shows when `chosen` is asked for: the first rule that fits. */
export function shownSection(chosen: SectionId, gates: Gates): SectionId {
  const lent = chosen === "skills" || chosen === "connections";
  if (lent && !gates.connections) return "rules";
  // Skills are a tab of the connections page.
  if (chosen === "skills") return "connections";
  if (chosen === "passport" && !gates.passport) return "account";
  if (chosen === "account" && !available("account", gates)) return "rules";
  if (chosen === "notifications" && !gates.notifications) return "machine";
  return chosen;
}

export interface SectionRow {
  page: SectionId;
  value: string;
  attention?: boolean;
}

export interface RowGroup {
  title: string;
  rows: SectionRow[];
}

export interface ListFacts {
  gates: Gates;
  status: Status | null;
  /** The clean header's colour, by id. */
  colour: string;
  /** The shown language's own name. */
  language: string;
  lending?: Partial<Lending> | null;
}

const plural = (count: number, one: string, many = `${one}s`) => `${count} ${count === 1 ? one : many}`;

/** The host name as the person knows it, without the ".local" that the network adds. */
export const hostName = (status: Status | null) => status?.machine.hostname?.replace(/\.local$/, "") || null;

const colourName = (id: string) => headerColours.find((colour) => colour.id === id)?.name ?? "";

/**
 * The section rows of the Settings list, by group, in order. Only the sections in `built` are listed:
 * a section whose page has not come yet stays out, whatever its gate says.
 */
export function sectionGroups(
  { gates, status, colour, language, lending }: ListFacts,
  built: ReadonlySet<SectionId>,
): RowGroup[] {
  const roots = status?.policy?.roots;
  const waiting = status?.passport?.pending ?? 0;
  const candidates: [string, (SectionRow | false)[]][] = [
    [
      "",
      [
        available("account", gates) && { page: "account", value: "" },
        { page: "appearance", value: colourName(colour) },
        { page: "language", value: language },
        available("notifications", gates) && { page: "notifications", value: "" },
        available("chats", gates) && { page: "chats", value: "" },
      ],
    ],
    [
      "What apps can use",
      [
        { page: "rules", value: roots ? plural(roots.length, "folder") : "" },
        available("passport", gates) && {
          page: "passport",
          value: waiting ? `${waiting} waiting` : "",
          attention: waiting > 0,
        },
        available("connections", gates) && { page: "connections", value: lendingValue(lending) },
      ],
    ],
    ["This computer", [{ page: "machine", value: hostName(status) ?? "This computer" }]],
    ["Korvi", []],
  ];
  return candidates.map(([title, rows]) => ({
    title,
    rows: rows.filter((row): row is SectionRow => !!row && built.has(row.page)),
  }));
}

export interface UpdateRow {
  value: string;
  attention: boolean;
  disabled: boolean;
}

interface UpdateFacts {
  update: string | null;
  updateDownload: UpdateProgress | null;
  /** Absent when an update cannot be applied. */
  onRestartToUpdate?: (() => void) | undefined;
  appVersion: string | null;
  busy: boolean;
}

/** The version that is running: the program's own, else the worker's, which ships with it. */
export const thisVersion = ({ appVersion, status }: { appVersion: string | null; status: Status | null }) =>
  appVersion || status?.version || null;

export function updateRow({ update, updateDownload, onRestartToUpdate, appVersion, busy }: UpdateFacts): UpdateRow {
  const ready = !!update && !!onRestartToUpdate;
  const downloading = !ready && !!updateDownload;
  const share = updateDownload?.total
    ? Math.min(100, Math.round((updateDownload.done / updateDownload.total) * 100))
    : null;
  const value = ready
    ? "Restart to update"
    : downloading
      ? `Downloading${share === null ? "…" : ` ${share}%`}`
      : (appVersion ?? "");
  return { value, attention: !!update || !!updateDownload, disabled: busy && !ready && !downloading };
}

/** The e-mail, and since when the account has been. */
export function profileLine(owner: Owner | null | undefined): string {
  const since = owner?.since ? monthAndYear(owner.since) : "";
  return [owner?.email, since && `since ${since}`].filter(Boolean).join(" · ");
}

function monthAndYear(time: string): string {
  const date = new Date(time);
  if (Number.isNaN(date.getTime())) return "";
  return new Intl.DateTimeFormat("en-US", { month: "long", year: "numeric" }).format(date);
}

export type MachineState = "always on" | "ready" | "asleep" | "offline";

/** As a machine's line says it: words of their own, each with its translation. */
const stateWords: Record<MachineState, string> = {
  "always on": "Always on",
  ready: "Ready",
  asleep: "Asleep",
  offline: "Offline",
};

export function machineStateOf(state: string): MachineState {
  const word = state.toLowerCase().replace(/[^a-z]/g, "");
  if (word === "alwayson" || word === "server") return "always on";
  if (word === "ready" || word === "online" || word === "serving") return "ready";
  return word === "asleep" || word === "sleeping" ? "asleep" : "offline";
}

export interface AccountMachineRow {
  id: string;
  title: string;
  line: string;
  current: boolean;
  up: boolean;
}

/** The account's machines, when it has more than this one; this one first. */
export function accountMachines(owner: Owner | null | undefined, now = Date.now()): AccountMachineRow[] {
  const machines = owner?.machines ?? [];
  if (machines.length < 2) return [];
  const row = (machine: AccountMachine): AccountMachineRow => {
    const state = machineStateOf(machine.state);
    const up = state === "ready" || state === "always on";
    const ago = state !== "ready" && machine.since ? agoText(machine.since, now) : "";
    return {
      id: machine.id,
      title: machine.current ? "This computer" : machine.name,
      line: [machine.current ? machine.name : machine.kind, stateWords[state], ago].filter(Boolean).join(" · "),
      current: machine.current,
      up,
    };
  };
  return machines.toSorted((a, b) => Number(b.current) - Number(a.current)).map(row);
}

/** What disconnecting this computer would end. */
export function disconnectLine(status: Status | null, current: number): string {
  if (!status?.paired) return "Nothing is paired here.";
  if (current === 1) return "Ends the one pairing here.";
  return current > 1 ? `Ends all ${current} pairings here, at once.` : "Ends every pairing here, at once.";
}

export const pairingsValue = (count: number) => (count ? `${count} remembered` : "None yet");

/** A rule folder's tools, all of them: removing the rule takes every one back to what all folders have. */
export function ruleTools(
  folder: { allowTools?: unknown; askTools?: unknown; denyTools?: unknown } | null | undefined,
) {
  const lists = [folder?.allowTools, folder?.askTools, folder?.denyTools];
  return [
    ...new Set(lists.flatMap((list) => (Array.isArray(list) ? list.filter((tool) => typeof tool === "string") : []))),
  ];
}

/** What the Connections and Skills row says: the services signed in to, and how many skills there are. */
export function lendingValue(lending: Partial<Lending> | null | undefined): string {
  if (!lending) return "";
  const { connections, skills } = readLending(lending);
  const names = connections.map(({ name }) => name).join(", ");
  return [names, plural(skills.length, "skill")].filter(Boolean).join(" · ");
}

export const readersValue = (count: number) => (count ? `${count} can read it` : "None can read it");

/** The backup row's value: off, or encrypted and since when. */
export function backupValue(on: boolean | null, at: Time | null, now = Date.now()): string {
  if (!on) return "Off";
  return at == null ? "Encrypted" : `Encrypted, ${agoText(at, now)}`;
}

export type SharingStep =
  { kind: "agent"; runtime: string; on: boolean } | { kind: "resumeLists" | "liveSync"; on: true };

/**
 * Turning chat sharing on or off, one command at a time: every agent here that is not so yet, and, turning it on,
 * whichever of the two joint switches is off.
 */
export function sharingSteps(
  agents: readonly PassportAgent[],
  { resumeLists, liveSync }: { resumeLists: boolean; liveSync: boolean },
  on: boolean,
): SharingStep[] {
  const steps: SharingStep[] = agents
    .filter((agent) => agent.present && agent.connected !== on)
    .map(({ runtime }) => ({ kind: "agent", runtime, on }));
  if (on && !resumeLists) steps.push({ kind: "resumeLists", on });
  if (on && !liveSync) steps.push({ kind: "liveSync", on });
  return steps;
}

/** Korvi keeps copies of chats while keeping is on: turning it off then asks whether they go too. */
export const keepsCopies = (keep: string | false | null | undefined) => keep === "words" || keep === "all";

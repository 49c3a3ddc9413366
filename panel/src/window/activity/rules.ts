// The rules in words: a decided request, what was asked, answered and fallen under; and what one app may do.
import type { ActivityEntry } from "../../lib/activity.ts";
import type { Policy } from "../../lib/policy.ts";
import { approverText, type ToolRow, toolRow, toolRows } from "../../lib/toolRows.ts";
import { entryOf, shortPath } from "../../lib/words.ts";

export interface Fact {
  label: string;
  value: string;
  /** A name, path or code, which a translator must leave alone. */
  literal?: boolean;
}

export const isDenied = (entry: Pick<ActivityEntry, "decision">) => entry.decision === "deny";

export function askedFacts(entry: ActivityEntry): Fact[] {
  return [
    entry.detail
      ? { label: entry.tool ?? "Asked for", value: entry.detail, literal: true }
      : { label: entry.tool ?? "Asked for", value: "named nothing past the tool itself" },
    entry.cwd
      ? { label: "In", value: shortPath(entry.cwd), literal: true }
      : { label: "In", value: "an unstated folder" },
  ];
}

export function answeredFacts(entry: ActivityEntry): Fact[] {
  const decidedBy = approverText(entry.via) ?? entry.via;
  return [
    { label: "Answer", value: isDenied(entry) ? "Denied" : "Allowed" },
    ...(decidedBy ? [{ label: "Decided by", value: decidedBy }] : []),
    ...(entry.runId ? [{ label: "Run", value: entry.runId, literal: true }] : []),
    ...(entry.reason ? [{ label: "Because", value: entry.reason }] : []),
  ];
}

/** The class of tools the request's tool belongs to, when the rules name one. */
export function ruleOf(entry: Pick<ActivityEntry, "tool">, policy: Policy | null | undefined): ToolRow | null {
  const { tool } = entry;
  if (!tool || !policy) return null;
  return toolRows(policy).some(({ tools }) => tools.includes(tool)) ? toolRow(policy, tool) : null;
}

export const sharesPassport = (policy: Policy | null, app: string) =>
  (entryOf(policy?.passport, app)?.read.length ?? 0) > 0;

type ChatAccess = ("read" | "continue")[];

/** The two chat switches, each with what pressing it writes; none while the rules know nothing of chats. */
export function chatSwitches(
  policy: Policy | null,
  app: string,
): { name: string; on: boolean; access: ChatAccess }[] | null {
  if (!policy?.chats) return null;
  const access = entryOf(policy.chats, app) ?? [];
  const [read, carry] = [access.includes("read"), access.includes("continue")];
  return [
    { name: "Read chats", on: read, access: read ? [] : ["read"] },
    { name: "Continue chats", on: carry, access: carry ? ["read"] : ["read", "continue"] },
  ];
}

// The rules' tools as the rows that a person chooses by.
import type { FolderRule, ToolBucket, ToolLists } from "./policy.ts";
import { entryOf } from "./words.ts";

export interface ToolRow {
  said: string;
  kind: "reach" | "effort";
  bucket: ToolBucket;
  /** Always the whole class, wherever each stands now: "Never" must not leave one of them usable. */
  tools: string[];
}

export interface FolderToolRow extends ToolRow {
  everywhere: ToolBucket;
  own: boolean;
}

const toolClasses: readonly Omit<ToolRow, "bucket">[] = [
  { said: "Read and search files", kind: "reach", tools: ["Read", "Glob", "Grep"] },
  { said: "Change files", kind: "reach", tools: ["Write", "Edit", "NotebookEdit"] },
  { said: "Run commands", kind: "reach", tools: ["Bash"] },
  { said: "Use the web", kind: "reach", tools: ["WebSearch", "WebFetch"] },
  { said: "Work on its own", kind: "effort", tools: ["Task"] },
];

const buckets = ["allow", "ask", "deny"] as const;

function listOf(lists: FolderRule | null | undefined, bucket: ToolBucket): string[] {
  const list = lists?.[`${bucket}Tools`];
  return Array.isArray(list) ? list.filter((tool) => typeof tool === "string") : [];
}

const namedIn = (lists: FolderRule | null | undefined) => buckets.flatMap((bucket) => listOf(lists, bucket));

export function toolRow(policy: ToolLists, tool: string): ToolRow {
  const row = toolClasses.find(({ tools }) => tools.includes(tool)) ?? { said: tool, kind: "reach", tools: [tool] };
  const bucket = buckets.find((bucket) => listOf(policy, bucket).some((listed) => row.tools.includes(listed)));
  return { ...row, bucket: bucket ?? "deny" };
}

export function toolRows(policy: ToolLists): ToolRow[] {
  const classed = toolClasses.flatMap(({ tools }) => tools);
  const others = new Set(namedIn(policy).filter((tool) => !classed.includes(tool)));
  return [...toolClasses.flatMap(({ tools }) => tools.slice(0, 1)), ...others].map((tool) => toolRow(policy, tool));
}

export function folderToolRows(policy: ToolLists, rule: FolderRule | null | undefined): FolderToolRow[] {
  const named = namedIn(rule);
  const here = (bucket: ToolBucket) => [
    ...listOf(policy, bucket).filter((tool) => !named.includes(tool)),
    ...listOf(rule, bucket),
  ];
  return toolRows({ allowTools: here("allow"), askTools: here("ask"), denyTools: here("deny") }).map((row) => {
    const everywhere = toolRow(policy, row.tools[0] ?? "").bucket;
    return { ...row, everywhere, own: row.bucket !== everywhere && row.tools.some((tool) => named.includes(tool)) };
  });
}

const approvers = {
  desktop: "You, in this window",
  local: "You, at this machine's own terminal",
  remote: "The app, through its own approval screen",
  ceiling: "This machine's rules, before anyone was asked",
  none: "Nobody. This machine takes no approvals",
};

export const approverText = (approver: string | null | undefined) => entryOf(approvers, approver) ?? null;

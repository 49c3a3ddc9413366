// Where a tool may stand, in the words of the controls and of the summaries.
import type { ToolBucket } from "../lib/policy.ts";

export const reachLevels: readonly { value: ToolBucket; said: string; short: string }[] = [
  { value: "allow", said: "Always allowed", short: "Always" },
  { value: "ask", said: "Only if you say yes", short: "Ask first" },
  { value: "deny", said: "Never allowed", short: "Never" },
];

/** A level inside a summary line, and on the level controls. */
export const bucketWords: Readonly<Record<ToolBucket, string>> = { allow: "Always", ask: "Ask", deny: "Never" };

export const bucketChoices = reachLevels.map(({ value }) => ({ value, label: bucketWords[value] }));

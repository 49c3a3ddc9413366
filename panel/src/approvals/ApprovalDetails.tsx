// Everything a tool request holds, row by row.
import type { ApprovalRequest } from "../lib/approvals.ts";
import { entryOf } from "../lib/words.ts";
import { DetailList } from "./blocks.tsx";
import { Said } from "./outsideText.tsx";
import { cut, fieldsOf, nameOf, placeText, textOf, valueText } from "./requestInput.ts";

const labels = {
  command: "Command",
  file_path: "File",
  path: "Folder",
  pattern: "Pattern",
  query: "Search",
  url: "Address",
  write: "Writing",
  timeout: "Gives up after",
  old_string: "Replaces",
  new_string: "With",
  prompt: "Instruction",
  description: "Description",
};

function written(key: string, value: unknown): string {
  if (key === "command") return valueText(value);
  if (key === "write") return value === true ? "allowed to ask each time" : "not allowed";
  if (typeof value === "boolean") return value ? "yes" : "no";
  if (key === "timeout" && typeof value === "number") return `${Math.round(value / 1000)}s`;
  return cut(placeText(valueText(value)), 160);
}

export function ApprovalDetails({ request }: { request: ApprovalRequest }) {
  const input = fieldsOf(request.input);
  const details = [
    { label: "Asked for", value: textOf(request.tool) },
    ...Object.entries(input).map(([key, value]) => ({
      label: entryOf(labels, key) ?? <Said text={nameOf(key)} />,
      value: written(key, value),
    })),
    { label: "In", value: "path" in input ? "" : placeText(textOf(request.cwd)) },
    { label: "Sent by", value: textOf(request.app) },
  ];
  return <DetailList details={details.filter(({ value }) => value)} />;
}

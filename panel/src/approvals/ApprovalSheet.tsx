// The sheet that fits a request.
import { entryOf } from "../lib/words.ts";
import type { SheetProps } from "./ApprovalFrame.tsx";
import { ChatsAccessSheet } from "./ChatsAccessSheet.tsx";
import { ConsentSheet } from "./ConsentSheet.tsx";
import { ServiceChangeSheet } from "./ServiceChangeSheet.tsx";
import { TerminalSheet } from "./TerminalSheet.tsx";
import { ToolApprovalSheet } from "./ToolApprovalSheet.tsx";

const sheets = {
  consent: ConsentSheet,
  connection: ServiceChangeSheet,
  threads: ChatsAccessSheet,
  terminal: TerminalSheet,
};

export function ApprovalSheet(props: SheetProps) {
  const Sheet = entryOf(sheets, props.request.kind) ?? ToolApprovalSheet;
  // Keyed, so that neither a tick nor the focus carries over to the next request.
  return <Sheet key={props.request.approvalId} {...props} />;
}

import { summaryKind } from "../lib/toolWords.ts";
import { FileIcon, GlobeIcon, PencilIcon, TerminalIcon } from "./icons.tsx";

const icons = { shell: TerminalIcon, web: GlobeIcon, edit: PencilIcon, file: FileIcon };

export function ToolKindIcon({ summary }: { summary: string }) {
  const Icon = icons[summaryKind(summary)];
  return <Icon />;
}

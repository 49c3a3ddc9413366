// What a tool did or wants to do, in a person's words.
import { entryOf } from "./words.ts";

export type ToolKind = "file" | "edit" | "shell" | "web";

const words = (kind: ToolKind, past: string, alone: string, phrase: string, input: string) => ({
  kind,
  past,
  alone,
  phrase,
  input,
});

const toolWords = {
  Read: words("file", "Read", "Read a file", "read a file", "File"),
  Glob: words("file", "Listed files in", "Listed files", "look through your files", "Pattern"),
  Grep: words("file", "Searched inside", "Searched in files", "search inside your files", "Searching for"),
  Write: words("edit", "Created", "Created a file", "create a file", "File"),
  Edit: words("edit", "Changed", "Changed a file", "change a file", "File"),
  NotebookEdit: words("edit", "Changed", "Changed a notebook", "change a notebook", "Notebook"),
  Bash: words("shell", "Ran", "Ran a command", "run a command", "Command"),
  WebSearch: words("web", "Searched the web for", "Searched the web", "search the web", "Search"),
  WebFetch: words("web", "Opened", "Opened a page", "open a page on the web", "Address"),
  Task: words("shell", "Worked on its own", "Worked on its own", "work on its own for a while", "Instruction"),
};

const shellVerbs = ["Pushed", "Saved", "Removed", "Made", "Updated", "Opened"];

const firstWord = (summary: string) => summary.replace(/ .*/s, "");

export function activityLine(summary: string): string {
  const tool = firstWord(summary);
  const known = entryOf(toolWords, tool);
  if (!known) return summary;
  return tool === summary ? known.alone : known.past + summary.slice(tool.length);
}

export function summaryKind(summary: string): ToolKind {
  const word = firstWord(summary);
  return entryOf(toolWords, word)?.kind ?? (shellVerbs.includes(word) ? "shell" : "file");
}

export const toolPhrase = (tool: string) => entryOf(toolWords, tool)?.phrase ?? "do something here";

export const inputLabel = (tool: string) => entryOf(toolWords, tool)?.input ?? "What it sent";

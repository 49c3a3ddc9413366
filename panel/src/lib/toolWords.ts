// What a tool did or wants to do, in a person's words.
import { entryOf, isolated } from "./words.ts";

export type ToolKind = "file" | "edit" | "shell" | "web";

/** `did` is the sentence of what was done to something, which is its only hole. */
const words = (kind: ToolKind, did: (what: string) => string, alone: string, phrase: string, input: string) => ({
  kind,
  did,
  alone,
  phrase,
  input,
});

const toolWords = {
  Read: words("file", (what) => `Read ${what}`, "Read a file", "read a file", "File"),
  Glob: words("file", (what) => `Listed files in ${what}`, "Listed files", "look through your files", "Pattern"),
  Grep: words(
    "file",
    (what) => `Searched inside ${what}`,
    "Searched in files",
    "search inside your files",
    "Searching for",
  ),
  Write: words("edit", (what) => `Created ${what}`, "Created a file", "create a file", "File"),
  Edit: words("edit", (what) => `Changed ${what}`, "Changed a file", "change a file", "File"),
  NotebookEdit: words("edit", (what) => `Changed ${what}`, "Changed a notebook", "change a notebook", "Notebook"),
  Bash: words("shell", (what) => `Ran ${what}`, "Ran a command", "run a command", "Command"),
  WebSearch: words("web", (what) => `Searched the web for ${what}`, "Searched the web", "search the web", "Search"),
  WebFetch: words("web", (what) => `Opened ${what}`, "Opened a page", "open a page on the web", "Address"),
  Task: words(
    "shell",
    (what) => `Worked on its own ${what}`,
    "Worked on its own",
    "work on its own for a while",
    "Instruction",
  ),
};

const shellVerbs = ["Pushed", "Saved", "Removed", "Made", "Updated", "Opened"];

const firstWord = (summary: string) => summary.replace(/ .*/s, "");

/**
 * What a tool did, in one sentence of ours around what it did it to, as the app sent it (a command, a file, an
 * address): that is set apart, so that the sentence is translated whole and it stays as it was sent.
 */
export function activityLine(summary: string): string {
  const tool = firstWord(summary);
  const known = entryOf(toolWords, tool);
  if (!known) return summary;
  return tool === summary ? known.alone : known.did(isolated(summary.slice(tool.length + 1)));
}

export function summaryKind(summary: string): ToolKind {
  const word = firstWord(summary);
  return entryOf(toolWords, word)?.kind ?? (shellVerbs.includes(word) ? "shell" : "file");
}

export const toolPhrase = (tool: string) => entryOf(toolWords, tool)?.phrase ?? "do something here";

export const inputLabel = (tool: string) => entryOf(toolWords, tool)?.input ?? "What it sent";

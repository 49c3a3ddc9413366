// What a tool did or wants to do, in a person's words.
import { entryOf, isolated } from "./words.ts";

export type ToolKind = "file" | "edit" | "shell" | "web";

/** What an app asks to do, whole: with the app's name as the only hole, and without a name. */
type Asks = readonly [named: (who: string) => string, nameless: string];

/** `did` is the sentence of what was done to something, which is its only hole. */
const words = (kind: ToolKind, did: (what: string) => string, alone: string, asks: Asks, input: string) => ({
  kind,
  did,
  alone,
  asks,
  input,
});

const toolWords = {
  Read: words(
    "file",
    (what) => `Read ${what}`,
    "Read a file",
    [(who) => `${who} wants to read a file`, "An app you paired wants to read a file"],
    "File",
  ),
  Glob: words(
    "file",
    (what) => `Listed files in ${what}`,
    "Listed files",
    [(who) => `${who} wants to look through your files`, "An app you paired wants to look through your files"],
    "Pattern",
  ),
  Grep: words(
    "file",
    (what) => `Searched inside ${what}`,
    "Searched in files",
    [(who) => `${who} wants to search inside your files`, "An app you paired wants to search inside your files"],
    "Searching for",
  ),
  Write: words(
    "edit",
    (what) => `Created ${what}`,
    "Created a file",
    [(who) => `${who} wants to create a file`, "An app you paired wants to create a file"],
    "File",
  ),
  Edit: words(
    "edit",
    (what) => `Changed ${what}`,
    "Changed a file",
    [(who) => `${who} wants to change a file`, "An app you paired wants to change a file"],
    "File",
  ),
  NotebookEdit: words(
    "edit",
    (what) => `Changed ${what}`,
    "Changed a notebook",
    [(who) => `${who} wants to change a notebook`, "An app you paired wants to change a notebook"],
    "Notebook",
  ),
  Bash: words(
    "shell",
    (what) => `Ran ${what}`,
    "Ran a command",
    [(who) => `${who} wants to run a command`, "An app you paired wants to run a command"],
    "Command",
  ),
  WebSearch: words(
    "web",
    (what) => `Searched the web for ${what}`,
    "Searched the web",
    [(who) => `${who} wants to search the web`, "An app you paired wants to search the web"],
    "Search",
  ),
  WebFetch: words(
    "web",
    (what) => `Opened ${what}`,
    "Opened a page",
    [(who) => `${who} wants to open a page on the web`, "An app you paired wants to open a page on the web"],
    "Address",
  ),
  Task: words(
    "shell",
    (what) => `Worked on its own ${what}`,
    "Worked on its own",
    [(who) => `${who} wants to work on its own for a while`, "An app you paired wants to work on its own for a while"],
    "Instruction",
  ),
};

const unknownAsks: Asks = [
  (who) => `${who} wants to do something here`,
  "An app you paired wants to do something here",
];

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

/** What the app asks to use the tool for, as one sentence; `who` is the app's name as it is to be shown, or empty. */
export function toolQuestion(tool: string, who: string): string {
  const [named, nameless] = entryOf(toolWords, tool)?.asks ?? unknownAsks;
  return who ? named(who) : nameless;
}

export const inputLabel = (tool: string) => entryOf(toolWords, tool)?.input ?? "What it sent";

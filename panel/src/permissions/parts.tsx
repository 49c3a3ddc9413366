// The pieces the permission blocks are made of: cards, rows, group tiles and level controls.

import { FolderOpen, Wrench } from "lucide";
import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import type { Policy, ToolBucket } from "../lib/policy.ts";
import { type FolderToolRow, folderToolRows, type ToolRow } from "../lib/toolRows.ts";
import { entryOf, shortPath } from "../lib/words.ts";
import { ChevronRightIcon, FolderIcon, GlobeIcon, PencilIcon, SettingsIcon, TerminalIcon } from "../ui/icons.tsx";
import { ListPicker } from "../ui/ListPicker.tsx";
import { SegmentedChoice } from "../ui/SegmentedChoice.tsx";
import { bucketChoices, bucketWords } from "./levels.ts";
import "./permissions.css";

type Tone = "read" | "edit" | "dev" | "web" | "mac";

const ToolIcon = () => <SettingsIcon d={Wrench} />;

const toolGroupLooks: Readonly<Record<string, { tone: Tone; Icon: () => ComponentChildren }>> = {
  "Read and search files": { tone: "read", Icon: FolderIcon },
  "Change files": { tone: "edit", Icon: PencilIcon },
  "Run commands": { tone: "dev", Icon: TerminalIcon },
  "Use the web": { tone: "web", Icon: GlobeIcon },
};

/** A tool outside the named groups looks like any other tool of the machine. */
const groupLook = (said: string) => entryOf(toolGroupLooks, said) ?? { tone: "mac" as const, Icon: ToolIcon };

export function GroupTile({ said }: { said: string }) {
  const { tone, Icon } = groupLook(said);
  return (
    <span class={`pp-tile pp-tile-${tone}`} aria-hidden="true">
      <Icon />
    </span>
  );
}

/** A group outside the named ones is a tool's own name. */
function GroupName({ said }: { said: string }) {
  return <span translate={Object.hasOwn(toolGroupLooks, said)}>{said}</span>;
}

/** A command runs in a shell, which no folder holds in. */
export const commandsReachPast = (groups: readonly ToolRow[]) =>
  groups.some(({ said, bucket }) => said === "Run commands" && bucket !== "deny");

export function PlainTile({ children }: { children: ComponentChildren }) {
  return (
    <span class="pp-tile" aria-hidden="true">
      {children}
    </span>
  );
}

export function FolderTile() {
  return (
    <PlainTile>
      <SettingsIcon d={FolderOpen} />
    </PlainTile>
  );
}

/** A folder as the person knows it, in code type. */
export function FolderText({ path }: { path: string }) {
  return (
    <code class="pp-path" translate={false}>
      {shortPath(path)}
    </code>
  );
}

export const lastSegment = (path: string) => path.split("/").filter(Boolean).at(-1) ?? path;

/** The reach groups that a folder holds at another level than every folder. */
export const ownGroups = (grant: Policy, folder: string): FolderToolRow[] =>
  folderToolRows(grant, entryOf(grant.folders, folder)).filter(({ kind, own }) => kind === "reach" && own);

export const ownWords = (groups: readonly FolderToolRow[]) =>
  groups.map(({ said, bucket }) => `${said}: ${bucketWords[bucket]}`).join(" · ");

export function Card({ children, label }: { children: ComponentChildren; label?: string }) {
  return (
    <ul class="pp-card" aria-label={label}>
      {children}
    </ul>
  );
}

interface RowProps {
  tile?: ComponentChildren;
  title: ComponentChildren;
  line?: ComponentChildren;
  control?: ComponentChildren;
  /** The control takes a line of its own, under the words. */
  stacked?: boolean;
  className?: string;
}

export function Row({ tile, title, line, control, stacked = false, className }: RowProps) {
  return (
    <li>
      <div class={classes("pp-row", tile ? "has-tile" : null, stacked && "is-stacked", className)}>
        {tile}
        <span class="pp-main">
          <span class="pp-name">{title}</span>
          {line && <small class="pp-line">{line}</small>}
        </span>
        {control && <span class="pp-control">{control}</span>}
      </div>
    </li>
  );
}

interface OpenRowProps extends Omit<RowProps, "control" | "stacked"> {
  value?: ComponentChildren;
  onOpen: () => void;
}

/** A row that leads to a page of its own. */
export function OpenRow({ tile, title, line, value, onOpen, className }: OpenRowProps) {
  return (
    <li>
      <button
        type="button"
        class={classes("pp-row pp-open", tile ? "has-tile" : null, className)}
        onClick={() => onOpen()}
      >
        {tile}
        <span class="pp-main">
          <span class="pp-name">{title}</span>
          {line && <small class="pp-line">{line}</small>}
        </span>
        <span class="pp-go">
          {value}
          <ChevronRightIcon />
        </span>
      </button>
    </li>
  );
}

/** Keeps at most one of a block's pickers open. */
export function useOneOpen() {
  const [open, setOpen] = useState<string | null>(null);
  return (key: string) => ({
    open: open === key,
    onOpen: (now: boolean) => setOpen((was) => (now ? key : was === key ? null : was)),
  });
}

const pickOptions = bucketChoices.map(({ value, label }) => ({ value, short: label, said: label }));

interface LevelProps {
  /** The row's name. */
  label: string;
  value: ToolBucket;
  pick: boolean;
  open: boolean;
  onOpen: (open: boolean) => void;
  busy: boolean;
  onPick?: ((level: ToolBucket) => void) | undefined;
}

export function LevelControl({ label, value, pick, open, onOpen, busy, onPick }: LevelProps) {
  if (!pick)
    return <SegmentedChoice value={value} options={bucketChoices} label={label} disabled={busy} onPick={onPick} />;
  return (
    <ListPicker
      value={value}
      options={pickOptions}
      label={label}
      disabled={busy || !onPick}
      open={open}
      onOpen={onOpen}
      onPick={(level) => level !== value && onPick?.(level)}
    />
  );
}

interface GroupRowProps {
  group: ToolRow;
  line?: ComponentChildren;
  pick: boolean;
  /** The row's share of the block's `useOneOpen`. */
  picker: { open: boolean; onOpen: (open: boolean) => void };
  busy: boolean;
  onPick?: ((level: ToolBucket) => void) | undefined;
}

/** A tool group: its tile, its name and the control that sets its level. */
export function GroupRow({ group, line, pick, picker, busy, onPick }: GroupRowProps) {
  return (
    <Row
      tile={<GroupTile said={group.said} />}
      title={<GroupName said={group.said} />}
      line={line}
      stacked={!pick}
      control={
        <LevelControl label={group.said} value={group.bucket} pick={pick} {...picker} busy={busy} onPick={onPick} />
      }
    />
  );
}

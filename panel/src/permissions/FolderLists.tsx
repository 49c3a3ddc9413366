// The folders that apps may work in, and the folders with rules of their own, as rows that open them.
import { FolderPlus, ListChecks } from "lucide";
import type { Policy } from "../lib/policy.ts";
import { isolated, shortPath } from "../lib/words.ts";
import { SettingsIcon } from "../ui/icons.tsx";
import { Card, FolderText, FolderTile, lastSegment, OpenRow, ownGroups, ownWords, PlainTile } from "./parts.tsx";

interface ListProps {
  grant: Policy | null;
  busy: boolean;
  onOpen: (folder: string) => void;
  onAdd?: () => void;
}

export function FolderList({ grant, busy, onOpen, onAdd }: ListProps) {
  if (!grant?.roots.length && !onAdd) return null;
  return (
    <Card>
      {grant?.roots.map((root) => (
        <OpenRow
          key={root}
          tile={<FolderTile />}
          title={<FolderText path={root} />}
          line={ownWords(ownGroups(grant, root)) || "Same as everywhere"}
          onOpen={() => onOpen(root)}
        />
      ))}
      {onAdd && (
        <li>
          <button type="button" class="pp-row pp-act has-tile" disabled={busy} onClick={() => onAdd()}>
            <PlainTile>
              <SettingsIcon d={FolderPlus} />
            </PlainTile>
            <span class="pp-main">
              <span class="pp-name">Add a folder</span>
            </span>
          </button>
        </li>
      )}
    </Card>
  );
}

/** Folders that are not roots but hold their own level for some reach group. */
export function ruleFolders(grant: Policy | null): string[] {
  if (!grant) return [];
  return Object.keys(grant.folders)
    .filter((folder) => !grant.roots.includes(folder) && ownGroups(grant, folder).length > 0)
    .sort();
}

export function RuleFolderList({ grant, onOpen }: { grant: Policy | null; onOpen: (folder: string) => void }) {
  const folders = ruleFolders(grant);
  if (!grant || folders.length === 0) return null;
  return (
    <Card>
      {folders.map((folder) => (
        <OpenRow
          key={folder}
          tile={
            <PlainTile>
              <SettingsIcon d={ListChecks} />
            </PlainTile>
          }
          title={
            <code class="pp-path" translate={false} title={shortPath(folder)}>
              {lastSegment(folder)}
            </code>
          }
          line={ownWords(ownGroups(grant, folder))}
          onOpen={() => onOpen(folder)}
        />
      ))}
    </Card>
  );
}

/** Drawn only in the gallery: the settings list opens the folders page from its own row. */
export function FoldersSummaryRow({ grant, onOpen }: { grant: Policy | null; onOpen: () => void }) {
  const roots = grant?.roots ?? [];
  const ruled = roots.filter((root) => grant && ownGroups(grant, root).length > 0);
  const [only] = ruled;
  // One sentence, so that it translates whole; the folder's name is set apart inside it.
  const line =
    ruled.length > 1
      ? `${ruled.length} have their own rules`
      : only !== undefined && `${isolated(lastSegment(shortPath(only)))} has its own rules`;
  return (
    <Card>
      <OpenRow
        tile={<FolderTile />}
        title="Folders"
        line={line}
        value={<span class="pp-value">{roots.length === 1 ? "1 folder" : `${roots.length} folders`}</span>}
        onOpen={onOpen}
      />
    </Card>
  );
}

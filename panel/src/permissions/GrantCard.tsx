// What apps may do on the whole machine: one level a tool group, and where runs start.
import type { Policy, ToolBucket } from "../lib/policy.ts";
import { toolRows } from "../lib/toolRows.ts";
import { Card, commandsReachPast, FolderText, FolderTile, GroupRow, Row, useOneOpen } from "./parts.tsx";

interface Props {
  grant: Policy | null;
  busy: boolean;
  onSetTools?: (tools: string[], level: ToolBucket) => void;
  onPickRoot?: () => void;
  /** Shows where runs start, as a last row. */
  roots?: boolean;
  pick?: boolean;
  quiet?: boolean;
}

export function GrantCard({ grant, busy, onSetTools, onPickRoot, roots = true, pick = false, quiet = false }: Props) {
  const picker = useOneOpen();
  if (!grant) {
    return (
      <Card>
        <Row title="Nothing at all." />
      </Card>
    );
  }
  const groups = toolRows(grant).filter(({ kind }) => kind === "reach");
  const [first, ...more] = grant.roots;
  return (
    <Card>
      {groups.map((group) => (
        <GroupRow
          key={group.said}
          group={group}
          pick={pick}
          picker={picker(group.said)}
          busy={busy}
          onPick={onSetTools && ((level) => onSetTools(group.tools, level))}
        />
      ))}
      {roots && (
        <Row
          className="pp-where"
          tile={<FolderTile />}
          title={
            first === undefined ? (
              "nowhere"
            ) : (
              <>
                <FolderText path={first} />
                {more.length > 0 && <span class="pp-more"> +{more.length}</span>}
              </>
            )
          }
          line={
            !quiet &&
            (commandsReachPast(groups)
              ? "Where runs start. Commands can reach past it."
              : "The only folder anything can reach")
          }
          control={
            onPickRoot &&
            grant.roots.length <= 1 && (
              <button type="button" class="btn" disabled={busy} onClick={() => onPickRoot()}>
                Change…
              </button>
            )
          }
        />
      )}
    </Card>
  );
}

// One folder's page: what apps may do in it against every folder, and changing or removing it.
import { useEffect, useId, useRef, useState } from "preact/hooks";
import type { Policy, ToolBucket } from "../lib/policy.ts";
import { folderToolRows } from "../lib/toolRows.ts";
import { entryOf } from "../lib/words.ts";
import { bucketWords } from "./levels.ts";
import { Card, commandsReachPast, GroupRow, Row, useOneOpen } from "./parts.tsx";

interface Props {
  grant: Policy | null;
  root: string;
  busy: boolean;
  /** A null level lets the folder follow every folder again. */
  onSet?: (tools: string[], level: ToolBucket | null) => void;
  onPickRoot?: () => void;
  onChange?: () => void;
  onRemove?: () => void;
  /** A folder with rules of its own that is not a root. */
  rule?: boolean;
  pick?: boolean;
  quiet?: boolean;
}

export function FolderRulesPage({
  grant,
  root,
  busy,
  onSet,
  onPickRoot,
  onChange,
  onRemove,
  rule = false,
  pick = false,
  quiet = false,
}: Props) {
  const picker = useOneOpen();
  const groups = grant
    ? folderToolRows(grant, entryOf(grant.folders, root)).filter(({ kind }) => kind === "reach")
    : [];
  const roots = grant?.roots.length ?? 0;
  const change = onChange ?? (roots <= 1 ? onPickRoot : undefined);
  return (
    <div class="pp-stack">
      <h2 class="pp-heading">What apps may do in this folder</h2>
      <Card>
        {!grant && <Row title="Nothing at all." />}
        {groups.map((group) => (
          <GroupRow
            key={group.said}
            group={group}
            line={group.own ? `All folders: ${bucketWords[group.everywhere]}` : !quiet && "Same as all folders"}
            pick={pick}
            picker={picker(group.said)}
            busy={busy}
            onPick={onSet && ((level) => onSet(group.tools, level === group.everywhere ? null : level))}
          />
        ))}
      </Card>
      {grant && !quiet && (
        <p class="pp-note">
          {commandsReachPast(groups)
            ? "These apply to runs that start in this folder or inside it. Files stay inside it; a command can reach past it."
            : "These apply to runs that start in this folder or inside it, and nothing they do can reach past it."}
        </p>
      )}
      {(change || onRemove) && (
        <Card>
          {change && (
            <li>
              <button type="button" class="pp-row pp-act" disabled={busy} onClick={() => change()}>
                <span class="pp-main">
                  <span class="pp-name">{onChange ? "Change folder…" : "Use a different folder…"}</span>
                </span>
              </button>
            </li>
          )}
          {onRemove && <RemoveRow key={root} rule={rule} only={!rule && roots <= 1} busy={busy} onRemove={onRemove} />}
        </Card>
      )}
    </div>
  );
}

interface RemoveProps {
  rule: boolean;
  /** The last folder apps may work in. */
  only: boolean;
  busy: boolean;
  onRemove: () => void;
}

/** Asks once more in place; a new folder page starts without the question (the caller keys it by folder). */
function RemoveRow({ rule, only, busy, onRemove }: RemoveProps) {
  const [asking, setAsking] = useState(false);
  const pressed = useRef(false);
  const start = useRef<HTMLButtonElement>(null);
  const cancel = useRef<HTMLButtonElement>(null);
  const question = useId();
  useEffect(() => {
    if (pressed.current) (asking ? cancel : start).current?.focus();
    pressed.current = false;
  }, [asking]);
  const ask = (now: boolean) => {
    pressed.current = true;
    setAsking(now);
  };

  if (asking) {
    return (
      <Row
        className="pp-confirm"
        title={<span id={question}>{rule ? "Remove this rule?" : "Remove this folder?"}</span>}
        line={rule ? "Apps ask again here" : "Nothing in it is deleted"}
        control={
          <>
            <button ref={cancel} type="button" class="btn" aria-describedby={question} onClick={() => ask(false)}>
              Cancel
            </button>
            <button type="button" class="btn btn-go btn-danger" disabled={busy} onClick={() => onRemove()}>
              Remove
            </button>
          </>
        }
      />
    );
  }
  return (
    <li>
      <button ref={start} type="button" class="pp-row pp-act is-danger" disabled={only} onClick={() => ask(true)}>
        <span class="pp-main">
          <span class="pp-name">{rule ? "Remove rule" : "Remove folder"}</span>
          {only && <small class="pp-line">Apps need at least one folder to work in</small>}
        </span>
      </button>
    </li>
  );
}

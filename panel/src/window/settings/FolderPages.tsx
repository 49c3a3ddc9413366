// The folders that apps may work in, and one folder's own rules.
import { useEffect, useRef } from "preact/hooks";
import { entryOf } from "../../lib/words.ts";
import { OnlyYouNote } from "../../permissions/BrowserCard.tsx";
import { FolderList } from "../../permissions/FolderLists.tsx";
import { FolderRulesPage } from "../../permissions/FolderRulesPage.tsx";
import type { WindowView } from "../view.ts";
import { ruleTools } from "./rules.ts";
import "./settings.css";

export function FoldersPage({ view }: { view: WindowView }) {
  const { status, busy, onAddRoot } = view.props;
  const grant = status?.policy ?? null;
  return (
    <div class="page-stack g-folders">
      <FolderList
        grant={grant}
        busy={busy}
        onOpen={(folder) => view.go({ set: { openFolder: folder } })}
        onAdd={onAddRoot}
      />
      <OnlyYouNote grant={grant} />
    </div>
  );
}

/** A root can be changed and removed; any other folder is a rule, and removing it gives all its tools back. */
export function FolderPage({ view }: { view: WindowView }) {
  const { status, busy, onSetFolderTools, onRemoveRoot, onChangeRoot, onPickRoot } = view.props;
  const folder = view.nav.openFolder;
  const grant = status?.policy ?? null;
  const root = !!folder && !!grant?.roots.includes(folder);
  const close = () => view.go({ set: { openFolder: null } });
  // A root that was changed for another folder is gone from the roots: its page would turn into an empty rule's.
  const wasRoot = useRef<string | null>(null);
  const gone = !root && !!grant && folder !== null && wasRoot.current === folder;
  if (root) wasRoot.current = folder;
  useEffect(() => {
    if (gone) close();
  }, [gone]);
  if (!folder || gone) return null;
  const onSet = (tools: string[], level: Parameters<typeof onSetFolderTools>[2]) =>
    void onSetFolderTools(folder, tools, level);
  const removeRule = () => {
    const tools = ruleTools(grant && entryOf(grant.folders, folder));
    if (tools.length > 0) void onSetFolderTools(folder, tools, null);
    close();
  };
  const removeRoot = () => {
    void onRemoveRoot(folder);
    close();
  };
  const asRoot = { onPickRoot, onChange: () => onChangeRoot(folder), onRemove: removeRoot };
  return (
    <div class="page-stack g-folder">
      <FolderRulesPage
        key={folder}
        grant={grant}
        root={folder}
        busy={busy}
        onSet={onSet}
        {...(root ? asRoot : { onRemove: removeRule, rule: true })}
        pick
        quiet
      />
    </div>
  );
}

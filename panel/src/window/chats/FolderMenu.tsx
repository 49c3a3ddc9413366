// The menu of the folder whose chats the Chats tab shows, and the line that says what its last action came to.
import { Fragment } from "preact";
import { useState } from "preact/hooks";
import { classes } from "../../lib/classes.ts";
import { isolated } from "../../lib/words.ts";
import type { MenuAction } from "../../ui/MenuItems.tsx";
import { Modal } from "../../ui/Modal.tsx";
import { PickerMenu } from "../../ui/PickerMenu.tsx";
import type { WindowView } from "../view.ts";
import { shortName } from "./chatsRules.ts";
import {
  copyQuestion,
  copyToT3,
  countForT3,
  folderName,
  moveFolder,
  openers,
  openFolderIn,
  t3App,
  useFolderNote,
} from "./folderActions.ts";

interface Asking {
  count: number;
  app: string;
  opener: Element | null;
}

export function FolderMenu({ view, path, name }: { view: WindowView; path: string; name: string }) {
  const { props } = view;
  const [open, setOpen] = useState(false);
  const [asking, setAsking] = useState<Asking | null>(null);
  const [copying, setCopying] = useState(false);
  const apps = props.localApps ?? [];
  const t3 = t3App(apps);
  const folders = [path];

  async function lookForT3(app: string, opener: Element | null) {
    const count = await countForT3(props, folders);
    if (count > 0) setAsking({ count, app, opener });
  }
  async function confirmT3(app: string) {
    setCopying(true);
    await copyToT3(props, folders, app);
    setCopying(false);
    setAsking(null);
  }

  const actions: MenuAction[] = [
    ...openers(apps).map((app) => ({
      id: app.bundle,
      label: `Open in ${isolated(shortName(app.name))}`,
      onPick: () => void openFolderIn(props, path, app.bundle),
    })),
    {
      id: "move",
      label: "Move chats to another folder…",
      rule: apps.length > 0,
      disabled: props.busy,
      onPick: () => void moveFolder(props, path, false),
    },
    {
      id: "copy",
      label: "Copy chats to another folder…",
      disabled: props.busy,
      onPick: () => void moveFolder(props, path, true),
    },
    ...(t3
      ? [
          {
            id: "t3",
            label: `Copy to ${isolated(shortName(t3.name))}`,
            disabled: props.busy,
            onPick: (opener: Element | null) => void lookForT3(t3.name, opener),
          },
        ]
      : []),
  ];
  return (
    <>
      <PickerMenu label={`More for ${isolated(name)}`} actions={actions} open={open} onOpen={setOpen} bar />
      {asking && (
        <Modal
          title={copyQuestion(asking.count, asking.app)}
          detail={`The last week's chats in ${folderName(path)} stay here too.`}
          verb="Copy"
          working="Copying…"
          keep="Cancel"
          opener={asking.opener}
          busy={copying}
          onKeep={() => setAsking(null)}
          onConfirm={() => void confirmT3(asking.app)}
        />
      )}
    </>
  );
}

export function FolderNoteLine() {
  const note = useFolderNote();
  if (!note) return null;
  return (
    <p class={classes("ct-note", note.failed && "is-failed")} role={note.failed ? "alert" : "status"}>
      {note.sentences.map((sentence, at) => (
        <Fragment key={sentence}>
          {at > 0 && " "}
          <span>{sentence}</span>
        </Fragment>
      ))}
    </p>
  );
}

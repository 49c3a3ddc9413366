// The sheets that ask before something that cannot be taken back.
import type { ComponentChildren } from "preact";
import { Modal } from "../ui/Modal.tsx";
import type { Expression } from "../ui/StateGlyph.tsx";
import { namesInWords } from "./model.ts";
import type { MainWindowProps } from "./props.ts";
import type { Confirmation, WindowView } from "./view.ts";

export interface Sheet {
  title: string;
  detail: ComponentChildren;
  verb: string;
  working: string;
  keep: string;
  danger?: boolean;
  pose?: Expression;
}

const plural = (count: number, one: string, many: string) => `${count} ${count === 1 ? one : many}`;
export const withoutServer = (name: string) => name.replace(/ Server$/, "");

/** The words of each sheet. `serving` names the apps that this Mac serves now. */
export function sheetOf(confirmation: Confirmation, serving: readonly string[]): Sheet {
  const many = serving.length > 1;
  switch (confirmation.kind) {
    case "eraseKept":
      return {
        title: "Delete the copies too?",
        detail: "Chats their own apps have deleted can't be brought back.",
        verb: "Delete",
        working: "Deleting…",
        keep: "Leave them",
        danger: true,
      };
    case "forget":
      return {
        title: `Delete ${confirmation.name} from this Mac?`,
        detail:
          "Its pairing and the record that it was here both go, and nothing here can put them back. Your record of what was asked is kept.",
        verb: "Delete",
        working: "Deleting…",
        keep: "Keep it",
        danger: true,
        pose: "gone",
      };
    case "unpair": {
      const { name, environment } = confirmation;
      const unpair = { verb: "Disconnect", working: "Disconnecting…", keep: "Keep it", pose: "gone" } as const;
      return environment
        ? {
            ...unpair,
            title: `Stop serving ${name} (${environment})?`,
            detail: `Only the ${environment} key to this Mac is deleted. Its other side keeps serving, and pairing again starts on its own site.`,
          }
        : {
            ...unpair,
            title: `Stop serving ${name}?`,
            detail:
              "Its key to this Mac is deleted; pairing again starts on its own site. Your record of what was asked is kept.",
          };
    }
    case "disconnect": {
      const who = serving.length
        ? `${namesInWords(serving)} ${many ? "stop" : "stops"} being served here and ${many ? "go" : "goes"} back to ${many ? "their" : "its"} own plan.`
        : "Nothing is being served here right now.";
      return {
        title: "Disconnect this Mac?",
        detail: `${who} Your Activity record is kept.`,
        verb: "Disconnect",
        working: "Disconnecting…",
        keep: "Stay connected",
        pose: "gone",
      };
    }
    case "pause":
      return {
        title: "Pause Korvi?",
        detail: serving.length
          ? `${namesInWords(serving)} ${many ? "use their" : "uses its"} own plan until you resume. Nothing is lost.`
          : "Nothing runs on this Mac until you resume. Nothing is lost.",
        verb: "Pause",
        working: "Pausing…",
        keep: "Keep running",
        pose: "paused",
      };
    case "moveChats": {
      const { count, shape } = confirmation;
      const [source, target] = [withoutServer(confirmation.source), withoutServer(confirmation.target)];
      const how =
        shape === "splits"
          ? `They keep the layout they had in ${source}.`
          : shape === "threads"
            ? "Each becomes a thread and uses one AI turn."
            : "Each opens in a window of its own.";
      const first =
        shape === "threads"
          ? ""
          : source.startsWith("Rex")
            ? " Rex's sessions close first."
            : ` ${source} quits first.`;
      return {
        title: `Move ${plural(count, "chat", "chats")} to ${target}?`,
        detail: how + first,
        verb: "Move",
        working: "Moving…",
        keep: "Cancel",
      };
    }
  }
}

export function ConfirmationSheet({
  confirmation,
  serving,
  busy,
  onKeep,
  onConfirm,
}: {
  confirmation: Confirmation;
  serving: readonly string[];
  busy: boolean;
  onKeep: () => void;
  onConfirm: () => void;
}) {
  return (
    <Modal
      {...sheetOf(confirmation, serving)}
      opener={confirmation.opener}
      busy={busy}
      onKeep={onKeep}
      onConfirm={onConfirm}
    />
  );
}

/** What answering a sheet may do to the window and the program. */
export interface Answering {
  props: Pick<
    MainWindowProps,
    | "onDisconnect"
    | "onConfirmDisconnect"
    | "onPause"
    | "onSetKeepChats"
    | "onEraseKeptChats"
    | "onForgetApp"
    | "onUnpairApp"
    | "onMoveApp"
  >;
  /** The app whose page is open. */
  openApp: string | null;
  closeApp(): void;
  toast(text: string): void;
  /** Closes the sheet. */
  close(): void;
  note(note: WindowView["moveNote"]): void;
}

const chats = (count: number) => `${count} ${count === 1 ? "chat" : "chats"}`;

export async function confirmSheet(confirmation: Confirmation, answering: Answering): Promise<void> {
  const { props, toast, close } = answering;
  switch (confirmation.kind) {
    case "disconnect":
      toast("Disconnecting this Mac.");
      return void props.onDisconnect();
    case "pause":
      toast("Pausing this Mac.");
      await props.onPause();
      return close();
    case "eraseKept":
      await props.onSetKeepChats("off");
      await props.onEraseKeptChats();
      return close();
    case "forget":
    case "unpair": {
      const forget = confirmation.kind === "forget";
      toast(`${forget ? "Deleting" : "Disconnecting"} ${confirmation.name}.`);
      if (forget && answering.openApp === confirmation.id) answering.closeApp();
      await (forget ? props.onForgetApp : props.onUnpairApp)(confirmation.id, confirmation.environment);
      return close();
    }
    case "moveChats": {
      const [source, target] = [withoutServer(confirmation.source), withoutServer(confirmation.target)];
      close();
      answering.note({ text: `Moving ${chats(confirmation.count)} from ${source}…`, failed: false });
      try {
        const moved = await props.onMoveApp(confirmation.from, confirmation.to, false);
        // The count that really went, not the one that was offered.
        const failed = moved.failed ? ` ${moved.failed} didn't go.` : "";
        answering.note({ text: `Moved ${chats(moved.chats ?? 0)} to ${target}.${failed}`, failed: false });
      } catch (refusal) {
        answering.note({ text: refusal instanceof Error ? refusal.message : String(refusal), failed: true });
      }
    }
  }
}

export function keepSheet(confirmation: Confirmation, { props, close }: Answering): void {
  if (confirmation.kind === "disconnect") {
    props.onConfirmDisconnect(false);
    return;
  }
  // Either answer keeps the choice that was made: no more copies from now on.
  if (confirmation.kind === "eraseKept") void props.onSetKeepChats("off");
  close();
}

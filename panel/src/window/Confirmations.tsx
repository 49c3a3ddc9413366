// The sheets that ask before something that cannot be taken back.
import type { ComponentChildren } from "preact";
import { isolated } from "../lib/words.ts";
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

const withoutServer = (name: string) => name.replace(/ Server$/, "");
/** An app's own name inside one of our sentences, kept from the translator. */
const named = (app: string) => isolated(withoutServer(app));

/** The words of each sheet. `serving` names the apps that this computer serves now. */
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
        title: `Delete ${isolated(confirmation.name)} from this computer?`,
        detail:
          "Its pairing and the record that it was here both go, and nothing here can put them back. Your record of what was asked is kept.",
        verb: "Delete",
        working: "Deleting…",
        keep: "Keep it",
        danger: true,
        pose: "gone",
      };
    case "unpair": {
      const { environment } = confirmation;
      const name = isolated(confirmation.name);
      const unpair = { verb: "Disconnect", working: "Disconnecting…", keep: "Keep it", pose: "gone" } as const;
      return environment
        ? {
            ...unpair,
            title: `Stop serving ${name} (${environment})?`,
            detail: `Only the ${environment} key to this computer is deleted. Its other side keeps serving, and pairing again starts on its own site.`,
          }
        : {
            ...unpair,
            title: `Stop serving ${name}?`,
            detail:
              "Its key to this computer is deleted; pairing again starts on its own site. Your record of what was asked is kept.",
          };
    }
    case "disconnect": {
      const names = namesInWords(serving);
      return {
        title: "Disconnect this computer?",
        detail: !serving.length
          ? "Nothing is being served here right now. Your Activity record is kept."
          : many
            ? `${names} stop being served here and go back to their own plan. Your Activity record is kept.`
            : `${names} stops being served here and goes back to its own plan. Your Activity record is kept.`,
        verb: "Disconnect",
        working: "Disconnecting…",
        keep: "Stay connected",
        pose: "gone",
      };
    }
    case "pause":
      return {
        title: "Pause Korvi?",
        detail: !serving.length
          ? "Nothing runs on this computer until you resume. Nothing is lost."
          : many
            ? `${namesInWords(serving)} use their own plan until you resume. Nothing is lost.`
            : `${namesInWords(serving)} uses its own plan until you resume. Nothing is lost.`,
        verb: "Pause",
        working: "Pausing…",
        keep: "Keep running",
        pose: "paused",
      };
    case "moveChats": {
      const { count, shape } = confirmation;
      const rex = confirmation.source.startsWith("Rex");
      const [source, target] = [named(confirmation.source), named(confirmation.target)];
      const detail =
        shape === "threads"
          ? "Each becomes a thread and uses one AI turn."
          : shape === "splits"
            ? rex
              ? `They keep the layout they had in ${source}. Rex's sessions close first.`
              : `They keep the layout they had in ${source}. ${source} quits first.`
            : rex
              ? "Each opens in a window of its own. Rex's sessions close first."
              : `Each opens in a window of its own. ${source} quits first.`;
      return {
        title: count === 1 ? `Move 1 chat to ${target}?` : `Move ${count} chats to ${target}?`,
        detail,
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

/** The count that really went, not the one that was offered, and how many did not. */
function movedText(chats: number, failed: number, target: string): string {
  if (failed > 0)
    return chats === 1
      ? `Moved 1 chat to ${target}. ${failed} didn't go.`
      : `Moved ${chats} chats to ${target}. ${failed} didn't go.`;
  return chats === 1 ? `Moved 1 chat to ${target}.` : `Moved ${chats} chats to ${target}.`;
}

export async function confirmSheet(confirmation: Confirmation, answering: Answering): Promise<void> {
  const { props, toast, close } = answering;
  switch (confirmation.kind) {
    case "disconnect":
      toast("Disconnecting this computer.");
      return void props.onDisconnect();
    case "pause":
      toast("Pausing this computer.");
      await props.onPause();
      return close();
    case "eraseKept":
      await props.onSetKeepChats("off");
      await props.onEraseKeptChats();
      return close();
    case "forget":
    case "unpair": {
      const forget = confirmation.kind === "forget";
      toast(forget ? `Deleting ${isolated(confirmation.name)}.` : `Disconnecting ${isolated(confirmation.name)}.`);
      if (forget && answering.openApp === confirmation.id) answering.closeApp();
      await (forget ? props.onForgetApp : props.onUnpairApp)(confirmation.id, confirmation.environment);
      return close();
    }
    case "moveChats": {
      const [source, target] = [named(confirmation.source), named(confirmation.target)];
      close();
      const { count } = confirmation;
      answering.note({
        text: count === 1 ? `Moving 1 chat from ${source}…` : `Moving ${count} chats from ${source}…`,
        failed: false,
      });
      try {
        const moved = await props.onMoveApp(confirmation.from, confirmation.to, false);
        answering.note({ text: movedText(moved.chats ?? 0, moved.failed ?? 0, target), failed: false });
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

// Asks whether an app may read and continue the person's chats.
import { LinkIcon } from "../ui/icons.tsx";
import { ApprovalFrame, type SheetProps } from "./ApprovalFrame.tsx";
import { Said } from "./outsideText.tsx";
import { appName, fieldsOf, nameOf, textOf } from "./requestInput.ts";

export function ChatsAccessSheet({ request, queue, onAnswer }: SheetProps) {
  const input = fieldsOf(request.input);
  const place = nameOf(textOf(input.folder).split("/").filter(Boolean).at(-1));
  const developer = nameOf(input.developer);
  const onlyThere = (
    <>
      Only <Said text={place} />
    </>
  );
  return (
    <ApprovalFrame
      queue={queue}
      figure={<LinkIcon />}
      title={
        <>
          Let <Said text={appName(request)} or="An app" /> read and continue your chats?
        </>
      }
      yes={{ label: "All chats", onPress: () => onAnswer("allow") }}
      also={place ? { label: onlyThere, onPress: () => onAnswer("allow", { folder: true }) } : undefined}
      no={{ label: "Don’t allow", onPress: () => onAnswer("deny") }}
    >
      {developer && (
        <p class="fr-lede">
          Made by <Said text={developer} />
        </p>
      )}
    </ApprovalFrame>
  );
}

// Asks whether an app may read and continue the person's chats.
import { isolated } from "../lib/words.ts";
import { LinkIcon } from "../ui/icons.tsx";
import { ApprovalFrame, type SheetProps } from "./ApprovalFrame.tsx";
import { appName, fieldsOf, nameOf, textOf } from "./requestInput.ts";

export function ChatsAccessSheet({ request, queue, onAnswer }: SheetProps) {
  const input = fieldsOf(request.input);
  const place = nameOf(textOf(input.folder).split("/").filter(Boolean).at(-1));
  const developer = nameOf(input.developer);
  const app = appName(request);
  return (
    <ApprovalFrame
      queue={queue}
      figure={<LinkIcon />}
      title={app ? `Let ${isolated(app)} read and continue your chats?` : "Let an app read and continue your chats?"}
      yes={{ label: "All chats", onPress: () => onAnswer("allow") }}
      also={
        place ? { label: `Only ${isolated(place)}`, onPress: () => onAnswer("allow", { folder: true }) } : undefined
      }
      no={{ label: "Don’t allow", onPress: () => onAnswer("deny") }}
    >
      {developer && <p class="fr-lede">{`Made by ${isolated(developer)}`}</p>}
    </ApprovalFrame>
  );
}

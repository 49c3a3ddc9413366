// Asks about a command for the person's terminal, or about no longer asking.
import { TerminalIcon } from "../ui/icons.tsx";
import { ApprovalFrame, type SheetProps } from "./ApprovalFrame.tsx";
import { Scope, ScopeRow, Subject } from "./blocks.tsx";
import { Verbatim } from "./outsideText.tsx";
import { askerOf, fieldsOf, placeText, textOf } from "./requestInput.ts";

export function TerminalSheet({ request, queue, onAnswer }: SheetProps) {
  // Any text is a command, an empty one too: only a request without one asks to stop asking.
  const { run } = fieldsOf(request.input);
  const command = typeof run === "string" ? run : null;
  const folder = textOf(request.cwd);
  const who = askerOf(request);
  const runs = who
    ? `${who} wants to run a command in your terminal`
    : "An app you paired wants to run a command in your terminal";
  const stopsAsking = who
    ? `${who} wants to stop asking before terminal commands`
    : "An app you paired wants to stop asking before terminal commands";
  return (
    <ApprovalFrame
      queue={queue}
      figure={<TerminalIcon />}
      title={command !== null ? runs : stopsAsking}
      yes={{ label: command !== null ? "Run" : "Stop asking", onPress: () => onAnswer("allow") }}
      no={{ label: command !== null ? "Not now" : "Keep asking", onPress: () => onAnswer("deny") }}
    >
      <p class="fr-lede">
        {command !== null
          ? "Nothing runs until you answer. Closing counts as a no."
          : "Commands typed into its terminals would run on this computer without coming here first, until you switch back to Ask first. Closing counts as a no."}
      </p>
      {command !== null && (
        <Subject label={folder && <Verbatim text={placeText(folder)} />}>
          {command.trim() ? <Verbatim text={command} /> : <p>(nothing was sent)</p>}
        </Subject>
      )}
      <Scope>
        <ScopeRow mark="yes">
          {command !== null ? "This command, once" : "Only inside the folders Korvi may use"}
        </ScopeRow>
        <ScopeRow mark="no">
          {command !== null ? "The next one asks again" : "Agents still can't open a terminal"}
        </ScopeRow>
      </Scope>
    </ApprovalFrame>
  );
}

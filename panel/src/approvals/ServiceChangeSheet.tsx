// Asks about one change in a service that the person has connected.
import { useState } from "preact/hooks";
import { capitalised, isolated, serviceName } from "../lib/words.ts";
import { PencilIcon } from "../ui/icons.tsx";
import { ApprovalFrame, type SheetProps } from "./ApprovalFrame.tsx";
import { DetailList, Disclosure, Scope, ScopeRow, Subject, WaitingLede } from "./blocks.tsx";
import { Said, Verbatim } from "./outsideText.tsx";
import { askerOf, cut, fieldsOf, nameOf, proseOf, splitServiceTool, valueText } from "./requestInput.ts";

const leadKeys = ["to", "channel", "title", "summary", "subject"];

export function ServiceChangeSheet({ request, queue, onAnswer }: SheetProps) {
  const [open, setOpen] = useState(false);
  const { service, action } = splitServiceTool(proseOf(request.tool));
  const name = serviceName(nameOf(service));
  const shown = <Said text={name} />;
  const who = askerOf(request);
  const details = Object.entries(fieldsOf(request.input))
    .map(([key, value]) => ({ key, text: valueText(value) }))
    .filter(({ text }) => text);
  const lead = details.find(({ key }) => leadKeys.includes(key));
  return (
    <ApprovalFrame
      queue={queue}
      figure={<PencilIcon />}
      title={
        who
          ? `${who} wants to change something in ${isolated(name)}`
          : `An app you paired wants to change something in ${isolated(name)}`
      }
      yes={{ label: "Allow once", onPress: () => onAnswer("allow") }}
      no={{ label: "Deny", onPress: () => onAnswer("deny") }}
    >
      <WaitingLede />
      <Subject label={shown}>
        <Verbatim text={capitalised(action) + (lead ? `: ${cut(lead.text, 120)}` : "")} />
        {details.length > 0 && (
          <Disclosure open={open} onChange={setOpen}>
            {open ? "Hide details" : "Show details"}
          </Disclosure>
        )}
      </Subject>
      {open && (
        <DetailList
          details={details.map(({ key, text }) => ({ label: <Said text={nameOf(key)} />, value: cut(text, 400) }))}
        />
      )}
      <Scope>
        <ScopeRow mark="yes">This one change</ScopeRow>
        <ScopeRow mark="no">The next one asks again</ScopeRow>
      </Scope>
    </ApprovalFrame>
  );
}

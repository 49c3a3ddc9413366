// Asks about one use of a tool, or about a folder to work in.
import { useState } from "preact/hooks";
import type { ApprovalRequest } from "../lib/approvals.ts";
import { inputLabel, summaryKind, toolQuestion } from "../lib/toolWords.ts";
import { isolated } from "../lib/words.ts";
import { FolderIcon } from "../ui/icons.tsx";
import { ToolKindIcon } from "../ui/ToolKindIcon.tsx";
import { ApprovalDetails } from "./ApprovalDetails.tsx";
import { ApprovalFrame, type SheetProps } from "./ApprovalFrame.tsx";
import { Disclosure, Scope, ScopeRow, Subject, WaitingLede } from "./blocks.tsx";
import { Initial, Said, spelledOut, Verbatim } from "./outsideText.tsx";
import { appName, askerOf, cut, fieldsOf, inputDetail, placeText, proseOf, textOf } from "./requestInput.ts";

const previewLength = 140;
const onlyThis = { shell: "This one command", edit: "This one change", web: "This one page", file: "This one file" };

function Asker({ request }: { request: ApprovalRequest }) {
  const [open, setOpen] = useState(false);
  const name = appName(request);
  return (
    <>
      <div class="apv-who">
        <Initial name={name || "An app you paired"} />
        <p class="fr-row-main">
          <b>{name ? `Asked by ${isolated(name)}` : "Asked by an app you paired"}</b>
          <small>{request.kind === "grant" ? "A folder request · just now" : "Just now"}</small>
        </p>
        <Disclosure open={open} onChange={setOpen}>
          {open ? "Hide" : "Details"}
        </Disclosure>
      </div>
      {open && <ApprovalDetails request={request} />}
    </>
  );
}

function FolderGrant({ request, queue, onAnswer }: SheetProps) {
  const [remember, setRemember] = useState(false);
  const input = fieldsOf(request.input);
  const everything = input.auto === true;
  const path = placeText(textOf(input.path) || textOf(request.cwd));
  // Inside a sentence the folder is plain text, so that the sentence stays one; nothing unseen passes in it.
  const inside = isolated(spelledOut(path));
  const who = askerOf(request);
  const wantsEverything = who
    ? `${who} wants to run everything in a folder`
    : "An app you paired wants to run everything in a folder";
  const wantsFolder = who ? `${who} wants to work in a folder` : "An app you paired wants to work in a folder";
  return (
    <ApprovalFrame
      queue={queue}
      figure={<FolderIcon />}
      title={everything ? wantsEverything : wantsFolder}
      option={
        <label class="apv-remember">
          <input type="checkbox" checked={remember} onChange={(event) => setRemember(event.currentTarget.checked)} />
          Don’t ask again for this folder
        </label>
      }
      yes={{
        label: everything ? "Run everything here" : "Allow this folder",
        onPress: () => (remember ? onAnswer("allow", { remember }) : onAnswer("allow")),
      }}
      no={{ label: "Deny", onPress: () => onAnswer("deny") }}
    >
      <WaitingLede />
      <Subject label="Folder">
        <Verbatim text={path} />
      </Subject>
      {everything ? (
        <Scope>
          <ScopeRow mark="yes">{`Read, edit and run any command inside ${inside}, without asking`}</ScopeRow>
          <ScopeRow mark="ask">Your browser still asks you each time</ScopeRow>
        </Scope>
      ) : (
        <Scope>
          <ScopeRow mark="yes">{`Read anything inside ${inside}`}</ScopeRow>
          {input.write ? (
            <ScopeRow mark="ask">Writing, editing or running asks you each time</ScopeRow>
          ) : (
            <ScopeRow mark="no">No writing, editing or running</ScopeRow>
          )}
        </Scope>
      )}
      <Asker request={request} />
    </ApprovalFrame>
  );
}

function ToolSubject({ tool, input, folder }: { tool: string; input: unknown; folder: string }) {
  const fields = fieldsOf(input);
  const detail = inputDetail(input) ?? "";
  const isCommand = detail === fields.command;
  // The description is only the app's claim, and harm can lie at a command's end: a command starts in full view.
  const [expanded, setExpanded] = useState(isCommand);
  const description = proseOf(fields.description);
  const whole = isCommand ? detail : placeText(detail);
  const showLabel = description ? "Show command" : "Show more";
  const plainLabel = description ? "What it will do" : inputLabel(tool);
  const folderLabel = folder && (
    <>
      In <Verbatim text={placeText(folder)} />
    </>
  );
  return (
    <Subject label={folderLabel || plainLabel}>
      {description && (
        <p>
          <Said text={description} />
        </p>
      )}
      {detail && (expanded || !description) && <Verbatim text={expanded ? whole : cut(whole, previewLength)} />}
      {!detail && !description && <p>(nothing was sent)</p>}
      {detail && (description || whole.length > previewLength) && (
        <Disclosure open={expanded} onChange={setExpanded}>
          {expanded ? "Hide command" : showLabel}
        </Disclosure>
      )}
    </Subject>
  );
}

function ToolUse({ request, queue, onAnswer }: SheetProps) {
  const tool = textOf(request.tool);
  const kind = summaryKind(tool);
  const folder = kind === "web" ? "" : textOf(request.cwd);
  const beyond = folder ? "Anything outside this folder" : "The next one asks again";
  const allowFolder = { label: "Allow all in this folder", onPress: () => onAnswer("allow", { folder: true }) };
  return (
    <ApprovalFrame
      queue={queue}
      figure={<ToolKindIcon summary={tool} />}
      title={toolQuestion(tool, askerOf(request))}
      yes={{ label: "Allow once", onPress: () => onAnswer("allow") }}
      also={folder ? allowFolder : undefined}
      no={{ label: "Deny", onPress: () => onAnswer("deny") }}
    >
      <WaitingLede />
      <ToolSubject tool={tool} input={request.input} folder={folder} />
      <Scope>
        <ScopeRow mark="yes">{onlyThis[kind]}</ScopeRow>
        <ScopeRow mark="no">{kind === "web" ? "Any other page" : beyond}</ScopeRow>
      </Scope>
      <Asker request={request} />
    </ApprovalFrame>
  );
}

export function ToolApprovalSheet(props: SheetProps) {
  return props.request.kind === "grant" ? <FolderGrant {...props} /> : <ToolUse {...props} />;
}

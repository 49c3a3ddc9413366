// Asks whether an app may use skills, connections or more tools.
import type { ComponentChildren } from "preact";
import { isolated } from "../lib/words.ts";
import { LinkIcon, ShieldIcon, SparklesIcon } from "../ui/icons.tsx";
import { ApprovalFrame, type SheetProps } from "./ApprovalFrame.tsx";
import { Scope, ScopeRow } from "./blocks.tsx";
import { Initial, Said } from "./outsideText.tsx";
import { appName, type Fields, fieldsOf, listOf, nameOf, proseOf } from "./requestInput.ts";

const writes = (connection: Fields) => connection.access === "write";
const connectionName = (connection: Fields) => nameOf(connection.name) || nameOf(connection.service);

function Row({ mark, note, children }: Partial<Record<"mark" | "note" | "children", ComponentChildren>>) {
  return (
    <li class="fr-row">
      {mark}
      <p class="fr-row-main">
        <b>{children}</b>
        {note && <small>{note}</small>}
      </p>
    </li>
  );
}

function IconMark({ children }: { children: ComponentChildren }) {
  return <span class="apv-mark">{children}</span>;
}

function skillRow(skill: Fields) {
  const mark = (
    <IconMark>
      <SparklesIcon />
    </IconMark>
  );
  const name = nameOf(skill.name);
  return (
    <Row mark={mark} note={<Said text={proseOf(skill.description)} or="A skill you added to Korvi" />}>
      {name ? `The ${isolated(name)} skill` : "A skill"}
    </Row>
  );
}

function connectionRow(connection: Fields) {
  const name = connectionName(connection);
  const account = <Said text={proseOf(connection.account)} or="Signed in on this computer" />;
  return (
    <Row mark={<Initial name={name} />} note={writes(connection) ? "Asks you before each change" : account}>
      {writes(connection) ? `Make changes in ${isolated(name)}` : `Read your ${isolated(name)}`}
    </Row>
  );
}

function toolRow(tool: Fields) {
  const mark = (
    <IconMark>
      <ShieldIcon />
    </IconMark>
  );
  return (
    <Row mark={mark}>
      <Said text={proseOf(tool.text) || proseOf(tool.kind)} or="(nothing was sent)" />
    </Row>
  );
}

/** The title, one sentence whose only holes are the names. */
function wantsToUse(app: string, skills: Fields[], connections: Fields[]): string {
  const who = app && isolated(app);
  const [skill, connection] = [skills[0], connections[0]];
  if (skill && !connection) {
    const name = skills.length === 1 ? nameOf(skill.name) : "";
    if (name)
      return who
        ? `${who} wants to use the ${isolated(name)} skill`
        : `An app you paired wants to use the ${isolated(name)} skill`;
    return who ? `${who} wants to use skills` : "An app you paired wants to use skills";
  }
  if (connection && !skill) {
    const name = connections.length === 1 ? connectionName(connection) : "";
    if (name) return who ? `${who} wants to use ${isolated(name)}` : `An app you paired wants to use ${isolated(name)}`;
    return who ? `${who} wants to use connections` : "An app you paired wants to use connections";
  }
  return who ? `${who} wants to use skills and connections` : "An app you paired wants to use skills and connections";
}

export function ConsentSheet({ request, queue, onAnswer }: SheetProps) {
  const input = fieldsOf(request.input);
  const [skills, connections, tools] = [listOf(input.skills), listOf(input.connections), listOf(input.tools)];
  const app = appName(request);
  const frame = {
    queue,
    yes: { label: "Allow", onPress: () => onAnswer("allow") },
    no: { label: "Don’t allow", onPress: () => onAnswer("deny") },
  };
  const rows = [...skills.map(skillRow), ...connections.map(connectionRow), ...tools.map(toolRow)];
  const list = rows.length > 0 && <ul class="fr-rows">{rows}</ul>;
  const onlyFor = (
    <ScopeRow mark="yes">
      {app
        ? `Only for ${isolated(app)}, until you turn it off in Settings`
        : "Only for this app, until you turn it off in Settings"}
    </ScopeRow>
  );

  // The app's words for what it wants stay out of our sentence, in the list below it.
  if (tools.length > 0 && tools.length === rows.length) {
    const title = app ? `Let ${isolated(app)} do more on this computer?` : "Let this app do more on this computer?";
    return (
      <ApprovalFrame {...frame} figure={<LinkIcon />} title={title}>
        <p class="fr-lede">It asked for this in a task. Without it, the task goes on as chat.</p>
        {list}
        <Scope>{onlyFor}</Scope>
      </ApprovalFrame>
    );
  }

  const title = wantsToUse(app, skills, connections);
  return (
    <ApprovalFrame {...frame} figure={connections.length > 0 ? <LinkIcon /> : <SparklesIcon />} title={title}>
      <p class="fr-lede">You set these up in Korvi. The app never sees your logins.</p>
      {list}
      <Scope>
        {onlyFor}
        {/* Tools may change things unasked, so neither promise holds beside them. */}
        {tools.length === 0 &&
          (connections.some(writes) ? (
            <ScopeRow mark="ask">Every change asks you first</ScopeRow>
          ) : (
            <ScopeRow mark="no">No changes to anything</ScopeRow>
          ))}
      </Scope>
    </ApprovalFrame>
  );
}

import { useState } from "preact/hooks";
import { ConnectionsSettings } from "../../src/lending/ConnectionsSettings.tsx";
import { SkillsSettings } from "../../src/lending/SkillsSettings.tsx";
import type { Lending, ServiceTool } from "../../src/lib/lending.ts";
import type { Policy } from "../../src/lib/policy.ts";
import { SegmentedChoice } from "../../src/ui/SegmentedChoice.tsx";
import { samplePolicy } from "../samples.ts";
import type { Stories } from "../stories.ts";
import { Frame } from "./passport.tsx";

const none = () => {};

const apps = [
  { id: "fieldnotes", name: "Fieldnotes", icon: null },
  { id: "ledger", name: "Ledger", icon: null },
];

const tool = (name: string, description: string, write = false): ServiceTool => ({ name, description, write });
const mailTools = [
  tool("search_threads", "Finds threads by sender, subject or words in them."),
  tool("read_thread", "Reads every message of one thread."),
  tool("list_labels", "Lists the labels of the mailbox."),
  tool("draftReply", "Writes a draft answer to a thread, and leaves it unsent.", true),
  tool("send_message", "Sends a message.", true),
  tool("add-label", "Puts a label on a thread.", true),
  tool("list_openIssues", "A tool whose name needs reading."),
];

const lending: Lending = {
  skills: [
    { name: "release-notes", description: "Writes release notes from the merged changes.", files: 4, bytes: 9_800 },
    { name: "house-style", description: "", files: 3, bytes: 2_560 },
    { name: "figures", description: "", files: 12, bytes: 1_572_864 },
  ],
  claude: [
    { name: "pdf-forms", description: "Fills in PDF forms from a table.", files: 2 },
    { name: "tidy-imports", description: "", files: 1 },
  ],
  connections: [
    { id: "gmail", name: "Gmail", account: "ada@example.com", tools: mailTools },
    { id: "mcp-notes", name: "notes.example.org", url: "https://notes.example.org/mcp", tools: [] },
  ],
  catalogue: [
    {
      id: "gmail",
      name: "Gmail",
      about: "Read, search and draft email.",
      category: "Google",
      popular: true,
      available: true,
    },
    {
      id: "calendar",
      name: "Google Calendar",
      about: "Your events and free time.",
      category: "Google",
      popular: true,
      available: true,
    },
    {
      id: "notion",
      name: "Notion",
      about: "Pages and databases of your workspace.",
      popular: true,
      available: true,
      tools: mailTools.slice(0, 2),
    },
    {
      id: "slack",
      name: "Slack",
      about: "Channels and direct messages.",
      category: "Chat",
      popular: true,
      available: false,
    },
    {
      id: "linear",
      name: "Linear",
      about: "Issues and projects.",
      category: "Developer",
      popular: false,
      available: true,
    },
    {
      id: "github",
      name: "GitHub",
      about: "Repositories, issues and pull requests.",
      category: "Developer",
      popular: false,
      available: true,
    },
    {
      id: "fathom",
      name: "Fathom Analytics",
      about: "Visits to your sites.",
      category: "Developer",
      popular: false,
      available: false,
    },
  ],
};

const grant = samplePolicy({
  skills: { fieldnotes: ["release-notes", "house-style"], ledger: ["release-notes"] },
  connections: { fieldnotes: { gmail: ["read", "write"] }, ledger: { gmail: ["read"] } },
});

/** The rules moved as the program would, so that the switches and levels can be tried. */
function useGrant(start: Policy) {
  const [rules, setRules] = useState(start);
  return {
    grant: rules,
    onSetSkill: (app: string, skill: string, on: boolean) => {
      const lent = (rules.skills[app] ?? []).filter((name) => name !== skill);
      setRules({ ...rules, skills: { ...rules.skills, [app]: on ? [...lent, skill] : lent } });
    },
    onSetAccess: (app: string, service: string, access: string[]) =>
      setRules({
        ...rules,
        connections: { ...rules.connections, [app]: { ...rules.connections[app], [service]: access } },
      }),
  };
}

function Skills({ busy = false, list = lending as Lending | null }) {
  const { grant: rules, onSetSkill } = useGrant(grant);
  return (
    <SkillsSettings
      lending={list}
      apps={apps}
      grant={rules}
      busy={busy}
      onImport={none}
      onRemove={none}
      onSet={onSetSkill}
    />
  );
}

interface ConnectionsStory {
  open?: string | null;
  busy?: boolean;
  connecting?: string | null;
  error?: string | null;
  list?: Lending | null;
  paired?: typeof apps;
}

function Connections({
  open = null,
  busy = false,
  connecting = null,
  error = null,
  list = lending,
  paired = apps,
}: ConnectionsStory) {
  const { grant: rules, onSetAccess } = useGrant(grant);
  const [opened, setOpened] = useState(open);
  return (
    <ConnectionsSettings
      lead={
        opened ? (
          <button type="button" class="btn" onClick={() => setOpened(null)}>
            Back
          </button>
        ) : undefined
      }
      lending={list}
      apps={paired}
      grant={rules}
      busy={busy}
      connecting={connecting}
      error={error}
      open={opened}
      onOpen={setOpened}
      onConnect={none}
      onDisconnect={none}
      onSet={onSetAccess}
    />
  );
}

const choices = [
  { value: "connections", label: "Connections" },
  { value: "skills", label: "Skills" },
];

function Section() {
  const [shown, setShown] = useState("connections");
  return (
    <>
      <SegmentedChoice value={shown} options={choices} label="Connections or skills" onPick={setShown} />
      {shown === "skills" ? <Skills /> : <Connections />}
    </>
  );
}

export default {
  skills: () => (
    <Frame>
      <Skills />
    </Frame>
  ),
  "skills-busy": () => (
    <Frame>
      <Skills busy />
    </Frame>
  ),
  "skills-empty": () => (
    <Frame>
      <Skills list={null} />
    </Frame>
  ),
  connections: () => (
    <Frame>
      <Connections />
    </Frame>
  ),
  "connections-empty": () => (
    <Frame>
      <Connections list={null} />
    </Frame>
  ),
  "connections-waiting": () => (
    <Frame>
      <Connections connecting="https://tools.example.com/mcp" error="Couldn't reach that server just now." />
    </Frame>
  ),
  "service-connected": () => (
    <Frame>
      <Connections open="gmail" />
    </Frame>
  ),
  "service-busy": () => (
    <Frame>
      <Connections open="gmail" busy paired={[]} />
    </Frame>
  ),
  "service-to-connect": () => (
    <Frame>
      <Connections open="notion" />
    </Frame>
  ),
  "service-connecting": () => (
    <Frame>
      <Connections open="calendar" connecting="calendar" />
    </Frame>
  ),
  "service-unavailable": () => (
    <Frame>
      <Connections open="slack" error="That isn't a service Korvi can sign in to." />
    </Frame>
  ),
  "segmented-choice": () => (
    <Frame>
      <Section />
    </Frame>
  ),
} satisfies Stories;

import type { ComponentChildren } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import type { FolderRule, Policy, ToolBucket } from "../../src/lib/policy.ts";
import { BrowserCard, OnlyYouNote } from "../../src/permissions/BrowserCard.tsx";
import { FolderList, FoldersSummaryRow, RuleFolderList, ruleFolders } from "../../src/permissions/FolderLists.tsx";
import { FolderRulesPage } from "../../src/permissions/FolderRulesPage.tsx";
import { GrantCard } from "../../src/permissions/GrantCard.tsx";
import { LoadCard } from "../../src/permissions/LoadCard.tsx";
import { samplePolicy } from "../samples.ts";
import type { Stories } from "../stories.ts";

const none = () => {};
const lists = ["allowTools", "askTools", "denyTools"] as const;
const listOf = (level: ToolBucket) => `${level}Tools` as const;

/** The rules moved as the program would move them, so that the controls can be tried. */
function moved<Lists extends FolderRule>(rules: Lists, tools: string[], level: ToolBucket | null): Lists {
  const next = { ...rules };
  for (const list of lists) next[list] = (rules[list] ?? []).filter((tool) => !tools.includes(tool));
  if (level) next[listOf(level)] = [...(next[listOf(level)] ?? []), ...tools];
  return next;
}

/** The window's size; ?scroll= shows a long story further down. */
function Frame({ children }: { children: ComponentChildren }) {
  const body = useRef<HTMLDivElement>(null);
  useEffect(() => {
    body.current?.scrollTo(0, Number(new URLSearchParams(location.search).get("scroll")));
  }, []);
  return (
    <div class="app" data-clean-ui style={{ width: "400px", height: "740px" }}>
      <div ref={body} class="body">
        <div style={{ display: "flex", flexDirection: "column", gap: "14px", padding: "4px 20px 40px" }}>
          {children}
        </div>
      </div>
    </div>
  );
}

function Heading({ children }: { children: ComponentChildren }) {
  return <h2 class="pp-heading">{children}</h2>;
}

function useRules(start: Policy) {
  const [grant, setGrant] = useState(start);
  return {
    grant,
    onSetTools: (tools: string[], level: ToolBucket) => setGrant(moved(grant, tools, level)),
    onSetFolder: (root: string) => (tools: string[], level: ToolBucket | null) =>
      setGrant({ ...grant, folders: { ...grant.folders, [root]: moved(grant.folders[root] ?? {}, tools, level) } }),
    onSetConcurrency: (value: number) => setGrant({ ...grant, maxConcurrency: value }),
    onSetBrowser: (on: boolean) => setGrant({ ...grant, browser: on }),
  };
}

const ruled = samplePolicy({
  roots: ["/home/ada/work", "/home/ada/notes"],
  folders: {
    "/home/ada/work": { allowTools: ["Bash"], denyTools: ["Write", "Edit", "NotebookEdit"] },
    "/home/ada/work/site/drafts": { denyTools: ["Bash"] },
    "/srv/shared": { allowTools: ["WebSearch", "WebFetch"] },
  },
  browser: true,
});

const overlong = samplePolicy({
  roots: [
    "/home/augusta-ada-king-countess-of-lovelace/projects/analytical-engine/notes-on-the-translation",
    "/home/ada/b",
    "/home/ada/c",
  ],
  allowTools: ["Read", "Glob", "Grep", "mcp__github__create_pull_request_with_a_long_name"],
  folders: {
    "/home/ada/b": { allowTools: ["Write", "Edit", "NotebookEdit", "Bash", "WebSearch", "WebFetch"] },
    "/home/ada/c": { denyTools: ["Read", "Glob", "Grep"] },
  },
  maxConcurrency: 40,
  browser: true,
  chromeDebugging: true,
});

function Settings({ start, pick = false }: { start: Policy; pick?: boolean }) {
  const rules = useRules(start);
  const [open, setOpen] = useState<string | null>(null);
  const { grant } = rules;
  if (open) {
    const rule = !grant.roots.includes(open);
    return (
      <Frame>
        <FolderRulesPage
          grant={grant}
          root={open}
          busy={false}
          rule={rule}
          pick={pick}
          onSet={rules.onSetFolder(open)}
          onChange={rule ? undefined : none}
          onRemove={() => setOpen(null)}
        />
      </Frame>
    );
  }
  return (
    <Frame>
      <Heading>Every folder</Heading>
      <GrantCard grant={grant} busy={false} roots={false} pick={pick} quiet={pick} onSetTools={rules.onSetTools} />
      <Heading>By folder</Heading>
      <FolderList grant={grant} busy={false} onOpen={setOpen} onAdd={none} />
      {ruleFolders(grant).length > 0 && <Heading>Rules</Heading>}
      <RuleFolderList grant={grant} onOpen={setOpen} />
      <Heading>Your Chrome</Heading>
      <BrowserCard grant={grant} busy={false} onSetBrowser={rules.onSetBrowser} onOpenChromeDebugging={none} />
      <OnlyYouNote grant={grant} />
    </Frame>
  );
}

function Grant({ start, ...more }: { start: Policy | null; pick?: boolean; quiet?: boolean; busy?: boolean }) {
  const rules = useRules(start ?? samplePolicy());
  const grant = start && rules.grant;
  return (
    <Frame>
      <Heading>What apps may do here</Heading>
      <GrantCard grant={grant} busy={false} onSetTools={rules.onSetTools} onPickRoot={none} {...more} />
      <OnlyYouNote grant={grant} />
    </Frame>
  );
}

function Folder({ start, root, rule = false, pick = false, quiet = false }: { start: Policy; root: string } & Flags) {
  const rules = useRules(start);
  return (
    <Frame>
      <FolderRulesPage
        grant={rules.grant}
        root={root}
        busy={false}
        rule={rule}
        pick={pick}
        quiet={quiet}
        onSet={rules.onSetFolder(root)}
        onPickRoot={none}
        onChange={rule ? undefined : none}
        onRemove={none}
      />
    </Frame>
  );
}

interface Flags {
  rule?: boolean;
  pick?: boolean;
  quiet?: boolean;
}

function Machine({ start, pick = false, quiet = false }: { start: Policy } & Flags) {
  const rules = useRules(start);
  return (
    <Frame>
      <Heading>How much it takes on</Heading>
      <LoadCard
        grant={rules.grant}
        busy={false}
        pick={pick}
        quiet={quiet}
        onSetTools={rules.onSetTools}
        onSetConcurrency={rules.onSetConcurrency}
      />
      <Heading>Folders</Heading>
      <FoldersSummaryRow grant={rules.grant} onOpen={none} />
    </Frame>
  );
}

export default {
  settings: () => <Settings start={ruled} />,
  "settings-pick": () => <Settings start={ruled} pick />,
  "settings-overlong": () => <Settings start={overlong} />,
  grant: () => <Grant start={samplePolicy()} />,
  "grant-pick": () => <Grant start={samplePolicy({ roots: [] })} pick quiet />,
  "grant-busy": () => <Grant start={overlong} busy />,
  "grant-empty": () => <Grant start={null} />,
  folder: () => <Folder start={ruled} root="/home/ada/work" />,
  "folder-only": () => <Folder start={samplePolicy()} root="/home/ada/work" pick />,
  "folder-rule": () => <Folder start={ruled} root="/home/ada/work/site/drafts" rule quiet />,
  "folders-empty": () => (
    <Frame>
      <FolderList grant={samplePolicy({ roots: [] })} busy={false} onOpen={none} onAdd={none} />
      <FoldersSummaryRow grant={null} onOpen={none} />
    </Frame>
  ),
  machine: () => <Machine start={ruled} />,
  "machine-pick": () => <Machine start={overlong} pick quiet />,
  "browser-off": () => (
    <Frame>
      <BrowserCard grant={samplePolicy()} busy={false} onSetBrowser={none} onOpenChromeDebugging={none} />
      <BrowserCard grant={ruled} busy onSetBrowser={none} onOpenChromeDebugging={none} />
    </Frame>
  ),
} satisfies Stories;

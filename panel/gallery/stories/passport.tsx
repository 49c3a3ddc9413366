import type { ComponentChildren } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import type { Chat } from "../../src/lib/chats.ts";
import type { PassportAgent, PendingFact, ThreadApp, ThreadShare } from "../../src/lib/passport.ts";
import { AppsWithChats } from "../../src/passport/AppsWithChats.tsx";
import { BackupSection } from "../../src/passport/BackupSection.tsx";
import { ChatSharing } from "../../src/passport/ChatSharing.tsx";
import { ChatSharingPopover, type KeepChats } from "../../src/passport/ChatSharingPopover.tsx";
import { FactsWaiting } from "../../src/passport/FactsWaiting.tsx";
import { PassportApps } from "../../src/passport/PassportApps.tsx";
import { PassportSummary } from "../../src/passport/PassportSummary.tsx";
import { SharedChats } from "../../src/passport/SharedChats.tsx";
import { WhatsSaved } from "../../src/passport/WhatsSaved.tsx";
import { PassportSectionList, SettingsIndex } from "../../src/settings/SettingsIndex.tsx";
import { samplePolicy } from "../samples.ts";
import type { Stories } from "../stories.ts";

const none = () => {};
const succeeds = async () => true;

/** The main window's frame around a settings page; ?scroll= shows a long story further down. */
export function Frame({ children }: { children: ComponentChildren }) {
  const body = useRef<HTMLDivElement>(null);
  useEffect(() => {
    body.current?.scrollTo(0, Number(new URLSearchParams(location.search).get("scroll")));
  }, []);
  return (
    <main class="look-next look-next2 look-next3 look-next4 look-next5" data-tone="white" data-sky="graphite">
      <div class="app" data-clean-ui style={{ width: "400px", height: "740px" }}>
        <div class="body" ref={body}>
          <div class="screens">
            <div class="screen" style={{ display: "flex", flexDirection: "column", gap: "12px" }}>
              {children}
            </div>
          </div>
        </div>
      </div>
    </main>
  );
}

/** Presses a button of the story once it is drawn, to show what opens behind it. */
export function usePress(name: string) {
  useEffect(() => {
    const named = (button: HTMLButtonElement) =>
      [
        button.getAttribute("aria-label"),
        button.textContent,
        document.getElementById(button.getAttribute("aria-labelledby") ?? "")?.textContent,
      ].includes(name);
    if (name) [...document.querySelectorAll("button")].find(named)?.click();
  }, [name]);
}

const facts: PendingFact[] = [
  {
    id: "f1",
    text: "Prefers British spelling in everything written for the newsletter.",
    section: "me",
    page: "Style",
    via: "Fieldnotes",
    source: "a chat on Tuesday",
  },
  {
    id: "f2",
    text: "Works with Babbage & Co. on the engine drawings.",
    section: "brain",
    page: "Companies",
    source: "a run",
  },
  {
    id: "f3",
    text: "Finished the translation of Menabrea's paper and sent the notes, which run to three times its length, to the printer with a request for proofs by the end of the month, after a long exchange about table G and the Bernoulli numbers, which she wants set in a larger type than the rest of the notes so that the steps of the calculation can be followed line by line.",
    section: "feed",
    page: "This week",
    via: "Ledger",
    source: "email",
  },
];

const apps = [
  { id: "fieldnotes", name: "Fieldnotes", icon: null },
  { id: "ledger", name: "Ledger", icon: null },
  { id: "atlas", name: "Atlas of the Analytical Engine and its Notes", icon: null },
];

const agents = (claude: Partial<PassportAgent> = {}, codex: Partial<PassportAgent> = {}): PassportAgent[] => [
  { runtime: "claude-code", name: "Claude Code", present: true, connected: true, ...claude },
  { runtime: "codex", name: "Codex", present: true, connected: true, ...codex },
];

const threadApps: ThreadApp[] = [
  { key: "signed:fieldnotes", name: "Fieldnotes", developer: "Pellary Ltd", folder: "/home/ada/work/notes" },
  { key: "unsigned:scratch", name: "Scratchpad" },
  { key: "signed:ledger", name: "Ledger", developer: "Tarnel" },
];

const shares: ThreadShare[] = [
  { thread: "t1", title: "Planning the engine's card reader", access: "read", app: "fieldnotes" },
  { thread: "t2", title: "", access: "continue", app: "fieldnotes" },
];

const chat = (id: string, title: string, thread?: string): Chat => ({
  runtime: "claude-code",
  id,
  title,
  at: Date.now(),
  cwd: "/home/ada/work",
  thread,
});
const chats = [
  chat("c1", "Planning the engine's card reader", "t1"),
  chat("c2", "Bernoulli numbers, note G", "t3"),
  chat("c3", "A second turn on note G", "t3"),
  chat("c4", "Drafting the newsletter", "t4"),
  chat("c5", "No thread here"),
];

const grant = samplePolicy({ passport: { fieldnotes: { read: ["me"] }, ledger: { read: ["me"] } } });

function Apps({ busy = false, start = grant }: { busy?: boolean; start?: typeof grant }) {
  const [rules, setRules] = useState(start);
  const set = (ids: string[], on: boolean) => {
    const passport = { ...rules.passport };
    for (const id of ids) {
      if (on) passport[id] = { read: ["me"] };
      else delete passport[id];
    }
    setRules({ ...rules, passport });
  };
  return (
    <PassportApps
      apps={apps}
      grant={rules}
      busy={busy}
      onSet={(id, on) => set([id], on)}
      onSetAll={(ids, on) => set(ids, on)}
    />
  );
}

function Sharing({ start, busy = false }: { start: PassportAgent[] | null; busy?: boolean }) {
  const [list, setList] = useState(start);
  const [resume, setResume] = useState(true);
  const [live, setLive] = useState(false);
  return (
    <ChatSharing
      agents={list}
      busy={busy}
      onSet={(runtime, on) =>
        setList((list ?? []).map((agent) => (agent.runtime === runtime ? { ...agent, connected: on } : agent)))
      }
      resumeLists={resume}
      onSetResumeLists={setResume}
      liveSync={live}
      onSetLiveSync={setLive}
    />
  );
}

function Popover({ inline = false, start = "words" as KeepChats | null, open = false, busy = false }) {
  const [keep, setKeep] = useState(start);
  const [locked, setLocked] = useState(false);
  const [list, setList] = useState(agents({}, { connected: false }));
  usePress(open ? "Chat sharing" : "");
  return (
    <div style={{ display: "flex", justifyContent: "flex-end", minHeight: "300px" }}>
      <div style={{ width: inline ? "100%" : undefined }}>
        <ChatSharingPopover
          agents={list}
          resumeLists
          busy={busy}
          onSet={(on) => setList(list.map((agent) => ({ ...agent, connected: agent.present && on })))}
          keep={keep}
          onSetKeep={setKeep}
          locked={locked}
          onSetLocked={setLocked}
          inline={inline}
        />
      </div>
    </div>
  );
}

interface BackupStory {
  on: boolean | null;
  code?: string | null;
  at?: number | null;
  note?: string | null;
  restoreError?: string | null;
  busy?: boolean;
  threads?: boolean;
  press?: string;
}

function Backup({ press = "", ...start }: BackupStory) {
  const [on, setOn] = useState(start.on);
  const [code, setCode] = useState(start.code ?? null);
  const [threads, setThreads] = useState(start.threads ?? false);
  usePress(press);
  return (
    <BackupSection
      on={on}
      code={code}
      at={start.at ?? null}
      note={start.note ?? null}
      onNow={none}
      restoreError={start.restoreError ?? null}
      busy={start.busy ?? false}
      onSet={(next) => {
        setOn(next);
        setCode(next ? "K7QF-2M9D-XW4C-8HTR-PL3N" : null);
      }}
      onDismissCode={() => setCode(null)}
      onRestore={async () => false}
      threads={threads}
      onSetThreads={async (next, given) => {
        if (given !== undefined && given !== "K7QF-2M9D-XW4C-8HTR-PL3N") return false;
        setThreads(next);
        return true;
      }}
    />
  );
}

const today = new Date();
today.setHours(9, 41, 0, 0);

const refusal =
  "Error: this computer already has a passport with 14 facts. Restore with --replace to put the backup in its place.";

export default {
  "facts-waiting": () => (
    <Frame>
      <FactsWaiting facts={facts} busy={false} onSettle={none} />
    </Frame>
  ),
  "facts-rewording": () => {
    usePress("Reword: Works with Babbage & Co. on the engine drawings.");
    return (
      <Frame>
        <FactsWaiting facts={facts} busy={false} onSettle={none} />
      </Frame>
    );
  },
  "facts-busy": () => (
    <Frame>
      <FactsWaiting facts={facts.slice(0, 2)} busy onSettle={none} />
    </Frame>
  ),
  "facts-empty": () => (
    <Frame>
      <FactsWaiting facts={[]} busy={false} onSettle={none} />
      <p>(Nothing waits: the card is not drawn.)</p>
    </Frame>
  ),
  summary: () => (
    <Frame>
      <PassportSummary waiting={3} readers={2} onOpen={none} onOpenOnline={none} band />
      <PassportSummary waiting={0} readers={1} onOpen={none} onOpenOnline={none} />
    </Frame>
  ),
  "summary-empty": () => (
    <Frame>
      <PassportSummary waiting={0} readers={0} band />
      <PassportSummary waiting={0} readers={0} />
    </Frame>
  ),
  "section-list": () => (
    <Frame>
      <SettingsIndex
        title="What apps can use"
        rows={[{ page: "passport", value: "3 waiting", attention: true }]}
        onOpen={none}
      />
      <PassportSectionList
        rows={[
          { key: "apps", value: "2 of 3" },
          { key: "agents", value: "On" },
          { key: "saved" },
          { key: "backup", value: "Off" },
        ]}
        onOpen={none}
      />
    </Frame>
  ),
  apps: () => (
    <Frame>
      <Apps />
    </Frame>
  ),
  "apps-busy": () => (
    <Frame>
      <Apps busy />
    </Frame>
  ),
  "apps-empty": () => (
    <Frame>
      <PassportApps apps={[]} grant={null} busy={false} onSet={none} onSetAll={none} />
    </Frame>
  ),
  "chat-sharing": () => (
    <Frame>
      <Sharing start={agents()} />
      <Sharing start={agents({}, { present: false, connected: false })} />
    </Frame>
  ),
  "chat-sharing-busy": () => (
    <Frame>
      <Sharing start={agents({}, { connected: false })} busy />
    </Frame>
  ),
  "chat-sharing-refused": () => (
    <Frame>
      <ChatSharing
        agents={agents({ connected: false }, { connected: false })}
        busy={false}
        onSet={none}
        resumeLists={false}
        onSetResumeLists={none}
        liveSync={false}
        onSetLiveSync={none}
        error="This build of Korvi can't share chats between Claude Code and Codex."
      />
    </Frame>
  ),
  "chat-sharing-empty": () => (
    <Frame>
      <Sharing start={[]} />
    </Frame>
  ),
  popover: () => (
    <Frame>
      <Popover open />
    </Frame>
  ),
  "popover-inline": () => (
    <Frame>
      <Popover inline start="all" />
      <Popover inline start={null} busy />
    </Frame>
  ),
  "popover-empty": () => (
    <Frame>
      <ChatSharingPopover agents={[]} resumeLists={false} busy={false} onSet={none} inline />
    </Frame>
  ),
  saved: () => (
    <Frame>
      <WhatsSaved />
    </Frame>
  ),
  "backup-before": () => (
    <Frame>
      <Backup on={false} />
    </Frame>
  ),
  "backup-during": () => (
    <Frame>
      <Backup on={true} busy />
    </Frame>
  ),
  "backup-after": () => (
    <Frame>
      <Backup on={true} code="K7QF-2M9D-XW4C-8HTR-PL3N" />
    </Frame>
  ),
  "backup-done": () => (
    <Frame>
      <Backup on={true} at={today.getTime()} note="Backed up. One file was too large to include." threads />
    </Frame>
  ),
  "backup-chats-code": () => (
    <Frame>
      <Backup on={false} press="Chats too" />
    </Frame>
  ),
  "backup-restore-refused": () => (
    <Frame>
      <Backup on={true} at={today.getTime() - 86_400_000} restoreError={refusal} press="Restore from Backup…" />
    </Frame>
  ),
  "backup-unknown": () => (
    <Frame>
      <BackupSection
        on={null}
        code={null}
        at={null}
        note={null}
        restoreError={null}
        busy={false}
        onSet={none}
        onDismissCode={none}
        onRestore={succeeds}
      />
    </Frame>
  ),
  "apps-with-chats": () => (
    <Frame>
      <AppsWithChats apps={threadApps} busy={false} onRemove={none} />
      <SharedChats shares={shares} chats={chats} busy={false} onShare={none} />
    </Frame>
  ),
  "shared-chats-choosing": () => {
    usePress("Share a Chat…");
    return (
      <Frame>
        <SharedChats shares={shares} chats={chats} busy={false} onShare={none} />
      </Frame>
    );
  },
  "chats-busy": () => (
    <Frame>
      <AppsWithChats apps={threadApps} busy onRemove={none} />
      <SharedChats shares={shares} chats={chats} busy onShare={none} />
    </Frame>
  ),
  "chats-empty": () => (
    <Frame>
      <AppsWithChats apps={[]} busy={false} onRemove={none} />
      <SharedChats shares={[]} chats={[]} busy={false} onShare={none} />
      <p>(No app holds chats, and nothing is shared: neither card is drawn.)</p>
    </Frame>
  ),
  "mistyped-answer": () => (
    <Frame>
      <FactsWaiting
        facts={[{ id: 3 }, null, { id: "f9", text: "Keeps a fact whose other keys are missing." }] as never}
        busy={false}
        onSettle={none}
      />
      <ChatSharing agents={[{ runtime: "codex" }, "x"] as never} busy={false} onSet={none} resumeLists liveSync />
      <AppsWithChats apps={{ key: "signed:x" } as never} busy={false} onRemove={none} />
    </Frame>
  ),
} satisfies Stories;

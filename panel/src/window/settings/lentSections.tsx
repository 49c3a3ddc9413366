// The section pages of what Korvi holds for the person and lends to apps: Passport, Chats, and Connections and Skills.
import { useState } from "preact/hooks";
import { ConnectionsSettings } from "../../lending/ConnectionsSettings.tsx";
import { SkillsSettings } from "../../lending/SkillsSettings.tsx";
import { AppsWithChats } from "../../passport/AppsWithChats.tsx";
import { sharingValue } from "../../passport/ChatSharing.tsx";
import { ChatSharingPopover, type KeepChats } from "../../passport/ChatSharingPopover.tsx";
import { FactsWaiting } from "../../passport/FactsWaiting.tsx";
import { readsPassport } from "../../passport/PassportApps.tsx";
import { PassportSummary } from "../../passport/PassportSummary.tsx";
import { readAgents } from "../../passport/records.ts";
import { PassportSectionList } from "../../settings/SettingsIndex.tsx";
import type { PassportKey } from "../../settings/sections.ts";
import { CleanSection } from "../../ui/cleanParts.tsx";
import { SegmentedChoice } from "../../ui/SegmentedChoice.tsx";
import type { WindowView } from "../view.ts";
import { Hero, SectionHero, type SectionProps } from "./parts.tsx";
import { backupValue, keepsCopies, readersValue, sharingSteps } from "./rules.ts";

/** The paired apps that this computer serves now: the only ones that can be given anything. */
export const currentApps = (view: WindowView) => view.model.apps.filter((app) => app.current);

const keepOf = (keep: unknown): KeepChats | null =>
  keep === "off" || keep === "words" || keep === "all" || keep === "ask" ? keep : null;

export function PassportSection({ view }: SectionProps) {
  const { props } = view;
  const { passport, busy, passportBackup, backupAt, status } = props;
  const open = (page: PassportKey) => view.go({ set: { passportPage: page } });
  const readers = currentApps(view).filter((app) => readsPassport(status?.policy ?? null, app.id)).length;
  return (
    <div class="page-stack g-passport">
      <Hero>
        <PassportSummary
          band
          waiting={passport?.length ?? status?.passport?.pending ?? 0}
          readers={readers}
          onOpen={props.onOpenPassport}
          onOpenOnline={props.onOpenPassportOnline}
        />
      </Hero>
      {passport && (
        <FactsWaiting
          facts={passport}
          busy={busy}
          onSettle={(id, keep, text) => void props.onSettleFact(id, keep, text)}
        />
      )}
      <PassportSectionList
        rows={[
          { key: "apps", value: readersValue(readers) },
          props.passportAgents != null && { key: "agents", value: sharingValue(readAgents(props.passportAgents)) },
          { key: "saved" },
          passportBackup !== null && { key: "backup", value: backupValue(passportBackup, backupAt) },
        ]}
        onOpen={open}
      />
    </div>
  );
}

export function ChatsSection({ view }: SectionProps) {
  const { props } = view;
  const { busy, resumeLists, liveSync } = props;
  const agents = readAgents(props.passportAgents ?? []);
  const keep = keepOf(props.status?.policy?.keepChats);
  // One command after another, each waiting for the review that follows it.
  const setSharing = async (on: boolean) => {
    for (const step of sharingSteps(agents, { resumeLists, liveSync }, on)) {
      const done =
        step.kind === "agent"
          ? await props.onSetPassportAgent(step.runtime, step.on)
          : await (step.kind === "resumeLists" ? props.onSetResumeLists : props.onSetLiveSync)(true);
      if (!done) return;
    }
  };
  const setKeep = (value: "off" | "words" | "all", opener: HTMLElement | null) => {
    if (value === "off" && keepsCopies(keep)) return view.confirm({ kind: "eraseKept", opener });
    void props.onSetKeepChats(value);
  };
  return (
    <div class="page-stack g-chats">
      <SectionHero section="chats" />
      {props.passportAgents != null && (
        <CleanSection title="Your chats">
          <ChatSharingPopover
            inline
            agents={agents}
            resumeLists={resumeLists}
            busy={busy}
            onSet={(on) => void setSharing(on)}
            keep={keep}
            onSetKeep={setKeep}
            locked={props.threadsLocked ?? null}
            onSetLocked={(on) => void props.onSetThreadsLocked(on)}
            error={props.sharingError}
          />
        </CleanSection>
      )}
      <AppsWithChats apps={props.chatApps} busy={busy} onRemove={(key) => void props.onRemoveChatApp(key)} />
    </div>
  );
}

type Lent = "connections" | "skills";

const lentKinds: { value: Lent; label: string }[] = [
  { value: "connections", label: "Connections" },
  { value: "skills", label: "Skills" },
];

export function ConnectionsSection({ view }: SectionProps) {
  const { props, nav } = view;
  const [shown, setShown] = useState<Lent>(nav.settingsSection === "skills" ? "skills" : "connections");
  const open = nav.openService;
  // What both views are lent from, and to whom.
  const lent = {
    lending: props.lending,
    apps: currentApps(view),
    grant: props.status?.policy ?? null,
    busy: props.busy,
  };
  const lead = (
    <div class="pp-lent-head">
      <SectionHero section="connections" />
      <SegmentedChoice value={shown} options={lentKinds} label="Connections or skills" onPick={setShown} />
    </div>
  );
  if (shown === "skills")
    return (
      <div class="page-stack g-skills">
        {lead}
        <SkillsSettings
          {...lent}
          onImport={props.onImportSkill}
          onRemove={props.onRemoveSkill}
          onSet={(app, skill, on) => void props.onSetSkill(app, skill, on)}
        />
      </div>
    );
  return (
    <div class="page-stack g-connections">
      <ConnectionsSettings
        lead={lead}
        {...lent}
        connecting={props.connecting}
        error={props.lendingError}
        open={open}
        onOpen={(id) => view.go({ set: { openService: id } })}
        onConnect={props.onConnect}
        onDisconnect={props.onSignOutConnection}
        onSet={(app, service, access) => void props.onSetConnection(app, service, access)}
      />
    </div>
  );
}

// The passport's sub-pages, reached from Settings or Chats: chat sharing, backup, apps and what is saved.
import { useRef } from "preact/hooks";
import { classes } from "../../lib/classes.ts";
import { BackupSection } from "../../passport/BackupSection.tsx";
import { ChatSharing } from "../../passport/ChatSharing.tsx";
import { PassportApps } from "../../passport/PassportApps.tsx";
import { WhatsSaved } from "../../passport/WhatsSaved.tsx";
import { type PassportKey, passportSections } from "../../settings/sections.ts";
import { PageHero } from "../../ui/heroes.tsx";
import { SettingsIcon } from "../../ui/icons.tsx";
import { LogoTile } from "../../ui/tiles.tsx";
import { BackButton, HeadBar } from "../heads.tsx";
import type { WindowView } from "../view.ts";
import { useHeroGone } from "./headers.tsx";
import { currentApps } from "./lentSections.tsx";
import { Hero } from "./parts.tsx";

function PassportHero({ page }: { page: PassportKey }) {
  const { icon, name, line } = passportSections[page];
  return (
    <Hero>
      <PageHero icon={<SettingsIcon d={icon} />} title={name} line={line} />
    </Hero>
  );
}

function AgentsPage({ view }: { view: WindowView }) {
  const { props } = view;
  const { name, line } = passportSections.agents;
  return (
    <div class="page-stack g-agents">
      <Hero>
        <div class="set-page-hero">
          <span class="pp-marks" aria-hidden="true">
            <LogoTile id="claude-code" name="Claude Code" />
            <LogoTile id="codex" name="Codex" />
          </span>
          <h2 class="set-page-hero-title">{name}</h2>
          <p class="set-page-hero-line">{line}</p>
        </div>
      </Hero>
      <ChatSharing
        agents={props.passportAgents}
        busy={props.busy}
        onSet={(runtime, on) => void props.onSetPassportAgent(runtime, on)}
        resumeLists={props.resumeLists}
        onSetResumeLists={(on) => void props.onSetResumeLists(on)}
        liveSync={props.liveSync}
        onSetLiveSync={(on) => void props.onSetLiveSync(on)}
        error={props.sharingError}
      />
    </div>
  );
}

function BackupPage({ view }: { view: WindowView }) {
  const { props } = view;
  return (
    <div class="page-stack g-backup">
      <PassportHero page="backup" />
      <BackupSection
        on={props.passportBackup}
        code={props.backupCode}
        at={props.backupAt}
        note={props.backupNote}
        onNow={() => void props.onBackupNow()}
        restoreError={props.restoreError}
        busy={props.busy}
        onSet={(on) => void props.onSetBackup(on)}
        onDismissCode={props.onDismissBackupCode}
        onRestore={props.onRestoreBackup}
        threads={props.threadsSync ?? null}
        onSetThreads={props.onSetThreadsSync}
      />
    </div>
  );
}

function AppsPage({ view }: { view: WindowView }) {
  const { props } = view;
  return (
    <div class="page-stack g-passport-apps">
      <PassportHero page="apps" />
      <PassportApps
        apps={currentApps(view)}
        grant={props.status?.policy ?? null}
        busy={props.busy}
        onSet={(app, on) => void props.onSetPassport(app, on)}
        onSetAll={(apps, on) => void props.onSetPassportAll(apps, on)}
      />
    </div>
  );
}

export function PassportPage({ view }: { view: WindowView }) {
  switch (view.nav.passportPage) {
    case "agents":
      return <AgentsPage view={view} />;
    case "backup":
      return <BackupPage view={view} />;
    case "apps":
      return <AppsPage view={view} />;
    case "saved":
      return (
        <div class="page-stack g-saved">
          <PassportHero page="saved" />
          <WhatsSaved />
        </div>
      );
    default:
      return null;
  }
}

export function PassportHeader({ view }: { view: WindowView }) {
  const { passportPage, page } = view.nav;
  const anchor = useRef<HTMLDivElement>(null);
  const gone = useHeroGone(anchor, [page, passportPage].join("|"));
  if (!passportPage) return null;
  return (
    <div ref={anchor} class="head-page">
      <HeadBar
        back={
          <BackButton
            label={page === "context" ? "Chats" : "Passport"}
            onBack={() => view.go({ set: { passportPage: null } })}
          />
        }
      >
        <h1 class={classes("head-band", "head-fade", gone && "is-shown")}>{passportSections[passportPage].name}</h1>
      </HeadBar>
    </div>
  );
}

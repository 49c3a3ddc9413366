// The section pages of Settings that are built: Account, General, Appearance, Language, Notifications,
// Permissions and This computer, and those of lentSections.tsx.
import type { FunctionComponent } from "preact";
import { useState } from "preact/hooks";
import { LanguagePicker } from "../../i18n/LanguagePicker.tsx";
import { serviceDomain } from "../../lib/deployment.ts";
import { machineKind } from "../../lib/machine.ts";
import { memorySizeText } from "../../lib/numbers.ts";
import { hostOf } from "../../lib/words.ts";
import { NotificationSettings } from "../../notices/NotificationSettings.tsx";
import { BrowserCard, OnlyYouNote } from "../../permissions/BrowserCard.tsx";
import { FolderList, RuleFolderList, ruleFolders } from "../../permissions/FolderLists.tsx";
import { GrantCard } from "../../permissions/GrantCard.tsx";
import { LoadCard } from "../../permissions/LoadCard.tsx";
import type { SettingsKey } from "../../settings/sections.ts";
import { PageHero, SettingsHero } from "../../ui/heroes.tsx";
import { ScreenIcon } from "../../ui/icons.tsx";
import { ListPicker } from "../../ui/ListPicker.tsx";
import { displayName } from "../account.tsx";
import { badgesValue, openBadges } from "../badges.tsx";
import { LookSettings } from "../LookSettings.tsx";
import { accountSite } from "../model.ts";
import type { WindowView } from "../view.ts";
import { ChatsSection, ConnectionsSection, PassportSection } from "./lentSections.tsx";
import { Face, Hero, PageGroup, PageRow, PressRow, SectionHero, type SectionProps, SwitchRow } from "./parts.tsx";
import { accountMachines, disconnectLine, hostName, pairingsValue, profileLine } from "./rules.ts";

const openAccount = (view: WindowView) => () => view.props.onOpenListing(`${accountSite(view.props.status)}/account`);

function ProfileSection({ view, onSignOut }: SectionProps) {
  const { status, busy, onSignOutKorvi } = view.props;
  const owner = status?.owner;
  return (
    <div class="page-stack g-profile">
      <Hero person>
        <SettingsHero
          face={<Face name={displayName(owner)} />}
          name={displayName(owner) ?? "Your account"}
          literal={!!displayName(owner)}
          line={profileLine(owner)}
        />
      </Hero>
      <PageGroup>
        <PageRow name="This computer" line={hostName(status) ?? "Signed in"} value="Signed in" />
        {view.model.badges && (
          <PressRow name="Badges" value={badgesValue(view.model.badges)} onPress={openBadges(view)} />
        )}
        <PressRow name="Billing and account" line={`On ${serviceDomain}`} outward onPress={openAccount(view)} />
      </PageGroup>
      {onSignOutKorvi && (
        <PageGroup>
          <PressRow name="Sign out" danger disabled={busy} onPress={onSignOut} />
        </PageGroup>
      )}
    </div>
  );
}

function MachinesGroup({ view }: { view: WindowView }) {
  const machines = accountMachines(view.props.status?.owner);
  if (machines.length === 0) return null;
  return (
    <PageGroup title="Computers on your account" note="Each one serves the apps that were connected on it.">
      {machines.map((machine) => (
        <PageRow
          key={machine.id}
          name={machine.title}
          literal={!machine.current}
          line={machine.line}
          end={
            machine.current ? (
              <span class="page-tag">This one</span>
            ) : (
              <span
                class={machine.up ? "page-dot is-up" : "page-dot"}
                role="img"
                aria-label={machine.up ? "Ready" : "Off"}
              />
            )
          }
        />
      ))}
    </PageGroup>
  );
}

function AdminGroup({ view }: { view: WindowView }) {
  const [open, setOpen] = useState(false);
  const { onboarding, busy } = view.props;
  if (!onboarding) return null;
  const options = onboarding.sources.map(({ value, label }) => ({ value, short: label, said: label }));
  return (
    <PageGroup title="Admin">
      <PageRow
        name="First run"
        end={
          <span class="page-ends">
            <ListPicker
              value={onboarding.source}
              options={options}
              label="Started from"
              open={open}
              onOpen={setOpen}
              onPick={onboarding.onSetSource}
              translate={false}
            />
            <button type="button" class="btn" disabled={busy} onClick={onboarding.onReplay}>
              Replay
            </button>
          </span>
        }
      />
    </PageGroup>
  );
}

function GeneralSection({ view }: SectionProps) {
  const { status, openAtLogin, onSetOpenAtLogin, environments, onShowEnvironments } = view.props;
  const signedIn = !!status?.owner?.signedIn;
  const site = accountSite(status);
  return (
    <div class="page-stack g-account">
      <SectionHero section="account" />
      {openAtLogin !== null && (
        <PageGroup>
          <SwitchRow name="Open at login" on={openAtLogin} onSet={onSetOpenAtLogin} />
        </PageGroup>
      )}
      {signedIn && (
        <PageGroup title="Account">
          <PageRow name="Pairings" line="Back after a reinstall" value={pairingsValue(view.model.apps.length)} />
          <PressRow
            name="Manage account"
            value={<span translate={false}>{hostOf(site)}</span>}
            outward
            onPress={openAccount(view)}
          />
        </PageGroup>
      )}
      <MachinesGroup view={view} />
      <AdminGroup view={view} />
      {status?.owner?.operator && onShowEnvironments && (
        <PageGroup title="Developer">
          <SwitchRow
            name="Show environments"
            line="Development and production, per app"
            on={environments}
            onSet={onShowEnvironments}
          />
        </PageGroup>
      )}
    </div>
  );
}

/** A page that is the section's head over one view of its own. */
const headedBy = (section: SettingsKey, Body: FunctionComponent) => () => (
  <div class={`page-stack g-${section}`}>
    <SectionHero section={section} />
    <Body />
  </div>
);

function NotificationsSection({ view }: SectionProps) {
  const { notifications, onSetNotification, notificationKinds, notificationsBlocked, busy } = view.props;
  return (
    <div class="page-stack g-notifications">
      <SectionHero section="notifications" />
      {notifications && (
        <NotificationSettings
          prefs={notifications}
          onSet={onSetNotification}
          kinds={notificationKinds}
          blocked={notificationsBlocked}
          busy={busy}
          anchor="settings-notifications"
          idBase="settings"
          bare
        />
      )}
    </div>
  );
}

function RulesSection({ view }: SectionProps) {
  const { status, busy, onSetTools, onSetFolderTools, onPickRoot, onAddRoot, onSetBrowser, onOpenChromeDebugging } =
    view.props;
  const grant = status?.policy ?? null;
  const byFolder = !!onSetFolderTools;
  const open = (folder: string) => view.go({ set: { openFolder: folder } });
  return (
    <div class="page-stack g-rules">
      <SectionHero section="rules" />
      <PageGroup title={byFolder ? "Every folder" : "What apps may do here"} card={false}>
        <GrantCard
          grant={grant}
          busy={busy}
          onSetTools={onSetTools}
          onPickRoot={onPickRoot}
          roots={!byFolder}
          pick
          quiet
        />
      </PageGroup>
      <PageGroup title="By folder" card={false}>
        <FolderList grant={grant} busy={busy} onOpen={open} onAdd={onAddRoot} />
      </PageGroup>
      {ruleFolders(grant).length > 0 && (
        <PageGroup title="Rules" card={false}>
          <RuleFolderList grant={grant} onOpen={open} />
        </PageGroup>
      )}
      {grant && onSetBrowser && (
        <PageGroup title="Your Chrome" card={false}>
          <BrowserCard
            grant={grant}
            busy={busy}
            onSetBrowser={onSetBrowser}
            onOpenChromeDebugging={onOpenChromeDebugging}
          />
        </PageGroup>
      )}
      <OnlyYouNote grant={grant} />
    </div>
  );
}

/** The machine's make-up, in a line: its kind and memory. */
function hardwareOf(view: WindowView): string {
  const machine = view.props.status?.machine;
  if (!machine) return "";
  return [machine.arch, memorySizeText(machine.memory?.total)].filter(Boolean).join(" · ");
}

function MachineSection({ view }: SectionProps) {
  const { status, busy, onSetTools, onSetConcurrency } = view.props;
  const current = view.model.apps.filter((app) => app.current).length;
  const line = [machineKind(status), status?.version && `Korvi ${status.version}`].filter(Boolean).join(" · ");
  return (
    <div class="page-stack g-machine">
      <Hero>
        <PageHero icon={<ScreenIcon />} title={hostName(status) ?? "This computer"} line={line} />
      </Hero>
      <PageGroup title="How much it takes on" card={false}>
        <LoadCard
          grant={status?.policy ?? null}
          busy={busy}
          onSetTools={onSetTools}
          onSetConcurrency={onSetConcurrency}
          pick
        />
      </PageGroup>
      <PageGroup title="About">
        <PageRow name="Hardware" value={<span translate={false}>{hardwareOf(view)}</span>} />
        {status?.machine.runKey && <PageRow name="Encryption key" value="In Korvi's home folder" />}
      </PageGroup>
      <PageGroup>
        <PressRow
          name="Disconnect this computer"
          line={disconnectLine(status, current)}
          danger
          disabled={busy || !status?.paired}
          onPress={(opener) => view.confirm({ kind: "disconnect", opener })}
        />
      </PageGroup>
    </div>
  );
}

/** The pages that are built; a section without one shows only its head. */
export const sectionPages: Partial<Record<SettingsKey, FunctionComponent<SectionProps>>> = {
  profile: ProfileSection,
  account: GeneralSection,
  appearance: headedBy("appearance", LookSettings),
  language: headedBy("language", LanguagePicker),
  notifications: NotificationsSection,
  rules: RulesSection,
  machine: MachineSection,
  passport: PassportSection,
  chats: ChatsSection,
  connections: ConnectionsSection,
};

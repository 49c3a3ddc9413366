import type { ComponentChildren } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";
import type { AccountMachine } from "../../src/lib/status.ts";
import { useDarkMode } from "../../src/lib/stores.ts";
import { defaultPrefs, type NoticePrefs } from "../../src/notices/kinds.ts";
import { MainHeader } from "../../src/window/MainHeader.tsx";
import "../../src/window/MainWindow.css";
import { type Nav, navigate, startNav, subPageOpen } from "../../src/window/navigation.ts";
import type { MainWindowProps } from "../../src/window/props.ts";
import { FolderPage, FoldersPage } from "../../src/window/settings/FolderPages.tsx";
import { FolderHeader, FoldersHeader, SectionHeader } from "../../src/window/settings/headers.tsx";
import { SettingsPage } from "../../src/window/settings/SettingsPage.tsx";
import { sampleView } from "../../src/window/settings/sampleView.ts";
import type { WindowView } from "../../src/window/view.ts";
import { sampleApp, sampleOwner, samplePolicy, sampleServing, sampleStatus } from "../samples.ts";
import type { Stories } from "../stories.ts";

function header(view: WindowView): ComponentChildren {
  const { nav } = view;
  if (nav.sectionOpen && !subPageOpen(nav)) return <SectionHeader view={view} />;
  if (nav.openFolder) return <FolderHeader view={view} />;
  if (nav.foldersOpen) return <FoldersHeader view={view} />;
  return <MainHeader view={view} />;
}

function pageOf(view: WindowView): ComponentChildren {
  if (view.nav.openFolder) return <FolderPage view={view} />;
  if (view.nav.foldersOpen) return <FoldersPage view={view} />;
  return <SettingsPage view={view} />;
}

/** The window's outer elements around the Settings page, whose navigation works as it does in the window. */
function Window({
  props,
  start,
  scrolled = 0,
}: {
  props: Partial<MainWindowProps>;
  start: Partial<Nav>;
  scrolled?: number;
}) {
  const dark = useDarkMode();
  const body = useRef<HTMLDivElement>(null);
  useEffect(() => body.current?.scrollTo(0, scrolled), [scrolled]);
  const [nav, setNav] = useState<Nav>({ ...startNav, page: "settings", ...start });
  const view = sampleView(props, nav, {
    go: (action) => setNav((now) => navigate(now, action)),
    show: (page) => setNav((now) => navigate(now, { show: page })),
  });
  const settings = !subPageOpen(nav) ? (nav.sectionOpen ? "page" : "list") : undefined;
  return (
    <div class="tone-room" data-theme={dark ? "dark" : undefined}>
      <main class="look-next look-next2 look-next3 look-next4 look-next5" data-tone="white" data-sky="graphite">
        <div class="app" data-clean-ui data-clean-settings={settings}>
          <header class="banner">{header(view)}</header>
          <div class="body" ref={body}>
            <div class="screens">
              <div class="screen">{pageOf(view)}</div>
            </div>
          </div>
        </div>
      </main>
    </div>
  );
}

const story =
  (props: Partial<MainWindowProps> = {}, start: Partial<Nav> = {}, scrolled = 0) =>
  () => <Window props={props} start={start} scrolled={scrolled} />;

const section = (settingsSection: Nav["settingsSection"]) => ({ settingsSection, sectionOpen: true });

/** The Notifications section where the desktop lets notices through, its switches working. */
function Notifications({ blocked = false }: { blocked?: boolean }) {
  const [notifications, setPrefs] = useState<NoticePrefs>(defaultPrefs);
  const props: Partial<MainWindowProps> = {
    notifications,
    onSetNotification: (kind, on) => setPrefs((now) => ({ ...now, [kind]: on })),
    notificationKinds: ["needs", "pairing", "finished"],
    notificationsBlocked: blocked,
  };
  return <Window props={props} start={section("notifications")} />;
}

const machines: AccountMachine[] = [
  { id: "1", name: "ada-desk", kind: "Linux machine", state: "ready", since: null, current: true },
  { id: "2", name: "studio", kind: "Mac mini", state: "always_on", since: "2026-03-03T21:00:00Z", current: false },
  { id: "3", name: "travel", kind: "MacBook Air", state: "asleep", since: "2026-03-01T08:00:00Z", current: false },
];
const operator = sampleOwner({ operator: true, since: "2025-06-02T10:00:00Z", machines });
const onboarding = {
  source: "korvi",
  sources: ["Korvi", "Pellary", "Tarnel"].map((label) => ({ value: label.toLowerCase(), label })),
  onSetSource: () => {},
  onReplay: () => {},
};

const signedOut = sampleStatus({ owner: sampleOwner({ signedIn: false, email: undefined }) });
const longHost = "workstation-of-the-research-group-third-floor-east.local";
const longEmail = "augusta.ada.king.countess.of.lovelace@analytical-engines.example";
const overlong = sampleStatus({
  owner: sampleOwner({
    email: longEmail,
    since: "2024-01-15T10:00:00Z",
    site: "https://accounts.analytical-engines.example",
  }),
  machine: {
    hostname: longHost,
    platform: "linux",
    arch: "x86_64",
    memory: { total: 68_719_476_736, usable: 60e9 },
    runKey: "key",
  },
  apps: ["fieldnotes", "ledger", "atlas"].map((id) => sampleApp({ id, name: id })),
  serving: ["fieldnotes", "ledger", "atlas"].map((id) => sampleServing({ id, live: true })),
  policy: samplePolicy({
    roots: [
      "/home/ada/work",
      "/home/ada/projects/the-analytical-engine-and-its-notes-by-the-translator",
      "/srv/shared/datasets",
    ],
    folders: {
      "/home/ada/work": { allowTools: ["Bash"], denyTools: ["WebSearch", "WebFetch"] },
      "/home/ada/work/site/public/assets/generated-images": { denyTools: ["Write", "Edit", "NotebookEdit"] },
    },
    browser: true,
    maxConcurrency: 6,
  }),
});

export default {
  list: story(),
  "list-signed-out": story({
    status: signedOut,
    openAtLogin: null,
    updateDownload: { version: "0.2.0", done: 0, total: null },
  }),
  "list-overlong": story({ status: overlong, update: "0.2.0-beta.12" }),
  profile: story({ status: sampleStatus({ owner: operator }) }, section("profile")),
  "profile-overlong": story({ status: overlong }, section("profile")),
  general: story(
    { status: sampleStatus({ owner: operator }), onboarding, onShowEnvironments: () => {} },
    section("account"),
  ),
  "general-signed-out": story({ status: signedOut }, section("account")),
  appearance: story({}, section("appearance")),
  notifications: () => <Notifications />,
  "notifications-blocked": () => <Notifications blocked />,
  permissions: story({}, section("rules")),
  "permissions-overlong": story({ status: overlong }, section("rules")),
  "permissions-scrolled": story({}, section("rules"), 200),
  "permissions-empty": story({ status: sampleStatus({ policy: null }) }, section("rules")),
  machine: story({}, section("machine")),
  "machine-overlong": story({ status: overlong, busy: true }, section("machine")),
  "machine-unpaired": story({ status: sampleStatus({ paired: false, apps: [], serving: [] }) }, section("machine")),
  folders: story({ status: overlong }, { ...section("rules"), foldersOpen: true }),
  "folder-root": story({ status: overlong }, { ...section("rules"), openFolder: "/home/ada/work" }),
  "folder-rule": story(
    { status: overlong },
    { ...section("rules"), foldersOpen: true, openFolder: "/home/ada/work/site/public/assets/generated-images" },
  ),
} satisfies Stories;

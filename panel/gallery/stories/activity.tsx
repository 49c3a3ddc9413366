import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import type { Chat } from "../../src/lib/chats.ts";
import { useDarkMode } from "../../src/lib/stores.ts";
import { ActivityPage } from "../../src/window/activity/ActivityPage.tsx";
import { AppActivityTab, AppPermissionsTab, AppTabBack } from "../../src/window/activity/AppTabs.tsx";
import type { ActivityFilter } from "../../src/window/activity/activity.ts";
import { activityFilter } from "../../src/window/activity/kept.ts";
import { LocalAppPane } from "../../src/window/activity/LocalAppPage.tsx";
import { RequestHeader, RequestPage } from "../../src/window/activity/RequestPage.tsx";
import { RunPane } from "../../src/window/activity/RunPane.tsx";
import { localApp, sampleLog, sampleView, twoAppStatus } from "../../src/window/activity/sampleView.ts";
import { HeadBar } from "../../src/window/heads.tsx";
import { MainHeader } from "../../src/window/MainHeader.tsx";
import "../../src/window/MainWindow.css";
import { type Nav, navigate, startNav } from "../../src/window/navigation.ts";
import type { MainWindowProps } from "../../src/window/props.ts";
import type { WindowView } from "../../src/window/view.ts";
import { sampleApp, sampleEntry, sampleOwner, samplePolicy, sampleServing } from "../samples.ts";
import type { Stories } from "../stories.ts";

function header(view: WindowView): ComponentChildren {
  const { nav } = view;
  const app = view.model.apps.find(({ id }) => id === nav.openApp);
  if (nav.openRequest) return <RequestHeader view={view} />;
  if (app) return <HeadBar back={<AppTabBack view={view} app={app} />} band="App" />;
  return <MainHeader view={view} />;
}

function body(view: WindowView): ComponentChildren {
  const { nav } = view;
  const app = view.model.apps.find(({ id }) => id === nav.openApp);
  if (nav.openRequest) return <RequestPage view={view} />;
  if (app && nav.appTab === "permissions") return <AppPermissionsTab view={view} app={app} />;
  if (app) return <AppActivityTab view={view} app={app} />;
  return <ActivityPage view={view} />;
}

function overlay(view: WindowView): ComponentChildren {
  const { nav } = view;
  if (nav.openRequest) return null;
  if (nav.openRun) return <RunPane view={view} />;
  if (nav.openLocalApp) return <LocalAppPane view={view} />;
  return null;
}

/** The window's outer elements around these pages, whose navigation works as it does in the window. */
function Window({
  props,
  start,
  filter,
}: {
  props: Partial<MainWindowProps>;
  start: Partial<Nav>;
  filter: ActivityFilter;
}) {
  const dark = useDarkMode();
  useState(() => activityFilter.set(filter));
  const [nav, setNav] = useState<Nav>({ ...startNav, page: "activity", ...start });
  const view = sampleView({
    props,
    nav,
    view: {
      go: (action) => setNav((now) => navigate(now, action)),
      show: (page) => setNav((now) => navigate(now, { show: page })),
    },
  });
  const over = overlay(view);
  return (
    <div class="tone-room" data-theme={dark ? "dark" : undefined}>
      <main class="look-next look-next2 look-next3 look-next4 look-next5" data-tone="white" data-sky="graphite">
        <div class="app" data-clean-ui data-clean={over ? "" : undefined}>
          <header class="banner">{header(view)}</header>
          <div class="body">
            <div class="screens">
              <div class="screen">{body(view)}</div>
            </div>
          </div>
          {over}
        </div>
      </main>
    </div>
  );
}

const story =
  (
    props: Partial<MainWindowProps> = {},
    start: Partial<Nav> = {},
    filter: ActivityFilter = { app: null, show: "all" },
  ) =>
  () => <Window props={props} start={start} filter={filter} />;

const log = sampleLog();
const status = twoAppStatus();
const usual = { status, activity: log };
const runOf = (id: string) => log.find(({ runId, kind }) => runId === id && kind === "tool" && !!id) ?? null;
const refused = log.find(({ decision }) => decision === "deny") ?? null;

const long = "Holloway & Daughters Field Research Notebook for the Northern Survey";
const longStatus = twoAppStatus({
  apps: [
    sampleApp({ name: long }),
    sampleApp({ id: "ledger", name: "Ledger", icon: null }),
    ...["Atlas", "Beacon", "Compass", "Drift"].map((name) => sampleApp({ id: name.toLowerCase(), name, icon: null })),
  ],
  serving: [sampleServing({ id: "fieldnotes", name: long, live: true })],
});
const longLog = [
  ...["atlas", "beacon", "compass", "drift"].map((appId, at) =>
    sampleEntry({
      runId: `x${at}`,
      appId,
      kind: "run",
      task: "Look",
      at: new Date(Date.now() - at * 60_000).toISOString(),
    }),
  ),
  ...sampleLog().map((entry) =>
    entry.appId === "fieldnotes" && entry.kind === "run"
      ? { ...entry, task: `${entry.task ?? ""} — and then keep going through every single notebook in the archive` }
      : entry,
  ),
];

const chats: Chat[] = Array.from({ length: 11 }, (_, at) => ({
  runtime: at % 3 ? "claude-code" : "codex",
  id: `c${at}`,
  title: ["Tidy the survey notes", "Fix the export button", "Why does the map tile flicker on resize?"][at % 3] ?? "",
  at: Date.now() - at * 3_600_000,
  cwd: at % 2 ? "/home/ada/work/survey" : "/home/ada/work/atlas",
}));
const zed = localApp({
  name: "Zed Server",
  sessions: { "claude-code": 2, codex: 1 },
  folders: ["/home/ada/work/survey", "/home/ada/work/atlas", "/home/ada"],
  movesIn: "splits",
  chats: chats.map(({ id }) => id),
});
const codex = localApp({ name: "Codex", bundle: "/Applications/Codex.app", movesOut: true, open: false });
const local = { localApps: [zed, codex], allChats: chats };
const lonely = localApp({
  name: "A Very Long Local App Name That Keeps Going (Preview Build)",
  open: false,
  folders: ["~"],
});

const permissions = {
  status: twoAppStatus({
    owner: sampleOwner({ features: ["passport"] }),
    policy: samplePolicy({ chats: { fieldnotes: ["read"] }, passport: { fieldnotes: { read: ["me"] } } }),
  }),
  activity: log,
};

export default {
  page: story(usual),
  empty: story({ status }),
  "empty-no-apps": story({ status: twoAppStatus({ apps: [], serving: [] }) }),
  "nothing-running": story(usual, {}, { app: "ledger", show: "running" }),
  long: story({ status: longStatus, activity: longLog }),
  run: story(usual, { openRun: "r9" }),
  "run-failed": story(usual, { openRun: "r5" }),
  "run-done": story(usual, { openRun: "r4" }),
  request: story(usual, { openRun: "r5", openRequest: refused }),
  "request-allowed": story(usual, { openRequest: runOf("r4") }),
  "app-activity": story(usual, { page: "status", openApp: "fieldnotes", appTab: "activity" }),
  "app-activity-empty": story({ status }, { page: "status", openApp: "ledger", appTab: "activity" }),
  "app-permissions": story(permissions, { page: "status", openApp: "fieldnotes", appTab: "permissions" }),
  "local-app": story(local, { page: "context", openLocalApp: "Zed Server" }),
  "local-app-bare": story({ localApps: [lonely] }, { page: "context", openLocalApp: lonely.name }),
} satisfies Stories;

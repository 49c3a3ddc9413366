import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import type { ActivityEntry } from "../../src/lib/activity.ts";
import type { Status } from "../../src/lib/status.ts";
import { useDarkMode } from "../../src/lib/stores.ts";
import { sampleLog, sampleView } from "../../src/window/activity/sampleView.ts";
import { TabBar } from "../../src/window/Frame.tsx";
import { AllAppsHeader, AllAppsPage, AppsSearchField } from "../../src/window/home/AllAppsPage.tsx";
import { AppHeader, AppPage } from "../../src/window/home/AppPage.tsx";
import { setAppsSearch } from "../../src/window/home/allApps.ts";
import { HomePane } from "../../src/window/home/cleanHome.tsx";
import type { HeroView } from "../../src/window/home/deckRules.ts";
import { HomeDeck } from "../../src/window/home/HomeDeck.tsx";
import { MainHeader } from "../../src/window/MainHeader.tsx";
import "../../src/window/MainWindow.css";
import "../../src/window/settings/settings.css";
import "../../src/window/activity/RequestPage.css";
import { type Nav, navigate, startNav, subPageOpen } from "../../src/window/navigation.ts";
import type { MainWindowProps } from "../../src/window/props.ts";
import type { WindowView } from "../../src/window/view.ts";
import {
  sampleApp,
  sampleEntry,
  sampleOwner,
  samplePolicy,
  sampleRuntime,
  sampleServing,
  sampleStatus,
  sampleUnusable,
} from "../samples.ts";
import type { Stories } from "../stories.ts";

type Form = "clean" | "deck";

function header(view: WindowView): ComponentChildren {
  const { nav } = view;
  if (nav.openApp) return <AppHeader view={view} />;
  if (nav.allAppsOpen) return <AllAppsHeader view={view} />;
  return <MainHeader view={view} />;
}

function body(view: WindowView, hero: { view?: HeroView; open?: boolean }): ComponentChildren {
  const { nav } = view;
  if (nav.openApp) return <AppPage view={view} />;
  if (nav.allAppsOpen) return <AllAppsPage view={view} />;
  if (nav.page === "status") return <HomeDeck view={view} start={hero} />;
  return <p class="home-apps-none">This page is not in these stories.</p>;
}

interface WindowProps {
  props: Partial<MainWindowProps>;
  start: Partial<Nav>;
  form: Form;
  hero: { view?: HeroView; open?: boolean };
  search: string;
}

/** The window's outer elements around Home and the pages it opens, whose navigation works as it does in the window. */
function Window({ props, start, form, hero, search }: WindowProps) {
  const dark = useDarkMode();
  useState(() => setAppsSearch(search));
  const [nav, setNav] = useState<Nav>({ ...startNav, ...start });
  const [folded, setFolded] = useState(false);
  const [spread, setSpread] = useState(false);
  const view = sampleView({
    props,
    nav,
    view: {
      go: (action) => setNav((now) => navigate(now, action)),
      show: (page) => setNav((now) => navigate(now, { show: page })),
      stopping: new Set(["r9"].filter(() => !!props.busy)),
    },
  });
  const sub = subPageOpen(nav);
  const clean = form === "clean" && nav.page === "status" && !sub;
  return (
    <div class="tone-room" data-theme={dark ? "dark" : undefined}>
      <main
        class="look-next look-next2 look-next3 look-next4 look-next5"
        data-tone="white"
        data-sky={clean ? "night" : "graphite"}
      >
        <div
          class="app"
          data-clean-ui={clean ? undefined : ""}
          data-clean={clean ? "" : undefined}
          data-home={(nav.page === "status" && !sub) || undefined}
          data-fold={folded || undefined}
          data-folded={(folded && clean && !spread) || undefined}
        >
          <header class="banner">{header(view)}</header>
          <div class="body">
            <div class="screens">
              <div class="screen">{body(view, hero)}</div>
            </div>
          </div>
          {clean && <HomePane view={view} folded={folded} onFold={setFolded} spread={spread} onSpread={setSpread} />}
          {!sub && <TabBar view={view} chats={false} />}
          <AppsSearchField view={view} />
        </div>
      </main>
    </div>
  );
}

const story =
  (
    props: Partial<MainWindowProps> = {},
    {
      start = {},
      form = "deck",
      hero = {},
      search = "",
    }: { start?: Partial<Nav>; form?: Form; hero?: WindowProps["hero"]; search?: string } = {},
  ) =>
  () => <Window props={props} start={start} form={form} hero={hero} search={search} />;

const day = 86_400;
const inDays = (days: number) => Math.round(Date.now() / 1000 + days * day);
const week = (usedPercent: number, resetsAt: number) => ({
  windows: [{ id: "weekly", kind: "weekly", usedPercent, resetsAt }],
});

const runtimes = [
  sampleRuntime("claude-code", "Claude Code", { plan: "Max", limits: week(38, inDays(2.4)) }),
  sampleRuntime("codex", "Codex", { plan: "Plus", limits: week(72, inDays(0.3)) }),
  sampleRuntime("ollama", "Ollama", {
    costClass: "user-hardware",
    authenticated: null,
    choosesModel: true,
    models: ["qwen3:8b", "llama3.2:3b"],
  }),
];

const apps = [sampleApp(), sampleApp({ id: "ledger", name: "Ledger", icon: null, connect: "https://ledger.example" })];
const serving = [
  sampleServing({ id: "fieldnotes", name: "Fieldnotes", live: true }),
  sampleServing({ id: "ledger", name: "Ledger", live: true }),
];
const status = (more: Partial<Status> = {}) => sampleStatus({ runtimes, apps, serving, ...more });
const log = sampleLog();
const usual = { status: status(), activity: log };
const calm = { status: status(), activity: log.filter(({ runId }) => runId !== "r9") };

const noAi = sampleStatus({ runtimes: [], apps: [], serving: [], owner: null });
const fixing = status({
  runtimes: runtimes.filter(({ id }) => id !== "claude-code"),
  unusable: [sampleUnusable("claude-code", "Claude Code", { updateTo: "2.1.0" })],
});
const paused = status({ paused: true, running: false, connected: false });

const long = "Holloway & Daughters Field Research Notebook for the Northern Survey";
const names = ["Atlas", "Beacon", "Compass", "Drift", "Estuary", "Fathom"];
const manyApps = [
  sampleApp({ name: long }),
  sampleApp({ id: "ledger", name: "Ledger", icon: null }),
  ...names.map((name) => sampleApp({ id: name.toLowerCase(), name, icon: null, connect: null })),
];
const overlong = sampleStatus({
  apps: manyApps,
  serving: manyApps.map(({ id }) => sampleServing({ id, live: id !== "drift" })),
  owner: sampleOwner({ email: "margaret.holloway-fitzgerald@research.example" }),
  machine: {
    hostname: "holloway-research-workstation.local",
    platform: "linux",
    arch: "x86_64",
    memory: null,
    runKey: null,
  },
  runtimes: [
    ...runtimes,
    sampleRuntime("claude-code@studio", "Claude Code", { plan: "Team Premium", limits: week(12, inDays(5)) }),
    sampleRuntime("gemini", "Gemini", { plan: null }),
  ],
  unusable: [sampleUnusable("copilot", "GitHub Copilot")],
  policy: samplePolicy({ preferRuntime: "codex" }),
});
const running = (id: string, appId: string, task: string, ago: number): ActivityEntry =>
  sampleEntry({
    runId: id,
    appId,
    kind: "run",
    runtime: "claude-code",
    task,
    at: new Date(Date.now() - ago * 60_000).toISOString(),
  });
const overlongLog = [
  running("x1", "atlas", "Look through every survey sheet of the northern transect and list what is missing", 2),
  running("x2", "beacon", "Sort the reading list", 5),
  running("x3", "compass", "Draft the grant summary", 9),
  ...log,
];

export default {
  deck: story(usual),
  "deck-open": story(usual, { hero: { open: true } }),
  "deck-passport": story(usual, { hero: { view: "passport" } }),
  "deck-calm": story(calm),
  "deck-no-ai": story({ status: noAi, activity: [] }),
  "deck-fix": story({ status: fixing, activity: log }),
  "deck-paused": story({ status: paused, activity: [] }),
  "deck-no-apps": story({ status: status({ apps: [], serving: [] }), activity: [] }),
  "deck-overlong": story({ status: overlong, activity: overlongLog, waiting: [] }),
  "deck-overlong-open": story({ status: overlong, activity: overlongLog }, { hero: { open: true } }),
  home: story(calm, { form: "clean" }),
  "home-working": story(usual, { form: "clean" }),
  "home-fix": story({ status: fixing, activity: log }, { form: "clean" }),
  "home-paused": story({ status: paused, activity: [] }, { form: "clean" }),
  "home-no-ai": story({ status: noAi, activity: [] }, { form: "clean" }),
  "home-overlong": story({ status: overlong, activity: overlongLog }, { form: "clean" }),
  "all-apps": story({ status: overlong, activity: overlongLog }, { start: { allAppsOpen: true } }),
  "all-apps-search": story({ status: overlong, activity: overlongLog }, { start: { allAppsOpen: true }, search: "a" }),
  "all-apps-nothing": story(
    { status: overlong, activity: overlongLog },
    { start: { allAppsOpen: true }, search: "zebra crossing" },
  ),
  "all-apps-few": story(usual, { start: { allAppsOpen: true } }),
  app: story(usual, { start: { openApp: "fieldnotes" } }),
  "app-quiet": story({ status: status(), activity: [] }, { start: { openApp: "ledger" } }),
  "app-accounts": story({ status: overlong, activity: overlongLog }, { start: { openApp: "atlas" } }),
  "app-store": story(usual, { start: { openApp: "fieldnotes", appTab: "store" } }),
  "app-activity": story(usual, { start: { openApp: "fieldnotes", appTab: "activity" } }),
  "app-disconnected": story(
    { status: status({ serving: [serving[1] ?? sampleServing()] }), activity: log },
    { start: { openApp: "fieldnotes" } },
  ),
  listing: story(usual, { start: { openApp: "pellary", page: "explore" } }),
  "listing-overlong": story({ status: overlong, activity: overlongLog }, { start: { openApp: "tarnel" } }),
} satisfies Stories;

import type { ComponentChildren } from "preact";
import { useEffect, useState } from "preact/hooks";
import "../../src/window/MainWindow.css";
import { AddAiSheet } from "../../src/home/AddAiSheet.tsx";
import { CleanHome, type CleanHomeProps } from "../../src/home/CleanHome.tsx";
import type { AddEntry, HomeAi, HomeAppRow, HomeCard, HomeMenuItem } from "../../src/home/cleanFigure.ts";
import { AiWallet } from "../../src/home/hero/AiWallet.tsx";
import type { HeaderColourId } from "../../src/lib/headerColours.ts";
import { runtimeCatalogue } from "../../src/lib/runtimeCatalogue.ts";
import { setHeaderColour } from "../../src/lib/stores.ts";
import { AiMark } from "../../src/ui/AiMark.tsx";
import {
  ChatIcon,
  CompassIcon,
  GearIcon,
  HistoryIcon,
  PauseIcon,
  PersonIcon,
  RoundGridIcon,
  SignOutIcon,
  SlidersIcon,
  SparklesIcon,
  SwapIcon,
} from "../../src/ui/icons.tsx";
import { serviceLogos } from "../../src/ui/logos.ts";
import type { Stories } from "../stories.ts";

const none = () => {};

const claude: HomeAi = {
  id: "claude-code",
  kind: "claude-code",
  name: "Claude Code",
  plan: "Max plan",
  week: 34,
  tasks: 41,
  resets: "Friday",
};
const codex: HomeAi = {
  id: "codex",
  kind: "codex",
  name: "Codex",
  plan: "Plus plan",
  week: 72,
  tasks: 12,
  resets: "Monday",
};
const ollama: HomeAi = { id: "ollama", kind: "ollama", name: "Ollama", free: true, tasks: 3 };

const addable = runtimeCatalogue
  .filter(({ id }) => !["claude-code", "codex", "ollama"].includes(id))
  .map(({ id, name }) => ({ id, kind: id, name }));

const adds: AddEntry[] = runtimeCatalogue.map(({ id, name, pays }) => ({ id, kind: id, name, sub: pays, go: none }));

const icon = (id: string) => serviceLogos[id] ?? null;

const apps: HomeAppRow[] = [
  {
    id: "notion",
    name: "Notion",
    sub: "Summarised the week's notes",
    icon: icon("notion"),
    value: "Running",
    tone: "live",
  },
  { id: "linear", name: "Linear", sub: "Triaged 12 new issues", icon: icon("linear"), value: "2h ago" },
  { id: "fieldnotes", name: "Fieldnotes", sub: "Connected", letter: "F", value: "Not reaching it", tone: "warn" },
  { id: "figma", name: "Figma", sub: "Renamed the layers of Checkout", icon: icon("figma"), value: "Yesterday" },
  { id: "stripe", name: "Stripe", sub: "Connected", icon: icon("stripe"), value: "Failed", tone: "bad" },
];

const menu: HomeMenuItem[] = [
  { id: "settings", label: "Settings", icon: <GearIcon />, onPick: none },
  { id: "appearance", label: "Appearance", icon: <SlidersIcon />, onPick: none },
  { id: "pause", label: "Pause", icon: <PauseIcon />, rule: true, onPick: none },
  { id: "tour", label: "Take the tour", icon: <SparklesIcon />, onPick: none },
  { id: "profile", label: "Profile", icon: <PersonIcon />, onPick: none },
  { id: "switch", label: "Switch account", icon: <SwapIcon />, onPick: none },
  { id: "sign-out", label: "Sign out", icon: <SignOutIcon />, onPick: none },
];

const offers: HomeCard[] = [
  {
    key: "ai",
    title: "Add another AI",
    sub: "Use every plan you pay for",
    icon: <AiMark kind="gemini" name="Gemini" size={44} />,
    onOpen: none,
  },
  {
    key: "apps",
    title: "Find an app",
    sub: "Runs on the AIs you have",
    icon: <CompassIcon />,
    onOpen: none,
    onDismiss: none,
  },
];

const alerts: HomeCard[] = [
  {
    key: "codex",
    title: "Codex",
    sub: "Signed out",
    warn: true,
    icon: <AiMark kind="codex" name="Codex" size={34} />,
    act: { label: "Sign in", run: none },
  },
  {
    key: "update",
    title: "Korvi 0.4.2",
    sub: "Ready when you restart",
    icon: <HistoryIcon />,
    act: { label: "Restart", run: none },
  },
];

const stack = (ais: HomeAi[]) => () => (
  <AiWallet
    cards={ais.map(({ id, name, plan, week, tasks, trouble }) => ({
      id,
      name,
      plan: plan?.replace(/ plan$/, "") ?? null,
      left: week == null ? null : 100 - week,
      resets: null,
      tasks,
      warn: !!trouble,
      warnWord: trouble,
    }))}
    lead={ais[0]?.id ?? null}
    onOpen={none}
  />
);

const base = (ais: HomeAi[]): CleanHomeProps => ({
  ais,
  addable,
  adds,
  total: 48,
  stack: stack(ais),
  spread: false,
  onSpread: none,
  onViewAll: none,
  onUsage: none,
  used: true,
  state: { text: "Ready", tone: "ok" },
  face: <span translate={false}>A</span>,
  owner: { name: "Ada Lovelace", email: "This computer is ready" },
  menu,
  defaultAi: "claude-code",
  pause: { id: "pause", label: "Pause", onPick: none },
  onUpdate: none,
  updateReady: false,
  card: null,
  alerts: [],
  offers,
  apps,
  appsOpen: false,
  onAppsOpen: none,
  findApp: { icons: [icon("gmail"), icon("notion")].filter((address) => address !== null) },
  onAsk: () => none,
  onAddApp: none,
  onAddAi: none,
  onAllAis: none,
  onGetAi: none,
  onOpenAi: none,
  onOpenApp: none,
  onSettings: none,
  folded: false,
  onFold: none,
  working: null,
});

/** The window's own frame around the view, at the window's size, with its floating tab bar. */
function Window({ children, height = 740 }: { children: ComponentChildren; height?: number }) {
  return (
    <div class="tone-room">
      <main
        class="look-next look-next2 look-next3 look-next4 look-next5"
        data-sky="night"
        data-tone="white"
        // The window's own edges hold what is fixed, as they do in the program.
        style={{ width: "400px", height: `${height}px`, overflow: "hidden", contain: "layout" }}
      >
        <div class="app" data-clean="" data-home="" data-folded={height < 740 ? "" : undefined}>
          {children}
          {height === 740 && (
            <nav class="tabs ms-tabs ch-bar" aria-label="Sections">
              {(
                [
                  ["Home", RoundGridIcon],
                  ["Activity", HistoryIcon],
                  ["Chats", ChatIcon],
                ] as const
              ).map(([label, Icon], at) => (
                <button key={label} type="button" class="tab" aria-pressed={at === 0}>
                  <Icon />
                  <span>{label}</span>
                </button>
              ))}
            </nav>
          )}
        </div>
      </main>
    </div>
  );
}

/** A home whose spread, fold and apps list work as the window's would. */
function Live({ props, press, head = "white" }: { props: CleanHomeProps; press?: string[]; head?: HeaderColourId }) {
  const [spread, setSpread] = useState(props.spread);
  const [folded, setFolded] = useState(!!props.folded);
  const [appsOpen, setAppsOpen] = useState(props.appsOpen);
  useState(() => setHeaderColour(head));
  useEffect(() => {
    // Each press once the one before has been drawn.
    const timers = (press ?? []).map((selector, at) =>
      setTimeout(() => document.querySelector<HTMLElement>(selector)?.click(), 100 * (at + 1)),
    );
    // ?scroll shows the foot of the page.
    if (new URLSearchParams(location.search).has("scroll")) document.querySelector(".ch")?.scrollTo({ top: 9999 });
    return () => timers.forEach(clearTimeout);
  }, [press]);
  return (
    <Window height={folded ? 366 : 740}>
      <CleanHome
        {...props}
        spread={spread}
        onSpread={setSpread}
        folded={folded}
        onFold={setFolded}
        appsOpen={appsOpen}
        onAppsOpen={setAppsOpen}
      />
    </Window>
  );
}

const home =
  (ais: HomeAi[], more: Partial<CleanHomeProps> = {}, press?: string[], head?: HeaderColourId) =>
  () => <Live props={{ ...base(ais), ...more }} press={press} head={head} />;

const longAis: HomeAi[] = [
  {
    ...claude,
    id: "claude-code@work",
    name: "Claude Code for the whole research department",
    plan: "Team Premium plan",
  },
  { ...codex, trouble: "Signed out" },
  { id: "mistral-vibe", kind: "mistral-vibe", name: "Mistral Vibe", tasks: 1280, plan: null },
  ollama,
  { id: "gemini", kind: "gemini", name: "Gemini", tasks: 0, week: 3 },
];

const longApps: HomeAppRow[] = [
  ...apps,
  {
    id: "long",
    name: "An app with a name far longer than any row was made for",
    sub: "Rewrote the onboarding emails for every one of the twelve regional teams",
    value: "Not reaching it",
    tone: "warn",
  },
];

const sheet =
  (more: Partial<Parameters<typeof AddAiSheet>[0]> = {}, height = 740) =>
  () => (
    <Window height={height}>
      <AddAiSheet entries={adds.slice(2)} onClose={none} onMore={none} {...more} />
    </Window>
  );

export default {
  usual: home([claude, codex, ollama]),
  "one-ai": home([{ ...claude, week: 30 }], { used: false, onUpdate: null, offers: offers.slice(0, 1) }),
  "one-free": home([ollama], { card: null, offers: [], apps: [] }),
  "state-warn": home([claude, codex], {
    state: { text: "Not reaching Korvi", tone: "warn" },
    alerts,
    card: { ...alerts[0], key: "fix" } as HomeCard,
  }),
  "state-off": home([claude], { state: { text: "Starting up", tone: "off" }, offers: [] }),
  empty: home([], { apps: [], offers: [] }),
  overlong: home(
    longAis,
    {
      apps: longApps,
      alerts,
      owner: { name: "Augusta Ada King, Countess of Lovelace", email: "augusta.ada.king@analytical-engines.example" },
    },
    undefined,
  ),
  "overlong-one": home(
    [{ ...claude, name: "Claude Code for the whole research department", trouble: "Out of date" }],
    {
      menu: [...menu, { id: "onboarding", label: "Start onboarding again from the very beginning", onPick: none }],
      owner: { name: "Augusta Ada King, Countess of Lovelace", email: "augusta.ada.king@analytical-engines.example" },
    },
    [".ch-face", "[data-sub='profile']"],
  ),
  wallet: home([claude, codex, ollama], { spread: true }),
  "menu-account": home([claude, codex], {}, [".ch-face"]),
  "menu-theme": home([claude, codex], {}, [".ch-face", "[data-sub='theme']"]),
  "menu-profile": home([claude], {}, [".ch-face", "[data-sub='profile']"]),
  "menu-ais": home([claude, codex, ollama], { folded: true }, [".ch-pill"]),
  "menu-ai": home([claude], {}, [".ch-pill"]),
  "menu-bell": home([claude, codex], { alerts }, [".ch-bell"]),
  "head-night": home([claude, codex, ollama], {}, undefined, "night"),
  "head-lime": home([claude], { used: false }, undefined, "lime"),
  "head-coral": home([claude, codex], { alerts }, undefined, "coral"),
  folded: home([claude, codex, ollama], { folded: true }),
  "folded-working": home([claude], {
    folded: true,
    working: { title: "Summarise the week's notes", app: "Notion", icon: icon("notion"), more: 1, open: none },
  }),
  "folded-quiet": home([claude], { folded: true, apps: [] }),
  apps: home([claude, codex], { appsOpen: true }),
  "apps-folded": home([claude, codex], { appsOpen: true, folded: true }),
  "add-ai": home([claude], {}, ["[data-act='add-ai']"]),
  "sheet-pick": sheet({ entries: adds }),
  "sheet-few": sheet({ entries: adds.slice(3, 6) }),
  "sheet-none": sheet({ entries: [] }),
  "sheet-folded": sheet({ entries: adds, folded: true, onUnfold: none }, 366),
} satisfies Stories;

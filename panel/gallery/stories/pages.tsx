import type { ComponentChildren } from "preact";
import { useEffect, useState } from "preact/hooks";
import { CleanAiPage, type CleanAiPageProps } from "../../src/ais/CleanAiPage.tsx";
import type { ModelChoice } from "../../src/ais/modelChoices.ts";
import { type MyAi, SubscriptionsPage, type SubscriptionsTab } from "../../src/ais/SubscriptionsPage.tsx";
import { AppMenuCard, type AppMenuCardProps } from "../../src/home/AppMenuCard.tsx";
import { CleanRunPage, type CleanRunPageProps } from "../../src/home/CleanRunPage.tsx";
import { effortLevels } from "../../src/lib/ais.ts";
import type { Listing } from "../../src/lib/listings.ts";
import { builtinCatalogue } from "../../src/store/builtinCatalogue.ts";
import { CleanExplore, type CleanExploreProps } from "../../src/store/CleanExplore.tsx";
import { FileIcon, PencilIcon, TerminalIcon } from "../../src/ui/icons.tsx";
import { LiveClock } from "../../src/ui/LiveClock.tsx";
import { AppIcon, LogoTile } from "../../src/ui/tiles.tsx";
import type { Stories } from "../stories.ts";

const none = () => {};
const pellary = builtinCatalogue.find(({ id }) => id === "pellary");
const long = "Fieldnotes for Research Teams and Their Very Long Department Names";

/** A page of the clean design covers the window's `.app`. */
function Clean({ children }: { children: ComponentChildren }) {
  return (
    <div class="app" data-clean data-clean-ui>
      {children}
    </div>
  );
}

/** The window folded to half its height. */
const half = (story: () => ComponentChildren) => () => <div style={{ height: "370px" }}>{story()}</div>;

/** Presses what the story wants open, one after the other, once each is drawn. */
function Pressed({ selector, children }: { selector: string[]; children: ComponentChildren }) {
  useEffect(() => {
    const timers = selector.map((one, at) =>
      setTimeout(() => document.querySelector<HTMLElement>(one)?.click(), 100 * (at + 1)),
    );
    return () => timers.forEach(clearTimeout);
  }, []);
  return <>{children}</>;
}

// The run page.

const actions: CleanRunPageProps["actions"] = [
  { key: "1", said: "Read a file: notes/plan.md", sub: "14:02", refused: false, icon: <FileIcon />, open: none },
  { key: "2", said: "Changed a file: src/app.ts", sub: "14:05", refused: false, icon: <PencilIcon />, open: none },
  { key: "3", said: "Ran a command: rm -rf build", sub: "Refused", refused: true, icon: <TerminalIcon />, open: none },
  { key: "4", said: "Looked through your files", sub: "14:07", refused: false, icon: <FileIcon /> },
];

const run = (more: Partial<CleanRunPageProps>) => () => (
  <Clean>
    <CleanRunPage
      title="Summarise this week's customer calls"
      appName="Pellary"
      appIcon={pellary?.icon ?? null}
      aiKind="claude-code"
      aiName="Claude Code"
      state="done"
      when="Today at 14:02"
      took="6m"
      asked="Summarise this week's customer calls and list the three things people asked for most, with a quote for each."
      attachments={[
        { title: "Calls this week", sub: "Tab · pellary.example", web: true, open: none },
        { title: "calls-2024.csv", sub: "~/Documents", web: false },
      ]}
      actions={actions}
      onBack={none}
      {...more}
    />
  </Clean>
);

// The AI page.

const levels = effortLevels("claude-code").map(({ id, words }) => ({ id, said: words }));
const cloudModels: ModelChoice[] = [
  { key: "opus", name: "Opus 4.1", on: true, efforts: ["low", "medium"] },
  { key: "sonnet", name: "Sonnet 4.5", on: true },
  { key: "haiku", name: "Haiku 4.5", on: false },
];
const picker = (value: string, options: [string, string][]) => ({
  value,
  options: options.map(([value, said]) => ({ value, short: said, said })),
  onPick: none,
});

const cloud: CleanAiPageProps = {
  kind: "claude-code",
  name: "Claude Code",
  plan: "ada@example.com · Max plan",
  facts: [
    { figure: 38, unit: "%", label: "Used, week" },
    { figure: 12, unit: "%", label: "5 hours" },
    { figure: 24, label: "Tasks" },
    { figure: 3, label: "Apps" },
  ],
  isDefault: false,
  onDefault: none,
  model: picker("sonnet", [
    ["", "Auto"],
    ["opus", "Opus 4.1"],
    ["sonnet", "Sonnet 4.5"],
  ]),
  effort: picker("", [["", "Auto"], ...levels.map(({ id, said }): [string, string] => [id, said])]),
  models: cloudModels,
  allModels: false,
  onModels: none,
  effortLevels: levels,
  onEfforts: none,
  permissions: "What it can do on this computer",
  onPermissions: none,
  account: "ada@example.com",
  onSignOut: none,
  usage: <p style={{ padding: "40px 0", textAlign: "center" }}>The usage view draws here.</p>,
  onBack: none,
};

/** The AI page with its models kept as the program would keep them, so that the sheet can be tried. */
function LiveAi(props: CleanAiPageProps) {
  const [models, setModels] = useState(props.models);
  const [all, setAll] = useState(props.allModels);
  const [isDefault, setDefault] = useState(props.isDefault);
  return (
    <CleanAiPage
      {...props}
      isDefault={isDefault}
      onDefault={() => setTimeout(() => setDefault(true), 600)}
      models={models}
      allModels={all}
      onModels={(keys) =>
        setTimeout(() => {
          setModels((now) => now?.map((model) => ({ ...model, on: keys === null || keys.includes(model.key) })));
          setAll(keys === null);
        }, 600)
      }
      onEfforts={(key, efforts) =>
        setTimeout(
          () => setModels((now) => now?.map((model) => (model.key === key ? { ...model, efforts } : model))),
          600,
        )
      }
    />
  );
}

const ai =
  (more: Partial<CleanAiPageProps>, press: string[] = []) =>
  () => (
    <Clean>
      <Pressed selector={press}>
        <LiveAi {...cloud} {...more} />
      </Pressed>
    </Clean>
  );

const localModels = [
  {
    id: "qwen3:8b",
    name: "Qwen 3",
    sub: "8B · 5.2 GB · Balanced",
    mark: <LogoTile id="model-qwen" name="Qwen" />,
    on: true,
  },
  {
    id: "llama3.2",
    name: "Llama 3.2",
    sub: "3B · 2.0 GB · Balanced",
    mark: <LogoTile id="model-llama" name="Llama" />,
    on: false,
  },
  {
    id: "gpt-oss:20b",
    name: "gpt-oss",
    sub: "20B · 13 GB · Full precision",
    mark: <LogoTile id="model-gpt-oss" name="gpt-oss" />,
    on: false,
  },
];

const local: Partial<CleanAiPageProps> = {
  kind: "ollama",
  name: "Ollama",
  plan: "Open models, on this computer",
  facts: [
    { figure: 3, label: "Models" },
    { figure: 9, label: "Tasks" },
    { figure: 1, label: "App" },
  ],
  model: null,
  effort: null,
  models: null,
  effortLevels: [],
  account: null,
  onSignOut: null,
  usage: null,
  local: { models: localModels, onDefault: none, onGet: none },
};

// The subscriptions page.

const availableAis = [
  { id: "copilot", kind: "copilot", name: "GitHub Copilot", sub: "Copilot plan" },
  { id: "gemini", kind: "gemini", name: "Gemini", sub: "Google account" },
  { id: "devin", kind: "devin", name: "Devin", sub: "Devin plan" },
  { id: "grok", kind: "grok", name: "Grok", sub: "Grok plan" },
];
const mine: MyAi[] = [
  {
    id: "claude-code",
    kind: "claude-code",
    name: "Claude Code",
    sub: "Max · Default",
    week: 62,
    value: "Ready",
    trouble: false,
  },
  { id: "codex", kind: "codex", name: "Codex CLI", sub: "Plus", week: 18, value: "Ready", trouble: false },
  { id: "ollama", kind: "ollama", name: "Ollama", sub: "On this computer", value: "Free", trouble: false },
  { id: "gemini@work", kind: "gemini", name: "Gemini", sub: "Work", value: "Signed out", trouble: true },
];

function Subscriptions({
  start,
  ...more
}: { start: SubscriptionsTab } & Partial<Parameters<typeof SubscriptionsPage>[0]>) {
  const [tab, setTab] = useState(start);
  return (
    <Clean>
      <SubscriptionsPage
        tab={tab}
        onTab={setTab}
        available={availableAis}
        mine={mine}
        total={44}
        used={false}
        onOpen={none}
        onSetUp={none}
        usage={<p style={{ padding: "40px 0", textAlign: "center" }}>The usage view draws here.</p>}
        onUsage={none}
        onBack={none}
        {...more}
      />
    </Clean>
  );
}

// The store.

const games: Listing[] = [
  {
    id: "quill",
    name: "Quill",
    blurb: "Writes your release notes from what changed.",
    category: "Developer",
    kind: "Command line",
  },
  { id: "chess", name: "Chess Coach", blurb: "Explains every move you make.", category: "Games", kind: "Game" },
  {
    id: "atlas",
    name: long,
    blurb: "A research notebook that reads every paper you drop in, and keeps track of who said what, when and where.",
    category: "Files & Productivity",
    kind: "Research notebook",
    featured: true,
    tagline: "Every paper, read and remembered.",
  },
];
const explore =
  (catalog: readonly Listing[], more: Partial<CleanExploreProps> = {}, press: string[] = []) =>
  () => (
    <Clean>
      <Pressed selector={press}>
        <CleanExplore
          catalog={catalog}
          paired={({ id }) => id === "tarnel"}
          onPick={none}
          onAct={none}
          onBack={none}
          {...more}
        />
      </Pressed>
    </Clean>
  );

// The app's card.

const card = (more: Partial<AppMenuCardProps>) => () => (
  <div class="app" data-clean-ui>
    <div class="body">
      <div class="screen">
        <AppMenuCard
          name="Pellary"
          icon={<AppIcon app={{ name: "Pellary", icon: pellary?.icon ?? null }} />}
          line="12 tasks this week · Connected"
          onOpen={none}
          onAccess={none}
          onActivity={none}
          ai={{ id: "claude-code", name: "Claude Code" }}
          usedWeek="64% of AI time"
          runs={[
            { key: "a", title: "Working", sub: "Now", state: "live", onPick: none, onStop: none },
            { key: "b", title: "Summarise the call notes", sub: "2h ago", value: "4m", state: "done", onPick: none },
            {
              key: "c",
              title: "Draft the weekly update",
              sub: "Yesterday",
              value: "Stopped",
              state: "stopped",
              onPick: none,
            },
          ]}
          ais={[
            { id: "claude-code", name: "Claude Code", on: true, locked: true, onToggle: none },
            { id: "codex", name: "Codex CLI", on: false, locked: false, onToggle: none },
          ]}
          passport
          onPassport={none}
          onStore={none}
          onDisconnect={none}
          {...more}
        />
      </div>
    </div>
  </div>
);

export default {
  "run-done": run({}),
  "run-failed": run({
    state: "failed",
    error: "Claude Code stopped: the folder ~/Work/notes isn't one this computer lets apps use.",
    took: "2m",
  }),
  "run-running": run({
    state: "running",
    title: long,
    appName: long,
    took: <LiveClock since={Date.now() - 3_725_000} />,
    onStop: none,
    asked: null,
    attachments: [],
  }),
  "run-bare": run({
    appName: null,
    appIcon: null,
    aiKind: null,
    aiName: null,
    title: "A task",
    took: "—",
    asked: null,
    attachments: [],
    actions: [],
  }),
  "ai-cloud": ai({}),
  "ai-trouble": ai({ trouble: { said: "Signed out", act: "Sign in", run: none }, account: null, facts: [] }),
  "ai-default": ai({ isDefault: true, allModels: true }),
  "ai-models": ai({}, [".ce-ai .ce-card:not(.ce-default) .ce-row"]),
  "ai-model-detail": ai({}, [".ce-ai .ce-card:not(.ce-default) .ce-row", ".ce-model-open"]),
  "ai-menu": ai({}, [".ce-pick-face"]),
  "ai-local": ai(local),
  "ai-local-empty": ai({ ...local, facts: [{ figure: 0, label: "Models" }], local: { models: [], onGet: none } }),
  "ai-long": ai({ name: long, plan: "augusta.ada.king@analytical-engines.example · Enterprise plan" }),
  "subs-available": () => <Subscriptions start="available" />,
  "subs-yours": () => <Subscriptions start="yours" />,
  "subs-empty": () => <Subscriptions start="available" available={[]} mine={[]} total={null} />,
  "subs-sheet": () => (
    <Pressed selector={[".ce-subs .ce-row"]}>
      <Subscriptions start="available" />
    </Pressed>
  ),
  "explore-main": explore(builtinCatalogue),
  "explore-more": explore([...builtinCatalogue, ...games]),
  "explore-sections": explore([...builtinCatalogue, ...games], {
    sections: [
      { id: "picks", kind: "cards", title: "Picks for you", listingIds: ["pellary", "tarnel"] },
      { id: "evening", kind: "shelf", title: "For the evening", subtitle: "Games and more", listingIds: ["chess"] },
      { id: "all", kind: "all", title: "All apps" },
    ],
  }),
  "explore-collection": explore([...builtinCatalogue, ...games], {}, [".ce-more"]),
  "explore-search": explore([...builtinCatalogue, ...games], {}, [".ex-top .ce-round"]),
  "explore-folded": explore([...builtinCatalogue, ...games], { folded: true }),
  "explore-half": half(explore([...builtinCatalogue, ...games], { folded: true })),
  "run-half": half(run({ state: "running", took: <LiveClock since={Date.now() - 65_000} />, onStop: none })),
  "menu-card": card({}),
  "menu-bare": card({
    onOpen: null,
    ai: null,
    usedWeek: null,
    runs: [],
    ais: [],
    passport: null,
    onStore: null,
    onDisconnect: null,
  }),
  "menu-settings": card({ ai: null, runs: [], ais: [] }),
  "menu-long": card({ name: long, line: "1 task this week · Running", usedWeek: "100% of AI time" }),
} satisfies Stories;

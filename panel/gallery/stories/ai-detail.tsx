import type { ComponentChildren } from "preact";
import { useEffect, useState } from "preact/hooks";
import { AiDetailPage, type AiDetailPageProps, type AiEntry } from "../../src/ais/AiDetailPage.tsx";
import { createSwiper } from "../../src/ais/aiSwipe.ts";
import { aiViews, missingAis } from "../../src/lib/ais.ts";
import type { Runtime } from "../../src/lib/status.ts";
import { sampleRuntime, sampleStatus } from "../samples.ts";
import type { Stories } from "../stories.ts";

const none = () => {};
const inHours = (hours: number) => Math.round(Date.now() / 1000 + hours * 3600);

const entry = (runtime: Runtime, account: string | null = null): AiEntry => {
  const [view] = aiViews(sampleStatus({ runtimes: [runtime] }));
  if (!view) throw new Error("no sample AI");
  return { ...view, account };
};

const claude = entry(
  sampleRuntime("claude-code", "Claude Code", {
    plan: "Max plan",
    version: "2.1.4",
    limits: {
      windows: [
        { id: "week", kind: "weekly", label: "Weekly · All models", usedPercent: 62, resetsAt: inHours(52) },
        { id: "five", kind: "session", label: "5-hour", usedPercent: 93, resetsAt: inHours(2.2) },
        { id: "week:opus", kind: "weekly", label: "Weekly · Opus", usedPercent: 40, resetsAt: inHours(52) },
      ],
    },
  }),
  "ada@example.com",
);
const codex = entry(
  sampleRuntime("codex", "Codex", {
    plan: "Plus",
    limits: { windows: [{ id: "week", kind: "weekly", label: "Weekly", usedPercent: 20 }] },
  }),
);
const ollama = entry(
  sampleRuntime("ollama", "Ollama", {
    costClass: "user-hardware",
    choosesModel: true,
    models: ["qwen3:8b", "llama3.2"],
  }),
);
const missing = missingAis(sampleStatus()).find(({ id }) => id === "gemini") ?? ollama;

const modelOptions = ["opus", "sonnet", "haiku"].map((value) => ({ value, short: value, said: value }));
const effortOptions = ["low", "medium", "high"].map((value) => ({ value, short: value, said: value }));

function Page(props: Partial<AiDetailPageProps> & { ai: AiEntry }) {
  const [long, setLong] = useState(false);
  const [model, setModel] = useState("opus");
  const [effort, setEffort] = useState("medium");
  return (
    <Body>
      <AiDetailPage
        parts={["Models", "Permissions"]}
        onPart={none}
        using="opus"
        model={{ value: model, options: modelOptions, onPick: setModel }}
        long={{ on: long, onToggle: () => setLong(!long) }}
        effort={{ value: effort, options: effortOptions, onPick: setEffort }}
        onSignOut={none}
        swiper={createSwiper()}
        {...props}
      />
    </Body>
  );
}

/** Opens the tab that the story is about, once it is drawn. */
function OnTab({ tab, children }: { tab: string; children: ComponentChildren }) {
  useEffect(() => {
    const timer = setTimeout(() => document.querySelector<HTMLElement>(`[data-tab="${tab}"]`)?.click(), 100);
    return () => clearTimeout(timer);
  }, [tab]);
  return <>{children}</>;
}

/** The window's scrolling body, in which the pickers place their lists. */
const Body = ({ children }: { children: ComponentChildren }) => (
  <div class="body" style={{ height: "100%", overflow: "auto" }}>
    {children}
  </div>
);

const week = {
  tasks: 14,
  last: Date.now() - 40 * 60_000,
  apps: [
    { id: "fieldnotes", name: "Fieldnotes" },
    { id: "pellary", name: "Pellary" },
    { id: "ledger", name: "Ledger" },
  ],
};

const cardProps = (ai: AiEntry): Partial<AiDetailPageProps> & { ai: AiEntry } => ({
  ai,
  card: true,
  weekStats: week,
  nearby: { prev: codex, next: ollama, at: 1, of: 3 },
  acts: [{ id: "default", label: "Make default", onPick: none, on: true }],
  accounts: [
    { id: ai.id, label: "ada@example.com", plan: "Max" },
    { id: `${ai.id}@work`, label: "Work", plan: "Team" },
  ],
  onAddAccount: none,
});

const longName = "Claude Code for the Research and Field Operations Department";
const overlong = entry(
  sampleRuntime("claude-code@ada.lovelace-analytical-engines.example", longName, {
    plan: "Max 20x with Extra Usage for Teams plan",
    version: "2.1.4-nightly.20260304+build.9981",
    limits: {
      windows: [
        { id: "week", kind: "weekly", label: "Weekly", usedPercent: 95, resetsAt: inHours(100) },
        {
          id: "w:x",
          kind: "weekly",
          label: "Weekly · A model with a very long name indeed for its window",
          usedPercent: 99,
          resetsAt: inHours(3),
        },
      ],
    },
  }),
  "ada.lovelace@analytical-engines.example",
);

export default {
  usual: () => <Page {...cardProps(claude)} />,
  "usual-settings": () => (
    <OnTab tab="Settings">
      <Page {...cardProps(claude)} parts={["Models"]} allowedSaid="Opus and Sonnet" />
    </OnTab>
  ),
  "overlong-settings": () => (
    <OnTab tab="Settings">
      <Page {...cardProps(overlong)} acts={[{ id: "default", label: "Make default", onPick: none }]} />
    </OnTab>
  ),
  empty: () => (
    <Page ai={missing} card nearby={{ prev: claude, next: null, at: 2, of: 3 }} parts={[]} model={null} effort={null} />
  ),
  overlong: () => (
    <Page
      {...cardProps(overlong)}
      weekStats={{ ...week, apps: [...week.apps, { id: "a", name: "A very long app name for a store listing" }] }}
    />
  ),
  local: () => <Page ai={ollama} card onGetModels={none} model={null} effort={null} parts={["Models"]} />,
  sky: () => <Page ai={claude} />,
  "sky-empty": () => <Page ai={ollama} onGetModels={none} model={null} effort={null} />,
  "sky-overlong": () => <Page ai={overlong} />,
} satisfies Stories;

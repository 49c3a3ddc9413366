import { useState } from "preact/hooks";
import type { AiView } from "../../src/lib/ais.ts";
import type { Policy } from "../../src/lib/policy.ts";
import { runtimeCatalogue } from "../../src/lib/runtimeCatalogue.ts";
import type { Status } from "../../src/lib/status.ts";
import { useDarkMode } from "../../src/lib/stores.ts";
import "../../src/window/MainWindow.css";
import { AiHeader, AiPage } from "../../src/window/ais/AiPage.tsx";
import { AiPane } from "../../src/window/ais/AiPane.tsx";
import { aiOverlay } from "../../src/window/ais/aiPage.ts";
import { MoreAiPane } from "../../src/window/ais/MoreAiPane.tsx";
import { aisStatus, claude, codexOutOfDate, ollama, weekLog } from "../../src/window/ais/sampleAis.ts";
import { type Nav, navigate, startNav } from "../../src/window/navigation.ts";
import { testView } from "../../src/window/testView.ts";
import type { WindowView } from "../../src/window/view.ts";
import { samplePolicy, sampleRuntime, sampleStatus } from "../samples.ts";
import type { Stories } from "../stories.ts";

interface Shape {
  status?: Status;
  nav: Partial<Nav>;
  /** Changes what the sample data cannot say. */
  tweak?: (view: WindowView) => void;
}

/** The window's outer elements around the AI pages, whose navigation works as it does in the window. */
function Window({ status = aisStatus(), nav: start, tweak }: Shape) {
  const dark = useDarkMode();
  const [nav, setNav] = useState<Nav>({ ...startNav, ...start });
  const view = testView({ status, activity: weekLog() }, nav);
  view.go = (action) => setNav((now) => navigate(now, action));
  view.show = (page) => setNav((now) => navigate(now, { show: page }));
  tweak?.(view);
  const overlay = aiOverlay(view) ? (
    <AiPane view={view} />
  ) : nav.addingAi && !nav.openAi ? (
    <MoreAiPane view={view} />
  ) : null;
  return (
    <div class="tone-room" data-theme={dark ? "dark" : undefined}>
      <main class="look-next look-next2 look-next3 look-next4 look-next5" data-tone="white" data-sky="graphite">
        <div class="app" data-clean-ui data-clean={overlay ? "" : undefined}>
          <header class="banner">
            <AiHeader view={view} />
          </header>
          <div class="body">
            <div class="screens">
              <div class="screen">
                <AiPage view={view} />
              </div>
            </div>
          </div>
          {overlay}
        </div>
      </main>
    </div>
  );
}

const story = (shape: Shape) => () => <Window {...shape} />;
const ai = (openAi: string, aiTab: string | null = null) => ({ openAi, aiTab });
const withPolicy = (policy: Partial<Policy>) => aisStatus({}, policy);

const longName = "Claude Code for the Research and Field Operations Department";
const longStatus = sampleStatus({
  runtimes: [
    claude({
      id: "claude-code@ada.lovelace-analytical-engines.example",
      displayName: longName,
      plan: "Max 20x with Extra Usage for Teams",
      version: "2.1.4-nightly.20260304+build.9981",
    }),
  ],
  policy: samplePolicy({ defaultModels: { "claude-code@ada.lovelace-analytical-engines.example": "opus" } }),
});

const bare = sampleStatus({
  runtimes: [sampleRuntime("gemini", "Gemini", { authenticated: true })],
  policy: samplePolicy({ preferRuntime: "gemini" }),
});

const everyAi = sampleStatus({
  runtimes: runtimeCatalogue.map(({ id, name }) => sampleRuntime(id, name)),
});

const comingSoon = (view: WindowView) => {
  view.model.missing = view.model.missing.map((one: AiView) =>
    one.id === "grok" && one.known ? { ...one, known: { ...one.known, supported: false } } : one,
  );
};

export default {
  pane: story({ nav: ai("claude-code") }),
  "pane-out-of-date": story({ nav: ai("codex") }),
  "pane-local": story({ nav: ai("ollama") }),
  "pane-stopped": story({ status: sampleStatus({ runtimes: [claude({ running: false })] }), nav: ai("claude-code") }),
  "pane-bare": story({ status: bare, nav: ai("gemini") }),
  "pane-long": story({ status: longStatus, nav: ai("claude-code@ada.lovelace-analytical-engines.example") }),
  "models-allowed": story({
    status: withPolicy({
      defaultModels: { "claude-code": "opus" },
      allowModels: { "claude-code": ["opus", "sonnet"] },
    }),
    nav: ai("claude-code", "Models"),
  }),
  "models-auto": story({ nav: ai("claude-code", "Models") }),
  "models-card": story({
    status: sampleStatus({
      runtimes: [claude({ models: ["opus", "opus[1m]"] })],
      policy: samplePolicy({ defaultModels: { "claude-code": "opus[1m]" }, defaultEfforts: { "claude-code": "high" } }),
    }),
    nav: ai("claude-code", "Models"),
  }),
  "models-local": story({
    status: withPolicy({ defaultModels: { ollama: "qwen3:8b" } }),
    nav: ai("ollama", "Models"),
  }),
  "models-local-none": story({
    status: sampleStatus({ runtimes: [ollama({ models: [] }), ollama({ id: "ollama@box", models: ["a", "b"] })] }),
    nav: ai("ollama", "Models"),
  }),
  "models-long": story({
    status: longStatus,
    nav: ai("claude-code@ada.lovelace-analytical-engines.example", "Models"),
  }),
  permissions: story({ nav: ai("claude-code", "Permissions") }),
  overview: story({ nav: ai("codex", "Overview") }),
  "overview-stopped": story({
    status: sampleStatus({ runtimes: [claude({ running: false, authenticated: false }), ollama()] }),
    nav: ai("claude-code", "Overview"),
  }),
  "setup-install": story({ nav: ai("grok") }),
  "setup-install-claude": story({ status: sampleStatus({ runtimes: [] }), nav: ai("claude-code") }),
  "setup-sign-in": story({ nav: ai("gemini") }),
  "setup-update": story({
    status: sampleStatus({ runtimes: [], unusable: [{ ...codexOutOfDate, notSetUp: true }] }),
    nav: ai("codex"),
  }),
  "coming-soon": story({ nav: ai("grok"), tweak: comingSoon }),
  "more-yours": story({ nav: { addingAi: true, addingTab: "yours" } }),
  "more-available": story({ nav: { addingAi: true } }),
  "more-none-here": story({ status: sampleStatus({ runtimes: [] }), nav: { addingAi: true, addingTab: "yours" } }),
  "more-all-here": story({ status: everyAi, nav: { addingAi: true } }),
  "more-long": story({ status: longStatus, nav: { addingAi: true, addingTab: "yours" } }),
} satisfies Stories;

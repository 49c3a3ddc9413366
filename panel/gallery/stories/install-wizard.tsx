import { InstallWizard } from "../../src/ais/InstallWizard.tsx";
import { type AiView, missingAis } from "../../src/lib/ais.ts";
import { sampleStatus } from "../samples.ts";
import type { Stories } from "../stories.ts";

const none = () => {};
const missing = (id: string) => missingAis(sampleStatus({ runtimes: [] })).find((ai) => ai.id === id) as AiView;
const here = (id: string, more: Partial<AiView> = {}): AiView => ({
  ...missing(id),
  installed: true,
  authenticated: false,
  version: "2.0.1",
  ...more,
});

/** As the AI's page places it, under the heading the window chooses. */
const story =
  (ai: AiView, busy = false) =>
  () => (
    <div
      style={{
        display: "grid",
        alignContent: "start",
        gap: "10px",
        width: "400px",
        height: "740px",
        padding: "20px 16px",
        boxSizing: "border-box",
      }}
    >
      <h2 style={{ margin: 0, fontSize: "var(--t-lead)" }}>
        {ai.installed ? "Finish setting it up" : "How to get it"}
      </h2>
      <InstallWizard ai={ai} busy={busy} onInstall={none} onSignIn={none} onRefresh={none} onOpenListing={none} />
    </div>
  );

const longName = "Claude Code for the Research and Field Operations Department of the Analytical Engines Society";

export default {
  install: story(missing("claude-code")),
  download: story(missing("ollama")),
  signIn: story(here("codex")),
  browser: story(here("mistral-vibe", { viaApp: "Mistral" })),
  update: story(here("claude-code", { updateTo: "2.1.0" })),
  hint: story(here("claude-code", { authHint: "Run `claude setup-token` in a terminal, then come back here." })),
  ready: story(here("claude-code", { authenticated: true, plan: "Max" })),
  nothingToSignIn: story(here("ollama", { version: "0.12.3" })),
  busy: story(here("codex"), true),
  // No catalogue entry, no version, no hint: the least the wizard can be given.
  empty: story({ ...missing("codex"), id: "cursor-agent", name: "Cursor Agent", known: null }),
  unlisted: story({ ...here("codex"), id: "cursor-agent", name: "Cursor Agent", known: null, version: null }),
  overlong: story(
    here("claude-code", {
      name: longName,
      version: "2.1.4-nightly.20260304+build.9981-experimental-channel",
      viaApp: "Claude for the Research and Field Operations Department",
      updateTo: "2.1.4-nightly.20260311+build.10422-experimental-channel",
    }),
  ),
  overlongMissing: story({ ...missing("mistral-vibe"), name: longName }),
} satisfies Stories;

import { describe, expect, it } from "vitest";
import { sampleRuntime, sampleStatus, sampleUnusable } from "../../../gallery/samples.ts";
import { type AiView, aiViews, missingAis } from "../../lib/ais.ts";
import { runsOf } from "../../lib/runs.ts";
import {
  aiMenu,
  aiOverlay,
  aiPageOf,
  aiTabs,
  canSignOut,
  headerAction,
  headerFacts,
  mineWords,
  paneFacts,
  paneTrouble,
  planLine,
  stateLine,
  stoppedNote,
} from "./aiPage.ts";
import { aisStatus, aisView, claude, weekLog } from "./sampleAis.ts";

const ais = aiViews(aisStatus());
const missing = missingAis(aisStatus());
const named = (id: string): AiView => {
  const found = [...ais, ...missing].find((ai) => ai.id === id);
  if (!found) throw new Error(`no ${id}`);
  return found;
};
const stoppedClaude = aiViews(sampleStatus({ runtimes: [claude({ running: false })] }))[0] as AiView;

describe("an AI page's tabs and view", () => {
  it.each([
    ["claude-code", ["Overview", "Models", "Permissions"]],
    ["ollama", ["Overview", "Models", "Permissions"]],
    ["codex", ["Set up", "Overview", "Permissions"]],
    ["gemini", ["Set up", "Overview", "Permissions"]],
    ["grok", ["Get it", "Overview"]],
  ])("%s has the tabs %j", (id, tabs) => {
    expect(aiTabs(named(id))).toEqual(tabs);
  });

  it("gives an AI that Korvi knows nothing of no set-up tab", () => {
    const status = sampleStatus({ unusable: [sampleUnusable("cursor-agent", "Cursor Agent")] });
    expect(aiTabs(aiViews(status)[0] as AiView)).toEqual(["Overview", "Permissions"]);
  });

  it.each([
    ["a set-up AI on its first tab", { openAi: "claude-code" }, "limits"],
    ["a local runtime, which needs no sign-in", { openAi: "ollama" }, "limits"],
    ["a later tab", { openAi: "claude-code", aiTab: "Models" }, "screen"],
    ["an unknown tab, as the first", { openAi: "claude-code", aiTab: "Nowhere" }, "limits"],
    ["usage open over it", { openAi: "claude-code", usageOpen: true }, "screen"],
    ["model search open over it", { openAi: "ollama", gettingRuntime: "ollama" }, "screen"],
    ["one that is out of date but set up", { openAi: "codex" }, "limits"],
    ["one here but never set up", { openAi: "gemini" }, "setup"],
    ["one not on this machine", { openAi: "grok" }, "setup"],
    ["a set-up AI whose wizard has shown", { openAi: "claude-code", setupAi: "claude-code" }, "setup"],
    [
      "a later tab of one whose wizard has shown",
      { openAi: "claude-code", setupAi: "claude-code", aiTab: "Models" },
      "screen",
    ],
    ["a wizard shown for another AI", { openAi: "claude-code", setupAi: "grok" }, "limits"],
  ])("shows %s as %s", (_, nav, shows) => {
    const view = aisView({}, nav);
    expect(aiPageOf(view)?.shows).toBe(shows);
    expect(aiOverlay(view)).toBe(shows === "limits");
  });

  it("finds nothing without an open AI, or for one that is gone", () => {
    expect(aiPageOf(aisView())).toBeNull();
    expect(aiPageOf(aisView({}, { openAi: "nowhere" }))).toBeNull();
  });

  it("keeps the set-up tab first for an AI whose wizard has shown, once it is ready", () => {
    expect(aiPageOf(aisView({}, { openAi: "claude-code", setupAi: "claude-code" }))?.tabs).toEqual([
      "Set up",
      "Overview",
      "Models",
      "Permissions",
    ]);
  });

  it("keeps a local runtime that needs no sign-in off the set-up wizard", () => {
    const status = sampleStatus({ runtimes: [], unusable: [sampleUnusable("ollama", "Ollama", { notSetUp: true })] });
    expect(aiPageOf(aisView({ status }, { openAi: "ollama" }))?.shows).toBe("screen");
  });
});

describe("the AI page's header", () => {
  it.each([
    ["claude-code", "Signed in, and ready to serve your apps."],
    ["ollama", "Runs on this computer. Nothing it answers leaves the machine."],
    ["codex", "Installed here, but too old for Korvi (needs 0.40.0), so nothing is sent to it."],
    ["gemini", "Installed here, and not set up yet. Sign in to let your apps use it."],
    ["grok", "xAI's agent, and Cursor's, in a terminal. One Grok plan for both."],
  ])("reads %s as “%s”", (id, line) => {
    expect(stateLine(named(id))).toBe(line);
  });

  it("says a stopped AI is not running, and offers to start it", () => {
    expect(stateLine(stoppedClaude)).toBe("Installed, but not running right now.");
    expect(headerAction(stoppedClaude)).toBe("start");
    expect(headerAction(named("claude-code"))).toBe("offered");
    expect(headerAction(named("codex"))).toBeNull();
    expect(headerAction(named("grok"))).toBeNull();
  });

  it.each([
    [
      "claude-code",
      [
        ["Status", "Ready", "apps can use it"],
        ["Version", "2.1.4", "installed"],
        ["Plan", "Max", "already paid for"],
      ],
    ],
    [
      "ollama",
      [
        ["Status", "Ready", "apps can use it"],
        ["Models", "2", "on this machine"],
        ["Pays", "You", "your computer"],
      ],
    ],
    [
      "codex",
      [
        ["Status", "Needs updating", "not being used"],
        ["Version", "0.20.0", "installed"],
        ["Pays", "ChatGPT plan", "once it's updated"],
      ],
    ],
    [
      "gemini",
      [
        ["Status", "Not set up", "not being used"],
        ["Version", "Unknown", "not reported"],
        ["Pays", "Google account", "once you sign in"],
      ],
    ],
    [
      "grok",
      [
        ["Status", "Not installed", "not being used"],
        ["Version", "Unknown", "nothing here yet"],
        ["Pays", "Grok plan", "if you had it"],
      ],
    ],
  ])("gives %s its three facts", (id, facts) => {
    expect(headerFacts(named(id)).map(({ label, value, sub }) => [label, value, sub])).toEqual(facts);
  });

  it("offers making an installed AI the default, and its site", () => {
    expect(aiMenu(named("claude-code"), true).map(({ label, disabled }) => [label, disabled])).toEqual([
      ["Your default AI", true],
      ["Open claude.com", false],
    ]);
    expect(aiMenu(named("claude-code"), false)[0]?.label).toBe("Make default AI");
    expect(aiMenu(named("codex"), false).map(({ id }) => id)).toEqual(["site"]);
  });

  it("says where the apps go while an AI is stopped", () => {
    const others = aiViews(sampleStatus({ runtimes: [claude({ running: false }), sampleRuntime("codex", "Codex")] }));
    expect(stoppedNote(stoppedClaude, others)).toBe("Apps get Codex until it runs again.");
    expect(stoppedNote(stoppedClaude, [stoppedClaude])).toBe("Apps use their own plan until it runs again.");
    expect(stoppedNote(named("claude-code"), ais)).toBeNull();
  });
});

describe("the AI limits pane", () => {
  const runs = runsOf(weekLog());

  it("shows the week, the five hours, and this week's tasks and apps", () => {
    expect(paneFacts(named("claude-code"), runs, false)).toEqual([
      { figure: 38, unit: "%", label: "This week" },
      { figure: 80, unit: "%", label: "5 hours" },
      { figure: 3, label: "Tasks" },
      { figure: 2, label: "Apps" },
    ]);
    expect(
      paneFacts(named("claude-code"), runs, true)
        .slice(0, 2)
        .map(({ figure, label }) => [figure, label]),
    ).toEqual([
      [62, "Used, week"],
      [20, "5 hours"],
    ]);
  });

  it("counts a local runtime's models, and says one of each", () => {
    const one = runsOf(weekLog().slice(0, 2)).map((run) => ({ ...run, head: { ...run.head, runtime: "ollama" } }));
    expect(paneFacts(named("ollama"), one, false)).toEqual([
      { figure: 2, label: "Models" },
      { figure: 1, label: "Task" },
      { figure: 1, label: "App" },
    ]);
  });

  it("reads an AI that is out of date as that, not as signed out", () => {
    expect(paneTrouble(named("codex"))).toEqual({ said: "Out of date", act: "Update", start: false });
    expect(paneTrouble(stoppedClaude)).toEqual({ said: "Not running", act: "Start", start: true });
    expect(paneTrouble(named("gemini"))).toEqual({ said: "Signed out", act: "Sign in", start: false });
    expect(paneTrouble(named("claude-code"))).toBeNull();
  });

  it("names the plan, with the account, and offers signing out of the machine's own account only", () => {
    const work = aiViews(sampleStatus({ runtimes: [claude({ id: "claude-code@work" })] }))[0] as AiView;
    expect(planLine(named("claude-code"))).toBe("Max plan");
    expect(planLine(work)).toBe("work · Max plan");
    expect(planLine(named("ollama"))).toBe("Open models, on this computer");
    expect(canSignOut(named("claude-code"))).toBe(true);
    expect(canSignOut(work)).toBe(false);
    expect(canSignOut(named("gemini"))).toBe(false);
    expect(canSignOut(named("ollama"))).toBe(false);
  });

  it("words the AIs of the More AI page", () => {
    expect(mineWords(named("claude-code"), true)).toEqual({
      sub: "Max plan · Default",
      value: "Ready",
      trouble: false,
    });
    expect(mineWords(named("ollama"), false)).toEqual({ sub: null, value: "Free", trouble: false });
    expect(mineWords(named("codex"), false)).toEqual({ sub: null, value: "Out of date", trouble: true });
  });
});

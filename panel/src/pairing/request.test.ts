import { expect, test } from "vitest";
import { samplePolicy, sampleRuntime, sampleStatus } from "../../gallery/samples.ts";
import { aiChoices, aisForApp, askingApp, wantSummary } from "./request.ts";

const status = sampleStatus({
  runtimes: [
    sampleRuntime("shell", "Shell"),
    sampleRuntime("claude-code", "Claude Code", { authenticated: false }),
    sampleRuntime("codex", "Codex", { plan: "Plus" }),
    sampleRuntime("codex@work", "Codex at work"),
    sampleRuntime("ollama", "Ollama", { costClass: "user-hardware", authenticated: null }),
  ],
  policy: samplePolicy({ appRuntimes: { kept: ["codex"], exact: ["codex@work"], free: [] } }),
});

test("only an app's text fields are kept", () => {
  expect(askingApp({ id: 7, name: "Notes", icon: {}, admin: true })).toEqual({ name: "Notes" });
  expect([null, "Notes", []].map(askingApp)).toEqual([null, null, null]);
});

test("the choices are the AIs that are not signed out", () => {
  expect(aiChoices(status).map(({ detail }) => detail)).toEqual(["Plus plan", "Signed in", "On this computer"]);
});

test.each([
  ["kept", ["codex", "codex@work"]],
  ["exact", ["codex@work"]],
  ["free", ["codex", "codex@work", "ollama"]],
  ["constructor", ["codex", "codex@work", "ollama"]],
])("the app %s is offered %j", (id, expected) => {
  expect(aisForApp(status, { id }).map((ai) => ai.id)).toEqual(expected);
});

test("a want is ready, signed out, missing or unknown", () => {
  const states = ["chatgpt", "local", "claude", "gemini", "other"].map((want) => wantSummary(status, want)?.state);
  expect(states).toEqual(["ready", "ready", "signed-out", "missing", undefined]);
  expect(wantSummary(status, "chatgpt")).toMatchObject({
    plan: "Plus",
    have: [{ id: "codex@work" }, { id: "ollama" }],
  });
});

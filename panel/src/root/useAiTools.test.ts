import { expect, test, vi } from "vitest";
import { refusing } from "../../fakeBridge.ts";
import { focusWindow, renderFeature } from "../../renderFeature.ts";
import { useAiTools } from "./useAiTools.ts";

test.each([
  ["onSignIn", "sign_in"],
  ["onSignOutAi", "sign_out"],
  ["onInstall", "install_cli"],
  ["onStartRuntime", "install_cli"],
] as const)("%s refreshes the status once at the next focus, unless %s was refused", async (action, command) => {
  const refreshStatus = vi.fn();
  const panel = await renderFeature((bridge, calls) => useAiTools(bridge, calls, refreshStatus), {
    [command]: refusing("No terminal."),
  });
  await panel.run(({ props }) => props[action]("codex"));
  await focusWindow();
  expect(panel.now().calls.error).toBe("No terminal.");

  panel.answers[command] = null;
  await panel.run(({ props }) => props[action]("codex"));
  expect(refreshStatus).not.toHaveBeenCalled();
  await focusWindow();
  await focusWindow();
  expect(refreshStatus).toHaveBeenCalledOnce();
});

// A run's questions, between the worker and the page.
import { expect, test } from "vitest";
import { askApproval } from "../support/approvals.ts";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { ScriptedWorker } from "../support/scripted-worker.ts";

test("a request shows the window, waits for the page to listen, and gets its answer", async () => {
  const korvi = await Korvi.start(await Desktop.start());
  await korvi.closeWindow();
  await expect.poll(() => korvi.window()).toMatchObject({ visible: false });

  const { reply } = await askApproval(korvi.desktop, { approvalId: "a1", input: { command: "ls" } });
  await expect.poll(() => korvi.window()).toMatchObject({ visible: true });
  const gone = await korvi.listen("korvi://approval-gone");
  const shown = await korvi.listen("korvi://approval");
  await expect.poll(shown).toMatchObject([{ approvalId: "a1", kind: "tool" }]);

  // The person sees the first: an answer meant for it must not go to another under the same id.
  const twice = await askApproval(korvi.desktop, { approvalId: "a1", input: { command: "rm -r ." } });
  expect(await twice.reply).toEqual({
    approvalId: "a1",
    decision: "deny",
    folder: false,
    reason: "Another request with this id is still waiting for an answer in the Korvi app.",
    remember: false,
  });
  expect(await shown()).toHaveLength(1);

  await korvi.invoke("answer_approval", { approvalId: "a1", decision: "allow" });
  expect(await reply).toMatchObject({ decision: "allow", remember: false, folder: false });
  await expect.poll(gone).toEqual(["a1"]);
});

test("the worker's requests outlast a reload of the page, but not the worker", async () => {
  const desktop = await Desktop.start();
  const notes = { app: { id: "notes", name: "Notes" }, pairedAt: "2025-03-01T09:00:00.000Z" };
  const worker = new ScriptedWorker(desktop, { brokers: { "https://notes.example/broker": notes } });
  const commands = ["make first", "make second", "make third"];
  // Cued before the start, so that they are sent while the panel is still loading.
  worker.cue(
    "approvals",
    commands.map((command) => ({ approvalId: command, input: { command }, cwd: "/home/ada/work", app: "Notes" })),
  );
  const korvi = await Korvi.start(desktop, { program: worker.program });
  await korvi.sees("make first");
  await korvi.press("Allow all in this folder");
  await korvi.sees("make second");

  await korvi.page.post("refresh");
  await korvi.sees("make second");
  await korvi.press("Deny");
  await expect
    .poll(() => worker.approvalReplies())
    .toMatchObject([
      { approvalId: "make first", decision: "allow", folder: true },
      { approvalId: "make second", decision: "deny", folder: false },
    ]);

  await korvi.sees("make third");
  worker.cue("serving", "crash");
  await expect.poll(() => korvi.text()).not.toContain("make third");
});

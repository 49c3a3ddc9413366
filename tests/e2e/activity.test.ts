// The audit log, from the worker's pen to the page.
import { appendFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { ScriptedWorker } from "../support/scripted-worker.ts";

test("a line that the worker appends is announced, and then shown", async () => {
  const desktop = await Desktop.start();
  const notes = { app: { id: "notes", name: "Notes" }, pairedAt: "2025-03-01T09:00:00.000Z" };
  const worker = new ScriptedWorker(desktop, {
    brokers: { "https://notes.example/broker": notes },
    audit: [{ at: "2025-03-02T10:00:00Z", kind: "run", appId: "notes", task: "Tidy my notes" }],
  });
  const korvi = await Korvi.start(desktop, { program: worker.program });
  const changes = await korvi.listen("korvi://activity");
  expect(await korvi.invoke("activity")).toMatchObject({ entries: [{ summary: "Tidy my notes" }], total: 1 });

  worker.cue("audit", [{ at: "2025-03-02T10:01:00Z", kind: "run_end", appId: "notes", ok: true }]);
  await expect.poll(changes).toContain(null);
  expect(await korvi.invoke("activity")).toMatchObject({
    entries: [{ summary: "Finished" }, { summary: "Tidy my notes" }],
    total: 2,
    lastByApp: { notes: "2025-03-02T10:01:00Z" },
  });
});

test("a log that appears while the program runs reaches the page", async () => {
  const korvi = await Korvi.start(await Desktop.start());
  const changes = await korvi.listen("korvi://activity");
  expect(await korvi.invoke("activity")).toEqual({ entries: [], total: 0, lastByApp: {} });
  appendFileSync(join(korvi.desktop.korviHome, "audit.log"), '{"at":"t","kind":"run","appId":"a","task":"Tidy"}\n');
  await expect.poll(changes).toContain(null);
  expect(await korvi.invoke("activity")).toMatchObject({
    entries: [{ summary: "Tidy" }],
    total: 1,
    lastByApp: { a: "t" },
  });
});

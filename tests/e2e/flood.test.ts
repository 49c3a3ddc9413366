// A worker that never stops talking leaves the window to the person.
import { expect, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { goThroughPages, Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

test("the pages still change and commands still answer while the worker floods its output", async () => {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  await expect.poll(() => korvi.invoke("status")).toMatchObject({ running: true });
  const floodLine = async () =>
    Number((await korvi.invoke<{ lastLine: string | null }>("status")).lastLine?.match(/flood line (\d+)/)?.[1] ?? -1);

  worker.cue("serving", "flood");
  await expect.poll(floodLine).toBeGreaterThan(0);
  await goThroughPages(korvi);
  const heard = await floodLine();
  expect(await korvi.invoke("plugin:app|version")).toEqual(expect.any(String));
  // It was still flooding all along.
  await expect.poll(floodLine).toBeGreaterThan(heard);
});

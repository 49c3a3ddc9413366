// The moment that `make bench` reads as Home drawn is taken in the frame that first holds Home.
import { expect, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

test("Home drawn is marked in the frame that holds Home, also when the splash is pressed while a frame begins", async () => {
  const desktop = await Desktop.start();
  const worker = new ScriptedWorker(desktop, sampleMachine as Scenario);
  const korvi = await Korvi.start(desktop, { program: worker.program });
  await korvi.sees("Your apps");
  await korvi.page.evaluate("location.reload()");
  await expect.poll(() => korvi.page.evaluate("return document.querySelector('.dia-welcome') !== null")).toBe(true);

  // Pressed as the bench presses, in a frame's animation callbacks, ten frames in, when the panel has what Home needs.
  const [drawn, frames] = await korvi.page.evaluate<[number, [number, boolean][]]>(
    `const frames = [];
     const home = () => document.querySelector(".ch") !== null;
     await new Promise((done) => {
       const tick = (at) => {
         const entry = [at, home()];
         frames.push(entry);
         if (frames.length === 10) {
           document.querySelector(".dia-welcome").click();
           // Drawn in this frame if the drawing that the press set going, which comes before this, made Home.
           queueMicrotask(() => { entry[1] ||= home(); });
         }
         if (frames.length < 40) requestAnimationFrame(tick);
         else done();
       };
       requestAnimationFrame(tick);
     });
     return [performance.getEntriesByName("home-drawn")[0]?.startTime ?? -1, frames]`,
  );
  const holding = frames.findIndex(([, held]) => held);
  expect(holding).toBeGreaterThanOrEqual(9);
  const [start, next] = [frames[holding]?.[0], frames[holding + 1]?.[0]];
  expect(drawn).toBeGreaterThanOrEqual(start ?? Number.NaN);
  expect(drawn).toBeLessThan(next ?? Number.NaN);
});

// Steering a run that waits: a cue is a file, which the waiting step takes and removes.
import { rmSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { homeFolder, readJson, writeJson } from "./home.mjs";

const cueFile = (step) => `cues/${step}.json`;

export const giveCue = (home, step, cue) => writeJson(cueFile(step), cue, home);

export async function nextCue(step) {
  for (;;) {
    const cue = readJson(cueFile(step));
    if (cue !== undefined) {
      rmSync(join(homeFolder(), cueFile(step)));
      return cue;
    }
    await sleep(50);
  }
}

// Puts a copy of the program beside the scripted worker, and a scenario into a home folder.
import { copyFileSync, linkSync, mkdirSync, symlinkSync } from "node:fs";
import { join } from "node:path";
import { writeAuditLines } from "./audit.mjs";
import { newPairing, writeJson } from "./home.mjs";

/** Gives the path of the installed program. */
export function installProgram(builtProgram, prefix) {
  const program = join(prefix, "bin/korvi");
  const runtime = join(prefix, "lib/korvi/runtime");
  for (const folder of [join(prefix, "bin"), runtime]) mkdirSync(folder, { recursive: true });

  // The program finds its resources from its own real path, so a symbolic link would not do.
  try {
    linkSync(builtProgram, program);
  } catch {
    copyFileSync(builtProgram, program);
  }
  symlinkSync(process.execPath, join(runtime, "node"));
  symlinkSync(join(import.meta.dirname, "worker.mjs"), join(runtime, "worker.mjs"));
  return program;
}

export const writeScenario = (home, scenario) => writeJson("scenario.json", scenario, home);

/** Also writes the files that the scenario's earlier pairings and sign-in would have left. */
export function prepareHome(home, scenario) {
  writeScenario(home, scenario);
  if (scenario.audit) writeAuditLines(scenario.audit, home);
  const pairings = Object.entries(scenario.brokers ?? {})
    .filter(([, offer]) => offer.pairedAt)
    .map(([broker, offer]) => newPairing(broker, offer, offer.pairedAt));
  const signedInAt = scenario.account?.signedInAt;
  if (pairings.length > 0 || signedInAt) writeJson("worker.json", { pairings, signedInAt }, home);
}

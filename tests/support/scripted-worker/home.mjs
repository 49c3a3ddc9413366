// The worker's files in the home folder: the scenario that it plays, and the state that it keeps.
import { mkdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";

export function homeFolder() {
  // Never the default folder, which may hold a person's real pairings.
  if (!process.env.KORVI_HOME) throw new Error("the scripted worker needs KORVI_HOME");
  return process.env.KORVI_HOME;
}

/** Gives nothing when there is no such file. */
export function readText(path) {
  try {
    return readFileSync(path, "utf8");
  } catch (error) {
    if (error.code !== "ENOENT") throw error;
  }
}

export function readJson(name, home = homeFolder()) {
  const text = readText(join(home, name));
  return text === undefined ? undefined : JSON.parse(text);
}

/** Whole or not at all, since other runs read it meanwhile. */
export function writeJson(name, value, home = homeFolder()) {
  const path = join(home, name);
  const draft = `${path}.${process.pid}`;
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(draft, `${JSON.stringify(value, null, 2)}\n`, { mode: 0o600 });
  renameSync(draft, path);
}

/** `Scenario` in ../scripted-worker.ts says what each key means. */
export const readScenario = () => ({
  version: "1.0.0",
  runtimes: [],
  unusable: [],
  haveApps: {},
  brokers: {},
  failures: {},
  ...readJson("scenario.json"),
});

export const readState = () => ({ pairings: [], signedInAt: null, ...readJson("worker.json") });

export const changeState = (change) => writeJson("worker.json", { ...readState(), ...change });

export const newPairing = (broker, { app, environment = null }, pairedAt = new Date().toISOString()) => ({
  broker,
  environment,
  app: { ...app, pairedAt },
});

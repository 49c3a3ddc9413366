// The answer to "--status --json".
import { join } from "node:path";
import { homeFolder, readJson, readState } from "./home.mjs";
import { answer } from "./output.mjs";
import { passportStatus } from "./passport.mjs";
import { ownerOf } from "./sign-in.mjs";

function policyInForce() {
  return {
    roots: [join(homeFolder(), "work")],
    allowTools: ["Read", "Glob", "Grep"],
    askTools: ["Write", "Edit", "NotebookEdit", "Bash"],
    denyTools: ["WebSearch", "WebFetch"],
    maxConcurrency: 2,
    ...readJson("policy.json"),
    path: join(homeFolder(), "policy.json"),
  };
}

/** A runtime with an endpoint, like the loopback Ollama of the tests and the demo, lists the models it holds now. */
async function withHeldModels(runtime) {
  if (!runtime.endpoint) return runtime;
  const { models } = await (await fetch(`${runtime.endpoint}/api/tags`)).json();
  const known = new Map(runtime.modelInfo?.map((info) => [info.name, info]));
  const modelInfo = models.map(({ name, size }) => known.get(name) ?? { name, size, family: null });
  return { ...runtime, models: modelInfo.map(({ name }) => name), modelInfo };
}

export async function probe(scenario) {
  const { version, runtimes, unusable, haveApps, account } = scenario;
  const { pairings, signedInAt } = readState();
  const newest = pairings.at(-1);
  answer({
    version,
    paired: pairings.length > 0,
    runtimes: runtimes && (await Promise.all(runtimes.map(withHeldModels))),
    unusable,
    haveApps,
    policy: policyInForce(),
    service: { state: "not-installed", unitPath: null },
    app: newest?.app ?? null,
    // An app that is paired in two environments is still one app.
    apps: [...new Map(pairings.map(({ app }) => [app.id, app])).values()],
    serving: pairings.map(({ app, environment, broker }) => ({ id: app.id, name: app.name, environment, broker })),
    broker: newest?.broker ?? null,
    owner: ownerOf(account, signedInAt),
    passport: passportStatus(scenario),
  });
}

// The program and its worker, from the page's side: pairing, supervision, signing in and ending.
import { once } from "node:events";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { Desktop, until } from "../support/desktop.ts";
import { Korvi, launchToEnd } from "../support/korvi.ts";
import { type Scenario, ScriptedWorker } from "../support/scripted-worker.ts";

const nonce = "n".repeat(43);
const pairedAt = "2025-03-01T09:00:00.000Z";
const notesBroker = "https://notes.example/broker";
const notes = { app: { id: "notes", name: "Notes" }, look: { accent: "#336699" }, environment: "production" };
const boardBroker = "https://board.example/broker";
const board = { app: { id: "board", name: "Board" } };
const account = { email: "ada@mail.example", code: "314159", proof: "p.q", signedInAt: pairedAt };
const runtimes = [{ id: "codex", displayName: "Codex", costClass: "user-subscription" }];
const pairedMachine: Scenario = { brokers: { [notesBroker]: { ...notes, pairedAt } } };

const serving = { running: true, paired: true, connected: true, paused: false };

async function startWith(scenario: Scenario) {
  const desktop = await Desktop.start();
  // Signed in and with an AI, so that the panel starts no sign-in or probe of its own.
  const worker = new ScriptedWorker(desktop, { account, runtimes, ...scenario });
  const korvi = await Korvi.start(desktop, { program: worker.program });
  const status = () => korvi.invoke("status");
  await expect.poll(status).toMatchObject({ detected: true });
  return { desktop, worker, korvi, status };
}

/** The serving worker's runs, without the short calls that the window makes of its own, such as "store". */
const servingRuns = (worker: ScriptedWorker) => worker.running().filter(({ words }) => words.length === 0);

/** The id of the plain worker, once it is the only run and is not `former`. */
function onlyWorker(worker: ScriptedWorker, former?: number): Promise<number> {
  return until(() => {
    const runs = worker.running();
    expect(runs).toEqual([{ pid: expect.toSatisfy((pid) => pid !== former), words: [] }]);
    return runs[0]?.pid as number;
  });
}

const last = (heard: () => Promise<unknown[]>) => async () => (await heard()).at(-1);

test("a pairing goes from a link to ready", async () => {
  const { desktop, worker, korvi, status } = await startWith({ brokers: { [notesBroker]: notes } });
  expect(await status()).toMatchObject({ running: false, paired: false, apps: [], machine: { runKey: null } });
  const links = await korvi.listen("korvi-link");
  const progress = await korvi.listen<{ stage: string }>("korvi://pairing");
  const published = await korvi.listen("korvi://status");

  const link = `korvi://connect?${new URLSearchParams({ url: notesBroker, nonce, theme: "dark" })}`;
  await launchToEnd(desktop, { program: worker.program, args: [link] });
  const identity = { app: notes.app, look: notes.look };
  await expect.poll(links).toEqual([{ url: notesBroker, nonce, want: null, theme: "dark", identity }]);

  await korvi.invoke("pair", { broker: notesBroker, nonce });
  await expect.poll(last(published)).toMatchObject({
    ...serving,
    apps: [notes.app],
    serving: [{ id: "notes", broker: notesBroker, live: true, refused: false }],
    machine: { hostname: await desktop.run("hostname"), runKey: expect.stringMatching(/^.{43}$/) },
  });
  const events = await progress();
  expect(events.map(({ stage }) => stage)).toEqual(["starting", "approved", "checking", "ready"]);
  expect(events.at(-1)).toEqual({ code: null, url: null, paired: true, error: null, stage: "ready" });
  expect(worker.commandLines()).toContainEqual([
    "login",
    "--no-browser",
    "--broker",
    notesBroker,
    "--pair-nonce",
    nonce,
  ]);
});

test("a pairing by code waits for its answer, and one that fails leaves the earlier app served", async () => {
  const brokers = { ...pairedMachine.brokers, [boardBroker]: { ...board, code: "AB12-CD34" } };
  const { worker, korvi, status } = await startWith({ brokers });
  await expect.poll(status).toMatchObject(serving);

  await korvi.invoke("decline_pairing", { broker: boardBroker, nonce });
  expect(worker.commandLines()).toContainEqual(["decline", "--broker", boardBroker, "--pair-nonce", nonce]);

  const waiting = { code: "AB12-CD34", url: "https://board.example/pair?code=AB12-CD34", stage: "approval" };
  const answerCode = async (outcome: "approve" | "decline" | "expire") => {
    const progress = await korvi.listen("korvi://pairing");
    await korvi.invoke("pair", { broker: boardBroker });
    await expect.poll(last(progress)).toEqual({ ...waiting, paired: false, error: null });
    worker.cue("pairing", outcome);
    return progress;
  };

  for (const [outcome, word] of [
    ["decline", "declined"],
    ["expire", "expired"],
  ] as const) {
    await expect
      .poll(await answerCode(outcome))
      .toContainEqual({ ...waiting, paired: false, error: expect.stringContaining(word) });
    await onlyWorker(worker);
    await expect.poll(status).toMatchObject({ ...serving, apps: [notes.app] });
  }

  await expect.poll(last(await answerCode("approve"))).toMatchObject({ paired: true, error: null, stage: "ready" });
  await expect.poll(status).toMatchObject({ ...serving, apps: [notes.app, board.app] });
});

test("the status follows the links, and a worker that dies comes back", async () => {
  const { desktop, worker, korvi, status } = await startWith(pairedMachine);
  await expect.poll(status).toMatchObject(serving);

  const links = [
    ["down", { live: false, refused: false }],
    ["refused", { live: false, refused: true }],
    ["live", { live: true, refused: false }],
  ] as const;
  for (const [link, flags] of links) {
    worker.change({ brokers: { [notesBroker]: { ...notes, link } } });
    worker.cue("serving", "report");
    await expect.poll(status).toMatchObject({ connected: flags.live, serving: [flags] });
  }

  for (const die of [(pid: number) => process.kill(pid, "SIGKILL"), () => worker.cue("serving", "crash")]) {
    const former = await onlyWorker(worker);
    const published = await korvi.listen("korvi://status");
    die(former);
    const next = await onlyWorker(worker, former);
    await expect.poll(last(published)).toMatchObject(serving);
    expect(await published()).toContainEqual(expect.objectContaining({ running: false }));
    expect(readFileSync(join(desktop.korviHome, "app-worker.pid"), "utf8")).toBe(String(next));
  }
});

test("pausing, unpairing and reconnecting", async () => {
  const brokers = { ...pairedMachine.brokers, [boardBroker]: { ...board, pairedAt } };
  const { worker, korvi, status } = await startWith({ brokers });
  await expect.poll(status).toMatchObject({ ...serving, serving: [{ live: true }, { live: true }] });

  await korvi.invoke("pause");
  const paused = { running: false, paired: true, connected: false, paused: true };
  expect(await status()).toMatchObject({ ...paused, apps: [notes.app, board.app] });
  expect(servingRuns(worker)).toEqual([]);

  await expect(korvi.invoke("unpair_app", { appId: "other" })).rejects.toContain("isn't paired with other.");
  await korvi.invoke("unpair_app", { appId: "notes", environment: "production" });
  expect(await status()).toMatchObject({ ...paused, apps: [board.app] });
  expect(servingRuns(worker)).toEqual([]);

  await korvi.invoke("reconnect");
  await expect.poll(status).toMatchObject({ ...serving, serving: [{ id: "board", live: true }] });

  await korvi.invoke("forget_app", { appId: "board" });
  expect(await status()).toMatchObject({ running: false, paired: false, apps: [] });
  expect(servingRuns(worker)).toEqual([]);
  await expect(korvi.invoke("reconnect")).rejects.toContain("nothing to start");
  expect(
    worker
      .commandLines()
      .filter(([word]) => word === "forget")
      .slice(1),
  ).toEqual([
    ["forget", "--app", "notes", "--environment", "production"],
    ["forget", "--app", "board", "--erase"],
  ]);
});

test("signing in by an e-mail code and by a proof, and signing out", async () => {
  const { worker, korvi, status } = await startWith({});
  await korvi.invoke("sign_out_korvi");
  const signIn = async (...lines: object[]) => {
    const events = await korvi.listen("korvi://signin");
    await korvi.invoke("sign_in_korvi", { here: true });
    for (const line of lines) await korvi.invoke("sign_in_answer", { line });
    await expect.poll(last(events)).toEqual({ done: true });
    return (await events()).slice(0, -1);
  };
  const { email, code, proof } = account;
  const opening = expect.objectContaining({ userCode: expect.any(String), site: "https://korvi.example" });

  expect(await signIn({ email }, { email, code: "000000" }, { email, code })).toEqual([
    opening,
    { emailSent: true },
    { answerError: "That code isn't right." },
    { signedIn: true },
  ]);
  expect(await status()).toMatchObject({ owner: { signedIn: true, email } });

  expect(await korvi.invoke("sign_out_korvi")).toMatchObject({ owner: { signedIn: false } });
  expect(await korvi.invoke("refresh")).toMatchObject({ owner: { signedIn: false } });
  expect(await signIn({ proof })).toEqual([opening, { signedIn: true }]);

  worker.change({ failures: { signout: { refuse: "Not now." }, signin: "crash" } });
  await expect(korvi.invoke("sign_out_korvi")).rejects.toContain("Not now.");
  expect(await signIn()).toEqual([{ error: "TypeError: the scenario asked for a crash" }]);
  expect(await status()).toMatchObject({ owner: { signedIn: true } });
});

test.for(["quit", "restart_to_update"])("%s ends the worker and a running sign-in", async (command) => {
  const { worker, korvi, status } = await startWith(pairedMachine);
  await expect.poll(status).toMatchObject(serving);
  await korvi.invoke("sign_in_korvi", { here: true });
  await expect.poll(() => worker.running().map(({ words }) => words)).toEqual([[], ["signin", "--no-browser"]]);
  const before = worker.running();
  // Stopped, neither can end by itself when its pipes close.
  for (const { pid } of before) process.kill(pid, "SIGSTOP");

  const ended = once(korvi.process, "exit");
  await korvi.invoke(command).catch(() => {});
  await ended;
  for (const run of before) await expect.poll(() => worker.running()).not.toContainEqual(run);
  if (command === "restart_to_update") await onlyWorker(worker);
});

test("a worker that outlived a killed program is ended at the next start", async () => {
  const { desktop, worker, korvi, status } = await startWith(pairedMachine);
  await expect.poll(status).toMatchObject(serving);
  const leftover = await onlyWorker(worker);
  korvi.process.kill("SIGKILL");
  await once(korvi.process, "exit");
  expect(await onlyWorker(worker)).toBe(leftover);

  const next = await Korvi.start(desktop, { program: worker.program });
  await onlyWorker(worker, leftover);
  await expect.poll(() => next.invoke("status")).toMatchObject(serving);
});

// The long-running worker: it reports each pairing's link, and then waits for cues.
import { askOnCue } from "./approvals.mjs";
import { auditOnCue, stopOnMarker } from "./audit.mjs";
import { nextCue } from "./cues.mjs";
import { readScenario, readState, writeJson } from "./home.mjs";
import { crash, refuse, say } from "./output.mjs";

const linkLines = {
  live: (socket) => [`connected to ${socket}`, "paired — ready for runs"],
  down: () => ["reconnecting in 5s"],
  refused: (socket) => [`${socket} refused this machine's key`],
};

function report({ brokers, runtimes }) {
  const limited = runtimes.filter(({ limits }) => limits);
  writeJson("limits.json", Object.fromEntries(limited.map(({ id, limits }) => [id, limits])));

  for (const { app, environment, broker } of readState().pairings) {
    const key = environment ? `${app.name} (${environment})` : app.name;
    const lines = linkLines[brokers[broker]?.link ?? "live"](broker.replace(/^http/, "ws"));
    for (const line of [`serving ${app.name}`, ...lines]) say(`[${key}] ${line}`);
  }
}

/** Lines without end on both streams, as fast as the program takes them in, yielding now and then to the cues. */
async function flood() {
  for (let line = 0; ; line += 1) {
    const text = `[korvi] flood line ${line}\n`;
    process.stdout.write(text);
    process.stderr.write(text);
    if (line % 100 === 0) await new Promise((going) => setImmediate(going));
  }
}

const cues = { crash, flood: () => void flood(), report: () => report(readScenario()) };

export async function serve(scenario) {
  if (readState().pairings.length === 0) refuse("This machine has no pairing to serve.");
  say("checking runtimes…");
  report(scenario);
  void askOnCue();
  void auditOnCue();
  void stopOnMarker();
  for (;;) cues[await nextCue("serving")]();
}

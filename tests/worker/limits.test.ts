// The plans' limits that the bundled worker reads from the tools' own files and keeps in limits.json.
import { spawn } from "node:child_process";
import { existsSync, readdirSync, readFileSync, rmSync, statSync, utimesSync } from "node:fs";
import { connect } from "node:net";
import { expect, onTestFinished, test, vi } from "vitest";
import { rollWindow } from "../../runtime/limits.mjs";
import { processOf, watchLimits } from "../../runtime/limits-watch.mjs";
import { Machine } from "./machine.ts";

const hour = 3600;
const seconds = (ms: number) => Math.floor(ms / 1000);

interface Window {
  used: number;
  minutes: number;
  /** Seconds since 1970, or null as Codex writes when the reply named no time. */
  resetsAt: number | null;
}

/** One count of tokens as Codex records it after a reply, with the plan's limits from the reply's headers. */
function counted(at: number, primary: Window, secondary: Window, limitId = "codex") {
  const window = ({ used, minutes, resetsAt }: Window) => ({
    used_percent: used,
    window_minutes: minutes,
    resets_at: resetsAt,
  });
  return JSON.stringify({
    timestamp: new Date(at).toISOString(),
    type: "event_msg",
    payload: {
      type: "token_count",
      info: null,
      rate_limits: {
        limit_id: limitId,
        limit_name: null,
        primary: window(primary),
        secondary: window(secondary),
        credits: null,
        plan_type: null,
      },
    },
  });
}

class LimitsMachine extends Machine {
  constructor() {
    super();
    this.env.CODEX_HOME = this.path("codex");
  }

  /** A chat's file, whose records are lines. */
  codex(chat: number, ...records: string[]) {
    const name = `codex/sessions/2026/01/02/rollout-2026-01-02T03-04-05-0000000${chat}-aaaa-bbbb-cccc-dddddddddddd.jsonl`;
    return this.write(name, records.map((record) => `${record}\n`).join(""));
  }

  shared() {
    try {
      return JSON.parse(readFileSync(this.path("korvi/limits.json"), "utf8"));
    } catch {
      return undefined;
    }
  }
}

const session = (usedPercent: number, resetsAt?: number) => ({
  id: "primary",
  kind: "session",
  label: "5 hours",
  windowMins: 300,
  usedPercent,
  ...(resetsAt === undefined ? {} : { resetsAt }),
});
const week = (usedPercent: number, resetsAt?: number) => ({
  id: "secondary",
  kind: "weekly",
  label: "Week",
  windowMins: 10080,
  usedPercent,
  ...(resetsAt === undefined ? {} : { resetsAt }),
});

test("the probe reports Codex's newest limits, and shares them in limits.json", async () => {
  const machine = new LimitsMachine();
  machine.tool("bin/codex", "codex-cli 0.177.3");
  const now = Date.now();
  const inAnHour = seconds(now) + hour;
  const later = (hours: number) => ({ used: 1, minutes: 300, resetsAt: inAnHour + hours * hour });
  machine.codex(
    1,
    "x".repeat(600_000), // only the end of a long file is read
    counted(now - 3_600_000, later(1), later(2)),
    counted(now - 60_000, { used: 25, minutes: 300, resetsAt: inAnHour }, { used: 40, minutes: 10080, resetsAt: null }),
    // A model's allowance of its own, which is not the plan's.
    counted(now, later(3), later(4), "one-model"),
  );
  // Written later, but of an older reply.
  machine.codex(2, counted(now - 7_200_000, later(5), later(6)));
  const codex = { windows: [session(25, inAnHour), week(40)] };

  const { runtimes } = await machine.probe();
  expect(runtimes[0].limits).toEqual(codex);
  expect(machine.shared()).toEqual({ codex });
});

test("a window past its reset is unused and resets one length on; one with no time is unused one length after", async () => {
  const machine = new LimitsMachine();
  const now = Date.now();
  // Reset 90 minutes ago, of a window of five hours: a new one began then.
  const resetsAt = seconds(now) - 90 * 60;
  const unknown = (used: number, minutes: number) => ({ used, minutes, resetsAt: null });
  machine.codex(1, counted(now - 86_400_000, { used: 80, minutes: 300, resetsAt }, unknown(30, 10080)));
  await machine.probe();
  expect(machine.shared()).toEqual({ codex: { windows: [session(0, resetsAt + 300 * 60), week(30)] } });

  // Eight days on, the week of that reply is over too.
  machine.codex(1, counted(now - 8 * 86_400_000, unknown(80, 300), unknown(30, 10080)));
  await machine.probe();
  expect(machine.shared()).toEqual({ codex: { windows: [session(0), week(0)] } });
});

test.each([
  [
    "exactly at its reset: one length on, unused",
    { resetsAt: 1000, windowMins: 60 },
    { resetsAt: 4600, usedPercent: 0 },
  ],
  [
    "ten lengths and a half past it",
    { resetsAt: 1000 - 10.5 * 3600, windowMins: 60 },
    { resetsAt: 2800, usedPercent: 0 },
  ],
  ["a second before it: as it was", { resetsAt: 1001, windowMins: 60 }, { resetsAt: 1001, usedPercent: 70 }],
  ["past it with no length: unused, with no time", { resetsAt: 10, windowMins: 0 }, { usedPercent: 0 }],
])("a window %s", (_, given, rolled) => {
  const window = { id: "primary", kind: "session", label: "1 hour", usedPercent: 70, ...given };
  expect(rollWindow(window, 1000)).toEqual({ ...window, resetsAt: undefined, ...rolled });
});

/** Time that moves only when the test says, and a watcher that takes one glance each time it does. */
class ManualClock {
  time = Date.now();
  #wake: (() => void) | null = null;
  #ended = false;
  now = () => this.time;
  sleep = (ms: number) =>
    new Promise<void>((resolve) => {
      this.#wake = () => {
        this.time += ms;
        resolve();
      };
    });

  watch(...programs: string[]) {
    const watching = watchLimits(programs, { clock: this, env: process.env });
    void watching.then(() => {
      this.#ended = true;
    });
    return watching;
  }

  async #settled() {
    while (!this.#wake && !this.#ended) await new Promise((resolve) => setTimeout(resolve, 5));
  }

  /** Lets the watcher take its next glance, `ms` after the last, and gives whether it goes on. */
  async glance(ms = 0) {
    await this.#settled();
    const wake = this.#wake;
    this.#wake = null;
    this.time += ms;
    wake?.();
    await this.#settled();
    return !this.#ended;
  }
}

/** A process that lasts until the test ends it, as a program would. */
function program() {
  const child = spawn("/bin/sleep", ["600"]);
  onTestFinished(() => void child.kill());
  return { id: processOf(child.pid ?? 0) ?? "", end: () => child.kill() };
}

function watchedMachine() {
  const machine = new LimitsMachine();
  vi.stubEnv("KORVI_HOME", machine.path("korvi"));
  vi.stubEnv("CODEX_HOME", machine.path("codex"));
  onTestFinished(() => void vi.unstubAllEnvs());
  const marker = machine.write("korvi/limits-wanted", "");
  let touched = 0;
  /** As the window does when it gains the focus. */
  const touch = () => utimesSync(marker, new Date(), new Date(Date.now() + ++touched * 1000));
  return { machine, touch };
}

test("the watcher looks again when the window touches the marker, and when a window resets", async () => {
  const { machine, touch } = watchedMachine();
  const clock = new ManualClock();
  const reply = (at: number, used: number, resetsAt: number) =>
    machine.codex(1, counted(at, { used, minutes: 60, resetsAt }, { used, minutes: 10080, resetsAt: resetsAt + hour }));
  const resetsAt = seconds(clock.time) + 600;
  reply(clock.time, 10, resetsAt);
  void clock.watch(program().id);

  await clock.glance();
  expect(machine.shared().codex.windows.map(({ usedPercent }: { usedPercent: number }) => usedPercent)).toEqual([
    10, 10,
  ]);
  const file = () => statSync(machine.path("korvi/limits.json")).ino;
  const first = file();

  // A new reply is read only once somebody looks.
  reply(clock.time + 1000, 20, resetsAt);
  await clock.glance(1000);
  expect(machine.shared().codex.windows[0].usedPercent).toBe(10);
  touch();
  await clock.glance(1000);
  expect(machine.shared().codex.windows[0]).toMatchObject({ usedPercent: 20, resetsAt });
  const second = file();
  expect(second).not.toBe(first);

  // Looking again at the same figures leaves the file be.
  touch();
  await clock.glance(1000);
  expect(file()).toBe(second);

  // The hour's window resets on its own, and no reply had to say so.
  await clock.glance(600_000);
  expect(machine.shared().codex.windows).toEqual([
    { id: "primary", kind: "session", label: "1 hour", windowMins: 60, usedPercent: 0, resetsAt: resetsAt + hour },
    { id: "secondary", kind: "weekly", label: "Week", windowMins: 10080, usedPercent: 20, resetsAt: resetsAt + hour },
  ]);
});

test("one watcher serves every program of a home, and ends with the last of them, or with the home", async () => {
  const { machine, touch } = watchedMachine();
  const [clock, other] = [new ManualClock(), new ManualClock()];
  const [first, second] = [program(), program()];
  const watching = clock.watch(first.id, "not-a-process");
  await clock.glance();

  // The second finds the first in place, hands its program over, and ends.
  await other.watch(second.id);
  first.end();
  machine.codex(
    1,
    counted(clock.time, { used: 55, minutes: 60, resetsAt: null }, { used: 5, minutes: 60, resetsAt: null }),
  );
  touch();
  expect(await clock.glance(1000)).toBe(true);
  expect(machine.shared().codex.windows[0].usedPercent).toBe(55);

  second.end();
  const ended = ({ id }: { id: string }) => processOf(Number.parseInt(id, 10)) === null;
  await vi.waitFor(() => expect([first, second].every(ended)).toBe(true));
  expect(await clock.glance(1000)).toBe(false);
  await watching;
  expect(existsSync(machine.path("korvi/limits.sock"))).toBe(false);

  // Without the home, there is nothing to keep.
  const later = new ManualClock();
  const again = later.watch(program().id);
  expect(await later.glance()).toBe(true);
  rmSync(machine.path("korvi"), { recursive: true });
  expect(await later.glance(1000)).toBe(false);
  await again;
});

/** The watchers of a home that are running: their ids, and the programs that they were started for. */
function watchersOf(machine: Machine) {
  return readdirSync("/proc")
    .filter((name) => /^\d+$/.test(name) && processOf(Number(name)))
    .flatMap((pid) => {
      try {
        const words = readFileSync(`/proc/${pid}/cmdline`, "utf8").split("\0");
        const home = readFileSync(`/proc/${pid}/environ`, "utf8")
          .split("\0")
          .includes(`KORVI_HOME=${machine.env.KORVI_HOME}`);
        return home && words.includes("watch") && words.includes("limits")
          ? [[Number(pid), words.at(-2)] as const]
          : [];
      } catch {
        return [];
      }
    });
}

/** Whether a watcher holds the home's socket. */
const answers = (machine: Machine) =>
  new Promise<boolean>((resolve) => {
    const socket = connect(machine.path("korvi/limits.sock"), () => socket.end(() => resolve(true)));
    socket.on("error", () => resolve(false));
  });

test("a probe starts the watcher for the program that asked, once for a home, and again when it was killed", async () => {
  const machine = new LimitsMachine();
  // The first, on a home that it makes. Had its output stayed open for the watcher, the run would not end.
  await machine.probe();
  await expect.poll(() => answers(machine)).toBe(true);
  await machine.probe();
  const serves = processOf(process.pid);
  await vi.waitFor(() => expect(watchersOf(machine).map(([, program]) => program)).toEqual([serves]));

  // Its socket stays behind, with nothing to answer it.
  for (const [killed] of watchersOf(machine)) process.kill(killed, "SIGKILL");
  await vi.waitFor(() => expect(watchersOf(machine)).toEqual([]));
  expect(existsSync(machine.path("korvi/limits.sock"))).toBe(true);
  expect(await answers(machine)).toBe(false);
  await machine.probe();
  await expect.poll(() => answers(machine)).toBe(true);
  expect(watchersOf(machine).map(([, program]) => program)).toEqual([serves]);
});

// The program in its real window, side by side with the floor: a bare window on the same shell and bridge whose page
// holds one line of text (bench/floor.cpp). Both run on one virtual desktop, and the same method measures both.
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { sendRequest, socketPath } from "../tests/support/scripted-worker/approvals.mjs";
import { installProgram, prepareHome } from "../tests/support/scripted-worker/install.mjs";
import { sampleMachine } from "../tests/support/scripted-worker/sample-machine.mjs";
import { projectFolder as project, until, VirtualDesktop } from "../tests/support/virtual-desktop.ts";
import { freePort, WebDriver } from "../tests/support/webdriver.ts";

const turns = 5;
const hiddenSeconds = 60;
// The floor's one command is a bare echo, answered on the task thread as `status` is.
const sides = {
  ours: { title: "^Korvi$", call: "status" },
  floor: { title: "^Korvi floor$", call: "echo" },
};

/** Milliseconds since the epoch, finer than Date.now(), on the clock that the pages' own `timeOrigin` uses. */
const epoch = () => performance.timeOrigin + performance.now();

/** A process and all that it started, each with its parent, by reading /proc. */
function processTree(root) {
  const parents = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "latin1");
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]));
    } catch {
      // It ended while the list was read.
    }
  }
  const tree = [root];
  for (let index = 0; index < tree.length; index++)
    for (const [pid, parent] of parents) if (parent === tree[index]) tree.push(pid);
  return tree;
}

const readText = (path) => {
  try {
    return readFileSync(path, "latin1");
  } catch {
    return "";
  }
};

/** The program and its web processes, without the worker and what that started. */
function processesOf(pid) {
  const tree = processTree(pid);
  const worker = tree.find((child) => readText(`/proc/${child}/cmdline`).includes("worker.mjs"));
  const left = worker ? new Set(processTree(worker)) : new Set();
  return tree.filter((child) => !left.has(child));
}

/** Proportional set size in MiB, from each process's smaps_rollup. */
const memoryOf = (pid) =>
  processesOf(pid).reduce((sum, child) => {
    const found = readText(`/proc/${child}/smaps_rollup`).match(/^Pss:\s+(\d+) kB/m);
    return sum + (found ? Number(found[1]) / 1024 : 0);
  }, 0);

/** Clock ticks of user and system time so far, by process. */
const ticksOf = (pid) =>
  new Map(
    processesOf(pid).map((child) => {
      const fields = readText(`/proc/${child}/stat`).split(") ")[1]?.split(" ") ?? [];
      return [child, Number(fields[11] ?? 0) + Number(fields[12] ?? 0)];
    }),
  );

const ticksPerSecond = 100;

/**
 * Set going in the panel's page as soon as it exists, before it paints: the splash is pressed in the first frame after
 * it is painted, as a person may, so that neither its animation nor a round trip of the bench's counts.
 */
const pressSplash = `if (location.protocol !== "panel:") throw new Error("not the panel's page yet");
  const look = () => {
    const splash = document.querySelector(".dia-welcome");
    if (splash && performance.getEntriesByName("first-contentful-paint").length) splash.click();
    else if (!performance.getEntriesByName("home-drawn").length) requestAnimationFrame(look);
  };
  look();`;

class Bench {
  constructor(desktop, program) {
    this.desktop = desktop;
    this.programs = { ours: program, floor: join(project, "build/release/bin/bench_floor") };
  }

  /** With `pressing`, the splash is pressed in the first frame after the page's first paint. */
  async launch(side, { automation = false, pressing = false } = {}) {
    const port = automation ? await freePort() : 0;
    const env = automation ? { KORVI_AUTOMATION: "1", WEBKIT_INSPECTOR_SERVER: `127.0.0.1:${port}` } : {};
    const started = epoch();
    const child = this.desktop.spawn(this.programs[side], [], { env });
    const running = { side, child, started };
    if (automation) running.page = await until(() => WebDriver.attach(this.desktop, port, { early: pressing }));
    // Tried again at once: the page that it waits for comes within a frame.
    const pressed = pressing ? until(() => running.page.evaluate(pressSplash), 30_000, 2) : undefined;
    running.window = await this.desktop.waitForWindow(sides[side].title);
    await pressed;
    return running;
  }

  async end(running) {
    if (running.page) await this.desktop.end(running.page.process);
    await this.desktop.end(running.child);
  }

  /** From the start of the process to the first paint of content that the page itself reports. */
  async firstPaint({ page, started }) {
    const painted = await until(() =>
      page.evaluate(`const [paint] = performance.getEntriesByName("first-contentful-paint");
                     if (!paint) throw new Error("not painted yet");
                     return performance.timeOrigin + paint.startTime`),
    );
    return painted - started;
  }

  /** From the start of the process to the first frame of Home with the first status in it. */
  async homeDrawn({ page, started }) {
    const drawn = await page.evaluate(
      `const drawn = () => performance.getEntriesByName("home-drawn")[0];
       await new Promise((done) => {
         const wait = () => (drawn() ? done() : requestAnimationFrame(wait));
         wait();
       });
       return performance.timeOrigin + drawn().startTime`,
    );
    return drawn - started;
  }

  /** Milliseconds a call, over a few hundred in a row after some that warm the way up: the page's clock is coarse. */
  roundTrip({ page }, call, args = {}) {
    return page.evaluate(
      `for (let call = 0; call < 50; call++) await korvi.invoke(args[0], args[1]);
       const start = performance.now();
       for (let call = 0; call < 500; call++) await korvi.invoke(args[0], args[1]);
       return (performance.now() - start) / 500`,
      call,
      args,
    );
  }

  /** The length of the JSON text that `status` answers with. */
  statusLength({ page }) {
    return page.evaluate(`return JSON.stringify(await korvi.invoke("status")).length`);
  }

  /** The page's frames come at the screen's refresh while it has nothing else to do. Their median length. */
  refresh({ page }) {
    return page.evaluate(
      `const times = [];
       await new Promise((done) => {
         const tick = (at) => (times.push(at) < 61 ? requestAnimationFrame(tick) : done());
         requestAnimationFrame(tick);
       });
       const lengths = times.slice(1).map((at, index) => at - times[index]).sort((a, b) => a - b);
       return lengths[lengths.length >> 1]`,
    );
  }

  /** Milliseconds from the request's writing on the socket to the start of the first frame that holds its sheet. */
  async approvalTime({ page }, approvalId) {
    await until(() =>
      page.evaluate(`if (document.querySelector(".apv-sheet")) throw new Error("an earlier sheet shows")`),
    );
    await page.evaluate(
      `const frames = (window.benchFrames = []);
       const tick = (at) => {
         frames.push([performance.timeOrigin + at, document.querySelector(".apv-sheet") !== null]);
         if (frames === benchFrames && frames.length < 2000) requestAnimationFrame(tick);
       };
       requestAnimationFrame(tick);
       await new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn)))`,
    );
    const sent = epoch();
    const { socket } = await sendRequest(socketPath(this.desktop.korviHome), {
      approvalId,
      input: { command: "git push origin release/2.3" },
      cwd: "/home/maya/work/pellary",
      app: "Pellary",
    });
    const [shown] = await until(() =>
      page.evaluate(`const found = benchFrames.find(([, shown]) => shown);
                     if (!found) throw new Error("no sheet yet");
                     return found`),
    );
    await page.evaluate("await korvi.invoke('answer_approval', args[0])", {
      approvalId,
      decision: "deny",
      remember: false,
      folder: false,
    });
    socket.destroy();
    return shown - sent;
  }
}

/** Each row's turns, as [ours, floor]. */
async function windowSamples(folder) {
  const desktop = new VirtualDesktop(folder);
  await desktop.open();
  // The scripted worker asks them.
  desktop.installSystemPrograms("ps", "hostname");
  const program = installProgram(join(project, "build/release/bin/korvi"), join(folder, "installed"));
  prepareHome(desktop.korviHome, sampleMachine);
  const bench = new Bench(desktop, program);
  const samples = {
    paint: [],
    home: [],
    trip: [],
    sized: [],
    firstApproval: [],
    approval: [],
    refresh: [],
    memory: [],
    cpu: [],
  };
  try {
    // The first start of each fills caches that every later one finds, Mesa's compiled shaders among them: ours draws
    // Home, and both are given a moment to write them.
    for (const side of ["ours", "floor"]) {
      const running = await bench.launch(side, { automation: true, pressing: side === "ours" });
      if (side === "ours") await bench.homeDrawn(running);
      await sleep(1000);
      await bench.end(running);
    }

    for (let turn = 0; turn < turns; turn++) {
      const paint = [];
      let home = 0;
      const trip = [];
      const sized = [];
      let length = 0;
      for (const side of ["ours", "floor"]) {
        // The presser's session runs scripts in a page while it loads, and the first of them holds the page's first
        // paint back (one that did nothing, the floor's by about 100 ms), so the first paint is taken from a start
        // without it, as the floor's is.
        if (side === "ours") {
          const bare = await bench.launch(side, { automation: true });
          paint.push(await bench.firstPaint(bare));
          await bench.end(bare);
        }
        const running = await bench.launch(side, { automation: true, pressing: side === "ours" });
        if (side === "ours") home = await bench.homeDrawn(running);
        else paint.push(await bench.firstPaint(running));
        // Home has drawn its data by then.
        await sleep(4000);
        trip.push(await bench.roundTrip(running, sides[side].call));
        if (side === "ours") length = await bench.statusLength(running);
        sized.push(await bench.roundTrip(running, ...(side === "ours" ? ["status"] : ["answer", { bytes: length }])));
        if (side === "ours") {
          // The first of a run draws its sheet's parts for the first time, which happens once.
          samples.firstApproval.push(await bench.approvalTime(running, `first-${turn}`));
          samples.approval.push(await bench.approvalTime(running, `next-${turn}`));
        } else samples.refresh.push(await bench.refresh(running));
        await bench.end(running);
      }
      samples.paint.push(paint);
      samples.home.push([home, paint[1]]);
      samples.trip.push(trip);
      samples.sized.push(sized);
    }

    // Without automation, which keeps a page of its own in the web process. Side by side, at the same time.
    for (let turn = 0; turn < turns; turn++) {
      const both = [await bench.launch("ours"), await bench.launch("floor")];
      await sleep(10_000);
      samples.memory.push(both.map(({ child }) => memoryOf(child.pid)));
      if (turn === turns - 1) {
        for (const { window } of both) await desktop.run("wmctrl", "-i", "-c", window);
        await sleep(5000);
        const before = both.map(({ child }) => ticksOf(child.pid));
        await sleep(hiddenSeconds * 1000);
        samples.cpu.push(
          both.map(({ child }, index) => {
            let ticks = 0;
            for (const [pid, now] of ticksOf(child.pid)) ticks += now - (before[index].get(pid) ?? 0);
            return (ticks / ticksPerSecond / hiddenSeconds) * 100;
          }),
        );
      }
      for (const running of both) await bench.end(running);
    }
  } finally {
    await desktop.stop();
  }
  return samples;
}

export async function windowRows(folder) {
  const samples = await windowSamples(folder);
  const refresh = Math.min(...samples.refresh);
  return [
    { figure: "start to first paint / the floor's", samples: samples.paint, atMost: 1.2 },
    {
      figure: "start to Home drawn with the first status / the floor's first paint",
      samples: samples.home,
      atMost: 1.35,
    },
    {
      figure: "memory on Home: PSS of the program and its web processes, without the worker / the floor's",
      samples: samples.memory,
      unit: "MiB",
      atMost: 1.25,
    },
    {
      figure: "CPU over a minute with the window hidden, above the floor's",
      samples: samples.cpu,
      unit: "% of a core",
      compare: "above",
      atMost: 0.2,
    },
    // For information: the echo's answer is a few bytes long.
    { figure: "status round trip / a bare echo over the same bridge", samples: samples.trip },
    // The bridge hands an answer of more than about 4 KB over another way, which the echo never takes.
    {
      figure: "status round trip / a bare answer of the same length over the same bridge",
      samples: samples.sized,
      atMost: 2,
    },
    ...[
      ["the first of a run", samples.firstApproval],
      ["a later one", samples.approval],
    ].map(([which, times]) => ({
      figure: `approval request on the socket to its sheet, ${which}, in frames of ${refresh.toPrecision(3)} ms`,
      samples: times.map((time) => [time / refresh]),
      unit: "frames",
      compare: "alone",
      atMost: 3,
    })),
  ];
}

// An installation on a test's desktop whose worker is the scripted one.
import { join } from "node:path";
import { onTestFinished } from "vitest";
import type { Desktop } from "./desktop.ts";
import { releaseProgram } from "./korvi.ts";
import { readReplies } from "./scripted-worker/approvals.mjs";
import { endRunningCalls, readCalls, runningCalls } from "./scripted-worker/calls.mjs";
import { giveCue } from "./scripted-worker/cues.mjs";
import { installProgram, prepareHome, writeScenario } from "./scripted-worker/install.mjs";

/** An object that the worker passes on as it stands. */
type Passed = Record<string, unknown>;

type PairingOutcome = "approve" | "decline" | "expire";

export interface Broker {
  app: { id: string; name: string; icon?: string; connect?: string };
  look?: Passed;
  environment?: string;
  /** The machine starts out paired with it, since this time. */
  pairedAt?: string;
  /** When absent, a pairing with a nonce is approved, and one with a code waits for its cue. */
  pairing?: PairingOutcome | "wait";
  code?: string;
  link?: "live" | "down" | "refused";
}

export interface Account {
  email: string;
  code?: string;
  proof?: string;
  /** The machine starts out signed in, since this time. */
  signedInAt?: string;
  /** Further keys of the status's `owner`. */
  owner?: Passed;
}

export interface Scenario {
  version?: string;
  /** The `limits` of each also go into limits.json. */
  runtimes?: Passed[];
  unusable?: Passed[];
  haveApps?: Record<string, string>;
  /** By address. No other can be reached. */
  brokers?: Record<string, Broker>;
  /** The lines that the audit log starts out with. */
  audit?: Passed[];
  /** Without one, a sign-in cannot reach the service. */
  account?: Account;
  /** By the first word of the command line, or "serve" where it has none. */
  failures?: Record<string, "crash" | { refuse: string }>;
}

interface Cues {
  /** Lines for the serving worker to append to the audit log. */
  audit: Passed[];
  pairing: PairingOutcome;
  /** "report" tells the links and the limits again, as the scenario now has them. */
  serving: "report" | "crash";
  /** The serving worker sends these on the approval socket, in order. The tool is "Bash" unless one is named. */
  approvals: Passed[];
}

export class ScriptedWorker {
  /** The program to start, in place of the release build. */
  readonly program: string;
  readonly #home: string;
  #scenario: Scenario;

  constructor(desktop: Desktop, scenario: Scenario = {}) {
    this.program = installProgram(releaseProgram, join(desktop.root, "installed"));
    this.#home = desktop.korviHome;
    this.#scenario = scenario;
    prepareHome(this.#home, scenario);
    desktop.installSystemPrograms("ps", "hostname");
    onTestFinished(() => endRunningCalls(this.#home));
  }

  /** Replaces keys of the scenario, for the runs that start from now on. */
  change(change: Scenario): void {
    this.#scenario = { ...this.#scenario, ...change };
    writeScenario(this.#home, this.#scenario);
  }

  /** Lets a waiting step go on. A cue that comes early is kept for it. */
  cue<Step extends keyof Cues>(step: Step, cue: Cues[Step]): void {
    giveCue(this.#home, step, cue);
  }

  /** The words of every run so far, oldest first. */
  commandLines(): string[][] {
    return readCalls(this.#home).map(({ words }) => words);
  }

  /** What the program replied to the cued approvals, oldest first; null where it hung up without a reply. */
  approvalReplies(): (Passed | null)[] {
    return readReplies(this.#home);
  }

  /** The runs that have not ended. */
  running() {
    return runningCalls(this.#home);
  }
}

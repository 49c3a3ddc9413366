// An installation on a test's desktop whose worker is the scripted one.
import { join } from "node:path";
import { onTestFinished } from "vitest";
import type { Chat, ChatPreview, UsageReport } from "../../panel/src/lib/chats.ts";
import type { ConnectableService, Connection, Skill } from "../../panel/src/lib/lending.ts";
import type { StoreListings } from "../../panel/src/lib/listings.ts";
import type { PassportAgent, PendingFact, ThreadApp, ThreadShare } from "../../panel/src/lib/passport.ts";
import { type Desktop, systemProgram } from "./desktop.ts";
import { releaseProgram } from "./korvi.ts";
import { readReplies } from "./scripted-worker/approvals.mjs";
import { endRunningCalls, readCalls, runningCalls } from "./scripted-worker/calls.mjs";
import { giveCue } from "./scripted-worker/cues.mjs";
import { writeJson } from "./scripted-worker/home.mjs";
import { installProgram, prepareHome, writeScenario } from "./scripted-worker/install.mjs";
import { localAppFiles } from "./scripted-worker/local-apps.mjs";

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

/** A chat, with what its preview shows. Without turns, the preview shows its title alone. */
export type ScriptedChat = Chat & Partial<ChatPreview>;

/** What the machine's passport starts out with. Its words keep their changes in passport.json. */
export interface Passport {
  /** False plays a passport that is off. Without a passport part at all it is off, and holds no chats. */
  enabled?: boolean;
  pending?: PendingFact[];
  /** Those kept already. */
  facts?: PendingFact[];
  agents?: PassportAgent[];
  /** Both are on unless they are false. */
  resumeLists?: boolean;
  liveSync?: boolean;
  /** A backup made earlier, which this recovery code opens. Without one, the backup is off. */
  backup?: { code: string; at: number; facts?: PendingFact[] };
  /** What each "backup now" does: leaves these files out as too large, or sends nothing, for this reason. */
  backupNow?: { skipped?: string[]; reason?: string };
  threadsLocked?: boolean;
  threadsSync?: boolean;
  chats?: ScriptedChat[];
  /** Its apps are added to those paired. */
  usage?: UsageReport;
  /** What importing an export adds, by the export's file name. */
  imports?: Record<string, { source: string; name?: string; chats: ScriptedChat[] }>;
  /**
   * The local apps that chats can move between, by bundle: the name in their places, and how they take chats.
   * `runLocalApps` puts them on the machine.
   */
  apps?: Record<string, { name: string; shape?: "splits" | "threads" | "windows" }>;
  threadApps?: ThreadApp[];
  shares?: ThreadShare[];
}

/** What the machine starts out lending. Its words keep their changes in lending.json. */
export interface Lending {
  skills?: Skill[];
  /** The person's own Claude Code skills, which can be added by name. */
  claude?: Skill[];
  /** Those signed in to. Catalogue sign-ins are made with the account's e-mail. */
  connections?: Connection[];
  catalogue?: ConnectableService[];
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
  passport?: Passport;
  /** Without one, the store answers no listings. */
  store?: StoreListings;
  lending?: Lending;
  /** By the first two words of the command line ("passport backup"), the first ("passport"), or "serve". */
  failures?: Record<string, "crash" | { refuse: string }>;
}

interface Cues {
  /** Lines for the serving worker to append to the audit log. */
  audit: Passed[];
  pairing: PairingOutcome;
  /** "report" tells the links and the limits again, as the scenario now has them; "flood" writes lines without end. */
  serving: "report" | "crash" | "flood";
  /** The serving worker sends these on the approval socket, in order. The tool is "Bash" unless one is named. */
  approvals: Passed[];
}

export class ScriptedWorker {
  /** The program to start, in place of the release build. */
  readonly program: string;
  readonly #desktop: Desktop;
  readonly #home: string;
  #scenario: Scenario;

  constructor(desktop: Desktop, scenario: Scenario = {}) {
    this.program = installProgram(releaseProgram, join(desktop.root, "installed"));
    this.#desktop = desktop;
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

  /** The desktop apps of the scenario's passport run on the machine, as the program's scan of it finds them. */
  runLocalApps(): void {
    const { scripts, appChats } = localAppFiles(this.#scenario, systemProgram("ps"));
    for (const [name, body] of Object.entries(scripts)) this.#desktop.installScript(name, body);
    writeJson("app-chats.json", appChats, this.#home);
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

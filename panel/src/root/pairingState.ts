// Where a pairing stands, from an app's link to its outcome.
import type { LinkRequest, PairingProgress } from "../lib/pairing.ts";
import type { Status } from "../lib/status.ts";
import { type Look, lookFromIdentity } from "../pairing/look.ts";
import { type AskingApp, askingApp } from "../pairing/request.ts";

/** All that one link brought. It stays together, so that a later link can never lend an earlier one its broker. */
export interface PairingRequest {
  broker: string;
  nonce: string | null;
  app: AskingApp | null;
  want: LinkRequest["want"];
  look: Look | null;
}

export interface Attempt {
  request: PairingRequest;
  /** "waiting" is a pairing that goes on without its sheet. */
  phase: "approved" | "connecting" | "waiting" | "failed" | "connected";
  /** The app's nonce went with it, so there is no code to approve. */
  claimed: boolean;
}

export interface PairingState {
  /** Not answered yet. */
  request: PairingRequest | null;
  /** The one that the person approved. */
  attempt: Attempt | null;
  progress: PairingProgress;
}

export const noProgress: PairingProgress = { code: null, url: null, paired: false, error: null, stage: "starting" };

export function readRequest({ url, nonce, want, theme, identity }: LinkRequest, status: Status | null): PairingRequest {
  const app = askingApp(identity?.app);
  const icon = app?.icon ?? status?.apps.find((known) => known.id === app?.id)?.icon ?? undefined;
  return {
    broker: url.trim(),
    nonce,
    want,
    app: app && { ...app, icon },
    look: app && lookFromIdentity(identity?.look, theme),
  };
}

export const hasExpired = ({ error }: PairingProgress) => /expired/i.test(error ?? "");

function phaseAfter({ phase, claimed }: Attempt, progress: PairingProgress): Attempt["phase"] {
  if (phase !== "connecting" && phase !== "waiting") return phase;
  if (progress.paired) return progress.stage === "ready" ? "connected" : "connecting";
  // A code that has expired says so on its own sheet. That sheet has no way out of any other failure.
  const hasOwnSheet = hasExpired(progress) && !claimed && progress.code;
  return /declined|expired/i.test(progress.error ?? "") && !hasOwnSheet ? "failed" : phase;
}

export function withProgress({ request, attempt }: PairingState, reported: PairingProgress): PairingState {
  const progress = reported.paired ? { ...reported, code: null, url: null } : reported;
  const phase = attempt && phaseAfter(attempt, progress);
  // An unchanged attempt stays the same object, since its timers hang on it.
  return { request, progress, attempt: attempt && phase && phase !== attempt.phase ? { ...attempt, phase } : attempt };
}

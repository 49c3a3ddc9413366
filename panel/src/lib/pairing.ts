// Pairing an app, and signing in to the service.

export type PairingStage = "starting" | "approval" | "approved" | "checking" | "ready";

export interface PairingProgress {
  code: string | null;
  url: string | null;
  paired: boolean;
  error: string | null;
  stage: PairingStage;
}

export interface LinkRequest {
  url: string;
  nonce: string | null;
  want: "local" | "chatgpt" | "claude" | null;
  theme: "dark" | "light" | null;
  /** What the asking app says of itself, unchecked. */
  identity: { app: unknown; look?: unknown } | null;
}

export interface SignInEvent {
  url?: string;
  userCode?: string;
  /** Null from a worker that has no site to sign in on. */
  site?: string | null;
  emailSent?: boolean;
  answerError?: string;
  error?: string;
  signedIn?: boolean;
  done?: boolean;
}

export type SignInAnswer = { email: string; code?: string } | { proof: string };

// What the onboarding's sign-in step needs of the program, and the flag that keeps the root out of its events.
import type { SignInAnswer, SignInEvent } from "../lib/pairing.ts";

export interface SignedInLink {
  state: string;
  proof: string;
}

/** A refusal rejects with the program's sentence. A subscription resolves to the function that ends it. */
export interface SignInPort {
  start(): Promise<unknown>;
  answer(line: SignInAnswer): Promise<unknown>;
  cancel(): Promise<unknown>;
  /** Gives the address that the sign-in ended at, where the program can hold one itself. */
  webSignIn(url: string): Promise<string>;
  openUrl(url: string): Promise<unknown>;
  onEvent(handler: (event: SignInEvent) => void): Promise<() => void>;
  onLink(handler: (link: SignedInLink) => void): Promise<() => void>;
}

/** On while the step shows: sign-in events are then its own, and the root leaves them alone. */
export const signInScreenOpen = { on: false };

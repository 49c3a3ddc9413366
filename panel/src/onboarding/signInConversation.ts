// The sign-in step's side of the conversation with the worker, for as long as the step shows.
import type { SignInAnswer, SignInEvent } from "../lib/pairing.ts";
import { type Provider, providers } from "./providers.ts";
import type { SignedInLink, SignInPort } from "./signInPort.ts";

/** What the person is waiting for. */
export type SignInBusy = Provider["id"] | "email" | "code" | "proof" | null;

interface SignInListener {
  setBusy(busy: SignInBusy): void;
  setError(sentence: string | null): void;
  onEmailSent(): void;
  onSignedIn(): void;
}

const lookEveryMs = 100;
const lookForMs = 20_000;
const browserOpensMs = 4000;

const sleep = (ms: number) => new Promise((wake) => setTimeout(wake, ms));

const needsService = (provider: Provider["id"]) => {
  const label = providers.find(({ id }) => id === provider)?.label ?? provider;
  return `Signing in with ${label} needs the Korvi service, which this build doesn't connect to.`;
};

const newState = () =>
  Array.from(crypto.getRandomValues(new Uint8Array(18)), (byte) => byte.toString(16).padStart(2, "0")).join("");

export class SignInConversation {
  readonly #port: SignInPort;
  readonly #listener: SignInListener;
  readonly #subscriptions: Promise<() => void>[];
  #started: Promise<unknown> | null = null;
  #current: { userCode: string; site: string } | null = null;
  /** The worker has said that there is no site to sign in on, so no provider can take the person there. */
  #siteless = false;
  #pendingState: string | null = null;
  #signedIn = false;
  #closed = false;
  /** Rises when an action begins or ends, so that an overtaken one stops where it is. */
  #turn = 0;

  constructor(port: SignInPort, listener: SignInListener) {
    this.#port = port;
    this.#listener = listener;
    this.#subscriptions = [port.onEvent((event) => this.#hear(event)), port.onLink((link) => this.#follow(link))];
    this.#act(null, () => this.#start());
  }

  close(): void {
    this.#closed = true;
    this.#turn++;
    for (const subscription of this.#subscriptions) subscription.then((end) => end()).catch(() => {});
    // One that has succeeded is left to end by itself: it may still be saving the account.
    if (!this.#signedIn) this.#started?.then(() => this.#port.cancel()).catch(() => {});
  }

  answer(line: Extract<SignInAnswer, { email: string }>): void {
    this.#act(line.code ? "code" : "email", async (overtaken) => {
      await this.#start();
      if (!overtaken()) await this.#port.answer(line);
    });
  }

  continueWith(provider: Provider["id"]): void {
    this.#act(provider, async (overtaken) => {
      await this.#start();
      const waiting = () => !this.#current && !this.#siteless && !overtaken();
      for (let waited = 0; waiting() && waited < lookForMs; waited += lookEveryMs) await sleep(lookEveryMs);
      if (overtaken()) return;
      if (!this.#current && this.#siteless) return this.#end(needsService(provider));
      if (!this.#current) return this.#end("Korvi couldn't start the sign-in. Check your connection and try again.");

      const { site, userCode } = this.#current;
      const state = newState();
      this.#pendingState = state;
      const url = `${site}/machines/signin/${encodeURIComponent(userCode)}/oauth?provider=${provider}&state=${state}`;
      try {
        this.#returnFrom(await this.#port.webSignIn(url));
      } catch (refusal) {
        if (String(refusal).includes("cancelled")) return this.#end(null);
        if (!String(refusal).includes("unsupported")) throw refusal;
        await this.#port.openUrl(url);
        await sleep(browserOpensMs);
        if (!overtaken()) this.#end(null);
      }
    });
  }

  async #act(busy: SignInBusy, action: (overtaken: () => boolean) => Promise<unknown>) {
    if (this.#signedIn) return;
    const turn = ++this.#turn;
    const overtaken = () => turn !== this.#turn;
    this.#listener.setBusy(busy);
    this.#listener.setError(null);
    try {
      await action(overtaken);
    } catch (refusal) {
      if (!overtaken()) this.#end(String(refusal));
    }
  }

  #end(sentence: string | null) {
    this.#turn++;
    this.#listener.setBusy(null);
    this.#listener.setError(sentence);
  }

  /** The worker may have said everything before the start is answered, so the subscriptions come first. */
  #start() {
    this.#started ??= Promise.all(this.#subscriptions)
      .then(() => this.#closed || this.#port.start())
      .catch((refusal) => {
        this.#started = null;
        throw refusal;
      });
    return this.#started;
  }

  #hear(event: SignInEvent | null) {
    if (this.#closed) return;
    const { userCode, site, emailSent, answerError, error, signedIn, done } = event ?? {};
    if (typeof userCode === "string" && typeof site === "string") this.#current = { userCode, site };
    if (site === null) this.#siteless = true;
    if (emailSent === true) {
      this.#end(null);
      this.#listener.onEmailSent();
    }
    const sentence = answerError || error;
    if (typeof sentence === "string") this.#end(sentence);
    if (signedIn === true) {
      this.#signedIn = true;
      this.#turn++;
      this.#listener.onSignedIn();
    }
    if (done === true) {
      this.#started = null;
      this.#current = null;
      if (!this.#signedIn) this.#listener.setBusy(null);
    }
  }

  #follow({ state, proof }: SignedInLink) {
    if (this.#closed || !this.#pendingState || state !== this.#pendingState) return;
    this.#pendingState = null;
    this.#act("proof", () => this.#port.answer({ proof }));
  }

  #returnFrom(address: string) {
    const query = URL.canParse(address) ? new URL(address).searchParams : null;
    const [state, proof] = [query?.get("state"), query?.get("proof")];
    if (state === this.#pendingState && state && proof) this.#follow({ state, proof });
    else this.#end("That sign-in was for another window. Try again.");
  }
}

// Making and ending pairings with apps.
import { randomBytes } from "node:crypto";
import { parseArgs } from "node:util";
import { nextCue } from "./cues.mjs";
import { changeState, newPairing, readJson, readState, writeJson } from "./home.mjs";
import { answer, refuse, say } from "./output.mjs";
import { serve } from "./serving.mjs";

const text = { type: "string" };
const flag = { type: "boolean" };

/** Strict, so that a word which the real worker would not know fails a test. */
const readOptions = (args, options) => parseArgs({ args, options }).values;

const reach = ({ brokers }, broker) => brokers[broker] ?? refuse(`Couldn't reach ${broker}.`);

const refusals = {
  decline: "Pairing was declined.",
  expire: "The pairing code expired before anybody approved it.",
};

export function describe(scenario, words) {
  const { app, look } = reach(scenario, readOptions(words, { broker: text }).broker);
  answer({ app, look });
}

export function decline(scenario, words) {
  reach(scenario, readOptions(words, { broker: text, "pair-nonce": text }).broker);
}

export async function login(scenario, words) {
  const { broker, "pair-nonce": nonce } = readOptions(words, { "no-browser": flag, broker: text, "pair-nonce": text });
  const offer = reach(scenario, broker);

  // A nonce shows that the app asked for this pairing itself. Without one, the person approves a code there.
  if (!nonce) {
    const code = offer.code ?? "KQ7M-2XPD";
    say(`Your code: ${code}`);
    say(`Approve at: ${new URL(`/pair?code=${code}`, broker)}`);
  }
  const plan = offer.pairing ?? (nonce ? "approve" : "wait");
  const outcome = plan === "wait" ? await nextCue("pairing") : plan;
  if (outcome !== "approve") refuse(refusals[outcome]);

  if (!readJson("e2e.key")) writeJson("e2e.key", { publicKey: randomBytes(32).toString("base64url") });
  const others = readState().pairings.filter((pairing) => pairing.broker !== broker);
  changeState({ pairings: [...others, newPairing(broker, offer)] });
  say("paired.");
  await serve(scenario);
}

export function forget(_scenario, words) {
  const { app, environment } = readOptions(words, { app: text, environment: text, erase: flag });
  const isNamed = (pairing) => pairing.app.id === app && (!environment || pairing.environment === environment);
  const { pairings } = readState();
  if (!pairings.some(isNamed)) refuse(`This machine isn't paired with ${app}.`);

  const remaining = pairings.filter((pairing) => !isNamed(pairing));
  changeState({ pairings: remaining });
  answer({ remaining: remaining.length });
}

export function reset() {
  changeState({ pairings: [] });
}

// Signing in to the scenario's account, by an e-mail code or by a web sign-in's proof, and signing out.
import { createInterface } from "node:readline";
import { changeState } from "./home.mjs";
import { answer, refuse } from "./output.mjs";

const site = "https://korvi.example";
const userCode = "HT4W-9RBN";

export function ownerOf(account, signedInAt) {
  if (!account || !signedInAt) return { signedIn: false };
  return { signedIn: true, since: signedInAt, email: account.email, site, ...account.owner };
}

function replyTo({ email, code, proof }, account) {
  if (proof !== undefined)
    return proof === account.proof ? { signedIn: true } : { answerError: "That sign-in didn't go through." };
  if (code === undefined) return { emailSent: true };
  return email === account.email && code === account.code
    ? { signedIn: true }
    : { answerError: "That code isn't right." };
}

export async function signIn({ account }) {
  if (!account) refuse(`Couldn't reach ${site}.`);
  answer({ url: `${site}/machines/signin/${userCode}`, userCode, site });

  for await (const line of createInterface(process.stdin)) {
    const reply = replyTo(JSON.parse(line), account);
    if (reply.signedIn) changeState({ signedInAt: new Date().toISOString() });
    answer(reply);
    if (reply.signedIn) process.exit(0);
  }
}

export function signOut() {
  changeState({ signedInAt: null });
}

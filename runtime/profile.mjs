// The profile that stands in for an account. It is one file in the home folder, and nothing is sent anywhere.
import { readFileSync, renameSync } from "node:fs";
import { createInterface } from "node:readline";
import { inHome, writeJson } from "./home.mjs";
import { membersOf, textOrNull } from "./shapes.mjs";

const profilePath = inHome("profile.json");

// Only what this worker serves alone: lending skills and connections to apps needs the service, so a section of them
// would offer nothing but refusals.
const features = ["passport", "badges"];

const longestAddress = 254;

/** A damaged or missing file reads as no profile, and as no sign-out either. */
function readProfile() {
  try {
    return membersOf(readFileSync(profilePath, "utf8"));
  } catch {
    return {};
  }
}

export function owner() {
  const profile = readProfile();
  const createdAt = textOrNull(profile.createdAt);
  if (!createdAt) return { signedIn: false };
  const email = textOrNull(profile.email);
  return { signedIn: true, since: createdAt, createdAt, features, ...(email && { email }) };
}

/** @param {object} profile */
function keep(profile) {
  try {
    writeJson(profilePath, profile, renameSync);
  } catch (error) {
    throw new Error(`Couldn't make your profile: ${/** @type {Error} */ (error).message}`);
  }
}

/** @param {string} line */
function addressIn(line) {
  const email = textOrNull(membersOf(line).email)?.trim() ?? "";
  return email.length <= longestAddress && /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email) ? email : null;
}

/**
 * A newcomer gets a profile at once. After a sign-out the person signs in again on purpose, with an e-mail address
 * that stays on this computer; there is no service, so no web sign-in either, which `site` null says.
 */
export async function signIn() {
  const profile = readProfile();
  // An existing profile keeps its date: the panel tells a newcomer from a returning person by it.
  if (textOrNull(profile.createdAt)) return { signedIn: true };
  if (!textOrNull(profile.signedOutAt)) {
    keep({ createdAt: new Date().toISOString() });
    return { signedIn: true };
  }

  console.log(JSON.stringify({ site: null }));
  const lines = createInterface({ input: process.stdin });
  try {
    for await (const line of lines) {
      if (!line.trim()) continue;
      const email = addressIn(line);
      if (email) {
        keep({ createdAt: new Date().toISOString(), email });
        return { signedIn: true };
      }
      const sentence =
        membersOf(line).email === undefined ? "Sign in with your e-mail address." : "That isn't an e-mail address.";
      console.log(JSON.stringify({ answerError: sentence }));
    }
  } finally {
    lines.close();
    process.stdin.destroy();
  }
  // The input ended before anybody signed in.
  return undefined;
}

/** Ends the profile. The next sign-in makes a new one, once the person asks for it. */
export function signOut() {
  try {
    writeJson(profilePath, { signedOutAt: new Date().toISOString() }, renameSync);
  } catch (error) {
    throw new Error(`Couldn't end your profile: ${/** @type {Error} */ (error).message}`);
  }
}

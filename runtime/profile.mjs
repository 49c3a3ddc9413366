// The profile that stands in for an account. It is one file in the home folder, and nothing is sent anywhere.
import { readFileSync, renameSync } from "node:fs";
import { inHome, writeJson } from "./home.mjs";
import { membersOf, textOrNull } from "./shapes.mjs";

const profilePath = inHome("profile.json");

function profileCreatedAt() {
  try {
    return textOrNull(membersOf(readFileSync(profilePath, "utf8")).createdAt);
  } catch {
    return null;
  }
}

export function owner() {
  const createdAt = profileCreatedAt();
  if (!createdAt) return { signedIn: false };
  return { signedIn: true, since: createdAt, createdAt, features: ["passport", "connections", "badges"] };
}

export function signIn() {
  try {
    // An existing profile keeps its date: the panel tells a newcomer from a returning person by it.
    if (!profileCreatedAt()) writeJson(profilePath, { createdAt: new Date().toISOString() }, renameSync);
  } catch (error) {
    throw new Error(`Couldn't make your profile: ${/** @type {Error} */ (error).message}`);
  }
  return { signedIn: true };
}

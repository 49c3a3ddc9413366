// Reading the words that follow a command word, and keeping a state file that those words change.
import { readJson, writeJson } from "./home.mjs";
import { refuse } from "./output.mjs";

/**
 * Options by name: "text" takes the next word as its value, as it stands even when it begins with "-"; "needed" is a
 * text that must be given; "flag" takes none. Strict, so that a word which the real worker would not know fails a test.
 * @param {string[]} words
 * @param {Record<string, "text" | "needed" | "flag">} names
 * @returns {Record<string, string | true>}
 */
export function readOptions(words, names = {}) {
  const values = {};
  for (let index = 0; index < words.length; index++) {
    const name = words[index].slice(2);
    if (!words[index].startsWith("--") || !Object.hasOwn(names, name))
      refuse(`The scripted worker doesn't know "${words[index]}".`);
    if (names[name] === "flag") values[name] = true;
    else if (index + 1 < words.length) values[name] = words[++index];
    else refuse(`"${words[index]}" needs a value.`);
  }
  for (const [name, kind] of Object.entries(names))
    if (kind === "needed" && values[name] === undefined) refuse(`The scripted worker needs "--${name}".`);
  return values;
}

/** Whether the words begin with this one, which may be left out, and the words after it. */
export const optionalWord = (words, word) => (words[0] === word ? [true, words.slice(1)] : [false, words]);

/** The leading words, as many as `count`, and the options after them. */
export function readWords(words, count, names = {}) {
  if (words.length < count) refuse("The scripted worker was given too few words.");
  return [...words.slice(0, count), readOptions(words.slice(count), names)];
}

/** An "on" or an "off", and nothing after it. */
export function readSwitch(words) {
  const [value] = readWords(words, 1);
  if (value !== "on" && value !== "off") refuse(`"${value}" is neither on nor off.`);
  return value === "on";
}

/**
 * Runs `act` on the state that `name` holds, or on `seed()` while there is no such file, and writes the state back
 * only when `act` changed it: runs that only read may overlap with one that changes. A refusal ends the run before
 * anything is written.
 */
export async function withState(name, seed, act) {
  const kept = readJson(name);
  const state = kept ?? seed();
  const before = JSON.stringify(kept);
  const result = await act(state);
  if (JSON.stringify(state) !== before) writeJson(name, state);
  return result;
}

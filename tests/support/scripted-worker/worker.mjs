// Plays the service's worker from a scenario, for the tests and the demo. It is not shipped.
import { ask } from "./ask.mjs";
import { recordCall } from "./calls.mjs";
import { readScenario } from "./home.mjs";
import { connections, skills, store } from "./lending.mjs";
import { crash, refuse } from "./output.mjs";
import { decline, describe, forget, login, reset } from "./pairing.mjs";
import { passport } from "./passport.mjs";
import { probe } from "./probe.mjs";
import { serve } from "./serving.mjs";
import { signIn, signOut } from "./sign-in.mjs";

// By the first word of the command line. Each handler is given the scenario and the words after it.
const handlers = new Map([
  ["serve", serve],
  ["--version", ({ version }) => console.log(version)],
  ["--status", probe],
  ["describe", describe],
  ["login", login],
  ["decline", decline],
  ["forget", forget],
  ["--reset", reset],
  ["signin", signIn],
  ["signout", signOut],
  ["ask", ask],
  ["passport", passport],
  ["store", store],
  ["skills", skills],
  ["connections", connections],
]);

const words = process.argv.slice(2);
recordCall(words);

const [word = "serve", ...rest] = words;
const scenario = readScenario();
const failure = scenario.failures[words.slice(0, 2).join(" ")] ?? scenario.failures[word];
if (failure === "crash") crash();
if (failure) refuse(failure.refuse);
if (!handlers.has(word)) refuse(`The scripted worker has no answer to "${word}".`);
await handlers.get(word)(scenario, rest);

// The bundled worker: it does what one machine can do alone, and refuses what needs the service.
import { handlerFor } from "./words.mjs";

try {
  const { handler, rest } = handlerFor(process.argv.slice(2));
  const answer = await handler(rest);
  if (answer !== undefined) console.log(typeof answer === "string" ? answer : JSON.stringify(answer));
} catch (error) {
  // The sentence alone, with no log prefix: the panel shows some refusals exactly as they are written here.
  console.error(/** @type {Error} */ (error).message);
  process.exitCode = 1;
}

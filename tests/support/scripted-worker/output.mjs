// How the worker speaks: answers on standard output, everything else on standard error.

export const answer = (value) => console.log(JSON.stringify(value));

export const say = (text) => console.error(`[korvi] ${text}`);

export function refuse(sentence) {
  say(sentence);
  process.exit(1);
}

/** Left uncaught, so that Node writes its own crash report. */
export function crash() {
  throw new TypeError("the scenario asked for a crash");
}

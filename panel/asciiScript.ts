// One character outside ASCII makes the engine keep the whole script as two-byte text, for as long as the page lives.
import type { Plugin } from "vite";

/** The same program, with every character outside ASCII written as a `\u` escape. */
export const asAscii = (code: string) =>
  code.replace(/[^\0-\x7f]/g, (unit) => `\\u${unit.charCodeAt(0).toString(16).padStart(4, "0")}`);

/** After minifying, which would write the characters out again. */
export const asciiScript = (): Plugin => ({
  name: "ascii-script",
  apply: "build",
  generateBundle(_options, bundle) {
    for (const file of Object.values(bundle)) if (file.type === "chunk") file.code = asAscii(file.code);
  },
});

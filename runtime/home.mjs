// The home folder that the worker shares with the program.
import { randomUUID } from "node:crypto";
import { mkdirSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";

/** @param {string} name */
export const inHome = (name) => resolve(process.env.KORVI_HOME ?? join(process.env.HOME ?? "", ".korvi"), name);

/**
 * Several workers may run at once, so a file appears whole or not at all.
 * @param {string} path
 * @param {string} text
 * @param {(draft: string, path: string) => void} place `renameSync` replaces a file; `linkSync` never does
 */
export function writeWhole(path, text, place) {
  const draft = `${path}.${randomUUID()}.tmp`;
  mkdirSync(dirname(path), { recursive: true });
  try {
    writeFileSync(draft, text, { mode: 0o600, flush: true });
    place(draft, path);
  } finally {
    rmSync(draft, { force: true });
  }
}

/** @type {(path: string, value: unknown, place: (draft: string, path: string) => void) => void} */
export const writeJson = (path, value, place) => writeWhole(path, `${JSON.stringify(value, null, 2)}\n`, place);

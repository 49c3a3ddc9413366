// Other makers' logos are data, about a seventh of what the panel's script once carried, and the engine read all of it
// before the first paint: they are one file of their own in the panel, fetched while the splash shows.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import * as simpleIcons from "simple-icons";
import type { Plugin } from "vite";
import sources from "./src/ui/logoSources.json" with { type: "json" };

const id = "virtual:logo-file";
const resolved = `\0${id}`;

const lobehubFolder = join(
  dirname(createRequire(import.meta.url).resolve("@lobehub/icons-static-svg/package.json")),
  "icons",
);

const simpleIcon = (slug: string) => {
  const icon = Object.values(simpleIcons).find((found) => found.slug === slug);
  if (!icon) throw new Error(`simple-icons has no icon "${slug}".`);
  return icon;
};

/** Each drawing by the name that the panel looks it up by: a set's file name, or "brand:" and a brand's slug. */
export function logoDrawings(): Record<string, string> {
  const drawings: Record<string, string> = {};
  for (const name of sources.sets) drawings[name] = readFileSync(join(lobehubFolder, `${name}.svg`), "utf8").trim();
  for (const slug of sources.brands) {
    const { hex, path } = simpleIcon(slug);
    drawings[`brand:${slug}`] = `<svg viewBox="0 0 24 24"><path fill="#${hex}" d="${path}"/></svg>`;
  }
  return drawings;
}

/**
 * The module "virtual:logo-file" holds the file's address. Built, the file is one of the panel's own; served for
 * development and the tests, the address holds the file itself.
 */
export function logoFile(): Plugin {
  let serving = false;
  return {
    name: "logo-file",
    configResolved(config) {
      serving = config.command === "serve";
    },
    resolveId: (wanted) => (wanted === id ? resolved : null),
    load(loaded) {
      if (loaded !== resolved) return null;
      const text = JSON.stringify(logoDrawings());
      if (serving) return `export default ${JSON.stringify(`data:application/json,${encodeURIComponent(text)}`)};`;
      const reference = this.emitFile({ type: "asset", name: "logos.json", source: text });
      return `export default import.meta.ROLLUP_FILE_URL_${reference};`;
    },
  };
}

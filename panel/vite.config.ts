import { defineConfig } from "vite";
import { asciiScript } from "./asciiScript.ts";
import firstClasses from "./firstClasses.json" with { type: "json" };
import { lateStyles } from "./lateStyles.ts";
import { logoFile } from "./logoFile.ts";
import { plainStrings } from "./plainStrings.ts";

export default defineConfig({
  plugins: [logoFile(), plainStrings(), asciiScript(), lateStyles(firstClasses)],
  build: {
    outDir: "../build/panel/dist",
    emptyOutDir: true,
    // One script and one stylesheet, for one known engine.
    target: "safari17",
    cssCodeSplit: false,
    modulePreload: false,
    // The policy admits pictures at data addresses, but no fonts; the language tables and the logos are files of their
    // own.
    assetsInlineLimit: (path) => !path.endsWith(".woff2") && !path.endsWith(".json"),
  },
});

import { defineConfig } from "vite";

export default defineConfig({
  build: {
    outDir: "../build/panel/dist",
    emptyOutDir: true,
    // One script and one stylesheet, for one known engine.
    target: "safari17",
    cssCodeSplit: false,
    modulePreload: false,
    // The policy admits pictures at data addresses, but no fonts; the language tables are files of their own.
    assetsInlineLimit: (path) => !path.endsWith(".woff2") && !path.endsWith(".json"),
  },
});

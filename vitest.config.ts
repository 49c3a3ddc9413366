import { defineConfig } from "vitest/config";
import { logoFile } from "./panel/logoFile.ts";

export default defineConfig({
  test: {
    projects: [
      {
        plugins: [logoFile()],
        test: {
          name: "panel",
          include: ["panel/**/*.test.{ts,tsx}"],
          environment: "happy-dom",
          setupFiles: ["panel/testSetup.ts"],
        },
      },
      {
        test: {
          name: "worker",
          include: ["tests/worker/**/*.test.ts"],
          testTimeout: 60_000,
          expect: { poll: { timeout: 30_000 } },
        },
      },
      {
        test: {
          name: "window",
          include: ["tests/e2e/**/*.test.ts"],
          // Generous, since they only bound a failure: nothing waits them out.
          testTimeout: 120_000,
          hookTimeout: 60_000,
          expect: { poll: { timeout: 30_000 } },
        },
      },
    ],
  },
});

// The headless check of the installation, on the bundled worker.
import { spawnSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { expect, onTestFinished, test } from "vitest";
import { releaseProgram } from "../support/korvi.ts";

test("--self-test reports, and ends with 0, 1 or 2", () => {
  const home = mkdtempSync("/tmp/korvi-test-");
  onTestFinished(() => rmSync(home, { recursive: true }));
  const env = { HOME: home, KORVI_HOME: home, PATH: home, TMPDIR: home, OLLAMA_HOST: "127.0.0.1:1" };
  const selfTest = (program: string, ...path: string[]) =>
    spawnSync(program, ["--self-test", ...path], { env, cwd: home }).status;
  const report = (name: string) => JSON.parse(readFileSync(join(home, name), "utf8"));

  expect(selfTest(releaseProgram)).toBe(0);
  const answered = { ok: true, said: expect.stringMatching(/^exit Some\(0\); stdout: \S/) };
  expect(report("korvi-self-test.json")).toMatchObject({ ok: true, checks: [answered, answered, answered] });
  expect(selfTest(releaseProgram, "missing/report.json")).toBe(2);

  const alone = join(home, "bin/korvi");
  cpSync(releaseProgram, alone);
  expect(selfTest(alone, "report.json")).toBe(1);
  expect(report("report.json").runtime).toBe("The bundled Node runtime is missing. Reinstall Korvi.");
});

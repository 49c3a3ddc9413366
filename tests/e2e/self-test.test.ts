// The headless check of the installation, on the bundled worker.
import { spawnSync } from "node:child_process";
import { chmodSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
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

test("the report in the temporary folder never goes through a link that was left there", () => {
  const home = mkdtempSync("/tmp/korvi-test-");
  const shared = join(home, "tmp");
  onTestFinished(() => {
    chmodSync(shared, 0o755);
    rmSync(home, { recursive: true });
  });
  const theirs = join(home, "theirs");
  writeFileSync(theirs, "theirs");
  chmodSync(theirs, 0o666);
  chmodSync(home, 0o755);
  mkdirSync(shared);
  symlinkSync(theirs, join(shared, "korvi-self-test.json"));
  // Like another person's link in a sticky folder: there, and not ours to remove. Root may remove anything, so the
  // program then runs as nobody.
  chmodSync(shared, 0o555);
  const asNobody = process.getuid?.() === 0 ? ["--reuid=65534", "--regid=65534", "--clear-groups", releaseProgram] : [];
  const env = { HOME: home, KORVI_HOME: home, PATH: home, TMPDIR: shared, OLLAMA_HOST: "127.0.0.1:1" };
  const program = asNobody.length > 0 ? "/usr/bin/setpriv" : releaseProgram;
  const run = spawnSync(program, [...asNobody, "--self-test"], { env, cwd: home, encoding: "utf8" });

  expect(run.status).toBe(2);
  expect(run.stderr).toContain(`${join(shared, "korvi-self-test.json")} is already there, and could not be removed`);
  expect(readFileSync(theirs, "utf8")).toBe("theirs");
});

import { expect, test } from "vitest";
import project from "../../package.json";
import { Machine } from "./machine.ts";

test("signing in makes a profile at once, and only once", async () => {
  const machine = new Machine();
  expect(await machine.probe()).toMatchObject({
    version: project.version,
    paired: false,
    runtimes: [],
    unusable: [],
    service: { state: expect.any(String) },
    owner: { signedIn: false },
  });

  const before = Date.now();
  expect(await machine.run("signin", "--no-browser")).toEqual({ code: 0, stdout: '{"signedIn":true}\n', stderr: "" });
  const { owner } = await machine.probe();
  expect(owner.signedIn).toBe(true);
  expect(Date.parse(owner.createdAt)).toBeGreaterThanOrEqual(before);

  await machine.run("signin", "--no-browser");
  await machine.run("--reset");
  expect((await machine.probe()).owner).toEqual(owner);
});

test("a damaged profile is no dead end, and one that cannot be written is no success", async () => {
  const machine = new Machine();
  machine.write("korvi/profile.json", '{"createdAt": 5');
  await machine.run("signin", "--no-browser");
  expect((await machine.probe()).owner.signedIn).toBe(true);

  machine.env.KORVI_HOME = machine.write("a-file", "");
  const { stderr, ...outcome } = await machine.run("signin", "--no-browser");
  expect(outcome).toEqual({ code: 1, stdout: "" });
  expect(stderr).toMatch(/^Couldn't make your profile: .*\n$/);
});

test.each([
  ["--version", project.version],
  ["--reset", ""],
  ["store", '{"listings":[],"sections":[]}'],
  ["skills", '{"skills":[],"claude":[]}'],
  ["connections", '{"connections":[],"catalogue":[]}'],
  ["passport places", '{"places":[]}'],
  ["ai-signin --runtime mistral-vibe", '{"ok":false,"unavailable":true}'],
])("answers %s", async (words, answer) => {
  const { code, stdout, stderr } = await new Machine().run(...words.split(" "));
  expect([code, stdout.trim(), stderr]).toEqual([0, answer, ""]);
});

test("the passport names the coding agents as they are found, none of them sharing", async () => {
  const machine = new Machine();
  machine.tool("bin/codex", "codex-cli 0.50.0");
  const { code, stdout } = await machine.run("passport");
  expect(code).toBe(0);
  expect(JSON.parse(stdout)).toEqual({
    enabled: true,
    pending: [],
    backup: false,
    agents: [
      { runtime: "claude-code", name: "Claude Code", present: false, connected: false },
      { runtime: "codex", name: "Codex", present: true, connected: false },
    ],
    resumeLists: false,
    liveSync: false,
  });
});

test.each([
  ["login --no-browser --broker https://broker.example --pair-nonce n", "Pairing was declined"],
  ["", "Serving apps needs"],
  ["forget --app a", "Pairing needs"],
  ["skills import notes", "Lending"],
  ["connections connect mail", "Lending"],
  ["passport backup on", "Backup needs"],
  ["passport thread-share t --into a --to read", "Sharing"],
  ["passport connect codex", "This build of Korvi can't share chats between Claude Code and Codex"],
  ["passport live-sync on", "This build of Korvi can't share chats"],
  ["constructor", "This build of Korvi can't"],
])("refuses %j in one sentence", async (words, beginning) => {
  const { code, stdout, stderr } = await new Machine().run(...words.split(" ").filter(Boolean));
  expect([code, stdout]).toEqual([1, ""]);
  expect(stderr).toMatch(new RegExp(`^${beginning}[^.\n]*\\.\n$`));
  // Phrases that the program would take for news of a pairing.
  expect(stderr).not.toMatch(/paired(\.| —| with )|\] serving |expired|refused/);
});

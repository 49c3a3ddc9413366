// The scripted worker's passport, store, skills and connections words, which the window's tests and the demo play.
import { execFile } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect, onTestFinished, test } from "vitest";
import { projectFolder } from "../support/desktop.ts";
import { prepareHome } from "../support/scripted-worker/install.mjs";
import { sampleMachine } from "../support/scripted-worker/sample-machine.mjs";
import type { Scenario } from "../support/scripted-worker.ts";

const script = join(projectFolder, "tests/support/scripted-worker/worker.mjs");
const sample = sampleMachine as Scenario;
const sampleCode = "7KQM-2XPD-9RBN-4TVW-HC3F";

/** A record of an answer, read loosely. */
type Row = Record<string, unknown>;

function machine(scenario: Scenario = sample) {
  const root = mkdtempSync("/tmp/korvi-test-");
  onTestFinished(() => rmSync(root, { recursive: true, force: true }));
  const home = join(root, "korvi");
  prepareHome(home, scenario);
  const env = { HOME: join(root, "home"), KORVI_HOME: home, PATH: "" };

  const run = (...words: string[]) =>
    new Promise<{ code: number | null; stdout: string; stderr: string }>((resolve) => {
      const child = execFile(process.execPath, [script, ...words], { env, cwd: root }, (_, stdout, stderr) =>
        resolve({ code: child.exitCode, stdout, stderr }),
      );
    });

  return {
    root,
    home,
    /** The first line of its output, as the program takes the answer. */
    async ask(...words: string[]) {
      const { code, stdout, stderr } = await run(...words);
      expect(code, stderr).toBe(0);
      return JSON.parse(stdout.split("\n")[0] ?? "");
    },
    /** Its refusal, as the program reads one. */
    async refusal(...words: string[]): Promise<string> {
      const { code, stdout, stderr } = await run(...words);
      expect([code, stdout]).toEqual([1, ""]);
      return stderr.trim().replace(/^\[korvi\] /, "");
    },
    run,
  };
}

const passport = (korvi: ReturnType<typeof machine>, ...words: string[]) => korvi.ask("passport", ...words);

test("each word of the sample machine answers in the shape that the panel reads", async () => {
  const korvi = machine();
  const review = await passport(korvi);
  expect(review).toMatchObject({ enabled: true, backup: true, resumeLists: true, liveSync: true, threadsLocked: true });
  expect(review.pending).toHaveLength(3);
  expect(review.agents.map(({ runtime }: Row) => runtime)).toEqual(["claude-code", "codex"]);
  expect(typeof review.backupAt).toBe("number");

  const recent = await passport(korvi, "chats");
  const all = await passport(korvi, "chats", "all");
  expect(all.chats.length).toBeGreaterThan(20);
  expect(recent.chats.length).toBeLessThan(all.chats.length);
  const times = all.chats.map(({ at }: { at: number }) => at);
  expect(times).toEqual(times.toSorted((a: number, b: number) => b - a));
  expect(new Set(all.chats.map(({ runtime }: Row) => runtime))).toEqual(new Set(["claude-code", "codex"]));
  expect(all.chats.some((chat: Row) => "turns" in chat)).toBe(false);
  expect(recent.tokens.days).toHaveLength(7);
  expect(recent.tokens.days.every((tokens: unknown) => typeof tokens === "number")).toBe(true);

  const [first] = all.chats;
  const preview = await passport(korvi, "preview", first.id, "--runtime", first.runtime);
  expect(preview.earlier).toBe(true);
  expect(preview.turns.map(({ who }: Row) => who)).toContain("person");
  const untold = all.chats.at(-1);
  expect(await passport(korvi, "preview", untold.id, "--runtime", untold.runtime)).toEqual({
    turns: [{ who: "person", text: untold.title }],
    earlier: false,
  });

  const usage = await passport(korvi, "usage");
  expect(usage.days).toHaveLength(60);
  expect(usage.apps).toEqual({ pellary: "Pellary", tarnel: "Tarnel", fieldnotes: "Fieldnotes" });
  const runtimeDays = usage.days.flatMap(({ byRuntime }: { byRuntime: Row }) => Object.values(byRuntime));
  expect(runtimeDays.some(({ cost }: Row) => cost === undefined)).toBe(true);
  expect(runtimeDays.filter(({ cost }: Row) => cost !== undefined).length).toBeGreaterThan(runtimeDays.length / 2);

  expect((await passport(korvi, "threads-apps")).apps.map(({ key }: Row) => key)).toEqual([
    "signed:pellary",
    "unsigned:scribbler",
  ]);
  expect((await passport(korvi, "thread-shares")).shares).toHaveLength(2);
  expect((await korvi.ask("store")).listings.length).toBeGreaterThan(3);
  expect(await korvi.ask("skills")).toMatchObject({
    skills: [{ name: "release-notes" }, { name: "field-notes" }],
    // The one added already is not offered again.
    claude: [{ name: "changelog-check" }, { name: "interview-summary" }],
  });
  expect(await korvi.ask("connections")).toMatchObject({
    connections: [{ id: "trellis" }, { id: "mcp-fieldnotes-example" }],
    catalogue: expect.arrayContaining([expect.objectContaining({ id: "docket", available: false })]),
  });
  expect((await korvi.ask("--status", "--json")).passport).toEqual({ pending: 3 });
});

test("a machine without a passport part has the passport off, and no chats", async () => {
  const korvi = machine({});
  expect(await passport(korvi)).toMatchObject({ enabled: false, pending: [], backup: false });
  expect(await passport(korvi, "chats")).toEqual({ chats: [], tokens: null });
  expect(await korvi.ask("store")).toEqual({ listings: [], sections: [] });
  expect((await korvi.ask("--status", "--json")).passport).toBeUndefined();
});

test("a fact kept or dropped leaves the waiting list, in later runs too", async () => {
  const korvi = machine();
  await passport(korvi, "accept", "fact-r3m8", "--text", "- Short bullet lists, newest first.");
  await passport(korvi, "reject", "fact-w7d4");
  expect((await passport(korvi)).pending.map(({ id }: Row) => id)).toEqual(["fact-k2v9"]);
  expect((await korvi.ask("--status", "--json")).passport).toEqual({ pending: 1 });
  const kept = JSON.parse(readFileSync(join(korvi.home, "passport.json"), "utf8")).facts;
  expect(kept.at(-1)).toMatchObject({ id: "fact-r3m8", text: "- Short bullet lists, newest first.", section: "me" });
  expect(await korvi.refusal("passport", "accept", "fact-w7d4")).toBe("That fact isn't waiting any more.");
});

/** Every file of the home folder, as one text. */
function everything(folder: string): string {
  return readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => readFileSync(join(entry.parentPath, entry.name), "utf8"))
    .join("\n");
}

test("a new backup's recovery code is answered once and kept nowhere, and only it restores", async () => {
  const korvi = machine();
  expect(await passport(korvi, "backup", "now")).toEqual({ uploaded: false, reason: "unchanged" });
  const { code } = await passport(korvi, "backup", "on");
  expect(code).toMatch(/^([2-9A-Z]{4}-){4}[2-9A-Z]{4}$/);
  expect(everything(korvi.home)).not.toContain(code);
  expect(await korvi.refusal("passport", "restore", code)).toBe("There is no backup to restore.");

  expect(await passport(korvi, "backup", "now")).toEqual({ uploaded: true, skipped: ["interview-recording.m4a"] });
  expect(await passport(korvi, "backup", "now")).toEqual({ uploaded: false, reason: "unchanged" });
  expect(await korvi.refusal("passport", "restore", sampleCode)).toBe("That recovery code doesn't open your backup.");

  await passport(korvi, "accept", "fact-k2v9");
  expect(await korvi.refusal("passport", "restore", code)).toContain("already has");
  const typed = code.toLowerCase().replaceAll("-", " ");
  expect(await passport(korvi, "restore", typed, "--replace")).toEqual({ restored: 4 });
  expect((await passport(korvi, "backup", "off")).backup).toBe(false);
  expect(await korvi.refusal("passport", "backup", "now")).toBe("Turn the backup on first.");
});

test("a backup that cannot be sent says why", async () => {
  const korvi = machine({ passport: { backup: { code: sampleCode, at: 0 }, backupNow: { reason: "too_large" } } });
  expect(await passport(korvi, "backup", "now")).toEqual({ uploaded: false, reason: "too_large" });
});

const chatNamed = async (korvi: ReturnType<typeof machine>, title: string) =>
  (await passport(korvi, "chats", "all")).chats.find((chat: { title: string }) => chat.title === title);

test("an export adds its chats once", async () => {
  const korvi = machine();
  expect(await passport(korvi, "chats-import", "/tmp/exports/chatgpt-export.zip")).toEqual({
    source: "chatgpt",
    chats: 3,
  });
  expect(await passport(korvi, "chats-import", "/tmp/exports/chatgpt-export.zip")).toMatchObject({ chats: 0 });
  expect((await chatNamed(korvi, "Names for the new export feature")).runtime).toBe("imported-chatgpt");
  expect(await korvi.refusal("passport", "chats-import", "/tmp/notes.txt")).toBe(
    "Korvi can't read that file as an export of chats.",
  );
});

test("chats move to another folder, or are copied there", async () => {
  const korvi = machine();
  const from = "/home/maya/work/tarnel-research";
  const moved = await passport(korvi, "move", "--from", from, "--into", "/home/maya/archive");
  expect(moved).toEqual({ done: 3, codex: 3, skipped: 0 });
  expect((await chatNamed(korvi, "Compare the three hosting offers")).cwd).toBe("/home/maya/archive");

  const { id } = await chatNamed(korvi, "Spell-check the interview notes");
  const copied = ["move", id, "--from", "/home/maya/work/notes", "--into", "/home/maya/work/site", "--copy"];
  expect(await passport(korvi, ...copied)).toEqual({ done: 1, codex: 0, skipped: 0 });
  const copies = (await passport(korvi, "chats", "all")).chats.filter(
    ({ title }: Row) => title === "Spell-check the interview notes",
  );
  expect(copies.map(({ cwd }: Row) => cwd).sort()).toEqual(["/home/maya/work/notes", "/home/maya/work/site"]);
  expect(await korvi.refusal("passport", "move", id, "--from", from, "--into", "/tmp")).toBe(
    "That chat isn't in that folder.",
  );
});

test("a chat carried on in an app stays there, and the app's chats move to another", async () => {
  const korvi = machine();
  const tessel = "/Applications/Tessel.app";
  const quillon = "/Applications/Quillon.app";
  const { id, runtime } = await chatNamed(korvi, "Spell-check the interview notes");
  const carry = ["continue", id, "--runtime", runtime, "--in-app", tessel, "--title", "Spell-check"];
  expect(await passport(korvi, ...carry)).toEqual({ already: null });
  expect(await passport(korvi, ...carry)).toEqual({ already: "Tessel" });
  expect(await passport(korvi, "continue", id, "--runtime", runtime, "--to", "gemini")).toEqual({ already: null });

  const moveApp = ["--from", tessel, "--in-app", quillon, "--pids", "41,42"];
  expect(await passport(korvi, "move-app", "count", ...moveApp)).toEqual({ chats: 5, shape: "threads" });
  expect(await passport(korvi, "move-app", ...moveApp)).toEqual({ chats: 5, failed: 0 });
  const { places } = await chatNamed(korvi, "Spell-check the interview notes");
  expect(places.map(({ app, until }: Row) => [app, until === null])).toEqual([
    ["Tessel", false],
    ["Quillon", true],
  ]);
  expect(await passport(korvi, "t3-copy", "count", "--from", "/home/maya/work/pellary")).toEqual({ count: 6 });
  expect(await korvi.refusal("passport", "continue", "nothing", "--runtime", "codex")).toBe(
    "That chat isn't on this computer any more.",
  );
});

test("erasing kept chats leaves their titles", async () => {
  const korvi = machine();
  expect(await passport(korvi, "keep-trim")).toEqual({ trimmed: 1 });
  expect(await passport(korvi, "keep-erase")).toEqual({ erased: 23 });
  expect(await passport(korvi, "keep-erase")).toEqual({ erased: 0 });
  const { id, runtime } = await chatNamed(korvi, "Turn the meeting notes into issues");
  expect((await passport(korvi, "preview", id, "--runtime", runtime)).turns).toEqual([
    { who: "agent", text: "Only this chat's title was kept.", note: true },
  ]);
});

test("a chat is shared with a paired app and taken back, and the index's switches hold", async () => {
  const korvi = machine();
  const share = (access: string, app = "fieldnotes") =>
    passport(korvi, "thread-share", "th-release-notes", "--into", app, "--to", access);
  await share("read");
  await share("read", "tarnel");
  // A change of access keeps the share in its place.
  await share("continue");
  const shares = async () => (await passport(korvi, "thread-shares")).shares.map(({ app }: Row) => app);
  expect(await shares()).toEqual(["pellary", "tarnel", "fieldnotes", "tarnel"]);
  expect((await passport(korvi, "thread-shares")).shares[2]).toEqual({
    thread: "th-release-notes",
    title: "Draft the release notes for 2.3",
    access: "continue",
    app: "fieldnotes",
  });
  await share("off");
  await share("off", "tarnel");
  expect(await shares()).toEqual(["pellary", "tarnel"]);
  expect(await korvi.refusal("passport", "thread-share", "th-release-notes", "--into", "brindle", "--to", "read")).toBe(
    "This computer isn't paired with brindle.",
  );

  await passport(korvi, "threads-lock", "off");
  await passport(korvi, "threads-sync", "on");
  await passport(korvi, "threads-apps-remove", "unsigned:scribbler");
  expect(await passport(korvi)).toMatchObject({ threadsLocked: false, threadsSync: true });
  expect((await passport(korvi, "threads-apps")).apps).toHaveLength(1);
  expect(await korvi.refusal("passport", "threads-sync", "on", "--code", "WRONG-CODE")).toBe(
    "That recovery code doesn't open your backup.",
  );
  expect(await passport(korvi, "threads-sync", "on", "--code", sampleCode)).toEqual({ threadsSync: true });
});

test("the coding agents and their switches", async () => {
  const korvi = machine();
  await passport(korvi, "connect", "codex");
  await passport(korvi, "disconnect", "claude-code");
  await passport(korvi, "live-sync", "off");
  const review = await passport(korvi);
  expect(review.agents.map(({ connected }: Row) => connected)).toEqual([false, true]);
  expect(review).toMatchObject({ liveSync: false, resumeLists: true });
  const absent = machine({
    passport: { agents: [{ runtime: "codex", name: "Codex", present: false, connected: false }] },
  });
  expect(await absent.refusal("passport", "connect", "codex")).toBe(
    "Codex isn't on this computer, so there is nothing to connect.",
  );
});

test("skills are added by name or from a folder, and removed", async () => {
  const korvi = machine();
  const folder = join(korvi.root, "Weekly Digest");
  mkdirSync(join(folder, "examples"), { recursive: true });
  writeFileSync(join(folder, "SKILL.md"), "---\ndescription: Sums up a week of notes.\n---\nRead the notes.\n");
  writeFileSync(join(folder, "examples/one.md"), "An example.\n");

  expect(await korvi.ask("skills", "import", "changelog-check")).toEqual({ added: "changelog-check" });
  expect(await korvi.ask("skills", "import", folder)).toEqual({ added: "weekly-digest" });
  expect(await korvi.ask("skills", "remove", "release-notes")).toEqual({ removed: "release-notes" });
  const { skills, claude } = await korvi.ask("skills");
  expect(skills.map(({ name }: Row) => name)).toEqual(["field-notes", "changelog-check", "weekly-digest"]);
  expect(skills.at(-1)).toMatchObject({ description: "Sums up a week of notes.", files: 2 });
  expect(claude.map(({ name }: Row) => name)).toEqual(["release-notes", "interview-summary"]);

  expect(await korvi.refusal("skills", "import", korvi.root)).toBe("That folder has no SKILL.md, so it isn't a skill.");
  expect(await korvi.refusal("skills", "import", "field-notes")).toBe(
    "There's no Claude Code skill called field-notes.",
  );
  expect(await korvi.refusal("skills", "remove", "release-notes")).toBe("There's no skill called release-notes here.");
});

test("services are connected by name or by address, and disconnected", async () => {
  const korvi = machine();
  const signIn = await korvi.run("connections", "connect", "ferrymail");
  expect(signIn.stderr).toContain("Finish signing in to Ferry Mail");
  expect(JSON.parse(signIn.stdout)).toEqual({ connected: "ferrymail" });
  expect(await korvi.ask("connections", "connect", "https://mcp.brindle.example/mcp")).toEqual({
    connected: "mcp-brindle-example",
  });
  await korvi.ask("connections", "disconnect", "trellis");
  const { connections } = await korvi.ask("connections");
  expect(connections.map(({ id }: Row) => id)).toEqual(["mcp-fieldnotes-example", "ferrymail", "mcp-brindle-example"]);
  expect(connections[1]).toMatchObject({ name: "Ferry Mail", account: "maya@lindqvist.example" });

  expect.soft(await korvi.refusal("connections", "connect", "docket")).toBe("Docket can't be connected yet.");
  expect.soft(await korvi.refusal("connections", "connect", "")).toBe("Name a service to sign in to.");
  expect
    .soft(await korvi.refusal("connections", "connect", "https://x"))
    .toBe("That address doesn't lead to a server Korvi can reach.");
  expect
    .soft(await korvi.refusal("connections", "disconnect", "trellis"))
    .toBe("That connection isn't on this computer.");
});

test("a scenario makes one passport word refuse, and a word it doesn't know is refused", async () => {
  const korvi = machine({ ...sample, failures: { "passport usage": { refuse: "The usage ledger is locked." } } });
  expect(await korvi.refusal("passport", "usage")).toBe("The usage ledger is locked.");
  expect((await passport(korvi, "chats")).chats.length).toBeGreaterThan(0);
  expect(await korvi.refusal("passport", "chats", "--all")).toBe('The scripted worker doesn\'t know "--all".');
  expect(await korvi.refusal("passport", "fly")).toBe('The scripted worker has no answer to "passport fly".');
});

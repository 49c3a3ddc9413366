import { existsSync, mkdirSync, readFileSync, rmSync, symlinkSync } from "node:fs";
import { expect, onTestFinished, test, vi } from "vitest";
import { execWords } from "../../runtime/launchers.mjs";
import { openInTerminal } from "../../runtime/terminal.mjs";
import { claudeConversations, claudeIds } from "./exports.ts";
import { Machine } from "./machine.ts";

const idOf = (digit: number) => `0000000${digit}-aaaa-bbbb-cccc-dddddddddddd`;
const now = Date.now();
const ago = (days: number) => new Date(now - days * 86_400_000).toISOString();
const lines = (records: unknown[]) =>
  records.map((record) => (typeof record === "string" ? record : JSON.stringify(record))).join("\n");

const said = (content: unknown, more = {}) => ({
  type: "user",
  timestamp: ago(2),
  cwd: "/project",
  message: { content },
  ...more,
});
const replied = (id: string, text: string, output_tokens: number, more = {}) => {
  const usage = { input_tokens: 10, output_tokens, cache_read_input_tokens: 20, cache_creation_input_tokens: 30 };
  return said("", { type: "assistant", message: { id, content: [{ type: "text", text }], usage }, ...more });
};
const opened = (payload: object) => ({ type: "session_meta", payload: { cwd: "/other", ...payload } });
const event = (payload: object, days = 1) => ({ type: "event_msg", timestamp: ago(days), payload });
const item = (type: string, text: string) => event({ type: "item_completed", item: { type, content: [{ text }] } });
const counted = (replies: number, days = 1) => {
  const usage = (times: number) => ({ input_tokens: 100 * times, cached_input_tokens: 40 * times, output_tokens: 7 });
  return event({ type: "token_count", info: { total_token_usage: usage(replies), last_token_usage: usage(1) } }, days);
};

class ChatMachine extends Machine {
  claude(digit: number, ...records: unknown[]) {
    this.write(`home/.claude/projects/-project/${idOf(digit)}.jsonl`, lines(records));
  }

  codex(digit: number, ...records: unknown[]) {
    this.env.CODEX_HOME = this.path("codex");
    this.write(`codex/sessions/2026/01/02/rollout-2026-01-02T03-04-05-${idOf(digit)}.jsonl`, lines(records));
  }

  async passport(...words: string[]) {
    return JSON.parse((await this.run("passport", ...words)).stdout);
  }
}

function busyMachine() {
  const machine = new ChatMachine();
  machine.claude(
    1,
    said("Caveat", { isMeta: true }),
    said("<command-name>/clear</command-name><command-args></command-args>"),
    said([{ text: "<system-reminder>x</system-reminder>" }, { text: "Mend\u2028the build\ud83d" }]),
    '{"type":"user","mess',
    "null",
    replied("a", "Looking.", 1),
    said([{ type: "tool_result", content: "x".repeat(3_000_000) }]),
    replied("a", "Done.", 5),
  );
  machine.write(
    `home/.claude/projects/-project/${idOf(1)}/subagents/${idOf(9)}.jsonl`,
    lines([said("Search"), replied("b", "Found.", 5)]),
  );
  machine.claude(2, said("Old", { timestamp: ago(40) }), { type: "custom-title", customTitle: "Named" });
  machine.claude(3);
  const talk = [item("UserMessage", "Hello"), item("AgentMessage", "Hi"), counted(1), counted(1), counted(2)];
  machine.codex(4, opened({ id: idOf(4) }), ...talk, event({ type: "user_message", message: "More" }));
  const fork = opened({ id: idOf(5), forked_from_id: idOf(4), source: { subagent: "review" } });
  machine.codex(5, fork, item("UserMessage", "Hello"), counted(2, 0));
  return machine;
}

test("lists the person's own chats, newest first, past damaged lines", async () => {
  const machine = busyMachine();
  const chats = [
    { runtime: "codex", id: idOf(4), title: "Hello", at: Date.parse(ago(1)), cwd: "/other" },
    { runtime: "claude-code", id: idOf(1), title: "Mend the build", at: Date.parse(ago(2)), cwd: "/project" },
  ];
  expect((await machine.passport("chats")).chats).toEqual(chats);
  expect((await machine.passport("chats", "all")).chats).toMatchObject([...chats, { title: "Named" }]);
  expect((await new ChatMachine().passport("chats")).chats).toEqual([]);
});

test("counts each reply once, on its own day", async () => {
  const machine = busyMachine();
  machine.env.TZ = "UTC";
  const { days } = await machine.passport("usage");
  expect(days).toHaveLength(90);
  expect(days.filter((day: { byRuntime: object }) => Object.keys(day.byRuntime).length > 0)).toEqual([
    {
      day: ago(2).slice(0, 10),
      byRuntime: { "claude-code": { input: 20, output: 10, cacheRead: 40, cacheWrite: 60, turns: 2 } },
    },
    {
      day: ago(1).slice(0, 10),
      byRuntime: { codex: { input: 120, output: 14, cacheRead: 80, cacheWrite: 0, turns: 2 } },
    },
  ]);
  expect((await machine.passport("chats")).tokens.days.join()).toMatch(/^(0,)+130,214(,0)+$/);
});

test("previews what was said, and only the end of a long chat", async () => {
  const machine = busyMachine();
  machine.claude(6, ...Array.from({ length: 50 }, (_, index) => said(`${index}`)));
  const preview = async (digit: number, runtime: string) => {
    const { turns, earlier } = await machine.passport("preview", idOf(digit), "--runtime", runtime);
    return [earlier, ...turns.map(({ who, text }: Record<string, string>) => `${who}: ${text}`)];
  };
  expect(await preview(1, "claude-code")).toEqual([
    false,
    "person: /clear",
    "person: Mend\u2028the build",
    "agent: Looking.",
    "agent: Done.",
  ]);
  expect(await preview(4, "codex")).toEqual([false, "person: Hello", "agent: Hi", "person: More"]);
  const long = await preview(6, "claude-code");
  expect([long[0], long[1], long.at(-1)]).toEqual([true, "person: 10", "person: 49"]);
});

test.each([
  ["claude-code", "claude", "--resume"],
  ["codex", "codex", "resume"],
])("resumes a chat of %s in its folder, in the first terminal that opens", async (runtime, program, resume) => {
  const machine = new ChatMachine();
  const cwd = machine.path("it's $(a) folder");
  mkdirSync(cwd);
  machine.claude(1, said("Hello", { cwd }));
  machine.codex(1, opened({ cwd }), item("UserMessage", "Hello"));
  machine.tool(`bin/${program}`, "1.0", `echo "$PWD $*" > "$HOME/ran"`);
  const words = ["continue", idOf(1), "--runtime", runtime, "--to", runtime, "--title", "Hello"];
  expect((await machine.run("passport", ...words)).stderr).toMatch(/^Couldn't open a terminal\. Run `cd /);

  symlinkSync("/bin/sh", machine.path("bin/sh"));
  machine.tool("bin/ptyxis", "1.0", "exit 1");
  machine.tool("bin/konsole", "1.0", '[ "$1" = -e ] && shift && exec "$@"');
  expect(await machine.passport(...words)).toEqual({ already: null });
  expect(readFileSync(machine.path("home/ran"), "utf8")).toBe(`${cwd} ${resume} ${idOf(1)}\n`);
});

test("a terminal that stays up counts as open", async () => {
  const machine = new Machine();
  machine.tool("bin/gnome-terminal", "1.0", 'while [ -e "$0" ]; do /bin/sleep 0.1; done'); // ends with the machine
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
  onTestFinished(() => void vi.useRealTimers());
  const opening = openInTerminal("true", machine.env);
  vi.advanceTimersByTime(2000);
  await expect(opening).resolves.toBeUndefined();
});

test.each([
  [
    `preview ${idOf(1)} --runtime gemini`,
    "This build of Korvi reads only the chats of Claude Code and Codex, and the chats that you import.",
  ],
  [`preview ${idOf(1)} --runtime chatgpt`, "That chat isn't on this computer any more."],
  [`preview ../-project/${idOf(1)} --runtime claude-code`, "That chat isn't on this computer any more."],
  [`continue ${idOf(4)} --runtime codex --in-app a`, "This build of Korvi can carry a chat on only in a terminal."],
  [`continue ${idOf(4)} --runtime codex`, "Codex isn't installed on this computer: install it first."],
  [`continue ${idOf(4)} --runtime codex --to gemini`, "Gemini CLI isn't installed on this computer: install it first."],
  [
    `continue ${idOf(4)} --runtime codex --to ollama`,
    "This build of Korvi can carry a chat over only to Claude Code, Codex or Gemini CLI.",
  ],
  [`continue ${idOf(4)} --runtime codex --to claude-code`, "The folder that chat ran in is gone."],
  [`continue ${idOf(1)} --runtime claude-code`, "The folder that chat ran in is gone."],
  [`continue ${idOf(3)} --runtime claude-code`, "That chat has nothing to carry on."],
])("refuses %s", async (words, sentence) => {
  const machine = busyMachine();
  machine.tool("bin/claude", "1.0");
  expect(await machine.run("passport", ...words.split(" "))).toEqual({ code: 1, stdout: "", stderr: `${sentence}\n` });
});

/** A terminal that runs what it is asked to, as a tool that writes down where it ran and with what. */
function withTerminal(machine: Machine, program: string) {
  machine.tool("bin/xterm", "1.0", '[ "$1" = -e ] && shift && exec "$@"');
  symlinkSync("/bin/sh", machine.path("bin/sh"));
  machine.tool(`bin/${program}`, "1.0", `printf '%s\\n' "$PWD" "$@" > "$HOME/ran"`);
  return () => readFileSync(machine.path("home/ran"), "utf8").split("\n").slice(0, -1);
}

const today = new Date().toISOString().slice(0, 10);

test("carries a chat over to another AI: written out in the home folder, and read there in the chat's folder", async () => {
  const machine = new ChatMachine();
  const cwd = machine.path("it's $(a) folder");
  mkdirSync(cwd);
  const output = said([{ type: "tool_result", content: "what the build printed" }], { cwd });
  machine.claude(1, said("Mend the build", { cwd }), output, replied("a", "Done: **the tests pass**.", 5, { cwd }));
  const ran = withTerminal(machine, "codex");

  const words = ["continue", idOf(1), "--runtime", "claude-code", "--to", "codex", "--title", "Mend the build"];
  expect(await machine.passport(...words)).toEqual({ already: null });
  const [folder, prompt, ...more] = ran();
  expect([folder, more]).toEqual([cwd, []]);
  const path = prompt?.match(/^Read (\/.+\.md): it is a conversation that I had with Claude Code\. Carry it on/)?.[1];
  expect(path?.startsWith(machine.path("korvi/passport/carried/"))).toBe(true);
  expect(readFileSync(path as string, "utf8")).toBe(
    `# Mend the build\n\nA conversation with Claude Code, in ${cwd}, carried over on ${today}.\n\n## You\n\nMend the build\n\n## Claude Code\n\nDone: **the tests pass**.\n`,
  );
});

test("carries an imported chat over, in the home folder, and asks for an AI to carry it to", async () => {
  const machine = new ChatMachine();
  const path = machine.write("exports/conversations.json", JSON.stringify(claudeConversations()));
  await machine.passport("chats-import", path);
  mkdirSync(machine.path("home"));
  const ran = withTerminal(machine, "claude");
  const chat = [claudeIds[0] as string, "--runtime", "claude-ai"];

  for (const own of [[], ["--to", "claude-ai"]])
    expect((await machine.run("passport", "continue", ...chat, ...own)).stderr).toBe(
      "Choose an AI under Continue to carry that chat on in.\n",
    );
  expect(await machine.passport("continue", ...chat, "--to", "claude-code")).toEqual({ already: null });
  const [folder, prompt] = ran();
  expect(folder).toBe(machine.path("home"));
  const written = readFileSync(prompt?.match(/^Read (\/\S+\.md):/)?.[1] as string, "utf8");
  expect(written).toMatch(/^# Sourdough starter schedule\n\nA conversation with Claude, carried over on /);
  expect(written).toMatch(/## You\n\nFeed it how often\?\n\n## Claude\n\nTwice a day at room temperature\.\n$/);
});

const keptCopy = (machine: Machine, digit: number) =>
  machine.path(`korvi/passport/kept/claude-code/${idOf(digit)}.jsonl`);

test.each(["words", "all"])(
  "keeps %s of each chat, which lists and shows it once its tool has let it go",
  async (keep) => {
    const machine = busyMachine();
    machine.env.TZ = "UTC";
    machine.write("korvi/policy.json", JSON.stringify({ keepChats: keep }));
    const chats = await machine.passport("chats", "all");
    const preview = await machine.passport("preview", idOf(1), "--runtime", "claude-code");
    const usage = await machine.passport("usage");

    const original = readFileSync(machine.path(`home/.claude/projects/-project/${idOf(1)}.jsonl`));
    const copy = readFileSync(keptCopy(machine, 1));
    if (keep === "all") expect(copy.equals(original)).toBe(true);
    else expect(copy.length).toBeLessThan(2000); // without the tool's output of three million bytes

    rmSync(machine.path("home/.claude"), { recursive: true });
    rmSync(machine.path("codex"), { recursive: true });
    expect(await machine.passport("chats", "all")).toEqual(chats);
    expect(await machine.passport("preview", idOf(1), "--runtime", "claude-code")).toEqual(preview);
    expect(await machine.passport("usage")).toEqual(usage);
  },
);

test("keeping words only trims the copies, and erasing takes them, but not the tools' own or the imported", async () => {
  const machine = busyMachine();
  const path = machine.write("exports/conversations.json", JSON.stringify(claudeConversations()));
  await machine.passport("chats-import", path);
  machine.write("korvi/policy.json", JSON.stringify({ keepChats: "all" }));
  const chats = (await machine.passport("chats", "all")).chats;
  expect(readFileSync(keptCopy(machine, 1), "utf8")).toContain("x".repeat(1000));

  // The chats, and the file of a chat's sub-agent.
  expect(await machine.passport("keep-trim")).toEqual({ trimmed: 6 });
  expect(readFileSync(keptCopy(machine, 1), "utf8")).not.toContain("x".repeat(1000));
  expect(await machine.passport("keep-trim")).toEqual({ trimmed: 0 });
  machine.write("korvi/policy.json", JSON.stringify({ keepChats: false }));
  expect(await machine.passport("keep-erase")).toEqual({ erased: 5 });
  expect(existsSync(machine.path("korvi/passport/kept"))).toBe(false);
  expect((await machine.passport("chats", "all")).chats).toEqual(chats);
});

test.each([false, "ask", undefined])("keeps no copies while the setting is %j", async (keep) => {
  const machine = busyMachine();
  if (keep !== undefined) machine.write("korvi/policy.json", JSON.stringify({ keepChats: keep }));
  await machine.passport("chats", "all");
  expect(existsSync(machine.path("korvi/passport"))).toBe(false);
});

test.each([
  ["a word", ["a", "word"]],
  ['"/opt/My App/run" --new %U', ["/opt/My App/run", "--new", "%U"]],
  ['run "say \\"hi\\"" "a\\\\b" \t x', ["run", 'say "hi"', "a\\b", "x"]],
  ['"/opt/open', null],
])("reads the Exec line %j", (line, words) => {
  expect(execWords(line)).toEqual(words);
});

test("opens a folder in an app as its launcher entry says, else by its program that runs, or says why not", async () => {
  const machine = new Machine();
  const bundle = machine.path("Apps/Zed.app");
  const folder = machine.path("home/src/garden");
  mkdirSync(folder, { recursive: true });
  const program = machine.write(
    "Apps/Zed.app/Contents/MacOS/zed",
    '#!/bin/sh\nprintf "%s\\n" "$PWD" "$@" > "$HOME/opened"\n',
    0o755,
  );
  const openIn = () => machine.run("passport", "open-in", "--from", "~/src/garden", "--in-app", bundle);
  const opened = () => readFileSync(machine.path("home/opened"), "utf8").split("\n").slice(0, -1);

  expect((await openIn()).stderr).toBe(
    "Korvi can't start Zed on this computer: no desktop entry starts it, and it isn't running.\n",
  );
  machine.tool("bin/ps", "1.0", `[ "$*" = "-axo pid=,ppid=,comm=" ] && echo "  4200000 1 ${program}"`);
  expect(await openIn()).toMatchObject({ code: 0, stdout: '{"opened":"Zed"}\n' });
  expect(opened()).toEqual([folder, folder]);

  const entry = (exec: string) =>
    machine.write(
      "home/.local/share/applications/dev.zed.Zed.desktop",
      `[Desktop Entry]\nType=Application\nName=Zed\nExec=${exec}\n`,
    );
  entry(`"${program}" --new %U`);
  expect((await openIn()).code).toBe(0);
  expect(opened()).toEqual([folder, "--new", `file://${folder}`]);
  entry("/bin/false");
  expect((await openIn()).stderr).toBe("Zed didn't start.\n");
  expect((await machine.run("passport", "open-in", "--from", "~/gone", "--in-app", bundle)).stderr).toBe(
    "That folder isn't on this computer any more.\n",
  );
});

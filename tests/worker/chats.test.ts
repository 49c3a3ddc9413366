import { mkdirSync, readFileSync, symlinkSync } from "node:fs";
import { expect, onTestFinished, test, vi } from "vitest";
import { openInTerminal } from "../../runtime/terminal.mjs";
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

test("the probe carries Codex's newest limits, a window past its reset being unused", async () => {
  const machine = new ChatMachine();
  machine.tool("bin/codex", "0.1.0");
  const resetsAt = Math.floor(now / 1000) + 86_400;
  const limits = (used_percent: number, days: number, limit_id = "codex") => {
    const primary = { used_percent, window_minutes: 300, resets_at: 1 };
    const secondary = { used_percent, window_minutes: 10080, resets_at: resetsAt };
    return event({ type: "token_count", rate_limits: { limit_id, primary, secondary } }, days);
  };
  machine.codex(1, "x".repeat(600_000), limits(10, 2), limits(40, 1), limits(99, 0, "one-model"));
  machine.codex(2, limits(5, 3));
  expect((await machine.probe()).runtimes[0].limits.windows).toMatchObject([
    { kind: "session", usedPercent: 0, windowMins: 300 },
    { id: "secondary", kind: "weekly", usedPercent: 40, resetsAt, windowMins: 10080 },
  ]);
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
  [`preview ${idOf(1)} --runtime gemini`, "This build of Korvi reads only the chats of Claude Code and Codex."],
  [`preview ../-project/${idOf(1)} --runtime claude-code`, "That chat isn't on this computer any more."],
  [`continue ${idOf(4)} --runtime codex --to claude-code`, "This build of Korvi can carry that chat on only in Codex."],
  [`continue ${idOf(4)} --runtime codex --in-app a`, "This build of Korvi can carry a chat on only in a terminal."],
  [`continue ${idOf(4)} --runtime codex`, "Codex isn't installed on this computer."],
  [`continue ${idOf(1)} --runtime claude-code`, "The folder that chat ran in is gone."],
  [`continue ${idOf(3)} --runtime claude-code`, "That chat has nothing to carry on."],
])("refuses %s", async (words, sentence) => {
  const machine = busyMachine();
  machine.tool("bin/claude", "1.0");
  expect(await machine.run("passport", ...words.split(" "))).toEqual({ code: 1, stdout: "", stderr: `${sentence}\n` });
});

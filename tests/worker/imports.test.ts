import { readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { expect, test } from "vitest";
import { chatgptConversations, chatgptIds, claudeConversations, claudeIds, zip } from "./exports.ts";
import { Machine } from "./machine.ts";

class ImportMachine extends Machine {
  async passport(...words: string[]) {
    const { code, stdout, stderr } = await this.run("passport", ...words);
    if (code !== 0) throw new Error(stderr);
    return JSON.parse(stdout);
  }

  /** Everything below the home folder, to see that a failure left nothing there. */
  homeFiles(folder = this.path("korvi")): string[] {
    try {
      return readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
        entry.isDirectory() ? [entry.name, ...this.homeFiles(join(folder, entry.name))] : [entry.name],
      );
    } catch {
      return [];
    }
  }
}

const chatgptJson = JSON.stringify(chatgptConversations());
const claudeJson = JSON.stringify(claudeConversations());
const chatgptZip = () =>
  zip([
    { name: "user.json", data: '{"id":"user-1"}' },
    { name: "conversations.json", data: chatgptJson },
    { name: "chat.html", data: "<html></html>", deflate: false },
    { name: "dalle-generations/picture.webp", data: "RIFF", deflate: false },
  ]);
const claudeZip = () =>
  zip([
    { name: "users.json", data: "[]" },
    { name: "projects.json", data: "[]" },
    { name: "conversations.json", data: claudeJson },
  ]);

const chatgptChats = [
  {
    runtime: "chatgpt",
    id: chatgptIds[0],
    title: "Planning the Lisbon trip",
    at: Date.parse("2025-03-02T09:30:00.5Z"),
    cwd: "",
    url: `https://chatgpt.com/c/${chatgptIds[0]}`,
  },
  {
    runtime: "chatgpt",
    id: chatgptIds[1],
    title: "What rhymes with orange?",
    at: Date.parse("2025-01-05T08:00:00Z"),
    cwd: "",
    url: `https://chatgpt.com/c/${chatgptIds[1]}`,
  },
];
const claudeChats = [
  {
    runtime: "claude-ai",
    id: claudeIds[0],
    title: "Sourdough starter schedule",
    at: Date.parse("2025-02-11T07:15:00Z"),
    cwd: "",
    url: `https://claude.ai/chat/${claudeIds[0]}`,
  },
  {
    runtime: "claude-ai",
    id: claudeIds[1],
    title: "Name a calm colour.",
    at: Date.parse("2025-01-20T12:01:00Z"),
    cwd: "",
    url: `https://claude.ai/chat/${claudeIds[1]}`,
  },
];

test.each([
  ["ChatGPT's conversations.json", "conversations.json", () => chatgptJson, "chatgpt", chatgptChats],
  ["ChatGPT's zip", "chatgpt-export.zip", chatgptZip, "chatgpt", chatgptChats],
  [
    "ChatGPT's zip, in the large form",
    "big.zip",
    () => zip([{ name: "conversations.json", data: chatgptJson }], { zip64: true }),
    "chatgpt",
    chatgptChats,
  ],
  ["claude.ai's conversations.json", "conversations.json", () => claudeJson, "claude-ai", claudeChats],
  ["claude.ai's zip", "data-2025-02-11.zip", claudeZip, "claude-ai", claudeChats],
])("imports %s: each chat once, listed, previewed, and newer ones again", async (_, name, data, source, chats) => {
  const machine = new ImportMachine();
  const path = machine.write(`exports/${name}`, "");
  writeFileSync(path, data());

  expect(await machine.passport("chats-import", path)).toEqual({ source, chats: 2 });
  expect((await machine.passport("chats", "all")).chats).toEqual(chats);
  // Older than a week, so not among the recent.
  expect((await machine.passport("chats")).chats).toEqual([]);
  expect(await machine.passport("chats-import", path)).toEqual({ source, chats: 0 });
  expect((await machine.passport("chats", "all")).chats).toHaveLength(2);

  const preview = async (id: string) => {
    const { turns, earlier } = await machine.passport("preview", id, "--runtime", source);
    return [earlier, ...turns.map(({ who, text }: Record<string, string>) => `${who}: ${text}`)];
  };
  if (source === "chatgpt") {
    // The branch that was last seen, without the system's words, the code that went to a tool, or its output.
    expect(await preview(chatgptIds[0] as string)).toEqual([
      false,
      "person: Four days, then.",
      "agent: Day one: **Alfama** and the castle.",
    ]);
  } else {
    expect(await preview(claudeIds[0] as string)).toEqual([
      false,
      "person: Feed it how often?",
      "agent: Twice a day at room temperature.",
    ]);
    expect(await preview(claudeIds[1] as string)).toEqual([false, "person: Name a calm colour.", "agent: Sage green."]);
  }
});

test("a chat that changed since it was imported comes in again, and the newer one is shown", async () => {
  const machine = new ImportMachine();
  const conversations = claudeConversations() as { updated_at: string; name: string }[];
  const first = machine.write("exports/first.json", JSON.stringify(conversations));
  (conversations[0] as { updated_at: string; name: string }).updated_at = "2025-03-01T00:00:00Z";
  (conversations[0] as { name: string }).name = "Sourdough, weekly";
  const later = machine.write("exports/later.json", JSON.stringify(conversations));
  await machine.passport("chats-import", first);
  expect(await machine.passport("chats-import", later)).toEqual({ source: "claude-ai", chats: 1 });
  expect((await machine.passport("chats", "all")).chats.map(({ title }: { title: string }) => title)).toEqual([
    "Sourdough, weekly",
    "Name a calm colour.",
  ]);
});

test.each([
  [
    "a Markdown transcript",
    "notes/Trip plan.md",
    [
      "# Packing for the coast",
      "",
      "**You:** What should I pack?",
      "",
      "**ChatGPT:** Layers, and a rain jacket.",
      "",
      "---",
      "",
      "## You",
      "And shoes?",
      "",
      "## ChatGPT",
      "Two pairs.",
    ].join("\n"),
    { source: "markdown", name: "Trip plan.md" },
    { runtime: "imported-chatgpt", title: "Packing for the coast", from: "ChatGPT" },
    ["person: What should I pack?", "agent: Layers, and a rain jacket.", "person: And shoes?", "agent: Two pairs."],
  ],
  [
    "a text transcript",
    "talk.txt",
    "User: Is it going to rain?\r\nAssistant: Probably by noon.\r\nIt clears later.\r\n",
    { source: "text", name: "talk.txt" },
    { runtime: "imported-transcript", title: "Is it going to rain?", from: "talk.txt" },
    ["person: Is it going to rain?", "agent: Probably by noon.\nIt clears later."],
  ],
])("imports %s as one chat", async (_, name, text, answer, chat, turns) => {
  const machine = new ImportMachine();
  const path = machine.write(`exports/${name}`, text);
  expect(await machine.passport("chats-import", path)).toEqual({ ...answer, chats: 1 });
  const [listed] = (await machine.passport("chats")).chats;
  expect(listed).toMatchObject({ ...chat, cwd: "" });
  const preview = await machine.passport("preview", listed.id, "--runtime", listed.runtime);
  expect(preview.turns.map(({ who, text }: Record<string, string>) => `${who}: ${text}`)).toEqual(turns);
  expect(await machine.passport("chats-import", path)).toMatchObject({ chats: 0 });
});

const damagedZip = () => chatgptZip().subarray(0, 200);
const lockedZip = () => zip([{ name: "conversations.json", data: chatgptJson, flags: 1 }]);
const storedBadly = () => {
  const archive = zip([{ name: "conversations.json", data: chatgptJson, deflate: false }]);
  archive.write("X", 60);
  return archive;
};

test.each([
  ["a JSON file of another kind", "users.json", () => '{"uuid": "u"}', /^That file isn't an export Korvi can read\./],
  ["JSON that is damaged", "conversations.json", () => chatgptJson.slice(0, 100), /^That file isn't an export/],
  ["an export with no chats", "conversations.json", () => "[]", /^That export holds no chats\.$/],
  ["a picture", "photo.png", () => "\x89PNG\r\n", /^That file isn't an export/],
  ["a list of Claude Code's records", "chat.jsonl", () => '{"type":"user"}\n', /^That file isn't an export/],
  ["notes with nobody speaking", "notes.md", () => "# Notes\n\nBuy milk.\n", /^Korvi found no conversation/],
  ["a zip of something else", "photos.zip", () => zip([{ name: "a.jpg", data: "x" }]), /^That zip holds no conv/],
  ["a zip cut short", "export.zip", damagedZip, /^That zip is damaged: Korvi can't read its list of files\.$/],
  ["a zip with a password", "export.zip", lockedZip, /^That zip is locked with a password/],
  ["a zip whose data was changed", "export.zip", storedBadly, /^That zip is damaged: conversations\.json doesn't/],
])("refuses %s in a sentence, and keeps nothing of it", async (_, name, data, sentence) => {
  const machine = new ImportMachine();
  const path = machine.write(`exports/${name}`, "");
  writeFileSync(path, data(), "latin1");
  const before = machine.homeFiles();
  const { code, stdout, stderr } = await machine.run("passport", "chats-import", path);
  expect([code, stdout]).toEqual([1, ""]);
  expect(stderr.trim()).toMatch(sentence);
  expect(stderr.trim().split("\n")).toHaveLength(1);
  expect(machine.homeFiles()).toEqual(before);
  expect(before).not.toContain("passport");
});

test.each([
  ["a folder", (machine: Machine) => machine.path("exports"), "That isn't a file: choose the export itself."],
  ["a file that has gone", (machine: Machine) => machine.path("gone.zip"), "That file isn't there any more."],
])("refuses %s", async (_, pathOf, sentence) => {
  const machine = new ImportMachine();
  machine.write("exports/a.md", "");
  expect(await machine.run("passport", "chats-import", pathOf(machine))).toEqual({
    code: 1,
    stdout: "",
    stderr: `${sentence}\n`,
  });
});

test("an import that could not be kept leaves no part of itself", async () => {
  const machine = new ImportMachine();
  const path = machine.write("exports/conversations.json", chatgptJson);
  machine.write("korvi/passport/imported", "a file where the folder would be");
  const { code, stderr } = await machine.run("passport", "chats-import", path);
  expect(code).toBe(1);
  expect(stderr).toMatch(/^Couldn't keep the chats: /);
  expect(machine.homeFiles()).toEqual(["passport", "imported"]);
});

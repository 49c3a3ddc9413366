// The program's side of the AI tools, from the page, with the bundled worker and an Ollama on loopback.
import { once } from "node:events";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { join } from "node:path";
import { expect, onTestFinished, test } from "vitest";
import { Desktop } from "../support/desktop.ts";
import { Korvi } from "../support/korvi.ts";

const lines = (...values: object[]) => values.map((value) => `${JSON.stringify(value)}\n`).join("");

const pages: Record<string, string> = {
  "/api/version": lines({ version: "0.9.0" }),
  "/api/tags": lines({ models: [{ name: "tiny:1b", size: 1 }] }),
  "/api/chat": lines({ message: { content: "Hel" } }, { message: { content: "lo" } }, { done: true }),
  "/api/pull": lines({ status: "pulling", total: 2, completed: 1 }, { status: "success" }),
  "/page": '<meta property="og:image" content="/picture">',
  "/picture": "GIF89a and so on",
};

async function start() {
  const server = createServer((request, response) => {
    if (request.url === "/picture") response.setHeader("Content-Type", "image/gif");
    request.resume().on("end", () => response.end(pages[request.url ?? ""]));
  });
  await once(server.listen(0, "127.0.0.1"), "listening");
  onTestFinished(() => void server.close());
  const origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;

  const desktop = await Desktop.start();
  desktop.installSystemPrograms("curl", "ps", "sh");
  const korvi = await Korvi.start(desktop, { env: { OLLAMA_HOST: origin } });
  await expect.poll(() => korvi.invoke("status")).toMatchObject({ runtimes: [{ id: "ollama" }] });
  return { desktop, korvi, origin };
}

test("a question is answered, a model is pulled and a page is previewed", async () => {
  const { korvi, origin } = await start();
  const answer = await korvi.listen("korvi://ask");
  await korvi.invoke("quick_ask", { id: "q", runtime: "ollama", turns: [{ role: "you", text: "Hi" }] });
  await expect.poll(answer).toMatchObject([{ id: "q", text: "Hel" }, { text: "lo" }, { type: "done" }]);

  const pull = await korvi.listen("korvi://pull");
  await korvi.invoke("pull_model", { runtime: "ollama", model: "tiny:2b" });
  await expect.poll(async () => (await pull()).at(-1)).toMatchObject({ model: "tiny:2b", done: true, error: null });

  expect(await korvi.invoke("site_shot", { url: `${origin}/page` })).toMatch(/^data:image\/gif;base64,/);
  expect(await korvi.invoke<unknown[]>("search_models", { query: "" })).not.toEqual([]);
});

test("a sign-in opens a terminal, and chats are read from a tool's own files", async () => {
  const { desktop, korvi } = await start();
  const opened = join(desktop.root, "opened");
  desktop.installScript("xterm", `echo "$@" > ${opened}`);
  await korvi.invoke("sign_in", { runtime: "codex" });
  await expect.poll(() => existsSync(opened) && readFileSync(opened, "utf8")).toContain("codex login");

  const id = "11111111-2222-3333-4444-555555555555";
  const folder = join(desktop.home, ".claude/projects/-work");
  const said = { type: "user", sessionId: id, cwd: "/work", timestamp: new Date().toISOString() };
  mkdirSync(folder, { recursive: true });
  writeFileSync(join(folder, `${id}.jsonl`), lines({ ...said, message: { role: "user", content: "Tidy up" } }));
  expect(await korvi.invoke("passport_chats")).toMatchObject({ chats: [{ id, title: "Tidy up", cwd: "/work" }] });
  expect(await korvi.invoke("passport_chat_preview", { runtime: "claude-code", id })).toMatchObject({
    turns: [{ who: "person", text: "Tidy up" }],
  });

  desktop.installScript("zenity", "exit 1");
  expect(await korvi.invoke("passport_chats_import")).toEqual({ imported: null });
  expect(await korvi.invoke("local_apps")).toBeInstanceOf(Array);
});

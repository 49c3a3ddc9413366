// A local model runtime and a model hub on loopback, for the window's tests and the demo.
//
// The runtime answers every question by streaming its words back, and a pull streams its progress and succeeds.
// A test can turn either to fail or to hang after its first lines, until the program cuts it off.
import { once } from "node:events";
import { createServer } from "node:http";

const gigabyte = 1e9;

/** The hub's models: what a search lists, their files and their cards. */
const hubModels = [
  {
    id: "sample-org/Qwen3-4B-GGUF",
    downloads: 812_000,
    likes: 310,
    files: { Q2_K: 1.7, Q4_K_M: 2.5, Q8_0: 4.3 },
    card: {
      gguf: { total: 4_022_468_096, context_length: 40_960, architecture: "qwen3" },
      cardData: { license: "apache-2.0", base_model: "Qwen/Qwen3-4B" },
      lastModified: "2026-10-02T08:00:00.000Z",
    },
    readme: [
      "# Qwen3 4B",
      '<img src="https://example.invalid/logo.png" width="200">',
      "A small model that thinks before it answers. See [the project page](https://example.invalid/qwen3).",
      "## Files",
      "| File | Size |",
      "|:--|--:|",
      "| Q4_K_M | 2.5 GB |",
      "- Runs on most laptops",
    ].join("\n"),
  },
  {
    id: "sample-org/Qwen2.5-Coder-7B-GGUF",
    downloads: 455_000,
    likes: 120,
    files: { Q4_K_M: 4.7, Q6_K: 6.3 },
    card: {
      gguf: { total: 7_615_616_512, context_length: 32_768, architecture: "qwen2" },
      cardData: { license: "mit" },
    },
    readme: "# Qwen2.5 Coder 7B\nWrites and explains code.",
  },
  {
    id: "sample-org/Qwen-Huge-400B-GGUF",
    downloads: 2_100,
    likes: 4,
    files: { Q4_K_M: 240 },
    card: { gated: "manual" },
    readme: null,
  },
];

const lines = (values) => values.map((value) => `${JSON.stringify(value)}\n`).join("");
const pause = (ms) => new Promise((done) => setTimeout(done, ms));
const wordsOf = (text) => text.match(/\S+\s*/g) ?? [];

async function readBody(request) {
  let body = "";
  for await (const chunk of request) body += chunk;
  try {
    return JSON.parse(body);
  } catch {
    return {};
  }
}

/**
 * Writes the lines one by one, `paceMs` apart, until the list ends or the client goes. A held stream stays open
 * after its last line, until the client cuts it off.
 */
async function stream(response, values, { paceMs, beforeLast = () => {}, hold = false }) {
  response.writeHead(200, { "Content-Type": "application/x-ndjson" });
  for (const [index, value] of values.entries()) {
    if (response.destroyed) return;
    if (index === values.length - 1) beforeLast();
    response.write(lines([value]));
    if (paceMs) await pause(paceMs);
  }
  if (!hold) response.end();
}

function answerOf(turns) {
  const question = String(turns.at(-1)?.content ?? "").trim();
  const earlier = turns.filter(({ role }) => role === "user").length - 1;
  const follow = earlier > 0 ? ` This is a follow-up to ${earlier} earlier question${earlier === 1 ? "" : "s"}.` : "";
  const asked = /[.?!]$/.test(question) ? question : `${question}.`;
  return `You asked: ${asked}${follow}\n\nA local model answered this on your own computer, word by word.`;
}

function runtime(settings) {
  const { paceMs, held } = settings;
  return async (request, response) => {
    const url = new URL(request.url ?? "/", "http://runtime");
    if (url.pathname === "/api/version") return response.end(JSON.stringify({ version: "0.14.2" }));
    if (url.pathname === "/api/tags") {
      const models = [...held].map((name) => ({ name, model: name, size: 2.5 * gigabyte, details: {} }));
      return response.end(JSON.stringify({ models }));
    }
    if (url.pathname === "/api/chat") {
      const { messages = [] } = await readBody(request);
      const turns = messages.filter(({ role }) => role !== "system");
      const pieces = wordsOf(answerOf(turns)).map((word) => ({ message: { role: "assistant", content: word } }));
      const hold = settings.answers === "hang";
      return stream(response, hold ? pieces.slice(0, 3) : [...pieces, { done: true }], { paceMs, hold });
    }
    if (url.pathname === "/api/pull") {
      const { model = "", name = "" } = await readBody(request);
      return pull(response, String(model || name), settings);
    }
    response.writeHead(404).end();
  };
}

async function pull(response, model, { paceMs, held, pulls }) {
  const total = 2_000_000_000;
  const steps = [{ status: "pulling manifest" }];
  for (let part = 1; part <= 8; part++)
    steps.push({ status: "pulling 6a0746a1ec1a", digest: "sha256:6a0746a1ec1a", total, completed: (total * part) / 8 });
  if (pulls === "fail") return stream(response, [...steps.slice(0, 2), { error: "the file is damaged" }], { paceMs });
  if (pulls === "hang") return stream(response, steps.slice(0, 2), { paceMs, hold: true });
  // Held from just before the last line, so that a status read after it finds the model.
  const ending = [{ status: "verifying sha256 digest" }, { status: "success" }];
  await stream(response, [...steps, ...ending], { paceMs, beforeLast: () => held.add(model) });
}

function hub() {
  const byRepository = new Map(hubModels.map((model) => [model.id, model]));
  return (request, response) => {
    const url = new URL(request.url ?? "/", "http://hub");
    const json = (value) => response.writeHead(200, { "Content-Type": "application/json" }).end(JSON.stringify(value));
    if (url.pathname === "/api/models") {
      const query = (url.searchParams.get("search") ?? "").toLowerCase();
      if (query.includes("offline")) return response.writeHead(503).end();
      const found = hubModels.filter(({ id }) => id.toLowerCase().includes(query));
      return json(found.map(({ id, downloads, likes }) => ({ id, downloads, likes })));
    }
    const card = url.pathname.match(/^\/api\/models\/(.+)$/);
    const model = card && byRepository.get(decodeURIComponent(card[1]));
    if (model && url.searchParams.has("blobs")) {
      const stem = model.id.split("/")[1].replace(/-GGUF$/, "");
      const siblings = Object.entries(model.files).map(([label, size]) => ({
        rfilename: `${stem}-${label}.gguf`,
        size: Math.round(size * gigabyte),
      }));
      return json({ id: model.id, siblings: [{ rfilename: "README.md", size: 4000 }, ...siblings] });
    }
    if (model) return json({ id: model.id, downloads: model.downloads, likes: model.likes, ...model.card });
    const readme = url.pathname.match(/^\/(.+)\/raw\/main\/README\.md$/);
    const text = readme && byRepository.get(decodeURIComponent(readme[1]))?.readme;
    if (text) return response.writeHead(200, { "Content-Type": "text/plain" }).end(text);
    response.writeHead(404).end("Not found");
  };
}

async function listen(handler) {
  const server = createServer((request, response) => {
    Promise.resolve(handler(request, response)).catch(() => response.destroy());
  });
  await once(server.listen(0, "127.0.0.1"), "listening");
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

/**
 * Starts both. `paceMs` spaces the streamed lines; `held` names the models the runtime has already. What it gives
 * has `answers` and `pulls`, "finish" at first, which may be set to "fail" (pulls only) or "hang".
 * @param {{ paceMs?: number, held?: string[] }} options
 */
export async function startLocalModels({ paceMs = 0, held = [] } = {}) {
  const settings = { paceMs, held: new Set(held), answers: "finish", pulls: "finish" };
  const ollama = await listen(runtime(settings));
  const modelHub = await listen(hub());
  return {
    ollama: ollama.origin,
    hub: modelHub.origin,
    get held() {
      return settings.held;
    },
    set answers(how) {
      settings.answers = how;
    },
    set pulls(how) {
      settings.pulls = how;
    },
    close() {
      for (const { server } of [ollama, modelHub]) {
        server.closeAllConnections();
        server.close();
      }
    },
  };
}

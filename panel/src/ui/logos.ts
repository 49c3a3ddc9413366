// Other makers' logos, as square tiles at data addresses, from the drawings in the panel's logo file. Whatever has
// none here gets a letter.

import { madeOnFirstLook } from "../lib/madeOnce.ts";
import { modelFamilies } from "../lib/modelNames.ts";
import { drawingNamed } from "./logoData.ts";

type Logos = Readonly<Partial<Record<string, string>>>;
type Drawings = Readonly<Record<string, () => string | undefined>>;

/**
 * A table without a prototype, since its keys are looked up with outside text. Each tile is drawn when it is first
 * looked up: drawing all of them held up the first paint, and a window shows a few. Looked up before the drawings
 * have come, a tile is none, and is drawn at a later look.
 */
const table = (drawings: Drawings): Logos => madeOnFirstLook(Object.create(null), drawings);

interface Plating {
  plate?: string;
  ink?: string;
  side?: number;
}

/* @__NO_SIDE_EFFECTS__ */
function plated(drawing: string, { plate = "#fff", ink = "#111", side = 40 }: Plating = {}): string {
  const inset = (64 - side) / 2;
  const placed = drawing
    .replace(/ (width|height)="1em"/g, "")
    .replace("<svg", `<svg x="${inset}" y="${inset}" width="${side}" height="${side}"`);
  const board = `<rect width="64" height="64" rx="14" fill="${plate}"/>${placed}`;
  return `${address}${encodeURIComponent(
    `<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 64 64" color="${ink}">${board}</svg>`,
  )}`;
}

/** The tile of a drawing in the logo file, or none while the file has not come. */
function tile(name: string, plating?: Plating): string | undefined {
  const drawing = drawingNamed(name);
  return drawing === undefined ? undefined : plated(drawing, plating);
}

const address = "data:image/svg+xml,";

/**
 * A tile's drawing to set in the page itself, in a tree of its own: each picture of a distinct logo held a whole
 * document, half a megabyte apiece. What only a picture's own document would ignore is left out (titles that show on
 * hover, inline styles that the page's policy refuses), and its paint is set at its root, where a picture's starts.
 */
export function drawingOf(logo: string): string {
  return decodeURIComponent(logo.slice(address.length))
    .replace(' width="256" height="256"', ' width="100%" height="100%" fill="#000" stroke="none" display="block"')
    .replace(/<title>[^<]*<\/title>/g, "")
    .replace(/ style="[^"]*"/g, "");
}

const brand = (slug: string) => tile(`brand:${slug}`, { side: 36 });

const runtimeDrawings: Drawings = {
  "claude-code": () => tile("claude", { plate: "#d97757", ink: "#fff" }),
  codex: () => tile("codex-color", { side: 56 }),
  ollama: () => tile("ollama", { side: 42 }),
  "cursor-agent": () => tile("cursor", { plate: "#000", ink: "#fff" }),
  antigravity: () => tile("antigravity-color"),
  opencode: () => tile("opencode", { plate: "#131010", ink: "#fff" }),
  grok: () => tile("grok", { plate: "#000", ink: "#fff" }),
  gemini: () => tile("gemini-color", { side: 42 }),
  copilot: () => tile("githubcopilot", { plate: "#24292f", ink: "#fff" }),
  devin: () => tile("devin-color"),
  "mistral-vibe": () => tile("mistral-color"),
  huggingface: () => tile("huggingface-color", { side: 46 }),
};
export const runtimeLogos = table(runtimeDrawings);

const makerDrawings: Drawings = {
  "model-qwen": () => tile("qwen-color"),
  "model-llama": () => tile("meta-color"),
  "model-deepseek": () => tile("deepseek-color"),
  "model-gemma": () => tile("gemma-color"),
  "model-mistral": () => tile("mistral-color"),
  "model-phi": () => tile("microsoft-color"),
  "model-gpt-oss": () => tile("openai"),
};
const makerLogos = table(makerDrawings);

/** Being vector drawings, the same tiles serve at every size. */
export const largeLogos = table({
  ...runtimeDrawings,
  ...makerDrawings,
  chrome: () => brand("googlechrome"),
  "model-granite": () => tile("ibm", { plate: "#0f62fe", ink: "#fff" }),
  "model-smollm": () => tile("huggingface-color", { side: 46 }),
  "model-olmo": () => tile("ai2-color"),
  "model-nemotron": () => tile("nvidia-color"),
  "model-cohere": () => tile("cohere-color"),
  "model-lfm": () => tile("liquid"),
  "model-glm": () => tile("zai"),
  "model-hermes": () => tile("nousresearch", { side: 48 }),
  "model-falcon": () => tile("tii-color"),
  "model-exaone": () => tile("lg-color"),
  "maker-alibaba": () => tile("alibaba-color"),
});

/** Stand-ins drawn here for services whose marks no bundled icon set carries. */
const drawnMarks = {
  slack: `<svg viewBox="0 0 24 24"><g stroke-width="3.6" stroke-linecap="round" fill="none"><path stroke="#36c5f0" d="M4 9.2h7.6"/><path stroke="#2eb67d" d="M14.8 4v7.6"/><path stroke="#ecb22e" d="M20 14.8h-7.6"/><path stroke="#e01e5a" d="M9.2 20v-7.6"/></g></svg>`,
  attio: `<svg viewBox="0 0 24 24"><path fill="#111" d="M7.5 4.5h9l-3 6h-9zM10.5 13.5h9l-3 6h-9z"/></svg>`,
  canva: `<svg viewBox="0 0 24 24"><defs><linearGradient id="c" x1="0" y1="1" x2="1" y2="0"><stop stop-color="#00c4cc"/><stop offset="1" stop-color="#7d2ae8"/></linearGradient></defs><circle cx="12" cy="12" r="11" fill="url(#c)"/><path d="M15.6 8.6a5 5 0 1 0 0 6.8" fill="none" stroke="#fff" stroke-width="2.4" stroke-linecap="round"/></svg>`,
  close: `<svg viewBox="0 0 24 24"><path d="M18.4 7.2a8 8 0 1 0 0 9.6" fill="none" stroke="#0f9d58" stroke-width="3.4" stroke-linecap="round"/><circle cx="12" cy="12" r="2.6" fill="#0f9d58"/></svg>`,
  granola: `<svg viewBox="0 0 24 24"><path fill="#5b8c3a" d="M12 2.5c5.2 3.4 7 8.6 3.9 13.6-1 1.6-2.4 2.9-3.9 3.9-1.5-1-2.9-2.3-3.9-3.9C5 11.1 6.8 5.9 12 2.5z"/><path d="M12 7.5v14" stroke="#fff" stroke-width="1.6" stroke-linecap="round"/></svg>`,
  monday: `<svg viewBox="0 0 24 24"><g stroke-width="4" stroke-linecap="round"><path stroke="#ff3d57" d="M4.5 17l3.4-8.5"/><path stroke="#ffcb00" d="M11 17l3.4-8.5"/></g><circle cx="19.5" cy="16" r="2.2" fill="#00ca72"/></svg>`,
};

export const serviceLogos = table({
  airtable: () => brand("airtable"),
  asana: () => brand("asana"),
  atlassian: () => brand("atlassian"),
  calendar: () => brand("googlecalendar"),
  clickup: () => brand("clickup"),
  cloudflare: () => brand("cloudflare"),
  dropbox: () => brand("dropbox"),
  figma: () => brand("figma"),
  github: () => brand("github"),
  gmail: () => brand("gmail"),
  intercom: () => brand("intercom"),
  linear: () => brand("linear"),
  neon: () => brand("neon"),
  notion: () => brand("notion"),
  posthog: () => brand("posthog"),
  sentry: () => brand("sentry"),
  stripe: () => brand("stripe"),
  supabase: () => brand("supabase"),
  vercel: () => brand("vercel"),
  webflow: () => brand("webflow"),
  zapier: () => brand("zapier"),
  ...Object.fromEntries(Object.entries(drawnMarks).map(([key, drawing]) => [key, () => plated(drawing, { side: 36 })])),
});

/** The logo of a runtime or model id. What follows an "@" only tells its accounts apart. */
export function logoFor(id: string): string | undefined {
  const [key = ""] = id.split("@");
  return largeLogos[key === "gemini-cli" ? "gemini" : key];
}

function pathsOf(name: string): string | undefined {
  const drawing = drawingNamed(name);
  return drawing && Array.from(drawing.matchAll(/ d="([^"]+)"/g), ([, path]) => path).join("");
}

/** Bare marks as 24 by 24 path data, for the even-odd fill rule. */
export const toolMarks = table({
  "claude-code": () => pathsOf("claude"),
  codex: () => pathsOf("codex"),
  "cursor-agent": () => pathsOf("cursor"),
  gemini: () => pathsOf("gemini"),
  ollama: () => pathsOf("ollama"),
  grok: () => pathsOf("grok"),
  claude: () => pathsOf("claude"),
  "gemini-cli": () => pathsOf("gemini"),
  cursor: () => pathsOf("cursor"),
});

/** The logo of a model's maker. */
export const makerLogo = (model: string) =>
  modelFamilies(model)
    .map((family) => makerLogos[family])
    .find(Boolean) ?? null;

// Other makers' logos, as square tiles at data addresses. Whatever has none here gets a letter.

import ai2Colour from "@lobehub/icons-static-svg/icons/ai2-color.svg?raw";
import alibabaColour from "@lobehub/icons-static-svg/icons/alibaba-color.svg?raw";
import antigravityColour from "@lobehub/icons-static-svg/icons/antigravity-color.svg?raw";
import claude from "@lobehub/icons-static-svg/icons/claude.svg?raw";
import codex from "@lobehub/icons-static-svg/icons/codex.svg?raw";
import codexColour from "@lobehub/icons-static-svg/icons/codex-color.svg?raw";
import cohereColour from "@lobehub/icons-static-svg/icons/cohere-color.svg?raw";
import cursor from "@lobehub/icons-static-svg/icons/cursor.svg?raw";
import deepseekColour from "@lobehub/icons-static-svg/icons/deepseek-color.svg?raw";
import devinColour from "@lobehub/icons-static-svg/icons/devin-color.svg?raw";
import gemini from "@lobehub/icons-static-svg/icons/gemini.svg?raw";
import geminiColour from "@lobehub/icons-static-svg/icons/gemini-color.svg?raw";
import gemmaColour from "@lobehub/icons-static-svg/icons/gemma-color.svg?raw";
import githubcopilot from "@lobehub/icons-static-svg/icons/githubcopilot.svg?raw";
import grok from "@lobehub/icons-static-svg/icons/grok.svg?raw";
import huggingfaceColour from "@lobehub/icons-static-svg/icons/huggingface-color.svg?raw";
import ibm from "@lobehub/icons-static-svg/icons/ibm.svg?raw";
import lgColour from "@lobehub/icons-static-svg/icons/lg-color.svg?raw";
import liquid from "@lobehub/icons-static-svg/icons/liquid.svg?raw";
import metaColour from "@lobehub/icons-static-svg/icons/meta-color.svg?raw";
import microsoftColour from "@lobehub/icons-static-svg/icons/microsoft-color.svg?raw";
import mistralColour from "@lobehub/icons-static-svg/icons/mistral-color.svg?raw";
import nousresearch from "@lobehub/icons-static-svg/icons/nousresearch.svg?raw";
import nvidiaColour from "@lobehub/icons-static-svg/icons/nvidia-color.svg?raw";
import ollama from "@lobehub/icons-static-svg/icons/ollama.svg?raw";
import openai from "@lobehub/icons-static-svg/icons/openai.svg?raw";
import opencode from "@lobehub/icons-static-svg/icons/opencode.svg?raw";
import qwenColour from "@lobehub/icons-static-svg/icons/qwen-color.svg?raw";
import tiiColour from "@lobehub/icons-static-svg/icons/tii-color.svg?raw";
import zai from "@lobehub/icons-static-svg/icons/zai.svg?raw";
import {
  type SimpleIcon,
  siAirtable,
  siAsana,
  siAtlassian,
  siClickup,
  siCloudflare,
  siDropbox,
  siFigma,
  siGithub,
  siGmail,
  siGooglecalendar,
  siGooglechrome,
  siIntercom,
  siLinear,
  siNeon,
  siNotion,
  siPosthog,
  siSentry,
  siStripe,
  siSupabase,
  siVercel,
  siWebflow,
  siZapier,
} from "simple-icons";

import { madeOnFirstLook } from "../lib/madeOnce.ts";
import { modelFamilies } from "../lib/modelNames.ts";

type Logos = Readonly<Partial<Record<string, string>>>;
type Drawings = Readonly<Record<string, () => string>>;

/**
 * A table without a prototype, since its keys are looked up with outside text. Each tile is drawn when it is first
 * looked up: drawing all of them held up the first paint, and a window shows a few.
 */
const table = (drawings: Drawings): Logos => madeOnFirstLook(Object.create(null), drawings);

/* @__NO_SIDE_EFFECTS__ */
function tile(drawing: string, { plate = "#fff", ink = "#111", side = 40 } = {}): string {
  const inset = (64 - side) / 2;
  const placed = drawing
    .replace(/ (width|height)="1em"/g, "")
    .replace("<svg", `<svg x="${inset}" y="${inset}" width="${side}" height="${side}"`);
  const plated = `<rect width="64" height="64" rx="14" fill="${plate}"/>${placed}`;
  return `${address}${encodeURIComponent(
    `<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 64 64" color="${ink}">${plated}</svg>`,
  )}`;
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

const brand = ({ path, hex }: SimpleIcon) =>
  tile(`<svg viewBox="0 0 24 24"><path fill="#${hex}" d="${path}"/></svg>`, { side: 36 });

const runtimeDrawings: Drawings = {
  "claude-code": () => tile(claude, { plate: "#d97757", ink: "#fff" }),
  codex: () => tile(codexColour, { side: 56 }),
  ollama: () => tile(ollama, { side: 42 }),
  "cursor-agent": () => tile(cursor, { plate: "#000", ink: "#fff" }),
  antigravity: () => tile(antigravityColour),
  opencode: () => tile(opencode, { plate: "#131010", ink: "#fff" }),
  grok: () => tile(grok, { plate: "#000", ink: "#fff" }),
  gemini: () => tile(geminiColour, { side: 42 }),
  copilot: () => tile(githubcopilot, { plate: "#24292f", ink: "#fff" }),
  devin: () => tile(devinColour),
  "mistral-vibe": () => tile(mistralColour),
  huggingface: () => tile(huggingfaceColour, { side: 46 }),
};
export const runtimeLogos = table(runtimeDrawings);

const makerDrawings: Drawings = {
  "model-qwen": () => tile(qwenColour),
  "model-llama": () => tile(metaColour),
  "model-deepseek": () => tile(deepseekColour),
  "model-gemma": () => tile(gemmaColour),
  "model-mistral": () => tile(mistralColour),
  "model-phi": () => tile(microsoftColour),
  "model-gpt-oss": () => tile(openai),
};
const makerLogos = table(makerDrawings);

/** Being vector drawings, the same tiles serve at every size. */
export const largeLogos = table({
  ...runtimeDrawings,
  ...makerDrawings,
  chrome: () => brand(siGooglechrome),
  "model-granite": () => tile(ibm, { plate: "#0f62fe", ink: "#fff" }),
  "model-smollm": () => tile(huggingfaceColour, { side: 46 }),
  "model-olmo": () => tile(ai2Colour),
  "model-nemotron": () => tile(nvidiaColour),
  "model-cohere": () => tile(cohereColour),
  "model-lfm": () => tile(liquid),
  "model-glm": () => tile(zai),
  "model-hermes": () => tile(nousresearch, { side: 48 }),
  "model-falcon": () => tile(tiiColour),
  "model-exaone": () => tile(lgColour),
  "maker-alibaba": () => tile(alibabaColour),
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
  airtable: () => brand(siAirtable),
  asana: () => brand(siAsana),
  atlassian: () => brand(siAtlassian),
  calendar: () => brand(siGooglecalendar),
  clickup: () => brand(siClickup),
  cloudflare: () => brand(siCloudflare),
  dropbox: () => brand(siDropbox),
  figma: () => brand(siFigma),
  github: () => brand(siGithub),
  gmail: () => brand(siGmail),
  intercom: () => brand(siIntercom),
  linear: () => brand(siLinear),
  neon: () => brand(siNeon),
  notion: () => brand(siNotion),
  posthog: () => brand(siPosthog),
  sentry: () => brand(siSentry),
  stripe: () => brand(siStripe),
  supabase: () => brand(siSupabase),
  vercel: () => brand(siVercel),
  webflow: () => brand(siWebflow),
  zapier: () => brand(siZapier),
  ...Object.fromEntries(Object.entries(drawnMarks).map(([key, drawing]) => [key, () => tile(drawing, { side: 36 })])),
});

/** The logo of a runtime or model id. What follows an "@" only tells its accounts apart. */
export function logoFor(id: string): string | undefined {
  const [key = ""] = id.split("@");
  return largeLogos[key === "gemini-cli" ? "gemini" : key];
}

const pathsOf = (drawing: string) => Array.from(drawing.matchAll(/ d="([^"]+)"/g), ([, path]) => path).join("");

/** Bare marks as 24 by 24 path data, for the even-odd fill rule. */
export const toolMarks = table({
  "claude-code": () => pathsOf(claude),
  codex: () => pathsOf(codex),
  "cursor-agent": () => pathsOf(cursor),
  gemini: () => pathsOf(gemini),
  ollama: () => pathsOf(ollama),
  grok: () => pathsOf(grok),
  claude: () => pathsOf(claude),
  "gemini-cli": () => pathsOf(gemini),
  cursor: () => pathsOf(cursor),
});

/** The logo of a model's maker. */
export const makerLogo = (model: string) =>
  modelFamilies(model)
    .map((family) => makerLogos[family])
    .find(Boolean) ?? null;

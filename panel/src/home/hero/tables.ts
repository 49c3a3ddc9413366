// The hero's colours: rings by rank, usage bars and week-ring tints by AI, and the wallet's card skins.
import { baseId } from "../../lib/ais.ts";
import { entryOf } from "../../lib/words.ts";

/** By rank of least left: the AI nearest its limit takes the first. */
const ringColours = ["#e9edff", "#b9c3ff", "#8a97f5", "#5f6be0"];

export const ringColour = (rank: number) => ringColours[rank] ?? "#8e8e93";

const barColours = {
  claude: "#c4704b",
  "claude-code": "#c4704b",
  codex: "#2c2c31",
  "cursor-agent": "#6b7280",
  cursor: "#6b7280",
  gemini: "#5b7cff",
  "gemini-cli": "#5b7cff",
  grok: "#6e7380",
  ollama: "#9a9ca6",
  opencode: "#4d5a73",
};

export const barColour = (id: string) => entryOf(barColours, baseId(id)) ?? "#6470e6";

const brandSkins = {
  claude: "claude",
  "claude-code": "claude",
  codex: "codex",
  gemini: "gemini",
  "gemini-cli": "gemini",
  "cursor-agent": "cursor",
  grok: "grok",
  ollama: "ollama",
  opencode: "opencode",
};

const spareSkins = ["indigo", "mint", "plum", "slate"];

/** Each card's skin, by base id. AIs without one of their own take the spare skins in turn. */
export function cardSkins(ids: readonly string[]): Map<string, string> {
  let spare = 0;
  return new Map(
    ids.map((id) => [id, entryOf(brandSkins, baseId(id)) ?? spareSkins[spare++ % spareSkins.length] ?? "slate"]),
  );
}

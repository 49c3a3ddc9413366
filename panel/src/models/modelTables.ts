// The fixed tables of the model views: kinds, makers, uses, memory sizes and the picks for each.

export interface ModelKind {
  title: string;
  /** The kind word of a suggested model. */
  kind: string;
  /** Places a hub model, which has no kind, under the title. */
  pattern: RegExp;
}

export const modelKinds: readonly ModelKind[] = [
  { title: "Best all-round", kind: "General", pattern: /llama|qwen3|phi-?4(?!-mini)|mistral-small|olmo|falcon/i },
  { title: "Best for slow laptops", kind: "Small", pattern: /[^\d.][0-3](\.\d)?b\b|mini|small|tiny|smol|lfm/i },
  { title: "Best for code", kind: "Code", pattern: /coder|code|devstral|starcoder/i },
  { title: "Best for agents", kind: "Tools", pattern: /hermes|command-r|nemotron|granite(?!.*(code|vision))/i },
  { title: "Best for reasoning", kind: "Reasoning", pattern: /\br1\b|-r1|qwq|reason|think|magistral/i },
  { title: "Best for maths", kind: "Maths", pattern: /math/i },
  { title: "Best for writing", kind: "Writing", pattern: /gemma|mistral|nemo|writer|story/i },
  { title: "Sees images", kind: "Vision", pattern: /vl\b|vision|llava|moondream|minicpm-v/i },
  { title: "Speaks your language", kind: "Multilingual", pattern: /aya|glm|exaone|sailor/i },
  // Only the hub's own models belong here, and they come with their kind.
  { title: "From Hugging Face", kind: "Community", pattern: /(?!)/ },
];

export const mainKinds = ["Best all-round", "Best for slow laptops", "Best for code", "Best for agents"] as const;

/** The narrowest kinds first, so that a coder built on Qwen is a coder. */
export const kindMatchOrder = [
  "Best for code",
  "Sees images",
  "Best for maths",
  "Best for reasoning",
  "Best for agents",
  "Speaks your language",
  "Best for slow laptops",
  "Best for writing",
  "Best all-round",
] as const;

export const kindLabels: Readonly<Record<string, string>> = {
  General: "Everyday",
  Small: "Small",
  Code: "Code",
  Tools: "Agents",
  Reasoning: "Reasoning",
  Maths: "Maths",
  Writing: "Writing",
  Vision: "Images",
  Multilingual: "Languages",
  Community: "Hugging Face",
};

export const kindShortLabels: Readonly<Record<string, string>> = {
  "Best all-round": "All-round",
  "Best for code": "Code",
  "Best for reasoning": "Reasoning",
  "Best for writing": "Writing",
  "Sees images": "Vision",
  "Best for slow laptops": "Lightweight",
  "Best for agents": "Agents",
  "Best for maths": "Maths",
  "Speaks your language": "Languages",
  "From Hugging Face": "Hugging Face",
};

const makers = {
  "model-llama": ["Meta", "#0a66ff"],
  "model-qwen": ["Alibaba", "#615ced"],
  "model-gemma": ["Google", "#3c74e8"],
  "model-deepseek": ["DeepSeek", "#4d6bfe"],
  "model-mistral": ["Mistral AI", "#f2620f"],
  "model-phi": ["Microsoft", "#0f8ad8"],
  "model-gpt-oss": ["OpenAI", "#10a37f"],
  "model-granite": ["IBM", "#0f62fe"],
  "model-smollm": ["Hugging Face", "#ff9d00"],
  "model-olmo": ["Ai2", "#f0529c"],
  "model-nemotron": ["NVIDIA", "#76b900"],
  "model-cohere": ["Cohere", "#39594d"],
  "model-lfm": ["Liquid AI", "#5b3cc4"],
  "model-glm": ["Z.ai", "#2f5bea"],
  "model-hermes": ["Nous Research", "#3a3a44"],
  "model-falcon": ["TII", "#1f6f8b"],
  "model-exaone": ["LG AI Research", "#a50034"],
  "model-minicpm": ["OpenBMB", "#2b6de8"],
} as const;

type MakerId = keyof typeof makers;
const makerRows = Object.entries(makers) as [MakerId, (typeof makers)[MakerId]][];

/** By logo id; look them up with `entryOf`, since the keys come from model names. */
export const makerNames: Readonly<Record<string, string>> = Object.fromEntries(
  makerRows.map(([id, [name]]) => [id, name]),
);
export const makerTints: Readonly<Record<string, string>> = Object.fromEntries(
  makerRows.map(([id, [, tint]]) => [id, tint]),
);

export type UseCaseId = "everyday" | "code" | "images" | "thinking";

/** Drawn by `UseIcon` of marks.tsx. */
export type UseIconName = "general" | "code" | "picture" | "thinking";

export interface UseCase {
  id: UseCaseId;
  label: string;
  line: string;
  tone: string;
  icon: UseIconName;
}

export const useCases: readonly UseCase[] = [
  { id: "everyday", label: "Everyday", line: "Questions, summaries, emails", tone: "#0a84ff", icon: "general" },
  { id: "code", label: "Code", line: "Explaining, fixing, building", tone: "#5e5ce6", icon: "code" },
  { id: "images", label: "Images", line: "Screenshots, photos, documents", tone: "#ff9500", icon: "picture" },
  { id: "thinking", label: "Hard problems", line: "Maths, logic, planning", tone: "#30b0c7", icon: "thinking" },
];

export const useCaseModels: Readonly<Record<UseCaseId, { models: readonly string[]; background: string }>> = {
  everyday: { models: ["llama3.1:8b", "gemma3:12b", "qwen3:8b"], background: "#ffe9d6" },
  code: { models: ["qwen2.5-coder:7b", "deepseek-coder-v2:16b", "devstral:24b"], background: "#e6e3ff" },
  images: { models: ["qwen2.5vl:7b", "llama3.2-vision:11b"], background: "#dff2e7" },
  thinking: { models: ["deepseek-r1:8b", "phi4-reasoning:14b", "qwq:32b"], background: "#fde4ec" },
};

/** In GB. */
export const memoryTiers = [8, 16, 32, 64] as const;
export type MemoryTier = (typeof memoryTiers)[number];

/** A little over each size still counts as it: a machine reports a bit more or less than its label. */
export function memoryTier(bytes: number): MemoryTier {
  const gigabytes = bytes / 2 ** 30;
  if (gigabytes <= 9) return 8;
  if (gigabytes <= 17) return 16;
  return gigabytes <= 33 ? 32 : 64;
}

export const memoryPicks: Readonly<Record<UseCaseId, Readonly<Record<MemoryTier, string>>>> = {
  everyday: { 8: "llama3.2:3b", 16: "llama3.1:8b", 32: "gemma3:12b", 64: "gemma3:27b" },
  code: { 8: "qwen2.5-coder:3b", 16: "qwen2.5-coder:7b", 32: "qwen2.5-coder:14b", 64: "qwen2.5-coder:32b" },
  images: { 8: "moondream:1.8b", 16: "qwen2.5vl:7b", 32: "llama3.2-vision:11b", 64: "llama3.2-vision:11b" },
  thinking: { 8: "deepseek-r1:1.5b", 16: "deepseek-r1:8b", 32: "deepseek-r1:14b", 64: "deepseek-r1:32b" },
};

/** The main window cycles through them. */
export const accentPalette = ["#0a84ff", "#5e5ce6", "#ff9f0a", "#30b0c7", "#ff375f", "#34c759", "#af52de"] as const;

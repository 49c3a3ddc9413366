// The built-in list of models, as search_models answers an empty query, and a few hub results: for the stories and
// the tests of the model views.

import { deployment } from "../../src/lib/deployment.ts";
import type { ModelResult } from "../../src/lib/models.ts";

/** Tag, family, blurb and kind. */
const rows: [string, string, string, string][] = [
  ["llama3.1:8b", "llama3.1", "The one to start with", "General"],
  ["qwen3:8b", "qwen3", "Sharp, fast, great at tools", "General"],
  ["gemma3:12b", "gemma3", "Google's all-rounder", "General"],
  ["mistral-nemo:12b", "mistral-nemo", "Long documents, steady tools", "General"],
  ["phi4:14b", "phi4", "Small model, big reasoning", "General"],
  ["qwen3:14b", "qwen3", "A step up in depth", "General"],
  ["gpt-oss:20b", "gpt-oss", "OpenAI's open model", "General"],
  ["mistral-small:24b", "mistral-small", "Mistral's best mid-size", "General"],
  ["gemma3:27b", "gemma3", "Gemma at full strength", "General"],
  ["qwen3:32b", "qwen3", "Near frontier, needs memory", "General"],
  ["llama3.3:70b", "llama3.3", "Meta's largest, for big computers", "General"],
  ["qwen2.5-coder:7b", "qwen2.5-coder", "Fast, reliable coding", "Code"],
  ["qwen2.5-coder:14b", "qwen2.5-coder", "More context, fewer slips", "Code"],
  ["qwen2.5-coder:32b", "qwen2.5-coder", "Slower, noticeably better", "Code"],
  ["devstral:24b", "devstral", "Built for coding agents", "Code"],
  ["deepseek-coder-v2:16b", "deepseek-coder-v2", "Quick, wide language reach", "Code"],
  ["codellama:7b", "codellama", "Meta's classic code model", "Code"],
  ["deepseek-r1:8b", "deepseek-r1", "Thinks before it answers", "Reasoning"],
  ["deepseek-r1:14b", "deepseek-r1", "Deeper thinking, still quick", "Reasoning"],
  ["deepseek-r1:32b", "deepseek-r1", "Hard problems, step by step", "Reasoning"],
  ["qwq:32b", "qwq", "Qwen's reasoning model", "Reasoning"],
  ["phi4-reasoning:14b", "phi4-reasoning", "Maths and logic, compact", "Reasoning"],
  ["gemma3:4b", "gemma3", "Clear prose, light footprint", "Writing"],
  ["mistral:7b", "mistral", "Natural, fluent writing", "Writing"],
  ["qwen2.5vl:7b", "qwen2.5vl", "Reads images and documents", "Vision"],
  ["llama3.2-vision:11b", "llama3.2-vision", "Describes what it sees", "Vision"],
  ["llava:7b", "llava", "The original open vision model", "Vision"],
  ["qwen2.5-coder:3b", "qwen2.5-coder", "Runs on anything", "Small"],
  ["llama3.2:3b", "llama3.2", "Tiny, quick, surprisingly good", "Small"],
  ["phi4-mini:3.8b", "phi4-mini", "Big ideas, small download", "Small"],
  ["qwen3:4b", "qwen3", "Fast answers on any computer", "Small"],
  ["gemma3:1b", "gemma3", "Smallest Gemma, instant replies", "Small"],
  ["llama3.2:1b", "llama3.2", "For the oldest laptops", "Small"],
  ["smollm2:1.7b", "smollm2", "Hugging Face's pocket model", "Small"],
  ["qwen3:1.7b", "qwen3", "Quick replies, little memory", "Small"],
  ["qwen3:0.6b", "qwen3", "The very smallest Qwen", "Small"],
  ["deepseek-r1:1.5b", "deepseek-r1", "Reasoning on a budget", "Small"],
  ["qwen2.5-coder:1.5b", "qwen2.5-coder", "Code help on any laptop", "Small"],
  ["qwen2.5:3b", "qwen2.5", "Steady all-rounder, small", "Small"],
  ["granite3.3:2b", "granite3.3", "IBM's compact assistant", "Small"],
  ["gemma3n:e2b", "gemma3n", "Made for phones and laptops", "Small"],
  ["moondream:1.8b", "moondream", "Tiny model that sees images", "Small"],
  ["tinyllama:1.1b", "tinyllama", "Old computers welcome", "Small"],
  ["smollm2:360m", "smollm2", "Runs almost anywhere", "Small"],
  ["olmo2:7b", "olmo2", "Fully open, down to its data", "General"],
  ["falcon3:7b", "falcon3", "Quick, capable, from Abu Dhabi", "General"],
  ["hermes3:8b", "hermes3", "Follows tool calls to the letter", "Tools"],
  ["command-r7b:7b", "command-r7b", "Made for tools and documents", "Tools"],
  ["granite3.3:8b", "granite3.3", "Built for work, long context", "Tools"],
  ["nemotron-mini:4b", "nemotron-mini", "NVIDIA's small agent model", "Tools"],
  ["mistral-small3.2:24b", "mistral-small3.2", "Steady tool calls, mid-size", "Tools"],
  ["magistral:24b", "magistral", "Mistral's thinking model", "Reasoning"],
  ["qwen2-math:7b", "qwen2-math", "Maths, step by step", "Maths"],
  ["mathstral:7b", "mathstral", "Mistral's maths specialist", "Maths"],
  ["phi4-mini-reasoning:3.8b", "phi4-mini-reasoning", "Small, strong at maths", "Maths"],
  ["aya-expanse:8b", "aya-expanse", "23 languages in one model", "Multilingual"],
  ["glm4:9b", "glm4", "Chinese and English", "Multilingual"],
  ["exaone3.5:7.8b", "exaone3.5", "Korean and English", "Multilingual"],
  ["exaone3.5:2.4b", "exaone3.5", "Bilingual, and small", "Multilingual"],
  ["granite3.2-vision:2b", "granite3.2-vision", "Reads charts and documents", "Vision"],
  ["minicpm-v:8b", "minicpm-v", "Sharp eyes, small size", "Vision"],
  ["qwen3-coder:30b", "qwen3-coder", "Qwen's newest coder", "Code"],
  ["codegemma:7b", "codegemma", "Google's code model", "Code"],
  ["granite-code:8b", "granite-code", "IBM's code model", "Code"],
  ["falcon3:3b", "falcon3", "Small and quick", "Small"],
  ["LiquidAI/LFM2-1.2B-GGUF:Q4_K_M", "lfm2", "Liquid's fast tiny model", "Community"],
  ["LiquidAI/LFM2-2.6B-GGUF:Q4_K_M", "lfm2", "Liquid's bigger small model", "Community"],
  ["unsloth/SmolLM3-3B-GGUF:Q4_K_M", "smollm3", "Hugging Face's own small model", "Community"],
  ["unsloth/Qwen3-4B-Instruct-2507-GGUF:Q4_K_M", "qwen3", "The newer small Qwen 3", "Community"],
];

const hubPrefix = deployment.modelHub.prefix;

export const builtinModels: ModelResult[] = rows.map(([tag, owner, blurb, kind]) => {
  const id = kind === "Community" ? `${hubPrefix}${tag}` : tag;
  return { id, name: id, owner, downloads: 0, likes: 0, suggested: true, blurb, kind };
});

/** A model of the hub, as a search answers it. */
export function hubModel(repo: string, downloads = 0): ModelResult {
  const [owner = "", ...name] = repo.split("/");
  const id = `${hubPrefix}${repo}`;
  return { id, name: name.join("/"), owner, downloads, likes: 0, suggested: false, blurb: null, kind: null };
}

export const hubModels: ModelResult[] = [
  hubModel("Qwen/Qwen2.5-Coder-7B-Instruct-GGUF", 412_000),
  hubModel("unsloth/gpt-oss-20b-GGUF", 1_830_000),
  hubModel("bartowski/Meta-Llama-3.1-8B-Instruct-GGUF", 960_000),
  hubModel("TheBloke/Wizard-Vicuna-13B-Uncensored-GGUF", 23_400),
  hubModel("NousResearch/Hermes-3-Llama-3.1-8B-GGUF", 88_000),
  hubModel("unsloth/DeepSeek-R1-Distill-Qwen-7B-GGUF", 305_000),
];

/** Answers like search_models: the built-in list for nothing, else the hub models whose names hold the words. */
export function sampleSearch(query: string): Promise<ModelResult[]> {
  const words = query.trim().toLowerCase().split(/\s+/).filter(Boolean);
  if (!words.length) return Promise.resolve(builtinModels);
  return Promise.resolve(hubModels.filter((model) => words.every((word) => model.id.toLowerCase().includes(word))));
}

export const gigabytes = (count: number) => ({ total: count * 2 ** 30, usable: count * 0.75 * 2 ** 30 });

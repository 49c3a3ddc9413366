/*
 * Holds the built-in models in a table fixed at compile time, and turns a row into the text that
 * refers to it. builtin_models hands out a view of the whole table, in the order written here.
 * BuiltinModel::reference works on one row and needs a ModelHub as well, because the hub's prefix
 * goes in front of the tag in Community rows. The table never changes while the program runs, so
 * several threads may read it without a lock.
 */
#include "models/builtin.hpp"

#include <array>

namespace korvi {
namespace {

// to_array takes the length from the rows, so a new model needs only a new row. The second column
// doesn't identify a row: "qwen3" stands in several, from "qwen3:0.6b" to "qwen3:32b", while each
// tag in the first occurs once. "Community" must be spelt exactly so, as reference compares with
// it. In those rows the tag is the last column with ":Q4_K_M" added; in the others, the part
// before ":" equals the second column. Rows of one kind don't all stand together: "General" comes
// back after "Small", so a reader that groups them has to go through the whole table.
constexpr auto models = std::to_array<BuiltinModel>({
    {"llama3.1:8b", "llama3.1", "The one to start with", "General", "meta-llama/Llama-3.1-8B-Instruct"},
    {"qwen3:8b", "qwen3", "Sharp, fast, great at tools", "General", "Qwen/Qwen3-8B"},
    {"gemma3:12b", "gemma3", "Google's all-rounder", "General", "google/gemma-3-12b-it"},
    {"mistral-nemo:12b", "mistral-nemo", "Long documents, steady tools", "General",
     "mistralai/Mistral-Nemo-Instruct-2407"},
    {"phi4:14b", "phi4", "Small model, big reasoning", "General", "microsoft/phi-4"},
    {"qwen3:14b", "qwen3", "A step up in depth", "General", "Qwen/Qwen3-14B"},
    {"gpt-oss:20b", "gpt-oss", "OpenAI's open model", "General", "openai/gpt-oss-20b"},
    {"mistral-small:24b", "mistral-small", "Mistral's best mid-size", "General",
     "mistralai/Mistral-Small-24B-Instruct-2501"},
    {"gemma3:27b", "gemma3", "Gemma at full strength", "General", "google/gemma-3-27b-it"},
    {"qwen3:32b", "qwen3", "Near frontier, needs memory", "General", "Qwen/Qwen3-32B"},
    {"llama3.3:70b", "llama3.3", "Meta's largest, for big computers", "General", "meta-llama/Llama-3.3-70B-Instruct"},
    {"qwen2.5-coder:7b", "qwen2.5-coder", "Fast, reliable coding", "Code", "Qwen/Qwen2.5-Coder-7B-Instruct"},
    {"qwen2.5-coder:14b", "qwen2.5-coder", "More context, fewer slips", "Code", "Qwen/Qwen2.5-Coder-14B-Instruct"},
    {"qwen2.5-coder:32b", "qwen2.5-coder", "Slower, noticeably better", "Code", "Qwen/Qwen2.5-Coder-32B-Instruct"},
    {"devstral:24b", "devstral", "Built for coding agents", "Code", "mistralai/Devstral-Small-2505"},
    {"deepseek-coder-v2:16b", "deepseek-coder-v2", "Quick, wide language reach", "Code",
     "deepseek-ai/DeepSeek-Coder-V2-Lite-Instruct"},
    {"codellama:7b", "codellama", "Meta's classic code model", "Code", "meta-llama/CodeLlama-7b-Instruct-hf"},
    {"deepseek-r1:8b", "deepseek-r1", "Thinks before it answers", "Reasoning", "deepseek-ai/DeepSeek-R1-0528-Qwen3-8B"},
    {"deepseek-r1:14b", "deepseek-r1", "Deeper thinking, still quick", "Reasoning",
     "deepseek-ai/DeepSeek-R1-Distill-Qwen-14B"},
    {"deepseek-r1:32b", "deepseek-r1", "Hard problems, step by step", "Reasoning",
     "deepseek-ai/DeepSeek-R1-Distill-Qwen-32B"},
    {"qwq:32b", "qwq", "Qwen's reasoning model", "Reasoning", "Qwen/QwQ-32B"},
    {"phi4-reasoning:14b", "phi4-reasoning", "Maths and logic, compact", "Reasoning", "microsoft/Phi-4-reasoning"},
    {"gemma3:4b", "gemma3", "Clear prose, light footprint", "Writing", "google/gemma-3-4b-it"},
    {"mistral:7b", "mistral", "Natural, fluent writing", "Writing", "mistralai/Mistral-7B-Instruct-v0.3"},
    {"qwen2.5vl:7b", "qwen2.5vl", "Reads images and documents", "Vision", "Qwen/Qwen2.5-VL-7B-Instruct"},
    {"llama3.2-vision:11b", "llama3.2-vision", "Describes what it sees", "Vision",
     "meta-llama/Llama-3.2-11B-Vision-Instruct"},
    {"llava:7b", "llava", "The original open vision model", "Vision", "llava-hf/llava-1.5-7b-hf"},
    {"qwen2.5-coder:3b", "qwen2.5-coder", "Runs on anything", "Small", "Qwen/Qwen2.5-Coder-3B-Instruct"},
    {"llama3.2:3b", "llama3.2", "Tiny, quick, surprisingly good", "Small", "meta-llama/Llama-3.2-3B-Instruct"},
    {"phi4-mini:3.8b", "phi4-mini", "Big ideas, small download", "Small", "microsoft/Phi-4-mini-instruct"},
    {"qwen3:4b", "qwen3", "Fast answers on any computer", "Small", "Qwen/Qwen3-4B"},
    {"gemma3:1b", "gemma3", "Smallest Gemma, instant replies", "Small", "google/gemma-3-1b-it"},
    {"llama3.2:1b", "llama3.2", "For the oldest laptops", "Small", "meta-llama/Llama-3.2-1B-Instruct"},
    {"smollm2:1.7b", "smollm2", "Hugging Face's pocket model", "Small", "HuggingFaceTB/SmolLM2-1.7B-Instruct"},
    {"qwen3:1.7b", "qwen3", "Quick replies, little memory", "Small", "Qwen/Qwen3-1.7B"},
    {"qwen3:0.6b", "qwen3", "The very smallest Qwen", "Small", "Qwen/Qwen3-0.6B"},
    {"deepseek-r1:1.5b", "deepseek-r1", "Reasoning on a budget", "Small", "deepseek-ai/DeepSeek-R1-Distill-Qwen-1.5B"},
    {"qwen2.5-coder:1.5b", "qwen2.5-coder", "Code help on any laptop", "Small", "Qwen/Qwen2.5-Coder-1.5B-Instruct"},
    {"qwen2.5:3b", "qwen2.5", "Steady all-rounder, small", "Small", "Qwen/Qwen2.5-3B-Instruct"},
    {"granite3.3:2b", "granite3.3", "IBM's compact assistant", "Small", "ibm-granite/granite-3.3-2b-instruct"},
    {"gemma3n:e2b", "gemma3n", "Made for phones and laptops", "Small", "google/gemma-3n-E2B-it"},
    {"moondream:1.8b", "moondream", "Tiny model that sees images", "Small", "vikhyatk/moondream2"},
    {"tinyllama:1.1b", "tinyllama", "Old computers welcome", "Small", "TinyLlama/TinyLlama-1.1B-Chat-v1.0"},
    {"smollm2:360m", "smollm2", "Runs almost anywhere", "Small", "HuggingFaceTB/SmolLM2-360M-Instruct"},
    {"olmo2:7b", "olmo2", "Fully open, down to its data", "General", "allenai/OLMo-2-1124-7B-Instruct"},
    {"falcon3:7b", "falcon3", "Quick, capable, from Abu Dhabi", "General", "tiiuae/Falcon3-7B-Instruct"},
    {"hermes3:8b", "hermes3", "Follows tool calls to the letter", "Tools", "NousResearch/Hermes-3-Llama-3.1-8B"},
    {"command-r7b:7b", "command-r7b", "Made for tools and documents", "Tools", "CohereLabs/c4ai-command-r7b-12-2024"},
    {"granite3.3:8b", "granite3.3", "Built for work, long context", "Tools", "ibm-granite/granite-3.3-8b-instruct"},
    {"nemotron-mini:4b", "nemotron-mini", "NVIDIA's small agent model", "Tools", "nvidia/Nemotron-Mini-4B-Instruct"},
    {"mistral-small3.2:24b", "mistral-small3.2", "Steady tool calls, mid-size", "Tools",
     "mistralai/Mistral-Small-3.2-24B-Instruct-2506"},
    {"magistral:24b", "magistral", "Mistral's thinking model", "Reasoning", "mistralai/Magistral-Small-2506"},
    {"qwen2-math:7b", "qwen2-math", "Maths, step by step", "Maths", "Qwen/Qwen2-Math-7B-Instruct"},
    {"mathstral:7b", "mathstral", "Mistral's maths specialist", "Maths", "mistralai/Mathstral-7B-v0.1"},
    {"phi4-mini-reasoning:3.8b", "phi4-mini-reasoning", "Small, strong at maths", "Maths",
     "microsoft/Phi-4-mini-reasoning"},
    {"aya-expanse:8b", "aya-expanse", "23 languages in one model", "Multilingual", "CohereLabs/aya-expanse-8b"},
    {"glm4:9b", "glm4", "Chinese and English", "Multilingual", "zai-org/glm-4-9b-chat"},
    {"exaone3.5:7.8b", "exaone3.5", "Korean and English", "Multilingual", "LGAI-EXAONE/EXAONE-3.5-7.8B-Instruct"},
    {"exaone3.5:2.4b", "exaone3.5", "Bilingual, and small", "Multilingual", "LGAI-EXAONE/EXAONE-3.5-2.4B-Instruct"},
    {"granite3.2-vision:2b", "granite3.2-vision", "Reads charts and documents", "Vision",
     "ibm-granite/granite-vision-3.2-2b"},
    {"minicpm-v:8b", "minicpm-v", "Sharp eyes, small size", "Vision", "openbmb/MiniCPM-V-2_6"},
    {"qwen3-coder:30b", "qwen3-coder", "Qwen's newest coder", "Code", "Qwen/Qwen3-Coder-30B-A3B-Instruct"},
    {"codegemma:7b", "codegemma", "Google's code model", "Code", "google/codegemma-7b-it"},
    {"granite-code:8b", "granite-code", "IBM's code model", "Code", "ibm-granite/granite-8b-code-instruct-4k"},
    {"falcon3:3b", "falcon3", "Small and quick", "Small", "tiiuae/Falcon3-3B-Instruct"},
    {"LiquidAI/LFM2-1.2B-GGUF:Q4_K_M", "lfm2", "Liquid's fast tiny model", "Community", "LiquidAI/LFM2-1.2B-GGUF"},
    {"LiquidAI/LFM2-2.6B-GGUF:Q4_K_M", "lfm2", "Liquid's bigger small model", "Community", "LiquidAI/LFM2-2.6B-GGUF"},
    {"unsloth/SmolLM3-3B-GGUF:Q4_K_M", "smollm3", "Hugging Face's own small model", "Community",
     "unsloth/SmolLM3-3B-GGUF"},
    {"unsloth/Qwen3-4B-Instruct-2507-GGUF:Q4_K_M", "qwen3", "The newer small Qwen 3", "Community",
     "unsloth/Qwen3-4B-Instruct-2507-GGUF"},
});

}  // namespace

// For any kind but Community the tag is the whole answer, whatever the hub: "llama3.1:8b" stays as
// it is. With a prefix of "hub/", the Community tag "unsloth/SmolLM3-3B-GGUF:Q4_K_M" becomes
// "hub/unsloth/SmolLM3-3B-GGUF:Q4_K_M". Nothing is put between the two, so the prefix has to bring
// its own slash, and an empty prefix leaves the bare tag. The result is a string of its own, which
// may outlive the hub.
std::string BuiltinModel::reference(const ModelHub& hub) const {
  return (kind == "Community" ? hub.prefix : "") + std::string(tag);
}

// The span points into the table, which has static storage, so it stays valid for the whole run
// and copies no rows. Callers get them as const. The order is that of the rows, with "llama3.1:8b"
// first, so moving a row changes what a caller sees that keeps the order.
std::span<const BuiltinModel> builtin_models() { return models; }

}  // namespace korvi

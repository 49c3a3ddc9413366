// Model references as names that a person can read.
import { deployment } from "./deployment.ts";
import { capitalised, entryOf } from "./words.ts";

/** In order: a model that is tuned from another's is named after its tuner. */
const families = Object.entries({
  hermes: /\bhermes/i,
  granite: /\bgranite/i,
  smollm: /\bsmollm/i,
  olmo: /\bolmo/i,
  nemotron: /\bnemotron/i,
  cohere: /\bcommand-r|\baya\b/i,
  lfm: /\blfm/i,
  glm: /\bglm/i,
  falcon: /\bfalcon/i,
  exaone: /\bexaone/i,
  minicpm: /\bminicpm/i,
  qwen: /\bqwen|\bqwq\b/i,
  llama: /\bllama|\bcodellama\b/i,
  deepseek: /\bdeepseek/i,
  gemma: /\bgemma|\bcodegemma\b/i,
  mistral: /\b(mixtral|mistral|ministral|magistral|devstral|codestral|mathstral)/i,
  phi: /\bphi-?\d/i,
  "gpt-oss": /\bgpt-oss/i,
}).map(([family, pattern]) => ({ key: `model-${family}`, pattern }));

/** The logo keys of all the families that a name mentions. */
export const modelFamilies = (name: string) =>
  families.filter(({ pattern }) => pattern.test(name)).map(({ key }) => key);

export const modelFamily = (name: string) => modelFamilies(name)[0] ?? null;

export function paramSize(text: string): string | null {
  const size = text.match(/\d+(?:\.\d+)?b\b/i) ?? text.match(/\d+m\b/i);
  return size?.[0].toUpperCase() ?? null;
}

const knownWords = Object.fromEntries(
  `Qwen,Llama,DeepSeek,Gemma,Mistral,Nemo,Phi,Coder,Code,VL,MoE,R1,V2,V3,QwQ,SmolLM,LLaVA,TinyLlama,Gemma 3n,E2B,E4B,
   OLMo,EXAONE,GLM,Aya,Command,R7B,Hermes,Nemotron,Falcon,Granite,MiniCPM,V,LFM,CodeGemma,Mathstral,Magistral`
    .split(/,\s*/)
    .map((word) => [word.toLowerCase().replace(" ", ""), word]),
);

const known = (piece: string) => entryOf(knownWords, piece.toLowerCase());
const isNoise = (piece: string) =>
  /^(|\d+(\.\d+)?[bm]|gguf|instruct|it|chat|hf|q\d.*|f16|fp16|bf16|latest)$/i.test(piece);

export function modelDisplay(reference: string): { name: string; size: string | null } {
  const { prefix } = deployment.modelHub;
  const owned = reference.startsWith(prefix) ? reference.slice(prefix.length).replace(/^[^/]+\//, "") : reference;
  const bare = owned.replace(/^[^/]+\//, "");
  const [base = "", tag = ""] = bare.split(":");
  const size = paramSize(tag) ?? paramSize(reference);
  if (/^gpt-oss/i.test(base)) return { name: "gpt-oss", size };

  const words = base
    .replace(/^codellama/i, "code-llama")
    .split(/[\s_-]+/)
    .filter((piece) => !isNoise(piece))
    // "qwen2.5vl" is Qwen 2.5 VL: a number parts from the words on either side of it.
    .flatMap((piece) => (known(piece) ? piece : piece.replace(/([a-z])(\d)|(\d)([a-z]{2,})/gi, "$1$3 $2$4").split(" ")))
    .filter((piece) => !isNoise(piece))
    .map((piece) => known(piece) ?? capitalised(piece));
  return { name: words.join(" ") || bare, size };
}

const quantLevels = {
  1: "Smallest",
  2: "Smallest",
  3: "Small",
  4: "Balanced",
  5: "Better",
  6: "High quality",
  8: "Best quality",
};

export function quantWords(tag: string | null | undefined): string | null {
  if (/^(f16|fp16|bf16|f32)$/i.test(tag ?? "")) return "Full precision";
  return entryOf(quantLevels, tag?.match(/^i?q(\d)/i)?.[1]) ?? null;
}

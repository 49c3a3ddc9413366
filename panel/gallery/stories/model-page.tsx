import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import { deployment } from "../../src/lib/deployment.ts";
import type { ModelCard, ModelOption, ModelOptions, ModelResult, PullEvent } from "../../src/lib/models.ts";
import { FamilyCard, type FamilyCardProps } from "../../src/models/FamilyCard.tsx";
import { ModelPage, type ModelPageProps } from "../../src/models/ModelPage.tsx";
import type { Stories } from "../stories.ts";

const none = () => {};
const gib = 2 ** 30;
const repo = "unsloth/Qwen3-4B-Instruct-2507-GGUF";
const hubId = `${deployment.modelHub.prefix}${repo}`;

const result = (id: string, blurb: string | null, more: Partial<ModelResult> = {}): ModelResult => ({
  id,
  name: id,
  owner: id.split(":")[0] ?? id,
  downloads: 0,
  likes: 0,
  suggested: blurb !== null,
  blurb,
  kind: "General",
  ...more,
});

const hubModel = result(hubId, null, { name: "Qwen3-4B-Instruct-2507-GGUF", owner: "unsloth", kind: null });

const build = (label: string, size: number, recommended = false): ModelOption => ({
  id: `${hubId}:${label}`,
  label,
  size,
  recommended,
  fit: null,
});

const builds: ModelOptions = {
  memory: null,
  options: [
    build("Q2_K", 1_670_000_000),
    build("Q3_K_M", 2_080_000_000),
    build("Q4_K_M", 2_500_000_000, true),
    build("Q5_K_M", 2_890_000_000),
    build("Q8_0", 4_280_000_000),
    build("F16", 8_050_000_000),
  ],
  diskFree: 6_400_000_000,
};

const card = (more: Partial<ModelCard> = {}): ModelCard => ({
  repo,
  url: `${deployment.modelHub.origin}/${repo}`,
  architecture: "qwen3",
  params: "4.0B",
  context: 262_144,
  license: "apache-2.0",
  base: "Qwen/Qwen3-4B-Instruct-2507",
  downloads: 184_213,
  likes: 312,
  updated: "2025-08-06T09:12:00.000Z",
  gated: false,
  readme: [
    { kind: "head", text: "Qwen3-4B-Instruct-2507" },
    {
      kind: "text",
      text: "An updated version of the non-thinking mode of Qwen3-4B, with better instruction following, logic, maths, coding and tool use.",
    },
    { kind: "text", text: 'src="https://example.test/banner.png" width="600"' },
    { kind: "item", text: "Much longer context: 256K tokens, read in one go." },
    { kind: "item", text: "Better answers to open questions in many languages." },
    { kind: "head", text: "Which file to choose" },
    {
      kind: "text",
      text: "| Quant | Size | Use it for | | --- | --: | --- | | Q4_K_M | 2.5 GB | Most machines | | Q8_0 | 4.3 GB | When quality counts |",
    },
    { kind: "text", text: "Set the sampling temperature to 0.7 and top_p to 0.8 for the best results." },
  ],
  ...more,
});

const answers = (options: ModelOptions, modelCard: ModelCard | null) => ({
  onOptions: () => Promise.resolve(options),
  onCard: () => (modelCard ? Promise.resolve(modelCard) : Promise.reject(new Error("No card"))),
});

/** The window's scrolling body, in which the pickers place their lists. */
const Body = ({ children }: { children: ComponentChildren }) => (
  <div class="body" style={{ height: "100%", overflow: "auto" }}>
    <div class="screen">{children}</div>
  </div>
);

function Page(props: Partial<ModelPageProps>) {
  return (
    <Body>
      <ModelPage
        model={hubModel}
        runtimeId="ollama"
        have={new Set([`${hubId}:Q2_K`])}
        busy={false}
        pull={null}
        part="all"
        onPull={none}
        onCancel={none}
        onOpenListing={none}
        {...answers(builds, card())}
        {...props}
      />
    </Body>
  );
}

const running: PullEvent = {
  model: `${hubId}:Q4_K_M`,
  status: "pulling 5d9a1e",
  total: 2_500_000_000,
  completed: 1_040_000_000,
  done: false,
};

const llamas = [
  result("llama3.2:1b", "For the oldest laptops"),
  result("llama3.2:3b", "Tiny, quick, surprisingly good"),
  result("llama3.1:8b", "The one to start with"),
  result("llama3.3:70b", "Meta's largest, for big computers"),
];
const coders = [
  result("qwen2.5-coder:1.5b", "Code help on any laptop"),
  result("qwen2.5-coder:7b", "Fast, reliable coding"),
  result("qwen2.5-coder:14b", "More context, fewer slips"),
  result("qwen2.5-coder:32b", "Slower, noticeably better"),
];
const gemmas = [result("gemma3:4b", "Clear prose, light footprint"), result("gemma3:12b", "Google's all-rounder")];
const smol = [result("smollm2:360m", "Runs almost anywhere")];
const liquid = [
  result(`${deployment.modelHub.prefix}LiquidAI/LFM2-1.2B-GGUF:Q4_K_M`, null, { name: "LFM2-1.2B-GGUF", kind: null }),
];

function Family(props: Partial<FamilyCardProps> & Pick<FamilyCardProps, "name" | "models">) {
  return (
    <FamilyCard
      memory={{ total: 16 * gib, usable: 12 * gib }}
      held={new Set()}
      busy={false}
      onGet={none}
      onOpen={none}
      pulling={null}
      onCancel={none}
      {...props}
    />
  );
}

function Families() {
  const [pct, setPct] = useState(42);
  return (
    <Body>
      <div style={{ display: "grid", gap: "12px" }}>
        <Family name="Llama" models={llamas} />
        <Family
          name="Qwen 2.5 Coder"
          models={coders}
          pulling={{ id: "qwen2.5-coder:7b", pct }}
          onCancel={() => setPct(0)}
        />
        <Family name="Gemma 3" models={gemmas} held={new Set(["gemma3:12b"])} />
        <Family name="SmolLM2" models={smol} />
        <Family name="LFM2" models={liquid} busy />
        <Family name="MiniCPM-V" models={[result("minicpm-v:8b", "Sharp eyes, small size")]} />
        <Family name="Llama, small machine" models={llamas} memory={{ total: 4 * gib, usable: 3 * gib }} />
      </div>
    </Body>
  );
}

export default {
  all: () => <Page />,
  about: () => <Page part="about" />,
  pulling: () => <Page pull={running} quiet />,
  "pulling-other": () => <Page part="get" pull={{ model: "llama3.1:8b", status: "pulling manifest", done: false }} />,
  "options-failed": () => (
    <Page
      part="get"
      onOptions={() => Promise.reject(new Error("Couldn't reach Hugging Face just now."))}
      onCard={() => Promise.resolve(card())}
    />
  ),
  gated: () => (
    <Page
      part="about"
      {...answers(builds, card({ gated: true, readme: [], license: "gemma", base: null, architecture: "gemma3" }))}
    />
  ),
  families: () => <Families />,
} satisfies Stories;

// Drawn only in the gallery: the shelf's guide, three slides, then the model's use and the memory, then its pick.
import { useRef, useState } from "preact/hooks";
import type { ModelResult } from "../lib/models.ts";
import { prefersReducedMotion } from "../lib/motion.ts";
import type { Memory } from "../lib/status.ts";
import { CheckIcon, ChevronIcon } from "../ui/cleanIcons.tsx";
import { StateGlyph } from "../ui/StateGlyph.tsx";
import { displayName, displaySize, gigabytesOf, joined } from "./catalogue.ts";
import { GetPick, type Getting, PullBar, PullError, pullFailure, pullOf } from "./gettingParts.tsx";
import { ModelMark } from "./marks.tsx";
import { type MemoryTier, type UseCaseId, useCaseModels, useCases } from "./modelTables.ts";
import { pullPercent } from "./pull.ts";
import { type GuideStep, shelfPick } from "./shelf.ts";
import "./ModelShelf.css";

export interface GuideProps {
  step: GuideStep;
  use: UseCaseId | null;
  tier: MemoryTier | null;
  results: readonly ModelResult[];
  memory: Memory | null;
  getting: Getting;
  onStep: (step: GuideStep | null) => void;
  onUse: (use: UseCaseId) => void;
  onTier: (tier: MemoryTier) => void;
  onDone: () => void;
}

export function ShelfGuide(props: GuideProps) {
  const { step, use, tier, memory, onStep } = props;
  if (step === "intro") return <Intro onStep={onStep} />;
  if (step === "use" || !use)
    return (
      <section class="msf-guide" aria-label="What will you use it for?">
        <h2 class="mc-guide-title">What will you use it for?</h2>
        <div class="msf-uses">
          {useCases.map((each) => (
            <button
              key={each.id}
              type="button"
              class="msf-use"
              style={{ "--paper": useCaseModels[each.id].background }}
              onClick={() => props.onUse(each.id)}
            >
              <span class="msf-fan" aria-hidden="true">
                {useCaseModels[each.id].models.map((name) => (
                  <ModelMark key={name} name={name} />
                ))}
              </span>
              <b>{each.label}</b>
              <span class="msf-use-line">{each.line}</span>
            </button>
          ))}
        </div>
        <button type="button" class="mc-link" onClick={() => onStep(null)}>
          Not now
        </button>
      </section>
    );
  if (step === "memory" || tier === null)
    return (
      <section class="msf-guide" aria-label="How much memory does your computer have?">
        <h2 class="mc-guide-title">How much memory does your computer have?</h2>
        {memory && <p class="mc-guide-line">{`This computer has ${Math.round(gigabytesOf(memory))} GB.`}</p>}
        <div class="msf-memory">
          {memorySizes.map(({ tier: size, said }) => (
            <button key={size} type="button" class="msf-size" onClick={() => props.onTier(size)}>
              <b>{size}</b>
              <span>{size === 64 ? "GB+" : "GB"}</span>
              <span class="mc-line">{said}</span>
            </button>
          ))}
          <button type="button" class="msf-size msf-size-wide" onClick={() => props.onTier(8)}>
            <b>Not sure</b>
            <span class="mc-line">We'll keep it small</span>
          </button>
        </div>
        <button type="button" class="mc-link" onClick={() => onStep("use")}>
          Back
        </button>
      </section>
    );
  return <Pick {...props} use={use} tier={tier} />;
}

const memorySizes: { tier: MemoryTier; said: string }[] = [
  { tier: 8, said: "Most laptops" },
  { tier: 16, said: "Many newer computers" },
  { tier: 32, said: "Pro machines" },
  { tier: 64, said: "Workstations" },
];

function Pick({
  use,
  tier,
  results,
  memory,
  getting,
  onStep,
  onDone,
}: GuideProps & { use: UseCaseId; tier: MemoryTier }) {
  const { pick, alternatives } = shelfPick(results, use, tier, !!memory);
  const name = displayName(pick);
  const { pull } = getting;
  const pulledNow = pull?.model === pick.id && pull.done && !pull.error;
  if (getting.have.includes(pick.id) || pulledNow)
    return (
      <section class="msf-guide msf-done" aria-label={`${name} is ready`}>
        <span class="msf-done-mark">
          <ModelMark name={pick.name} />
          <span class="msf-done-check">
            <CheckIcon size={14} />
          </span>
        </span>
        <h2 class="mc-guide-title">{name} is ready</h2>
        <p class="mc-guide-line">
          It's on your computer now.
          <br />
          Apps can use it straight away.
        </p>
        <button type="button" class="fr-go" onClick={onDone}>
          Done
        </button>
        <button type="button" class="mc-link" onClick={() => getting.onOpen(pick)}>
          About {name}
        </button>
      </section>
    );
  const being = pullOf(pull, pick);
  const percent = being && pullPercent(being);
  const size = displaySize(pick);
  const failure = pull?.model === pick.id ? pullFailure(pull) : null;
  const suits = memory
    ? `fits your computer's ${Math.round(gigabytesOf(memory))} GB`
    : tier === 8
      ? "small enough for most laptops"
      : `suits ${tier} GB of memory`;
  return (
    <section class="msf-guide" aria-label={name}>
      <ModelMark name={pick.name} className="mc-art mc-pick-art" />
      <h2 class="mc-guide-title" translate={false}>
        {name}
      </h2>
      <p class="mc-guide-line">
        {pick.blurb && (
          <>
            <b>{pick.blurb}</b>.<br />
          </>
        )}
        {size ? `${size} · ${suits}` : suits}
      </p>
      {alternatives.length > 0 && (
        <ul class="ms-rows msf-alternatives">
          {alternatives.map(({ label, model }) => (
            <li key={label}>
              <button type="button" class="msf-maker-row" onClick={() => getting.onOpen(model)}>
                <ModelMark name={model.name} />
                <span class="mc-words">
                  <b>{label}</b>
                  <span class="mc-line">{joined(displayName(model), displaySize(model))}</span>
                </span>
                <ChevronIcon size={16} />
              </button>
            </li>
          ))}
        </ul>
      )}
      {being ? (
        <PullBar
          name={name}
          pct={percent}
          said={percent === null ? "Starting…" : `Downloading · ${percent}%`}
          least={6}
        />
      ) : (
        <GetPick pick={pick} name={name} getting={getting} />
      )}
      <PullError text={failure} />
      {being && getting.onCancel ? (
        <button type="button" class="mc-link" onClick={getting.onCancel}>
          Stop download
        </button>
      ) : (
        <button type="button" class="mc-link" onClick={() => onStep(memory ? "use" : "memory")}>
          Back
        </button>
      )}
    </section>
  );
}

const floating = ["llama3.1:8b", "qwen3:8b", "gemma3:12b", "deepseek-r1:8b", "mistral-nemo:12b", "phi4:14b"];
/** Around the glyph, clear of it: left in per cent, top in pixels. */
const floatAt = [
  [6, 20],
  [18, 90],
  [72, 6],
  [84, 64],
  [30, 104],
  [62, 100],
];
const jobs = [
  { said: "Writing", model: "gemma3:12b", ground: "#ffe1c7" },
  { said: "Code", model: "qwen2.5-coder:7b", ground: "#dcd9ff" },
  { said: "Images", model: "qwen2.5vl:7b", ground: "#d6f0e3" },
];

function Intro({ onStep }: { onStep: (step: GuideStep | null) => void }) {
  const track = useRef<HTMLDivElement>(null);
  const [slide, setSlide] = useState(0);
  const onScroll = () => {
    const shown = track.current;
    if (shown?.clientWidth) setSlide(Math.round(shown.scrollLeft / shown.clientWidth));
  };
  const goTo = (index: number) =>
    track.current?.scrollTo({
      left: index * track.current.clientWidth,
      behavior: prefersReducedMotion() ? "auto" : "smooth",
    });
  return (
    <section class="msf-guide msf-intro" aria-label="Find my model">
      <div class="msf-slides" ref={track} onScroll={onScroll}>
        <div class="msf-slide">
          <div class="msf-scene msf-scene-float" aria-hidden="true">
            {floating.map((name, at) => (
              <span
                key={name}
                class="msf-float"
                style={{ "--i": at, "--x": `${floatAt[at]?.[0]}%`, "--y": `${floatAt[at]?.[1]}px` }}
              >
                <ModelMark name={name} />
              </span>
            ))}
            <StateGlyph kind="ready" size={64} />
          </div>
          <h2 class="mc-guide-title">AI on your computer</h2>
          <p class="mc-guide-line">
            Models run on this computer.
            <br />
            They're free to download.
          </p>
        </div>
        <div class="msf-slide">
          <div class="msf-scene" aria-hidden="true">
            {jobs.map((job, at) => (
              <span
                key={job.said}
                class="msf-job"
                style={{ "--paper": job.ground, "--i": at - 1, "--drop": at === 1 ? "-8px" : "0px" }}
              >
                <ModelMark name={job.model} />
                <b>{job.said}</b>
              </span>
            ))}
          </div>
          <h2 class="mc-guide-title">One for each job</h2>
          <p class="mc-guide-line">Some are best at code, others at writing or images.</p>
        </div>
        <div class="msf-slide">
          <div class="msf-scene" aria-hidden="true">
            {["3B", "8B", "32B"].map((size, at) => (
              <span key={size} class="msf-disc" style={{ "--i": at }}>
                {size}
              </span>
            ))}
          </div>
          <h2 class="mc-guide-title">Small or smart</h2>
          <p class="mc-guide-line">
            Smaller ones are faster.
            <br />
            Bigger ones are smarter but need more memory.
          </p>
        </div>
      </div>
      <div class="msf-dots">
        {[0, 1, 2].map((index) => (
          <button
            key={index}
            type="button"
            class="mc-dot"
            aria-label={`Slide ${index + 1}`}
            aria-current={index === slide ? "true" : undefined}
            data-lit={index === slide ? "" : undefined}
            onClick={() => goTo(index)}
          />
        ))}
      </div>
      <button type="button" class="fr-go" onClick={() => onStep("use")}>
        Find my model
      </button>
      <button type="button" class="mc-link" onClick={() => onStep(null)}>
        Not now
      </button>
    </section>
  );
}

// The page of one model: what its card says, the builds to download, and a download under way.
import type { ComponentChildren } from "preact";
import { useEffect, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { modelDisplay, paramSize, quantWords } from "../lib/modelNames.ts";
import type { ModelCard, ModelOption, ModelOptions, ModelResult, PullEvent, ReadmeBlock } from "../lib/models.ts";
import { countText, memorySizeText, sizeText } from "../lib/numbers.ts";
import type { Memory } from "../lib/status.ts";
import { useLatest } from "../lib/timers.ts";
import { longDate } from "../lib/times.ts";
import { ChevronRightIcon } from "../ui/icons.tsx";
import { PullRing } from "./marks.tsx";
import { pullPercent, pullRunning } from "./pull.ts";
import { readPipeTable } from "./readPipeTable.ts";
import "./ModelPage.css";

export type ModelPagePart = "all" | "get" | "about";

export interface ModelPageProps {
  model: ModelResult;
  runtimeId: string;
  /** Model ids the runtime holds. */
  have: ReadonlySet<string>;
  busy: boolean;
  pull: PullEvent | null;
  part: ModelPagePart;
  onOptions?: (id: string) => Promise<ModelOptions>;
  onCard?: (id: string) => Promise<ModelCard>;
  onPull?: (runtimeId: string, id: string) => void;
  onCancel?: () => void;
  onOpenListing(url: string): void;
  /** Plain words for people who need not know what a build is. */
  quiet?: boolean;
}

/** After this the page shows what it has, and says what it still waits for. */
const patienceMs = 8000;

interface Facts {
  id: string;
  options: ModelOptions | null;
  error: string | null;
  optionsDone: boolean;
  /** Undefined while it loads, null when there is none. */
  card: ModelCard | null | undefined;
  late: boolean;
  /** Asks again after a failure. */
  retry(): void;
}

const sentence = (refusal: unknown) => (refusal instanceof Error ? refusal.message : String(refusal));

/** What the program knows about one model; answers for a model no longer shown are dropped. */
function useFacts(id: string, calls: Pick<ModelPageProps, "onOptions" | "onCard">): Facts {
  const latest = useLatest(calls);
  const [attempt, setAttempt] = useState(0);
  const [retry] = useState(() => () => setAttempt((count) => count + 1));
  const blank = (): Omit<Facts, "retry"> => ({
    id,
    options: null,
    error: null,
    optionsDone: !latest.current.onOptions,
    card: latest.current.onCard ? undefined : null,
    late: false,
  });
  const [facts, setFacts] = useState(blank);

  // Only a new model, or trying again, asks again: the calls are read from `latest`.
  useEffect(() => {
    let live = true;
    const update = (change: Partial<Facts>) => {
      if (live) setFacts((now) => (now.id === id ? { ...now, ...change } : now));
    };
    setFacts((now) => (now.id === id && !attempt ? now : blank()));
    const { onOptions, onCard } = latest.current;
    onOptions?.(id).then(
      (options) => update({ options, optionsDone: true }),
      (refusal: unknown) => update({ error: sentence(refusal), optionsDone: true }),
    );
    onCard?.(id).then(
      (card) => update({ card }),
      () => update({ card: null }),
    );
    const timer = setTimeout(() => update({ late: true }), patienceMs);
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, [id, attempt]);

  return { ...(facts.id === id ? facts : blank()), retry };
}

/** "apache-2.0" is Apache, "mit" is MIT. */
export function licenceText(licence: string): string {
  const bare = licence.replace(/-\d.*$/, "");
  return bare.length <= 4 ? bare.toUpperCase() : bare.replace(/^./u, (first) => first.toUpperCase());
}

/** Markup and picture attributes that the digest left behind say nothing to a person. */
const isMarkupLeft = (text: string) =>
  /^\s*(<|src=|alt=|style=|width=|height=)/.test(text) || /="https?:\/\//.test(text);

function Section({
  title,
  aside,
  children,
}: {
  title: string;
  aside?: ComponentChildren;
  children: ComponentChildren;
}) {
  return (
    <section class="mp-section">
      <div class="mp-head">
        <h3 class="mp-title">{title}</h3>
        {aside != null && aside !== "" && <span class="mp-aside">{aside}</span>}
      </div>
      {children}
    </section>
  );
}

function Strip({ card, options }: { card: ModelCard | null; options: readonly ModelOption[] }) {
  const picked = options.find(({ recommended }) => recommended) ?? options[0];
  const cells = [
    ["Size", sizeText(picked?.size)],
    ["Context", card?.context ? countText(card.context) : null],
    ["Licence", card?.license ? licenceText(card.license) : null],
    ["Pulls", card ? countText(card.downloads) : null],
  ].filter((cell): cell is [string, string] => !!cell[1]);
  if (cells.length === 0) return null;
  return (
    <dl class="mp-strip">
      {cells.map(([label, value]) => (
        <div key={label} class="mp-cell">
          <dt>{label}</dt>
          <dd translate={false}>{value}</dd>
        </div>
      ))}
    </dl>
  );
}

function FactRows({
  model,
  card,
  onOpenListing,
}: {
  model: ModelResult;
  card: ModelCard;
  onOpenListing(url: string): void;
}) {
  const code = (text: string | null) => text && <code>{text}</code>;
  const rows: [string, ComponentChildren][] = [
    ["Parameters", card.params ?? paramSize(model.id)],
    ["Context", card.context ? `${countText(card.context)} tokens` : null],
    ["Architecture", code(card.architecture)],
    ["Based on", code(card.base)],
    ["Licence", card.license],
    ["Updated", card.updated && longDate(card.updated)],
  ];
  return (
    <div class="mp-rows">
      <dl class="mp-facts">
        {rows
          .filter(([, value]) => value)
          .map(([label, value]) => (
            <div key={label} class="mp-fact">
              <dt>{label}</dt>
              <dd translate={false}>{value}</dd>
            </div>
          ))}
      </dl>
      <button type="button" class="mp-fact mp-card-link" onClick={() => onOpenListing(card.url)}>
        <span class="mp-fact-label">Its card</span>
        <code class="mp-repo" translate={false}>
          {card.repo}
        </code>
        <ChevronRightIcon />
      </button>
    </div>
  );
}

function PullProgress({
  pull,
  model,
  options,
  quiet,
  onCancel,
}: {
  pull: PullEvent;
  model: ModelResult;
  options: readonly ModelOption[];
  quiet: boolean;
  onCancel?: () => void;
}) {
  const percent = pullPercent(pull);
  const word = quantWords(options.find(({ id }) => id === pull.model)?.label);
  const name = quiet ? [modelDisplay(model.id).name, word].filter(Boolean).join(" · ") : pull.model;
  const line =
    percent === null
      ? pull.status || "Starting…"
      : `${percent}% · ${sizeText(pull.completed)} of ${sizeText(pull.total)}`;
  return (
    <section class="mp-pull" aria-label="Download in progress">
      <div class="mp-pull-top">
        <span class="mp-pull-name" translate={false}>
          {name}
        </span>
        {onCancel && (
          <button type="button" class="btn mp-stop" title="Stop download" onClick={onCancel}>
            Stop download
          </button>
        )}
      </div>
      <p class="mp-pull-line">{line}</p>
      <div
        class={classes("pull-bar", percent === null && "pull-bar-idle")}
        role="progressbar"
        aria-label={name}
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={percent ?? undefined}
      >
        <i style={{ "--p": `${percent ?? 0}%` }} />
      </div>
    </section>
  );
}

interface DownloadsProps {
  options: ModelOptions | null;
  facts: Facts;
  props: ModelPageProps;
}

function Downloads({ options: answer, facts, props }: DownloadsProps) {
  const { part, quiet = false, pull, have, busy, runtimeId, onPull, onCancel } = props;
  const options = answer?.options ?? [];
  const memory = answer?.memory ?? null;
  const diskFree = answer?.diskFree ?? null;
  const running = pullRunning(pull);
  const many = options.length > 1;
  const title = part === "all" && many ? "Sizes" : many ? "Ways to download it" : "Download";
  const aside =
    quiet && memory ? `This computer: ${memorySizeText(memory.total)}` : many ? String(options.length) : null;
  const tooBig = (option: ModelOption) =>
    !have.has(option.id) && diskFree !== null && option.size !== null && option.size > diskFree;

  const end = (option: ModelOption) => {
    if (quiet && running && pull.model === option.id) return <PullRing pct={pullPercent(pull)} onCancel={onCancel} />;
    if (tooBig(option)) return <span class="mp-tag mp-warn">No space</span>;
    if (have.has(option.id)) return <span class="mp-tag">Downloaded</span>;
    return (
      <button
        type="button"
        class={classes("btn", option.recommended && "btn-go")}
        disabled={busy || running || !onPull}
        onClick={() => onPull?.(runtimeId, option.id)}
      >
        Get <span class="vh">{option.label}</span>
      </button>
    );
  };

  return (
    <Section title={title} aside={aside}>
      {options.length > 0 && (
        <ul class="mp-options">
          {options.map((option) => (
            <li key={option.id} class={classes("mp-option", option.recommended && "is-on")}>
              <div class="mp-option-words">
                <span class="mp-option-name" translate={false}>
                  {quiet ? (quantWords(option.label) ?? option.label) : <code>{option.label}</code>}
                </span>
                {tooBig(option) ? (
                  <span class="mp-option-line mp-warn">
                    Needs {sizeText(option.size)} and {sizeText(diskFree)} is free. Remove a model or pick a smaller
                    one.
                  </span>
                ) : (
                  option.recommended && (
                    <span class="mp-option-line">{quiet ? "Recommended" : "The one to take if you're unsure"}</span>
                  )
                )}
              </div>
              {option.fit && (
                <span class={`fit fit-${option.fit}`}>
                  {option.fit === "easy" ? "Fits" : option.fit === "tight" ? "Tight" : "Too large"}
                </span>
              )}
              <span class="mp-option-size" translate={false}>
                {sizeText(option.size)}
              </span>
              {end(option)}
            </li>
          ))}
        </ul>
      )}
      {!facts.optionsDone && <p class="mp-quiet">Asking Hugging Face…</p>}
      {facts.error && (
        <div class="mp-failed">
          <p class="mp-quiet mp-warn">{facts.error}</p>
          <button type="button" class="btn btn-quiet" onClick={facts.retry}>
            Try again
          </button>
        </div>
      )}
      {facts.optionsDone && !facts.error && answer && options.length === 0 && (
        <p class="mp-quiet">No GGUF build of this one to download.</p>
      )}
    </Section>
  );
}

function Block({ block }: { block: ReadmeBlock }) {
  if (block.kind === "head") return <h4 class="mp-readme-head">{block.text}</h4>;
  if (block.kind === "item") return <p class="mp-readme-item">{block.text}</p>;
  const rows = readPipeTable(block.text);
  if (!rows) return <p>{block.text}</p>;
  const [header = [], ...body] = rows;
  return (
    <div class="mp-table">
      <table>
        <thead>
          <tr>
            {header.map((cell, at) => (
              <th key={at}>{cell}</th>
            ))}
          </tr>
        </thead>
        <tbody>
          {body.map((row, at) => (
            <tr key={at}>
              {row.map((cell, column) => (
                <td key={column}>{cell}</td>
              ))}
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

function Readme({ card, part }: { card: ModelCard; part: ModelPagePart }) {
  if (card.readme.length === 0)
    return (
      <p class="mp-quiet">
        {card.gated
          ? "Its card is behind an agreement with the publisher, so only the facts above could be read. The full one is on Hugging Face."
          : "This one publishes no card beyond the facts above."}
      </p>
    );
  const blocks = card.readme.filter((block) => block.kind !== "text" || !isMarkupLeft(block.text));
  return (
    <Section title={part === "all" ? "About" : "From its card"}>
      <div class="mp-readme">
        {blocks.map((block, at) => (
          <Block key={at} block={block} />
        ))}
      </div>
    </Section>
  );
}

function Note({ memory }: { memory: Memory | null }) {
  const known = memory
    ? ` This computer has ${memorySizeText(memory.total)}, ${memorySizeText(memory.usable)} of it usable by the GPU.`
    : "";
  return <p class="mp-note">{`Smaller builds run on less and answer worse.${known}`}</p>;
}

export function ModelPage(props: ModelPageProps) {
  const { model, part, pull, quiet = false, onOpenListing, onCancel } = props;
  const facts = useFacts(model.id, props);
  const { options, card } = facts;
  const loading = !facts.late && (!facts.optionsDone || card === undefined);
  if (loading)
    return (
      <div class="model-page model-loading" role="status" aria-label="Loading">
        <span class="dia-spin" />
      </div>
    );

  const finished = pull?.done === true && pull.error && pull.error !== "Stopped" ? pull.error : null;
  return (
    <div class={classes("model-page model-in", part === "all" && "model-page-all")}>
      {part === "all" && (card || options) && <Strip card={card ?? null} options={options?.options ?? []} />}
      {part !== "about" && model.blurb && !quiet && (
        <Section title="Why this one">
          <p>{model.blurb}</p>
        </Section>
      )}
      {part !== "get" && card && (
        <Section title={part === "all" ? "Information" : "What it is"} aside={`${countText(card.downloads)} pulls`}>
          <FactRows model={model} card={card} onOpenListing={onOpenListing} />
        </Section>
      )}
      {pullRunning(pull) && (
        <PullProgress pull={pull} model={model} options={options?.options ?? []} quiet={quiet} onCancel={onCancel} />
      )}
      {finished && (
        <p class="mp-failed" role="alert">
          {finished}
        </p>
      )}
      {part !== "about" && <Downloads options={options} facts={facts} props={props} />}
      {part !== "get" && card && <Readme card={card} part={part} />}
      {part !== "about" && !quiet && <Note memory={options?.memory ?? null} />}
    </div>
  );
}

// The model catalogue: a sheet over the main window with a rail of featured models, a section per kind, a page per
// kind, a search of the model hub, and a guide that picks a model for the person's use and memory.
import type { ComponentChildren } from "preact";
import { useId, useLayoutEffect, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { modelNameParts } from "../lib/modelNames.ts";
import type { ModelResult, PullEvent } from "../lib/models.ts";
import { prefersReducedMotion } from "../lib/motion.ts";
import { formatBytes, formatCount } from "../lib/numbers.ts";
import type { Memory } from "../lib/status.ts";
import { entryOf } from "../lib/words.ts";
import { BackIcon, CheckIcon, ChevronIcon, CrossIcon, SearchIcon } from "../ui/cleanIcons.tsx";
import { CleanSheet, RoundButton } from "../ui/cleanParts.tsx";
import { rove } from "../ui/roving.ts";
import { useFocusTrap } from "../ui/useFocusTrap.ts";
import {
  catalogueKinds,
  displayName,
  displaySize,
  featuredOf,
  fits,
  gigabytesOf,
  heroOf,
  joined,
  kindPage,
  makerLine,
  pickFor,
  sectionsOf,
  smallerTier,
} from "./catalogue.ts";
import { ModelMark, UseIcon } from "./marks.tsx";
import { kindLabels, type MemoryTier, memoryTier, memoryTiers, type UseCaseId, useCases } from "./modelTables.ts";
import { pullPercent, pullRunning } from "./pull.ts";
import { useModelSearch } from "./useModelSearch.ts";
import "./ModelCatalogue.css";

/** What the catalogue and the shelf both take. */
export interface FindingProps extends Getting {
  onSearch(query: string): Promise<ModelResult[]>;
  memory: Memory | null;
}

export interface ModelCatalogueProps extends FindingProps {
  onBack(): void;
}

type GuideStep = "use" | "memory" | "pick";

/** What every row needs to offer a model. */
export interface Getting {
  runtimeId: string;
  /** The tags the runtime holds. */
  have: readonly string[];
  pull: PullEvent | null;
  onPull(runtimeId: string, id: string): void;
  onCancel?: (() => void) | undefined;
  onOpen(model: ModelResult): void;
}

/** The pull of this model, while it runs. */
export const pullOf = (pull: PullEvent | null, model: ModelResult) =>
  pullRunning(pull) && pull.model === model.id ? pull : null;

/** A suggestion can be pulled by its tag; a hub model first needs its page, to choose a size. */
export function getModel(getting: Getting, model: ModelResult) {
  if (model.suggested) getting.onPull(getting.runtimeId, model.id);
  else getting.onOpen(model);
}

export function GetControl({ model, getting, dark }: { model: ModelResult; getting: Getting; dark?: boolean }) {
  const name = displayName(model);
  const being = pullOf(getting.pull, model);
  if (being) {
    const percent = pullPercent(being);
    return (
      <button
        type="button"
        class={classes("mc-get is-busy", dark && "is-dark")}
        aria-label={`Stop getting ${name}`}
        disabled={!getting.onCancel}
        onClick={getting.onCancel}
      >
        <span class="dia-spin" aria-hidden="true" />
        {percent === null ? "…" : `${percent}%`}
      </button>
    );
  }
  if (getting.have.includes(model.id))
    return (
      <span class={classes("mc-held", dark && "is-dark")}>
        <CheckIcon size={16} />
        On this Mac
      </span>
    );
  return (
    <button
      type="button"
      class={classes("mc-get", dark && "is-dark")}
      disabled={pullRunning(getting.pull)}
      onClick={() => getModel(getting, model)}
    >
      Get<span class="vh"> {name}</span>
    </button>
  );
}

interface RowProps {
  model: ModelResult;
  rank?: number;
  memory: Memory | null;
  getting: Getting;
}

function ModelRow({ model, rank, memory, getting }: RowProps) {
  const lineId = useId();
  const name = displayName(model);
  const line = rank
    ? joined(
        makerLine(model),
        displaySize(model),
        !model.suggested && model.downloads > 0 && `${formatCount(model.downloads)} pulls`,
      )
    : joined(displaySize(model), model.suggested ? model.blurb : makerLine(model));
  return (
    <li class="mc-row">
      <button
        type="button"
        class="mc-row-open"
        aria-label={`About ${name}`}
        aria-describedby={lineId}
        onClick={() => getting.onOpen(model)}
      >
        {rank && <span class="mc-rank">{rank}</span>}
        <ModelMark name={model.name} />
        <span class="mc-words">
          <span class="mc-name">
            <b translate={false}>{name}</b>
            {fits(model, memory) && <span class="mc-fits">Fits</span>}
          </span>
          <span class="mc-line" id={lineId}>
            {line}
          </span>
        </span>
      </button>
      <GetControl model={model} getting={getting} />
    </li>
  );
}

function Rows(props: { models: readonly ModelResult[]; ranked?: boolean; memory: Memory | null; getting: Getting }) {
  return (
    <ul class="mc-rows">
      {props.models.map((model, at) => (
        <ModelRow
          key={model.id}
          model={model}
          rank={props.ranked ? at + 1 : undefined}
          memory={props.memory}
          getting={props.getting}
        />
      ))}
    </ul>
  );
}

/** The running pull; `percent` also writes the figure beside the stop button. */
export function PullStrip({ pull, onCancel, percent }: { pull: PullEvent; onCancel?: () => void; percent?: boolean }) {
  const pct = pullPercent(pull);
  const { name } = modelNameParts(pull.model);
  const sizes = pct === null ? "Starting…" : `${formatBytes(pull.completed)} of ${formatBytes(pull.total)}`;
  return (
    <div class="mc-pull">
      <div class="mc-pull-top">
        <ModelMark name={pull.model} />
        <span class="mc-words">
          <b translate={false}>{name}</b>
          <span class="mc-line">{sizes}</span>
        </span>
        {percent && pct !== null && <span class="mc-pull-pct">{pct}%</span>}
        {onCancel && <StopPull onCancel={onCancel} />}
      </div>
      <PullBar name={name} pct={pct} />
    </div>
  );
}

export const StopPull = ({ onCancel }: { onCancel: () => void }) => (
  <button type="button" class="ce-disc mc-stop" aria-label="Stop download" title="Stop download" onClick={onCancel}>
    <span class="mc-stop-mark" aria-hidden="true" />
  </button>
);

/** A download's bar; `said` writes the figures inside it, as the guides' wide bars do. */
export function PullBar({
  name,
  pct,
  said,
  least = 4,
}: {
  name: string;
  pct: number | null;
  said?: string;
  least?: number;
}) {
  return (
    <div
      class={classes(said === undefined ? "ce-track mc-track" : "mc-pick-pull", pct === null && "is-idle")}
      role="progressbar"
      aria-label={`Getting ${name}`}
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={pct ?? undefined}
    >
      <i style={{ width: `${pct ?? least}%` }} />
      {said !== undefined && <span>{said}</span>}
    </div>
  );
}

/** A finished pull's failure. One that the person stopped is no failure. */
export const pullFailure = (pull: PullEvent | null) =>
  pull?.done && pull.error && pull.error !== "Stopped" ? pull.error : null;

export const PullError = ({ text }: { text: string | null }) =>
  text ? (
    <p class="mc-error" role="alert">
      {text}
    </p>
  ) : null;

/** The guides' own button, which pulls their pick. */
export function GetPick({ pick, name, getting }: { pick: ModelResult; name: string; getting: Getting }) {
  return (
    <button
      type="button"
      class="fr-go"
      data-focus
      disabled={pullRunning(getting.pull)}
      onClick={() => getting.onPull(getting.runtimeId, pick.id)}
    >
      Get {name}
    </button>
  );
}

/** A hub or a program that could not answer: its sentence, and the same again. */
function Failed({ said, busy, onRetry }: { said: string; busy: boolean; onRetry: () => void }) {
  return (
    <div class="mc-failed">
      <p class="mc-error" role="alert">
        {said}
      </p>
      <button type="button" class="btn btn-quiet" disabled={busy} onClick={onRetry}>
        Try again
      </button>
    </div>
  );
}

export function ModelCatalogue(props: ModelCatalogueProps) {
  const { runtimeId, have, pull, onSearch, onPull, onCancel, onOpen, memory, onBack } = props;
  const getting: Getting = { runtimeId, have, pull, onPull, onCancel, onOpen };
  const [kind, setKind] = useState<string | null>(null);
  const [searching, setSearching] = useState(false);
  const [query, setQuery] = useState("");
  const [guide, setGuide] = useState<GuideStep | null>(null);
  const [use, setUse] = useState<UseCaseId | null>(null);
  // Read once: a memory figure that arrives later does not move a guide that is under way.
  const [tier, setTier] = useState<MemoryTier | null>(() => (memory ? memoryTier(memory.total) : null));

  const loaded = useModelSearch(onSearch, "", { empty: "all" });
  const list = (loaded.error === null && loaded.results) || [];
  const search = useModelSearch(onSearch, searching ? query : "", { empty: "none" });
  const results = search.error === null ? search.results : null;

  const sheet = useRef<HTMLDivElement>(null);
  const scroller = useRef<HTMLDivElement>(null);
  const back = () => {
    if (guide) setGuide(null);
    else if (searching) {
      setSearching(false);
      setQuery("");
    } else if (kind !== null) setKind(null);
    else onBack();
  };
  useFocusTrap(sheet, { onEscape: back, stage: `${searching}|${guide}|${kind}` });
  useLayoutEffect(() => {
    scroller.current?.scrollTo({ top: 0 });
  }, [kind, searching]);

  const kinds = catalogueKinds(list);
  const hero = heroOf(list, have);
  const failure = pullFailure(pull);

  return (
    <div ref={sheet} class="mc" role="dialog" aria-modal="true" aria-label="Models" tabIndex={-1}>
      <div class="mc-bar">
        <RoundButton label="Back" onClick={back}>
          <BackIcon />
        </RoundButton>
        {!searching && (
          <RoundButton label="Search models" onClick={() => setSearching(true)}>
            <SearchIcon />
          </RoundButton>
        )}
      </div>
      <div class="mc-scroll" ref={scroller}>
        {searching ? (
          <SearchField query={query} onQuery={setQuery} focus />
        ) : (
          <>
            <h1 class="mc-title">{(kind && entryOf(kindLabels, kind)) || "Models"}</h1>
            {kinds.length > 0 && <KindPills kinds={kinds} kind={kind} onKind={setKind} />}
          </>
        )}
        {pullRunning(pull) && <PullStrip pull={pull} onCancel={onCancel} />}
        <PullError text={failure} />
        {searching ? (
          search.error !== null ? (
            <Failed said={search.error} busy={search.searching} onRetry={search.retry} />
          ) : results === null ? (
            <p class="mc-quiet">{search.searching ? "Looking…" : "Any model on Hugging Face."}</p>
          ) : results.length ? (
            <Rows models={results} memory={memory} getting={getting} />
          ) : (
            <p class="mc-quiet">Nothing called that.</p>
          )
        ) : kind !== null ? (
          <Rows models={kindPage(list, kind)} ranked memory={memory} getting={getting} />
        ) : (
          <>
            <Rail
              list={list}
              hero={hero}
              holdsModels={have.length > 0}
              getting={getting}
              onStart={() => setGuide("use")}
            />
            {sectionsOf(list, hero).map((section) => (
              <section key={section.kind} class="mc-section" aria-label={section.title}>
                <div class="mc-section-head">
                  <h2>{section.title}</h2>
                  <button type="button" class="mc-more" onClick={() => setKind(section.kind)}>
                    See all<span class="vh"> {section.title}</span>
                  </button>
                </div>
                <Rows models={section.models} memory={memory} getting={getting} />
              </section>
            ))}
            {loaded.error !== null ? (
              <Failed said={loaded.error} busy={loaded.searching} onRetry={loaded.retry} />
            ) : (
              !list.length && <p class="mc-quiet">Loading models…</p>
            )}
          </>
        )}
      </div>
      {guide && (
        <Guide
          step={guide}
          use={use}
          tier={tier}
          list={list}
          memory={memory}
          getting={getting}
          onUse={(chosen) => {
            setUse(chosen);
            setGuide(tier === null ? "memory" : "pick");
          }}
          onTier={(chosen) => {
            setTier(chosen);
            setGuide("pick");
          }}
          onClose={() => setGuide(null)}
        />
      )}
    </div>
  );
}

interface SearchFieldProps {
  query: string;
  onQuery: (query: string) => void;
  /** Takes the focus when it appears. */
  focus?: boolean;
  /** Stands before the field; a magnifier without it. */
  lead?: ComponentChildren;
}

export function SearchField({ query, onQuery, focus, lead }: SearchFieldProps) {
  const field = useRef<HTMLInputElement>(null);
  return (
    <div class="mc-search">
      {lead ?? <SearchIcon size={18} />}
      <input
        ref={field}
        type="search"
        data-focus={focus ? "" : undefined}
        placeholder="Search Hugging Face"
        aria-label="Search for a model"
        value={query}
        onInput={(event) => onQuery(event.currentTarget.value)}
      />
      {query && (
        <button
          type="button"
          class="ce-disc mc-clear"
          aria-label="Clear"
          onClick={() => {
            onQuery("");
            field.current?.focus();
          }}
        >
          <CrossIcon size={14} />
        </button>
      )}
    </div>
  );
}

/** Arrows move along a row of controls; each stays a stop of its own for Tab. */
function onRowKey(event: KeyboardEvent) {
  const row = [...(event.currentTarget as HTMLElement).querySelectorAll<HTMLElement>("button")];
  const to = rove(event.key, ["ArrowLeft", "ArrowRight"], row.indexOf(event.target as HTMLElement), row.length);
  if (to === undefined) return;
  event.preventDefault();
  row[to]?.focus();
}

function KindPills({
  kinds,
  kind,
  onKind,
}: {
  kinds: string[];
  kind: string | null;
  onKind: (kind: string | null) => void;
}) {
  return (
    <div class="mc-pills" role="toolbar" aria-label="Kinds" onKeyDown={onRowKey}>
      {[null, ...kinds].map((each) => (
        <button
          key={each ?? "all"}
          type="button"
          class="mc-pill"
          aria-pressed={each === kind}
          onClick={() => onKind(each)}
        >
          {each === null ? "All" : (entryOf(kindLabels, each) ?? each)}
        </button>
      ))}
    </div>
  );
}

const railGap = 10;
const startMarks = ["llama3.1:8b", "qwen2.5-coder:7b", "gemma3:12b"];

interface RailProps {
  list: readonly ModelResult[];
  hero: ModelResult | null;
  holdsModels: boolean;
  getting: Getting;
  onStart: () => void;
}

function Rail({ list, hero, holdsModels, getting, onStart }: RailProps) {
  const rail = useRef<HTMLDivElement>(null);
  const [position, setPosition] = useState(0);
  const featured = featuredOf(list, hero);
  const count = featured.length + 1;
  const step = () => (rail.current?.firstElementChild as HTMLElement | null)?.offsetWidth ?? 0;
  const goTo = (index: number) => {
    setPosition(index);
    rail.current?.scrollTo({
      left: index * (step() + railGap),
      behavior: prefersReducedMotion() ? "auto" : "smooth",
    });
  };
  const onScroll = () => {
    const width = step() + railGap;
    if (rail.current && width > railGap) setPosition(Math.round(rail.current.scrollLeft / width));
  };
  return (
    <>
      <div class="ce-rail mc-rail" ref={rail} onScroll={onScroll}>
        <div class="mc-card mc-start">
          <span class="mc-fan" aria-hidden="true">
            {startMarks.map((name) => (
              <ModelMark key={name} name={name} />
            ))}
          </span>
          <span class="mc-eyebrow">{holdsModels ? "Not sure which to get?" : "New to open models?"}</span>
          <p class="mc-card-line">We'll pick one that fits your Mac</p>
          <div class="mc-card-bar">
            <span class="mc-words">
              <b>Get started</b>
              <span class="mc-line">Free, private, runs offline</span>
            </span>
            <button type="button" class="mc-go mc-stretch" onClick={onStart}>
              Start
            </button>
          </div>
        </div>
        {featured.map(({ eyebrow, model }) => (
          <div key={model.id} class="mc-card mc-feature">
            <ModelMark name={model.name} className="mc-art" />
            <span class="mc-eyebrow">{eyebrow}</span>
            <p class="mc-card-line">{model.blurb ?? "A good first model"}</p>
            <div class="mc-card-bar">
              <ModelMark name={model.name} />
              <button
                type="button"
                class="mc-card-open"
                aria-label={`About ${displayName(model)}`}
                onClick={() => getting.onOpen(model)}
              >
                <b translate={false}>{displayName(model)}</b>
                <span class="mc-line">{joined(displaySize(model), makerLine(model))}</span>
              </button>
              <GetControl model={model} getting={getting} dark />
            </div>
          </div>
        ))}
      </div>
      {count > 1 && (
        <div class="mc-dots" role="tablist" aria-label="Featured">
          {Array.from({ length: count }, (_, index) => (
            <button
              key={index}
              type="button"
              role="tab"
              class="mc-dot"
              aria-label={`Card ${index + 1}`}
              aria-selected={index === position}
              tabIndex={index === position ? 0 : -1}
              onClick={() => goTo(index)}
              onKeyDown={(event) => {
                const to = rove(event.key, ["ArrowLeft", "ArrowRight"], index, count);
                if (to === undefined) return;
                event.preventDefault();
                goTo(to);
                (event.currentTarget.parentElement?.children[to] as HTMLElement | undefined)?.focus();
              }}
            />
          ))}
        </div>
      )}
    </>
  );
}

interface GuideProps {
  step: GuideStep;
  use: UseCaseId | null;
  tier: MemoryTier | null;
  list: readonly ModelResult[];
  memory: Memory | null;
  getting: Getting;
  onUse: (use: UseCaseId) => void;
  onTier: (tier: MemoryTier) => void;
  onClose: () => void;
}

function Guide(props: GuideProps) {
  const { step, use, tier, onClose } = props;
  return (
    <CleanSheet className="mc-guide" label="Get started" onClose={onClose}>
      {step === "use" || !use ? (
        <>
          <h2 class="mc-guide-title">What do you want it for?</h2>
          <ul class="mc-uses">
            {useCases.map((each, at) => (
              <li key={each.id}>
                <button
                  type="button"
                  class="mc-use"
                  data-focus={at === 0 ? "" : undefined}
                  style={{ "--tone": each.tone }}
                  onClick={() => props.onUse(each.id)}
                >
                  <UseIcon name={each.icon} />
                  <span class="mc-words">
                    <b>{each.label}</b>
                    <span class="mc-line">{each.line}</span>
                  </span>
                  <ChevronIcon size={16} />
                </button>
              </li>
            ))}
          </ul>
        </>
      ) : step === "memory" || tier === null ? (
        <>
          <h2 class="mc-guide-title">How much memory does your Mac have?</h2>
          <p class="mc-guide-line">In the Apple menu, About This Mac. Bigger models need more.</p>
          <div class="mc-tiers">
            {memoryTiers.map((each, at) => (
              <button
                key={each}
                type="button"
                class="mc-tier"
                data-focus={at === 0 ? "" : undefined}
                onClick={() => props.onTier(each)}
              >
                <b>{each === 64 ? "64+" : each}</b>
                <span>GB</span>
              </button>
            ))}
          </div>
        </>
      ) : (
        <Pick {...props} use={use} tier={tier} />
      )}
    </CleanSheet>
  );
}

function Pick({
  use,
  tier,
  list,
  memory,
  getting,
  onTier,
  onClose,
}: GuideProps & { use: UseCaseId; tier: MemoryTier }) {
  const pick = pickFor(list, use, tier);
  const name = displayName(pick);
  const held = getting.have.includes(pick.id);
  const being = pullOf(getting.pull, pick);
  const percent = being && pullPercent(being);
  const smaller = smallerTier(use, tier);
  const failure = pullFailure(getting.pull?.model === pick.id ? getting.pull : null);
  const gigabytes = memory ? Math.round(gigabytesOf(memory)) : tier;
  return (
    <>
      <ModelMark name={pick.name} className="mc-art mc-pick-art" />
      <span class="mc-eyebrow">Our pick for you</span>
      <h2 class="mc-guide-title" translate={false}>
        {name}
      </h2>
      <p class="mc-guide-line">{joined(displaySize(pick), makerLine(pick), `runs well with ${gigabytes} GB`)}</p>
      {held ? (
        <button type="button" class="fr-go" data-focus onClick={onClose}>
          It's on your Mac · Done
        </button>
      ) : being ? (
        <PullBar
          name={name}
          pct={percent}
          said={
            percent === null
              ? "Starting…"
              : `${percent}% · ${formatBytes(being.completed)} of ${formatBytes(being.total)}`
          }
        />
      ) : (
        <GetPick pick={pick} name={name} getting={getting} />
      )}
      <PullError text={failure} />
      {smaller !== null && !held && (
        <button type="button" class="mc-link" onClick={() => onTier(smaller)}>
          Something smaller and faster
        </button>
      )}
      <p class="mc-note">It runs on this Mac. Nothing you ask leaves it.</p>
    </>
  );
}

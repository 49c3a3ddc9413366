// The model catalogue: a sheet over the main window with a rail of featured models, a section per kind, a page per
// kind, a search of the model hub, and a guide that picks a model for the person's use and memory.
import { useId, useLayoutEffect, useRef, useState } from "preact/hooks";
import type { ModelResult } from "../lib/models.ts";
import { prefersReducedMotion } from "../lib/motion.ts";
import { countText } from "../lib/numbers.ts";
import type { Memory } from "../lib/status.ts";
import { entryOf } from "../lib/words.ts";
import { BackIcon, SearchIcon } from "../ui/cleanIcons.tsx";
import { RoundButton } from "../ui/cleanParts.tsx";
import { rove } from "../ui/roving.ts";
import { useFocusTrap } from "../ui/useFocusTrap.ts";
import { CatalogueGuide } from "./CatalogueGuide.tsx";
import {
  catalogueKinds,
  displayName,
  displaySize,
  featuredOf,
  fits,
  heroOf,
  joined,
  kindPage,
  makerLine,
  sectionsOf,
} from "./catalogue.ts";
import {
  type FindingProps,
  GetControl,
  type Getting,
  PullError,
  PullStrip,
  pullFailure,
  SearchField,
} from "./gettingParts.tsx";
import { ModelMark } from "./marks.tsx";
import { kindLabels, type MemoryTier, memoryTier, type UseCaseId } from "./modelTables.ts";
import { pullRunning } from "./pull.ts";
import { useModelSearch } from "./useModelSearch.ts";
import "./ModelCatalogue.css";

export interface ModelCatalogueProps extends FindingProps {
  onBack(): void;
}

export type GuideStep = "use" | "memory" | "pick";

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
        !model.suggested && model.downloads > 0 && `${countText(model.downloads)} pulls`,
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
    <ul class="ms-rows">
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
        <CatalogueGuide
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
          <p class="mc-card-line">We'll pick one for your computer</p>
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

// Drawn only in the gallery: the model shelf, where the person finds a local model, as a plain list or, in the quiet
// look, as shelves by kind, makers and a chart, with a short guide that picks one for their use and memory.
import { Fragment } from "preact";
import { useEffect, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import type { ModelResult, PullEvent } from "../lib/models.ts";
import { countText, sizeText } from "../lib/numbers.ts";
import type { Memory } from "../lib/status.ts";
import { entryOf } from "../lib/words.ts";
import { CheckIcon, ChevronIcon } from "../ui/cleanIcons.tsx";
import { LogoTile } from "../ui/tiles.tsx";
import { byDownloads, displayName, displaySize, distinctNames, joined } from "./catalogue.ts";
import { FamilyCard } from "./FamilyCard.tsx";
import {
  type FindingProps,
  type Getting,
  getModel,
  PullBar,
  PullError,
  PullStrip,
  pullFailure,
  pullOf,
  SearchField,
  StopPull,
} from "./gettingParts.tsx";
import { MakerMark, ModelMark, PullRing } from "./marks.tsx";
import {
  kindLabels,
  kindShortLabels,
  type MemoryTier,
  mainKinds,
  makerTints,
  memoryTier,
  modelKinds,
  type UseCaseId,
} from "./modelTables.ts";
import { pullPercent, pullRunning } from "./pull.ts";
import { ShelfGuide } from "./ShelfGuide.tsx";
import {
  classicKinds,
  classicList,
  countWords,
  distinctMarks,
  type GuideStep,
  type Maker,
  makersOf,
  otherKindName,
  restOf,
  type Shelf,
  type ShelfPlace,
  shelfBack,
  shelfHome,
  shelfViewKey,
  shelvesOf,
  suggestedThree,
} from "./shelf.ts";
import { useModelSearch } from "./useModelSearch.ts";
import "./ModelShelf.css";

export interface ModelShelfProps extends FindingProps {
  quiet?: boolean;
  /** Takes the shelf's Back: true when it went back a step of its own. */
  backRef?: { current: (() => boolean) | null };
  onView?: (key: string) => void;
}

const pulls = (model: ModelResult) => model.downloads > 0 && `${countText(model.downloads)} pulls`;
const fallbackTint = "#8e8e93";
const kindWord = (kind: string) => entryOf(kindLabels, kind) ?? kind;

export function ModelShelf(props: ModelShelfProps) {
  const { runtimeId, have, pull, onSearch, onPull, onCancel, onOpen, quiet = false, memory } = props;
  const getting: Getting = { runtimeId, have, pull, onPull, onCancel, onOpen };
  const [text, setText] = useState("");
  const [kindFilter, setKindFilter] = useState<string | null>(null);
  const [place, setPlace] = useState<ShelfPlace>(shelfHome);
  const [use, setUse] = useState<UseCaseId | null>(null);
  const [tier, setTier] = useState<MemoryTier | null>(null);

  const search = useModelSearch(onSearch, text, { empty: "all" });
  const results = search.results ?? [];
  const query = text.trim();
  const three = suggestedThree(results, query, kindFilter);
  const [lead] = three;
  const quietHome = quiet && !query && !place.guide;
  const { shelves, placed } = quietHome ? shelvesOf(results) : { shelves: [], placed: new Set<ModelResult>() };
  const chosenRow = modelKinds.find(({ title }) => title === place.shelf) ?? null;
  const rest = quiet ? restOf(results, placed, chosenRow, quietHome) : [];
  const makers = quietHome || place.maker ? makersOf(results) : [];
  const nothingChosen = !place.shelf && !place.maker && !place.allMakers;
  const busy = pullRunning(pull);
  const failure = pullFailure(pull);

  if (props.backRef)
    props.backRef.current = () => {
      const next = shelfBack(place, !!memory);
      if (next) setPlace(next);
      return !!next;
    };
  const viewKey = shelfViewKey(place);
  const onView = props.onView;
  useEffect(() => onView?.(viewKey), [onView, viewKey]);

  const openGuide = () => setPlace((was) => ({ ...was, guide: "intro" }));
  const toGuide = (guide: GuideStep | null) => setPlace((was) => ({ ...was, guide }));
  const choose = (shelf: string | null) => setPlace((was) => ({ ...was, shelf }));
  const shelfOf = (title: string) => shelves.find(({ row }) => row.title === title);
  const mainShelves = shelves.filter(({ row }) => (mainKinds as readonly string[]).includes(row.title));
  const otherShelves = shelves.filter(({ row }) => !(mainKinds as readonly string[]).includes(row.title));
  const chips = [
    ...mainKinds,
    ...(place.shelf && !(mainKinds as readonly string[]).includes(place.shelf) ? [place.shelf] : []),
  ].filter((title) => shelfOf(title));
  const shownMaker = makers.find(({ family }) => family === place.maker);
  const shownShelf = place.shelf ? shelfOf(place.shelf) : undefined;
  const showList = !place.guide && !(quietHome && (shelves.length > 0 || rest.length > 0));

  return (
    <div class={classes("msf", quiet && "msf-quiet")}>
      {!(quiet && (place.guide || place.maker !== null || place.allMakers)) && (
        <SearchField
          query={text}
          onQuery={setText}
          lead={
            <span class="msf-hub">
              <LogoTile id="huggingface" name="Hugging Face" />
            </span>
          }
        />
      )}
      {busy &&
        (quiet ? (
          <PullStrip pull={pull} onCancel={onCancel} percent />
        ) : (
          <ClassicPull pull={pull} onCancel={onCancel} />
        ))}
      <PullError text={failure} />
      {quiet && !place.guide && !place.maker && !place.allMakers && chips.length > 0 && (
        <Chips
          label="Filter by kind"
          chips={[
            { id: null, label: "All" },
            ...chips.map((title) => ({ id: title, label: entryOf(kindShortLabels, title) ?? title })),
          ]}
          on={place.shelf}
          onPick={(title) => choose(title === place.shelf ? null : title)}
        />
      )}
      {!quiet && classicKinds(results, query).length > 1 && (
        <Chips
          label="Filter by kind"
          chips={[
            { id: null, label: "All" },
            ...classicKinds(results, query).map((kind) => ({ id: kind, label: kindWord(kind) })),
          ]}
          on={kindFilter}
          onPick={(kind) => setKindFilter(kind === kindFilter ? null : kind)}
        />
      )}
      {quietHome && !place.shelf && !have.length && (
        <div class="msf-start">
          <b>New to models?</b>
          <p>Two questions and we'll pick one for your computer.</p>
          <button type="button" class="btn btn-go" onClick={openGuide}>
            Start
          </button>
        </div>
      )}
      {quietHome && !place.shelf && have.length > 0 && !shelves.length && (
        <button type="button" class="mc-link" onClick={openGuide}>
          Not sure which to get?
        </button>
      )}
      {quiet && place.guide && (
        <ShelfGuide
          step={place.guide}
          use={use}
          tier={tier}
          results={results}
          memory={memory}
          getting={getting}
          onStep={toGuide}
          onUse={(chosen) => {
            setUse(chosen);
            if (memory) setTier(memoryTier(memory.total));
            toGuide(memory ? "pick" : "memory");
          }}
          onTier={(chosen) => {
            setTier(chosen);
            toGuide("pick");
          }}
          onDone={() => setPlace((was) => ({ ...was, guide: null, shelf: null }))}
        />
      )}
      {quietHome && nothingChosen && shelves.length > 0 && (
        <button type="button" class="msf-help" onClick={openGuide}>
          <span class="msf-fan" aria-hidden="true">
            {distinctMarks(shelves.flatMap(({ models }) => models)).map((model) => (
              <ModelMark key={model.id} name={model.name} />
            ))}
          </span>
          <span class="mc-words">
            <b>Not sure which model?</b>
            <span class="mc-line">Help me pick</span>
          </span>
          <ChevronIcon size={16} />
        </button>
      )}
      {quietHome &&
        nothingChosen &&
        mainShelves.map((shelf, at) => (
          <Fragment key={shelf.row.title}>
            {at === 1 && makers.length >= 2 && (
              <Makers
                makers={makers}
                onMaker={(maker) => setPlace((was) => ({ ...was, maker }))}
                onAll={() => setPlace((was) => ({ ...was, allMakers: true }))}
              />
            )}
            <ShelfRow shelf={shelf} getting={getting} onAll={() => choose(shelf.row.title)} />
          </Fragment>
        ))}
      {quietHome && nothingChosen && otherShelves.length > 0 && (
        <section class="msf-section" aria-label="More kinds">
          <h2 class="msf-head">More kinds</h2>
          <div class="msf-kinds">
            {otherShelves.map(({ row, models }) => (
              <button key={row.title} type="button" class="msf-kind" onClick={() => choose(row.title)}>
                <b>{otherKindName(row.title)}</b>
                <span class="msf-fan" aria-hidden="true">
                  {distinctMarks(models).map((model) => (
                    <ModelMark key={model.id} name={model.name} />
                  ))}
                </span>
                <span class="mc-line">{countWords(models.length)}</span>
              </button>
            ))}
          </div>
        </section>
      )}
      {place.allMakers && !place.maker && (
        <section class="msf-section" aria-label="All makers">
          <h2 class="msf-head">All makers</h2>
          <ul class="ms-rows">
            {makers.map((maker) => (
              <li key={maker.family}>
                <button
                  type="button"
                  class="msf-maker-row"
                  onClick={() => setPlace((was) => ({ ...was, maker: maker.family }))}
                >
                  <MakerMark family={maker.family} name={maker.name} />
                  <span class="mc-words">
                    <b>{maker.name}</b>
                    <span class="mc-line">{countWords(maker.models.length)}</span>
                  </span>
                  <ChevronIcon size={16} />
                </button>
              </li>
            ))}
          </ul>
        </section>
      )}
      {shownMaker && <MakerPage maker={shownMaker} memory={memory} getting={getting} />}
      {shownShelf && (
        <section class="msf-section" aria-label={shownShelf.row.title}>
          <h2 class="msf-head">{shownShelf.row.title}</h2>
          <ul class="ms-rows">
            {shownShelf.models.map((model) => (
              <ShelfModel key={model.id} model={model} getting={getting} />
            ))}
          </ul>
        </section>
      )}
      {quietHome && nothingChosen && rest.length > 0 && (
        <section class="msf-section" aria-label="Top on Hugging Face">
          <h2 class="msf-head">Top on Hugging Face</h2>
          <ul class="ms-rows">
            {byDownloads(rest).map((model, at) => (
              <ShelfModel key={model.id} model={model} rank={at + 1} getting={getting} />
            ))}
          </ul>
        </section>
      )}
      {!quiet && lead && <StartHere lead={lead} getting={getting} />}
      {showList && (
        <ResultList
          heading={
            query
              ? "On Hugging Face"
              : quiet
                ? "More to get"
                : kindFilter
                  ? kindWord(kindFilter)
                  : three.length
                    ? "More to try"
                    : "Worth trying"
          }
          models={quiet ? rest : classicList(results, three, kindFilter)}
          quiet={quiet}
          searching={search.searching}
          empty={
            search.error ??
            (query
              ? `Nothing on Hugging Face matches “${query}”.`
              : "Nothing to suggest just now. Search for one by name.")
          }
          getting={getting}
        />
      )}
      {!quiet && (
        <p class="msf-note">
          {runtimeId === "ollama" ? "Ollama" : runtimeId} downloads these and keeps them on this computer. Small models
          are quick and unreliable at using tools; large ones are slower and much better at it.
        </p>
      )}
    </div>
  );
}

function ClassicPull({ pull, onCancel }: { pull: PullEvent; onCancel?: () => void }) {
  const pct = pullPercent(pull);
  const said =
    pct !== null ? `Downloading · ${sizeText(pull.completed)} of ${sizeText(pull.total)}` : pull.status || "Starting…";
  return (
    <div class="mc-pull">
      <div class="mc-pull-top">
        <span class="mc-words">
          <code translate={false}>{pull.model}</code>
          <span class="mc-line">{said}</span>
        </span>
        {onCancel && <StopPull onCancel={onCancel} />}
      </div>
      <PullBar name={pull.model} pct={pct} />
    </div>
  );
}

interface ChipsProps {
  label: string;
  chips: { id: string | null; label: string }[];
  on: string | null;
  onPick: (id: string | null) => void;
}

function Chips({ label, chips, on, onPick }: ChipsProps) {
  return (
    <div class="mc-pills" role="toolbar" aria-label={label}>
      {chips.map((chip) => (
        <button
          key={chip.id ?? "all"}
          type="button"
          class="mc-pill"
          aria-pressed={chip.id === on}
          onClick={() => onPick(chip.id)}
        >
          {chip.label}
        </button>
      ))}
    </div>
  );
}

/** A model's row: its name opens it; a suggestion can be got from here, and `rank` rows always open the page. */
function ShelfModel({ model, rank, getting }: { model: ModelResult; rank?: number; getting: Getting }) {
  const name = displayName(model);
  const being = pullOf(getting.pull, model);
  const line = joined(displaySize(model), model.suggested ? model.blurb : pulls(model) || model.owner);
  return (
    <li class="mc-row">
      <button type="button" class="mc-row-open" aria-label={`About ${name}`} onClick={() => getting.onOpen(model)}>
        {rank && <span class="mc-rank">{rank}</span>}
        <ModelMark name={model.name} />
        <span class="mc-words">
          <b translate={false}>{name}</b>
          <span class="mc-line">{line}</span>
        </span>
      </button>
      {being ? (
        <PullRing pct={pullPercent(being)} onCancel={getting.onCancel} />
      ) : getting.have.includes(model.id) ? (
        <span class="mc-held" title="On this computer">
          <CheckIcon size={16} />
          <span class="vh">On this computer</span>
        </span>
      ) : (
        <button
          type="button"
          class="mc-get"
          disabled={pullRunning(getting.pull)}
          onClick={() => (rank ? getting.onOpen(model) : getModel(getting, model))}
        >
          Get<span class="vh"> {name}</span>
        </button>
      )}
    </li>
  );
}

function ShelfRow({ shelf, getting, onAll }: { shelf: Shelf; getting: Getting; onAll: () => void }) {
  const models = distinctNames(shelf.models, Number.POSITIVE_INFINITY);
  const columns = Array.from({ length: Math.ceil(models.length / 3) }, (_, at) => models.slice(at * 3, at * 3 + 3));
  return (
    <section class="msf-section" aria-label={shelf.row.title}>
      <div class="mc-section-head">
        <h2 class="msf-head">{shelf.row.title}</h2>
        <button type="button" class="mc-more" onClick={onAll}>
          All of {shelf.row.title}
        </button>
      </div>
      <div class={classes("msf-columns", columns.length > 1 && "is-wide")}>
        {columns.map((column) => (
          <ul key={column[0]?.id} class="ms-rows msf-column">
            {column.map((model) => (
              <ShelfModel key={model.id} model={model} getting={getting} />
            ))}
          </ul>
        ))}
      </div>
    </section>
  );
}

function Makers({ makers, onMaker, onAll }: { makers: Maker[]; onMaker: (family: string) => void; onAll: () => void }) {
  return (
    <section class="msf-section" aria-label="By maker">
      <h2 class="msf-head">By maker</h2>
      <div class="msf-makers">
        {makers.slice(0, 7).map((maker) => (
          <button
            key={maker.family}
            type="button"
            class="msf-maker"
            style={{ "--tint": entryOf(makerTints, maker.family) ?? fallbackTint }}
            onClick={() => onMaker(maker.family)}
          >
            <MakerMark family={maker.family} name={maker.name} />
            <b>{maker.name}</b>
            <span class="mc-line">{countWords(maker.models.length)}</span>
          </button>
        ))}
        {makers.length > 7 && (
          <button type="button" class="msf-maker msf-all-makers" onClick={onAll}>
            <b>All makers</b>
            <ChevronIcon size={16} />
          </button>
        )}
      </div>
    </section>
  );
}

function MakerPage({ maker, memory, getting }: { maker: Maker; memory: Memory | null; getting: Getting }) {
  const families = new Map<string, ModelResult[]>();
  for (const model of maker.models)
    families.set(displayName(model), [...(families.get(displayName(model)) ?? []), model]);
  const pulling = pullRunning(getting.pull) ? { id: getting.pull.model, pct: pullPercent(getting.pull) } : null;
  return (
    <section class="msf-section" aria-label={maker.name}>
      <div class="msf-maker-head" style={{ "--tint": entryOf(makerTints, maker.family) ?? "#3a3a44" }}>
        <MakerMark family={maker.family} name={maker.name} />
        <span class="mc-words">
          <b>{maker.name}</b>
          <span class="mc-line">{countWords(maker.models.length)}</span>
        </span>
      </div>
      {[...families].map(([name, models]) => (
        <FamilyCard
          key={name}
          name={name}
          models={models}
          memory={memory}
          held={new Set(getting.have)}
          busy={!!pulling}
          onGet={(model) => getModel(getting, model)}
          onOpen={getting.onOpen}
          pulling={pulling}
          onCancel={getting.onCancel}
        />
      ))}
    </section>
  );
}

function StartHere({ lead, getting }: { lead: ModelResult; getting: Getting }) {
  return (
    <section class="msf-lead" aria-label="Start here">
      <span class="mc-eyebrow">Start here</span>
      <div class="msf-lead-top">
        <ModelMark name={lead.name} />
        <span class="mc-words">
          <code translate={false}>{lead.name}</code>
          <span class="mc-line">{lead.kind ? kindWord(lead.kind) : "Ollama library"}</span>
        </span>
        {getting.have.includes(lead.id) ? (
          <span class="mc-held">Downloaded</span>
        ) : (
          <button
            type="button"
            class="btn btn-go"
            disabled={pullRunning(getting.pull)}
            onClick={() => getting.onPull(getting.runtimeId, lead.id)}
          >
            Get<span class="vh"> {lead.name}</span>
          </button>
        )}
      </div>
      {lead.blurb && <p>{lead.blurb}</p>}
    </section>
  );
}

interface ListProps {
  heading: string;
  models: readonly ModelResult[];
  quiet: boolean;
  searching: boolean;
  empty: string;
  getting: Getting;
}

function ResultList({ heading, models, quiet, searching, empty, getting }: ListProps) {
  return (
    <section class="msf-section" aria-label={heading}>
      <div class="mc-section-head">
        <h2 class="msf-head">{heading}</h2>
        <span class="mc-line">{searching ? "Looking…" : models.length}</span>
      </div>
      {models.length > 0 ? (
        <ul class="ms-rows">
          {models.map((model) => {
            const name = quiet ? displayName(model) : model.name;
            const line = quiet
              ? joined(displaySize(model), pulls(model) || model.owner)
              : model.blurb || joined(model.owner, pulls(model));
            return (
              <li key={model.id} class="mc-row">
                <button
                  type="button"
                  class="mc-row-open"
                  aria-label={`About ${name}`}
                  onClick={() => getting.onOpen(model)}
                >
                  <ModelMark name={model.name} />
                  <span class="mc-words">
                    {quiet ? <b translate={false}>{name}</b> : <code translate={false}>{name}</code>}
                    <span class="mc-line">{line}</span>
                  </span>
                </button>
                {getting.have.includes(model.id) ? (
                  <span class="mc-held">Downloaded</span>
                ) : (
                  <button type="button" class="mc-get" onClick={() => getting.onOpen(model)}>
                    Get<span class="vh"> {name}</span>
                  </button>
                )}
              </li>
            );
          })}
        </ul>
      ) : (
        !searching && <p class="mc-quiet">{empty}</p>
      )}
    </section>
  );
}

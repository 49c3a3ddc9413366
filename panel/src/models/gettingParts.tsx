// What the catalogue and the shelf share to offer a model: its get control, a running pull and the search field.
import type { ComponentChildren } from "preact";
import { useRef } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { modelDisplay } from "../lib/modelNames.ts";
import type { ModelResult, PullEvent } from "../lib/models.ts";
import { sizeText } from "../lib/numbers.ts";
import type { Memory } from "../lib/status.ts";
import { CheckIcon, CrossIcon, SearchIcon } from "../ui/cleanIcons.tsx";
import { displayName } from "./catalogue.ts";
import { ModelMark } from "./marks.tsx";
import { pullPercent, pullRunning } from "./pull.ts";
import "./ModelCatalogue.css";

/** What the catalogue and the shelf both take. */
export interface FindingProps extends Getting {
  onSearch(query: string): Promise<ModelResult[]>;
  memory: Memory | null;
}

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
        On this computer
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

/** The running pull; `percent` also writes the figure beside the stop button. */
export function PullStrip({ pull, onCancel, percent }: { pull: PullEvent; onCancel?: () => void; percent?: boolean }) {
  const pct = pullPercent(pull);
  const { name } = modelDisplay(pull.model);
  const sizes = pct === null ? "Starting…" : `${sizeText(pull.completed)} of ${sizeText(pull.total)}`;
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

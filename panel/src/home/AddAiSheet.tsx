// The sheet that adds an AI: pick one, set it up outside, and see it ready.
import { useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { prefersReducedMotion } from "../lib/motion.ts";
import { useInterval } from "../lib/timers.ts";
import { AiMark } from "../ui/AiMark.tsx";
import { CheckIcon, ForwardIcon, SearchIcon } from "../ui/cleanIcons.tsx";
import { CloseIcon } from "../ui/icons.tsx";
import { PathDots, ProductTile } from "../ui/tiles.tsx";
import { useFocusTrap } from "../ui/useFocusTrap.ts";
import { BackButton, UnfoldButton } from "./cleanApps.tsx";
import { type AddEntry, captionOf, type HomeAi, logoPlace, matching, percent } from "./cleanFigure.ts";
import "../ui/cleanParts.css";
import "./AddAiSheet.css";

export type { AddEntry, HomeAi };

const turnMs = 2400;
const searchFrom = 7;

/** Up to five logos that turn one step at a time, the middle one in front. */
function LogoRow({ entries }: { entries: readonly AddEntry[] }) {
  const logos = entries.slice(0, 5);
  const [step, setStep] = useState(0);
  useInterval(() => setStep((at) => at + 1), turnMs, logos.length > 1 && !prefersReducedMotion());
  return (
    <div class="ch-sheet-logos" aria-hidden="true">
      {logos.map((entry, index) => {
        const at = logoPlace(index, step, logos.length);
        // The one that goes round from one end to the other does so unseen.
        const jumps = Math.abs(at - logoPlace(index, step - 1, logos.length)) > 1;
        return (
          <span
            key={entry.id}
            class={classes("ch-sheet-logo", jumps && "is-jump")}
            style={{ "--d": at, "--far": Math.abs(at) }}
          >
            <AiMark kind={entry.kind} name={entry.name} size={52} />
          </span>
        );
      })}
    </div>
  );
}

function Pick({
  entries,
  onChoose,
  onMore,
}: {
  entries: readonly AddEntry[];
  onChoose: (entry: AddEntry) => void;
  onMore: () => void;
}) {
  const [query, setQuery] = useState("");
  const found = matching(entries, query);
  let list: preact.ComponentChildren;
  if (entries.length === 0) list = <p class="ch-sheet-none">Every AI Korvi knows is here already.</p>;
  else if (found.length === 0) list = <p class="ch-sheet-none">Nothing called “{query.trim()}”</p>;
  else
    list = (
      <ul class="ch-sheet-rows">
        {found.map((entry) => (
          <li key={entry.id}>
            <button type="button" class="ch-sheet-row" onClick={() => onChoose(entry)}>
              <AiMark kind={entry.kind} name={entry.name} size={36} />
              <span class="ch-sheet-row-words">
                <b translate={false}>{entry.name}</b>
                {entry.sub && <small>{entry.sub}</small>}
              </span>
              <span class="ch-sheet-set">Set up</span>
            </button>
          </li>
        ))}
      </ul>
    );
  return (
    <>
      <LogoRow entries={entries} />
      <h2 class="ch-sheet-title">Add an AI</h2>
      <p class="ch-sheet-lede">Use every plan you pay for.</p>
      {entries.length >= searchFrom && (
        <label class="ch-sheet-search">
          <SearchIcon size={18} />
          <input
            type="search"
            placeholder="Search AIs"
            aria-label="Search AIs"
            value={query}
            onInput={({ currentTarget }) => setQuery(currentTarget.value)}
          />
        </label>
      )}
      {list}
      <button type="button" class="ch-sheet-alt" onClick={onMore}>
        All AIs
        <ForwardIcon size={16} />
      </button>
    </>
  );
}

function Connecting({ entry, onCancel }: { entry: AddEntry; onCancel: () => void }) {
  return (
    <>
      <div class="ch-sheet-handoff" aria-hidden="true">
        <ProductTile className="ch-sheet-product" />
        <PathDots moving />
        <AiMark kind={entry.kind} name={entry.name} size={56} />
      </div>
      {/* A rule of the translator's own builds this sentence, and leaves the name as it is. */}
      <h2 class="ch-sheet-title">Connecting {entry.name}</h2>
      <p class="ch-sheet-lede">{entry.note}</p>
      <div class="ch-sheet-foot">
        <button type="button" class="ch-go" data-focus onClick={() => entry.go()}>
          {entry.button}
        </button>
        <button type="button" class="ch-quiet-btn" onClick={onCancel}>
          Cancel
        </button>
      </div>
    </>
  );
}

function Ready({ entry, ai, used, onDone }: { entry: AddEntry; ai: HomeAi; used: boolean; onDone: () => void }) {
  // The plan's name is the AI maker's.
  const facts: [label: string, value: string, literal?: boolean][] = [];
  if (ai.plan) facts.push(["Plan", ai.plan, true]);
  if (ai.week != null) facts.push([captionOf(used), percent(ai.week)]);
  if (facts.length === 0) facts.push(["Your apps", "Can use it now"]);
  return (
    <>
      <div class="ch-sheet-ready" aria-hidden="true">
        <AiMark kind={ai.kind} name={entry.name} size={64} />
        <span class="ch-sheet-check">
          <CheckIcon size={16} />
        </span>
      </div>
      <h2 class="ch-sheet-title">{entry.name} is ready</h2>
      <dl class="ch-sheet-facts">
        {facts.map(([label, value, literal]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd translate={literal ? false : undefined}>{value}</dd>
          </div>
        ))}
      </dl>
      <div class="ch-sheet-foot">
        <button type="button" class="ch-go" data-focus onClick={onDone}>
          Done
        </button>
      </div>
    </>
  );
}

interface Props {
  entries: readonly AddEntry[];
  ais: readonly HomeAi[];
  used: boolean;
  onClose: () => void;
  /** "All AIs": the page of every AI. */
  onMore: () => void;
  /** Opens on this entry, straight to connecting it. */
  start?: string | null;
  folded?: boolean;
  onUnfold?: (() => void) | null;
}

interface Chosen {
  entry: AddEntry;
  /** The AIs that were here already when it began, so that only a new one can be it. */
  before: ReadonlySet<string>;
}

/** The AI that the chosen entry became, once it has no trouble. */
function readyAi({ entry, before }: Chosen, ais: readonly HomeAi[]): HomeAi | undefined {
  return ais.find((ai) => !ai.trouble && (ai.id === entry.id || (ai.kind === entry.kind && !before.has(ai.id))));
}

export function AddAiSheet({ entries, ais, used, onClose, onMore, start, folded = false, onUnfold }: Props) {
  const sheet = useRef<HTMLDivElement>(null);
  const begin = (entry: AddEntry): Chosen => ({ entry, before: new Set(ais.map((ai) => ai.id)) });
  const [startedOn] = useState(() => entries.find((entry) => entry.id === start));
  const [chosen, setChosen] = useState<Chosen | null>(() => (startedOn ? begin(startedOn) : null));
  const ready = chosen && readyAi(chosen, ais);
  const stage = ready ? "ready" : chosen ? "connecting" : "pick";
  useFocusTrap(sheet, { onEscape: onClose, stage });

  const back = () => (stage === "connecting" && !startedOn ? setChosen(null) : onClose());
  const label =
    stage === "ready" ? `${chosen?.entry.name} is ready` : chosen ? `Connecting ${chosen.entry.name}` : "Add an AI";

  const content =
    chosen && ready ? (
      <Ready entry={chosen.entry} ai={ready} used={used} onDone={onClose} />
    ) : chosen ? (
      <Connecting entry={chosen.entry} onCancel={back} />
    ) : (
      <Pick entries={entries} onChoose={(entry) => setChosen(begin(entry))} onMore={onMore} />
    );

  const dialog = {
    ref: sheet,
    role: "dialog",
    "aria-modal": true,
    "aria-label": label,
    tabIndex: -1,
    "data-stage": stage,
  } as const;

  if (folded)
    return (
      <div class="ch-sheet-page" {...dialog}>
        <div class="ch-page-top">
          <BackButton onBack={back} />
          <h1>Add AI</h1>
          {onUnfold && <UnfoldButton onUnfold={onUnfold} />}
        </div>
        <div class="ch-sheet-body" key={stage}>
          {content}
        </div>
      </div>
    );

  return (
    <div class="ch-sheet">
      <button type="button" class="ch-sheet-scrim" aria-label="Close" tabIndex={-1} onClick={onClose} />
      <div class="ch-sheet-card" {...dialog}>
        <button type="button" class="ce-disc ch-sheet-x" aria-label="Close" title="Close" onClick={onClose}>
          <CloseIcon />
        </button>
        <div class="ch-sheet-body" key={stage}>
          {content}
        </div>
      </div>
    </div>
  );
}

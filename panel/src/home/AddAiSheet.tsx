// The sheet that adds an AI: pick one, and its page shows how to get it and set it up.
import { useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { prefersReducedMotion } from "../lib/motion.ts";
import { useInterval } from "../lib/timers.ts";
import { AiMark } from "../ui/AiMark.tsx";
import { ForwardIcon, SearchIcon } from "../ui/cleanIcons.tsx";
import { CloseIcon } from "../ui/icons.tsx";
import { useFocusTrap } from "../ui/useFocusTrap.ts";
import { BackButton, UnfoldButton } from "./cleanApps.tsx";
import { type AddEntry, logoPlace, matching } from "./cleanFigure.ts";
import "../ui/cleanParts.css";
import "./AddAiSheet.css";

export type { AddEntry };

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

interface Props {
  entries: readonly AddEntry[];
  onClose: () => void;
  /** "All AIs": the page of every AI. */
  onMore: () => void;
  folded?: boolean;
  onUnfold?: (() => void) | null;
}

export function AddAiSheet({ entries, onClose, onMore, folded = false, onUnfold }: Props) {
  const sheet = useRef<HTMLDivElement>(null);
  useFocusTrap(sheet, { onEscape: onClose });
  // Its page shows how it is got and set up, and what will run.
  const choose = (entry: AddEntry) => {
    onClose();
    entry.go();
  };
  const content = <Pick entries={entries} onChoose={choose} onMore={onMore} />;

  const dialog = {
    ref: sheet,
    role: "dialog",
    "aria-modal": true,
    "aria-label": "Add an AI",
    tabIndex: -1,
  } as const;

  if (folded)
    return (
      <div class="ch-sheet-page" {...dialog}>
        <div class="ch-page-top">
          <BackButton onBack={onClose} />
          <h1>Add AI</h1>
          {onUnfold && <UnfoldButton onUnfold={onUnfold} />}
        </div>
        <div class="ch-sheet-body">{content}</div>
      </div>
    );

  return (
    <div class="ch-sheet">
      <button type="button" class="ch-sheet-scrim" aria-label="Close" tabIndex={-1} onClick={onClose} />
      <div class="ch-sheet-card" {...dialog}>
        <button type="button" class="ce-disc ch-sheet-x" aria-label="Close" title="Close" onClick={onClose}>
          <CloseIcon />
        </button>
        <div class="ch-sheet-body">{content}</div>
      </div>
    </div>
  );
}

// The facts that apps propose for the passport, each kept, reworded or dropped by the person.
import { Brain, Newspaper } from "lucide";
import { useEffect, useRef, useState } from "preact/hooks";
import type { PendingFact } from "../lib/passport.ts";
import { CrossIcon, PersonIcon } from "../ui/cleanIcons.tsx";
import { SettingsIcon } from "../ui/icons.tsx";
import { IconTile } from "../ui/tiles.tsx";
import { readFacts, sectionNames } from "./records.ts";
import "./passport.css";

const longest = 280;

const shownFact = (text: string) => ([...text].length > longest ? `${[...text].slice(0, longest).join("")}…` : text);

const factLine = ({ section, page, via, source }: PendingFact) =>
  [sectionNames[section], page, via && `via ${via}`, source && `from ${source}`].filter(Boolean).join(" · ");

function SectionTile({ section }: { section: PendingFact["section"] }) {
  return (
    <IconTile className="pa-fact-tile">
      {section === "brain" ? (
        <SettingsIcon d={Brain} />
      ) : section === "feed" ? (
        <SettingsIcon d={Newspaper} />
      ) : (
        <PersonIcon />
      )}
    </IconTile>
  );
}

interface Props {
  facts: readonly PendingFact[] | null;
  busy: boolean;
  /** A new wording comes only when the person changed it. */
  onSettle: (id: string, keep: boolean, text?: string) => void;
}

export function FactsWaiting({ facts, busy, onSettle }: Props) {
  const shown = readFacts(facts);
  const [editing, setEditing] = useState<{ id: string; text: string } | null>(null);
  const field = useRef<HTMLInputElement>(null);
  const editingId = editing?.id;
  useEffect(() => {
    if (editingId) field.current?.focus();
  }, [editingId]);
  if (shown.length === 0) return null;

  const keep = (fact: PendingFact) => {
    const worded = editing?.id === fact.id ? editing.text.trim() : "";
    setEditing(null);
    onSettle(fact.id, true, ...(worded && worded !== fact.text ? [worded] : []));
  };
  const drop = (fact: PendingFact) => {
    if (editing?.id === fact.id) setEditing(null);
    onSettle(fact.id, false);
  };
  const onKey = (event: KeyboardEvent, fact: PendingFact) => {
    if (event.key === "Escape") {
      event.preventDefault();
      event.stopPropagation();
      setEditing(null);
    } else if (event.key === "Enter" && !busy) {
      event.preventDefault();
      keep(fact);
    }
  };

  return (
    <section class="ce-sec pa-facts" aria-label="Waiting for you">
      <div class="ce-sec-head">
        <h2>
          Waiting for you <span class="pa-count">{shown.length}</span>
        </h2>
      </div>
      <ul class="ce-card">
        {shown.map((fact) => (
          <li key={fact.id} class="ce-row">
            <div class="pa-fact">
              <SectionTile section={fact.section} />
              <div class="pa-fact-words">
                {editing?.id === fact.id ? (
                  <input
                    ref={field}
                    class="pa-field"
                    type="text"
                    aria-label="Reword this fact"
                    value={editing.text}
                    disabled={busy}
                    onInput={({ currentTarget }) => setEditing({ id: fact.id, text: currentTarget.value })}
                    onKeyDown={(event) => onKey(event, fact)}
                  />
                ) : (
                  <button
                    type="button"
                    class="pa-fact-text"
                    title={fact.text}
                    aria-label={`Reword: ${fact.text}`}
                    disabled={busy}
                    translate={false}
                    onClick={() => setEditing({ id: fact.id, text: fact.text })}
                  >
                    {shownFact(fact.text)}
                  </button>
                )}
                <small class="pa-fact-line">{factLine(fact)}</small>
              </div>
              <div class="pa-fact-acts">
                <button
                  type="button"
                  class="btn"
                  aria-label={`Keep: ${fact.text}`}
                  disabled={busy}
                  onClick={() => keep(fact)}
                >
                  Keep
                </button>
                <button
                  type="button"
                  class="icon-btn"
                  aria-label={`Drop: ${fact.text}`}
                  title="Drop"
                  disabled={busy}
                  onClick={() => drop(fact)}
                >
                  <CrossIcon size={16} />
                </button>
              </div>
            </div>
          </li>
        ))}
      </ul>
      <p class="pa-note">Nothing goes into your passport until you keep it. Tap one to change its words first.</p>
    </section>
  );
}

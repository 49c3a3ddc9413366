// One model family as a card: its best size for this machine, a picker of the others, and the way to get it.
import { useState } from "preact/hooks";
import { modelDisplay } from "../lib/modelNames.ts";
import type { ModelResult } from "../lib/models.ts";
import { memorySizeText } from "../lib/numbers.ts";
import type { Memory } from "../lib/status.ts";
import { CheckIcon } from "../ui/icons.tsx";
import { ListPicker } from "../ui/ListPicker.tsx";
import { ModelMark, PullRing, UseIcon } from "./marks.tsx";
import type { UseIconName } from "./modelTables.ts";
import "./FamilyCard.css";

export interface FamilyCardProps {
  name: string;
  models: readonly ModelResult[];
  memory: Memory | null;
  held: ReadonlySet<string>;
  busy: boolean;
  onGet(model: ModelResult): void;
  onOpen(model: ModelResult): void;
  pulling: { id: string; pct: number | null } | null;
  onCancel?: () => void;
}

/** Billions of parameters, from the size in the model's name; 0 when it gives none. */
export function sizeInBillions(reference: string): number {
  const size = modelDisplay(reference).size ?? "";
  const count = Number.parseFloat(size);
  if (!Number.isFinite(count)) return 0;
  return /m$/i.test(size) ? count / 1000 : count;
}

/** In GB of memory, at about four bits a weight and some room to work. */
const memoryEstimate = (billions: number) => Math.max(0.3, billions * 0.6);

/** A model may take half the memory; the rest is the machine's own. */
const memoryBudget = (memory: Memory | null) => (memory ? memory.total / 2 ** 30 / 2 : 8);

interface Sized {
  model: ModelResult;
  size: string | null;
  estimate: number;
  fits: boolean;
}

function sized(models: readonly ModelResult[], memory: Memory | null): Sized[] {
  const budget = memoryBudget(memory);
  return models
    .map((model) => ({ model, billions: sizeInBillions(model.id) }))
    .sort((a, b) => a.billions - b.billions)
    .map(({ model, billions }) => {
      const estimate = memoryEstimate(billions);
      return { model, size: modelDisplay(model.id).size, estimate, fits: estimate <= budget };
    });
}

const badgeOf = (family: string): UseIconName => {
  if (/coder|code/i.test(family)) return "code";
  return /\bvl\b|llava|vision/i.test(family) ? "picture" : "general";
};

const estimateText = (estimate: number) => memorySizeText(estimate * 2 ** 30) ?? "";

export function FamilyCard({ name, models, memory, held, busy, onGet, onOpen, pulling, onCancel }: FamilyCardProps) {
  const [chosen, setChosen] = useState<string | null>(null);
  const [picking, setPicking] = useState(false);
  const all = sized(models, memory);
  // The largest that fits, else the smallest.
  const fallback = all.findLast(({ fits }) => fits) ?? all[0];
  const find = (id: string | null | undefined) => all.find(({ model }) => model.id === id);
  const shown = find(pulling?.id) ?? find(chosen) ?? fallback;
  if (!shown) return null;

  const { model, size, estimate, fits } = shown;
  const being = pulling?.id === model.id ? pulling : null;
  const action = being ? (
    <PullRing pct={being.pct} onCancel={onCancel} />
  ) : held.has(model.id) ? (
    <span class="fam-held">
      <CheckIcon />
      On this computer
    </span>
  ) : (
    <button
      type="button"
      class="btn btn-go fam-get"
      aria-label={size ? `Get ${name} ${size}` : `Get ${name}`}
      disabled={busy || !fits}
      onClick={() => onGet(model)}
    >
      Get
    </button>
  );

  return (
    <article class="fam-card" aria-label={name}>
      <div class="fam-top">
        <button type="button" class="fam-open" onClick={() => onOpen(model)}>
          <span class="fam-mark">
            <ModelMark name={model.id} />
            <span class="fam-badge">
              <UseIcon name={badgeOf(name)} />
            </span>
          </span>
          <span class="fam-words">
            <span class="fam-name" translate={false}>
              {name}
            </span>
            <span class="fam-blurb">
              {model.suggested && model.blurb ? model.blurb : "Open weights from Hugging Face"}
            </span>
          </span>
        </button>
        {action}
      </div>
      <div class="fam-foot">
        {all.length > 1 ? (
          <ListPicker
            value={model.id}
            label={`${name} size`}
            translate={false}
            options={all.map((entry) => ({
              value: entry.model.id,
              short: entry.size ?? "—",
              said: `${entry.size ?? "—"} · ${entry.fits ? estimateText(entry.estimate) : "Too big"}`,
            }))}
            disabled={!!being}
            open={picking}
            onOpen={setPicking}
            onPick={setChosen}
          />
        ) : (
          <span class="fam-size" translate={false}>
            {size ?? "—"}
          </span>
        )}
        <span class="fam-estimate">{fits ? estimateText(estimate) : "Too big for this computer"}</span>
      </div>
    </article>
  );
}

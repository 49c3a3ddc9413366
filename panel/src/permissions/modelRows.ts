// An AI's models as a person chooses among them: a model and its long-context twin make one name.
import type { AiView } from "../lib/ais.ts";
import { sizeText } from "../lib/numbers.ts";
import { entryOf } from "../lib/words.ts";

type Ai = Pick<AiView, "name" | "models" | "detail">;

export interface ModelName {
  name: string;
  /** The plain model's id. */
  short: string | null;
  /** The id of the one that remembers more. */
  long: string | null;
}

export interface ModelRow {
  key: string;
  name: string;
  /** The AI's own command line uses it when nothing names a model. */
  isDefault: boolean;
  line: string | null;
}

const longSuffix = " · 1M context";

const labelOf = (ai: Ai, id: string) => entryOf(ai.detail, id)?.label || null;
const isCliDefault = (ai: Ai, id: string | null) => id !== null && entryOf(ai.detail, id)?.cliDefault === true;

function split(label: string) {
  const long = label.endsWith(longSuffix);
  return { long, name: long ? label.slice(0, -longSuffix.length) : label };
}

function named(ai: Ai, ids: readonly string[]): ModelName[] {
  const names = new Map<string, ModelName>();
  for (const id of ids) {
    const { long, name } = split(labelOf(ai, id) ?? id);
    const entry = names.get(name) ?? { name, short: null, long: null };
    if (long) entry.long ??= id;
    else entry.short ??= id;
    names.set(name, entry);
  }
  return [...names.values()];
}

export const groupModelNames = (ai: Ai) => named(ai, ai.models);

function labelledLine(ai: Ai, { short, long }: ModelName): string | null {
  if (long !== null && isCliDefault(ai, long)) return "1M context, by default";
  if (long !== null && short !== null) return "Also with 1M context";
  if (long !== null) return "1M context";
  return (short !== null && entryOf(ai.detail, short)?.description) || null;
}

export function modelRows(ai: Ai): ModelRow[] {
  const labelled = new Map(
    named(
      ai,
      ai.models.filter((id) => labelOf(ai, id)),
    ).map((entry) => [entry.name, entry]),
  );
  const rows: ModelRow[] = [];
  const shown = new Set<string>();
  for (const id of ai.models) {
    const label = labelOf(ai, id);
    if (label === null) {
      const detail = entryOf(ai.detail, id);
      const isDefault = isCliDefault(ai, id);
      const facts = [sizeText(detail?.size), detail?.quantization].filter(Boolean).join(" · ");
      rows.push({ key: id, name: id, isDefault, line: isDefault ? `${ai.name}'s default` : facts || null });
      continue;
    }
    const entry = labelled.get(split(label).name);
    if (!entry || shown.has(entry.name)) continue;
    shown.add(entry.name);
    const isDefault = isCliDefault(ai, entry.short) || isCliDefault(ai, entry.long);
    rows.push({ key: entry.name, name: entry.name, isDefault, line: labelledLine(ai, entry) });
  }
  return rows;
}

// How the model picker's menu groups, lists and filters the model options.
import { madeOnce } from "../lib/madeOnce.ts";
import { modelNames, type PickerOption } from "./connectKit.ts";

export interface ModelGroup {
  /** Null for the head group: Automatic, Fast and Best. */
  heading: string | null;
  options: readonly PickerOption[];
}

/** What the menu lists when nothing is searched for. */
export type MenuRow =
  | { kind: "option"; key: string; option: PickerOption }
  | { kind: "group"; key: string; heading: string; group: ModelGroup; mine: boolean };

export interface MenuRows {
  head: MenuRow[];
  /** Under "Your own AI". */
  ais: MenuRow[];
}

const natural = madeOnce(() => new Intl.Collator(undefined, { numeric: true, sensitivity: "base" }));
const keepsOrder = (options: readonly PickerOption[]) => options.some(({ model }) => Object.hasOwn(modelNames, model));

export function groupModelOptions(options: readonly PickerOption[]): ModelGroup[] {
  const head = options.filter(({ kind }) => kind !== "named");
  const byAi = new Map<string, PickerOption[]>();
  for (const option of options) {
    if (option.kind !== "named") continue;
    const key = option.runtime ?? "";
    byAi.set(key, [...(byAi.get(key) ?? []), option]);
  }
  const ais = [...byAi.values()].map((group) => ({
    heading: group[0]?.runtimeName ?? group[0]?.runtime ?? "",
    options: keepsOrder(group) ? group : group.toSorted((a, b) => natural().compare(a.label, b.label)),
  }));
  return head.length ? [{ heading: null, options: head }, ...ais] : ais;
}

export function filterModelGroups(groups: readonly ModelGroup[], text: string): ModelGroup[] {
  const wanted = text.trim().toLowerCase();
  if (!wanted) return [...groups];
  const has = (value: string | null | undefined) => !!value?.toLowerCase().includes(wanted);
  return groups
    .map((group) =>
      has(group.heading)
        ? group
        : {
            ...group,
            options: group.options.filter(({ label, model, note }) => has(label) || has(model) || has(note)),
          },
    )
    .filter(({ options }) => options.length);
}

export function optionNote(option: PickerOption): string | undefined {
  if (option.kind === "size") return option.note;
  if (option.kind !== "named") return undefined;
  if (option.machine) return `on ${option.machine}`;
  return option.model === "auto" ? option.note : undefined;
}

/** The key of an option's row; the menu's id before it makes the element's id. */
export const optionKey = (option: PickerOption) => `o-${encodeURIComponent(option.id)}`;

export function menuRows(groups: readonly ModelGroup[], current: string): MenuRows {
  const optionRow = (option: PickerOption): MenuRow => ({ kind: "option", key: optionKey(option), option });
  const groupRow = (group: ModelGroup, heading: string, key: string): MenuRow => ({
    kind: "group",
    key,
    heading,
    group,
    mine: group.options.some(({ id }) => id === current),
  });
  const [first] = groups;
  const headGroup = first?.heading === null ? first : null;
  const aiGroups = headGroup ? groups.slice(1) : groups;
  const head = !headGroup
    ? []
    : groups.length >= 2 && headGroup.options.length > 1
      ? [groupRow(headGroup, "Suggested", "suggested")]
      : headGroup.options.map(optionRow);
  const ais = aiGroups.map((group) => {
    const [only] = group.options;
    return only && group.options.length === 1 && only.model === "auto"
      ? optionRow(only)
      : groupRow(group, group.heading ?? "", `g-${encodeURIComponent(only?.runtime ?? group.heading ?? "")}`);
  });
  return { head, ais };
}

/** The row that shows an option: its own, or the group row that holds it. */
export const rowHolding = (rows: readonly MenuRow[], id: string) =>
  rows.find((row) => (row.kind === "option" ? row.option.id === id : row.group.options.some((o) => o.id === id)));

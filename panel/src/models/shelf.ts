// Used only by views drawn in the gallery: what the model shelf shows, worked out from the results: shelves by kind,
// makers, the rest, the guide's pick, and where a press of Back leads.

import { modelFamily } from "../lib/modelNames.ts";
import type { ModelResult } from "../lib/models.ts";
import { capitalised, entryOf } from "../lib/words.ts";
import { pickFor } from "./catalogue.ts";
import {
  kindMatchOrder,
  type MemoryTier,
  type ModelKind,
  makerNames,
  memoryTiers,
  modelKinds,
  type UseCaseId,
} from "./modelTables.ts";

export type GuideStep = "intro" | "use" | "memory" | "pick";

/** The shelf's inner places, which Back leaves one at a time. */
export interface ShelfPlace {
  guide: GuideStep | null;
  shelf: string | null;
  maker: string | null;
  allMakers: boolean;
}

export const shelfHome: ShelfPlace = { guide: null, shelf: null, maker: null, allMakers: false };

/** The place one step back, or null when the shelf has nowhere further back to go. */
export function shelfBack(place: ShelfPlace, memoryKnown: boolean): ShelfPlace | null {
  const guideBack = { pick: memoryKnown ? "use" : "memory", memory: "use", use: "intro", intro: null } as const;
  if (place.guide) return { ...place, guide: guideBack[place.guide] };
  if (place.shelf !== null) return { ...place, shelf: null };
  if (place.maker !== null) return { ...place, maker: null };
  return place.allMakers ? { ...place, allMakers: false } : null;
}

export function shelfViewKey({ guide, shelf, maker, allMakers }: ShelfPlace): string {
  const parts = [
    allMakers && "makers",
    maker !== null && `maker:${maker}`,
    shelf !== null && `shelf:${shelf}`,
    guide && "guide",
  ];
  return parts.filter(Boolean).join("|");
}

/** The first three suggestions, unless the person is looking for something in particular. */
export const suggestedThree = (results: readonly ModelResult[], query: string, kindFilter: string | null) =>
  query || kindFilter ? [] : results.filter((model) => model.suggested).slice(0, 3);

export function classicKinds(results: readonly ModelResult[], query: string): string[] {
  if (query) return [];
  return [...new Set(results.flatMap((model) => (model.kind ? [model.kind] : [])))];
}

export function classicList(results: readonly ModelResult[], three: readonly ModelResult[], kindFilter: string | null) {
  const others = results.filter((model) => !three.includes(model) && (!kindFilter || model.kind === kindFilter));
  return [...three.slice(1), ...others];
}

export interface Shelf {
  row: ModelKind;
  models: ModelResult[];
}

const byTitle = new Map(modelKinds.map((row) => [row.title, row]));
const matchOrder = kindMatchOrder.flatMap((title) => byTitle.get(title) ?? []);

/** A suggestion sits under its own kind; a hub model under the narrowest kind its name suggests, or nowhere. */
export function shelvesOf(results: readonly ModelResult[]): { shelves: Shelf[]; placed: Set<ModelResult> } {
  const lists = new Map<ModelKind, ModelResult[]>(modelKinds.map((row) => [row, []]));
  const placed = new Set<ModelResult>();
  const place = (model: ModelResult, row: ModelKind | undefined) => {
    if (!row) return;
    lists.get(row)?.push(model);
    placed.add(model);
  };
  for (const model of results)
    if (model.suggested)
      place(
        model,
        modelKinds.find((row) => row.kind === model.kind),
      );
  for (const model of results)
    if (!model.suggested)
      place(
        model,
        matchOrder.find((row) => row.pattern.test(model.name)),
      );
  const shelves = [...lists].filter(([, models]) => models.length > 0).map(([row, models]) => ({ row, models }));
  return { shelves, placed };
}

const belongsTo = (model: ModelResult, row: ModelKind) => model.kind === row.kind || row.pattern.test(model.name);

export function restOf(
  results: readonly ModelResult[],
  placed: ReadonlySet<ModelResult>,
  shelf: ModelKind | null,
  quietHome: boolean,
) {
  return results.filter((model) => !placed.has(model) && (!shelf || quietHome || belongsTo(model, shelf)));
}

export interface Maker {
  family: string;
  name: string;
  models: ModelResult[];
}

/** The makers that the panel knows, most models first. */
export function makersOf(results: readonly ModelResult[]): Maker[] {
  const groups = new Map<string, Maker>();
  for (const model of results) {
    const family = modelFamily(model.name);
    const name = entryOf(makerNames, family);
    if (!family || !name) continue;
    const group = groups.get(family) ?? { family, name, models: [] };
    group.models.push(model);
    groups.set(family, group);
  }
  return [...groups.values()].sort((one, other) => other.models.length - one.models.length);
}

/** Up to `count` models whose marks differ, for a fan of logos. */
export function distinctMarks(models: readonly ModelResult[], count = 3): ModelResult[] {
  const seen = new Set<string>();
  return models
    .filter((model) => {
      const mark = modelFamily(model.name) ?? model.name;
      if (seen.has(mark)) return false;
      seen.add(mark);
      return true;
    })
    .slice(0, count);
}

export function otherKindName(title: string): string {
  if (title === "Speaks your language") return "Languages";
  return capitalised(title.replace(/^Best for /, ""));
}

export const countWords = (count: number) => (count === 1 ? `${count} model` : `${count} models`);

export interface Alternative {
  label: string;
  model: ModelResult;
}

export function shelfPick(results: readonly ModelResult[], use: UseCaseId, tier: MemoryTier, memoryKnown: boolean) {
  const pick = pickFor(results, use, tier);
  const at = memoryTiers.indexOf(tier);
  const smaller = memoryTiers[at - 1];
  const bigger = memoryTiers[at + 1];
  const alternatives: Alternative[] = [];
  if (smaller) alternatives.push({ label: "Smaller and faster", model: pickFor(results, use, smaller) });
  if (bigger && !memoryKnown) alternatives.push({ label: "Bigger and smarter", model: pickFor(results, use, bigger) });
  return { pick, alternatives: alternatives.filter(({ model }) => model.id !== pick.id) };
}

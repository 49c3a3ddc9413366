// What the model catalogue sheet shows, worked out from the list of models: kinds, hero, sections, fits and picks.

import { modelDisplay, modelFamily } from "../lib/modelNames.ts";
import type { ModelResult } from "../lib/models.ts";
import type { Memory } from "../lib/status.ts";
import { entryOf } from "../lib/words.ts";
import { sizeInBillions } from "./FamilyCard.tsx";
import { type MemoryTier, makerNames, memoryPicks, memoryTiers, modelKinds, type UseCaseId } from "./modelTables.ts";

export const displayName = (model: ModelResult) => modelDisplay(model.name).name;
export const displaySize = (model: ModelResult) => modelDisplay(model.name).size;
export const joined = (...parts: (string | null | undefined | false)[]) => parts.filter(Boolean).join(" · ");

const kindRow = (kind: string) => modelKinds.find((row) => row.kind === kind);

/** A suggested model has its kind; a hub model is placed by its name. */
function matchesKind(model: ModelResult, kind: string): boolean {
  if (model.kind === kind) return true;
  return !model.suggested && !!kindRow(kind)?.pattern.test(model.name);
}

export const catalogueKinds = (list: readonly ModelResult[]) =>
  modelKinds.map(({ kind }) => kind).filter((kind) => list.some((model) => matchesKind(model, kind)));

/** Who made it; a hub model without a known maker is named by its owner. */
export function makerLine(model: ModelResult): string | null {
  const maker = entryOf(makerNames, modelFamily(model.name));
  return maker ?? (model.suggested ? null : model.owner);
}

export const gigabytesOf = (memory: Memory) => memory.total / 2 ** 30;

/** Null when there is nothing to judge by: no memory, or no size in the name. */
export function fits(model: ModelResult, memory: Memory | null): boolean | null {
  if (!memory || !displaySize(model)) return null;
  return sizeInBillions(model.name) * 0.62 + 0.5 <= 0.7 * gigabytesOf(memory);
}

const general = (list: readonly ModelResult[]) => list.filter((model) => model.suggested && model.kind === "General");

export function heroOf(list: readonly ModelResult[], have: readonly string[]): ModelResult | null {
  const everyday = general(list);
  return everyday.find((model) => !have.includes(model.id)) ?? everyday[0] ?? list[0] ?? null;
}

export interface Featured {
  eyebrow: string;
  model: ModelResult;
}

export function featuredOf(list: readonly ModelResult[], hero: ModelResult | null): Featured[] {
  const firstOf = (kind: string) => list.find((model) => model.suggested && model.kind === kind && model !== hero);
  const cards = [
    { eyebrow: "Start here", model: hero },
    { eyebrow: "For code", model: firstOf("Code") },
    { eyebrow: "For reasoning", model: firstOf("Reasoning") },
  ];
  return cards.filter((card): card is Featured => !!card.model);
}

export interface Section {
  kind: string;
  title: string;
  models: ModelResult[];
}

/** The first model of each display name, so that a section does not show one family three times. */
export function distinctNames(models: readonly ModelResult[], limit: number): ModelResult[] {
  const seen = new Set<string>();
  return models
    .filter((model) => {
      const name = displayName(model);
      if (seen.has(name)) return false;
      seen.add(name);
      return true;
    })
    .slice(0, limit);
}

export function sectionsOf(list: readonly ModelResult[], hero: ModelResult | null): Section[] {
  return modelKinds
    .map(({ kind, title }) => ({
      kind,
      title,
      models: distinctNames(
        list.filter((model) => model !== hero && matchesKind(model, kind)),
        3,
      ),
    }))
    .filter((section) => section.models.length > 0);
}

/** Most pulled first; ties keep the list's order. */
export const byDownloads = (models: readonly ModelResult[]) =>
  [...models].sort((one, other) => other.downloads - one.downloads);

export const kindPage = (list: readonly ModelResult[], kind: string) =>
  byDownloads(list.filter((model) => matchesKind(model, kind)));

/** A pick that the list lacks still has its tag, which is all a pull needs. */
function placeholderModel(tag: string): ModelResult {
  const [family = tag] = tag.split(":");
  return { id: tag, name: tag, owner: family, downloads: 0, likes: 0, suggested: true, blurb: null, kind: null };
}

export function pickFor(list: readonly ModelResult[], use: UseCaseId, tier: MemoryTier): ModelResult {
  const tag = memoryPicks[use][tier];
  return list.find((model) => model.id === tag) ?? placeholderModel(tag);
}

/** The nearest smaller tier that picks another model; the ones between pick the same and would change nothing. */
export function smallerTier(use: UseCaseId, tier: MemoryTier): MemoryTier | null {
  const below = memoryTiers.filter((each) => each < tier && memoryPicks[use][each] !== memoryPicks[use][tier]);
  return below.at(-1) ?? null;
}

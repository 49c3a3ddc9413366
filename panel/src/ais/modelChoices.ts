// Which models apps may use at which effort: the words for it, the next choice after a press, and the page's own
// copies that show a change at once, until the policy that comes back agrees with them.

export interface ModelChoice {
  key: string;
  name: string;
  /** Apps may use it. */
  on: boolean;
  /** The allowed effort levels; none, or an empty list, allows all. */
  efforts?: readonly string[] | null;
}

export interface EffortLevel {
  id: string;
  said: string;
}

/** What the page shows before the inputs say it. An empty effort list is no limit. */
export interface Pending {
  on: readonly string[] | null;
  all: boolean | null;
  efforts: Readonly<Record<string, readonly string[]>>;
}

export const noPending: Pending = { on: null, all: null, efforts: {} };

/** A model's effort limit in the levels' order; every level, or none, is no limit and gives []. */
export function limitOf(levels: readonly EffortLevel[], efforts: readonly string[] | null | undefined): string[] {
  const kept = levels.filter(({ id }) => efforts?.includes(id)).map(({ id }) => id);
  return kept.length === levels.length ? [] : kept;
}

const same = (one: readonly string[], other: readonly string[]) =>
  one.length === other.length && one.every((item, at) => item === other[at]);

const onKeys = (models: readonly ModelChoice[]) => models.filter(({ on }) => on).map(({ key }) => key);

export interface ModelInputs {
  models: readonly ModelChoice[];
  allModels: boolean;
  levels: readonly EffortLevel[];
}

/** The copies that still differ from the inputs; the same object when none has caught up. */
export function settled({ models, allModels, levels }: ModelInputs, pending: Pending): Pending {
  const onAgrees = pending.on !== null && same(pending.on, onKeys(models));
  const allAgrees = pending.all !== null && pending.all === allModels;
  const efforts = Object.entries(pending.efforts);
  const kept = efforts.filter(
    ([key, limit]) => !same(limit, limitOf(levels, models.find((model) => model.key === key)?.efforts)),
  );
  if (!onAgrees && !allAgrees && kept.length === efforts.length) return pending;
  return {
    on: onAgrees ? null : pending.on,
    all: allAgrees ? null : pending.all,
    efforts: Object.fromEntries(kept),
  };
}

/** The inputs with the copies laid over them. */
export function shown(models: readonly ModelChoice[], allModels: boolean, pending: Pending) {
  return {
    allModels: pending.all ?? allModels,
    models: models.map((model) => ({
      ...model,
      on: pending.on ? pending.on.includes(model.key) : model.on,
      efforts: pending.efforts[model.key] ?? model.efforts,
    })),
  };
}

/** The turned-on models after one is switched, in the models' order; null when none would be left. */
function switchedModel(models: readonly ModelChoice[], key: string, on: boolean): string[] | null {
  const keys = models.filter((model) => (model.key === key ? on : model.on)).map((model) => model.key);
  return keys.length ? keys : null;
}

/** A model's effort limit after a press on "All efforts" ("all") or on a level; null when nothing changes. */
export function pressedEffort(
  levels: readonly EffortLevel[],
  efforts: readonly string[] | null | undefined,
  pressed: string,
): string[] | null {
  const limit = limitOf(levels, efforts);
  if (pressed === "all") {
    if (limit.length) return [];
    // The usual level, or the highest when this AI has no "high".
    const high = levels.find(({ id }) => id === "high") ?? levels.at(-1);
    return high ? [high.id] : null;
  }
  if (!levels.some(({ id }) => id === pressed)) return null;
  if (!limit.length) return [pressed];
  if (!limit.includes(pressed)) return limitOf(levels, [...limit, pressed]);
  // Unchecking the last level would allow none at all.
  return limit.length > 1 ? limit.filter((id) => id !== pressed) : null;
}

export function effortSummary(levels: readonly EffortLevel[], efforts: readonly string[] | null | undefined): string {
  if (!levels.length) return "On";
  const limit = limitOf(levels, efforts).map((id) => levels.find((level) => level.id === id)?.said ?? id);
  const [lowest, highest] = [limit[0], limit.at(-1)];
  if (!lowest || !highest) return "All efforts";
  // Each level as it is named elsewhere, so that each has its translation.
  return limit.length === 1 ? lowest : `${lowest} to ${highest}`;
}

export function modelsSummary(models: readonly ModelChoice[], allModels: boolean): string {
  if (allModels) return "All models";
  const count = onKeys(models).length;
  return count === models.length ? `All ${count} models, as set` : `${count} of ${models.length} models`;
}

export type ModelsPress = { all: boolean } | { model: string; on: boolean } | { model: string; effort: string };

/** What a press changes: the page's new copies, and what goes to the policy (models: undefined sends nothing). */
export interface Pressed {
  pending: Pending;
  models?: string[] | null;
  efforts: [key: string, limit: string[]][];
}

/** Applies a press to the shown state; null when it would change nothing. */
export function press(inputs: ModelInputs, pending: Pending, what: ModelsPress): Pressed | null {
  const { levels } = inputs;
  const now = shown(inputs.models, inputs.allModels, pending).models;
  const keys = now.map(({ key }) => key);
  if ("all" in what) {
    if (!what.all) return { pending: { ...pending, on: keys, all: false }, models: keys, efforts: [] };
    // Any model, at any effort: the limits go too, or apps would still be held to them.
    const limited = now.filter((model) => limitOf(levels, model.efforts).length);
    const efforts = Object.fromEntries(keys.map((key) => [key, []]));
    return {
      pending: { on: keys, all: true, efforts },
      models: null,
      efforts: limited.map(({ key }) => [key, []]),
    };
  }
  if ("on" in what) {
    const on = switchedModel(now, what.model, what.on);
    return on && { pending: { ...pending, on }, models: on, efforts: [] };
  }
  const limit = pressedEffort(levels, now.find(({ key }) => key === what.model)?.efforts, what.effort);
  return (
    limit && {
      pending: { ...pending, efforts: { ...pending.efforts, [what.model]: limit } },
      efforts: [[what.model, limit]],
    }
  );
}

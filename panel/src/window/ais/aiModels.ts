// An AI's models as its pages choose among them: the default, the allowed list and efforts, and the rows.
import { type AiView, cliDefaultModel } from "../../lib/ais.ts";
import { modelDisplay, modelFamily } from "../../lib/modelNames.ts";
import { sizeText } from "../../lib/numbers.ts";
import type { Policy } from "../../lib/policy.ts";
import { entryOf } from "../../lib/words.ts";
import { groupModelNames, type ModelName } from "../../permissions/modelRows.ts";

export interface ModelGroup extends ModelName {
  /** How the policy names it: by its plain id, else by its long one. */
  key: string;
  /** Its name, without a leading "Claude ". */
  label: string;
}

export interface AiModels {
  groups: ModelGroup[];
  /** The policy's default model, as it names it. */
  chosenId: string | null;
  /** The default's group; none is Auto. */
  chosen: ModelGroup | null;
  /** By group key; empty allows every model. */
  allowed: readonly string[];
  /** Each model's allowed efforts; none, or an empty list, allows all. */
  efforts: Readonly<Record<string, readonly string[]>>;
}

type Ai = Pick<AiView, "id" | "name" | "models" | "detail">;

export function aiModels(ai: Ai, policy: Policy | null | undefined): AiModels {
  const groups = groupModelNames(ai).map((group) => ({
    ...group,
    key: group.short ?? group.long ?? group.name,
    label: group.name.replace(/^Claude /, ""),
  }));
  const chosenId = entryOf(policy?.defaultModels, ai.id) || null;
  const chosen = (chosenId && groups.find(({ short, long }) => short === chosenId || long === chosenId)) || null;
  const allowed = entryOf(policy?.allowModels, ai.id) ?? [];
  return { groups, chosenId, chosen, allowed, efforts: entryOf(policy?.allowEfforts, ai.id) ?? {} };
}

const isAllowed = (models: AiModels, key: string) => models.allowed.length === 0 || models.allowed.includes(key);

export interface PickOption {
  value: string;
  short: string;
  said: string;
}

/** Auto, then every allowed model, the default among them even when the list leaves it out. */
export function pickerOptions(models: AiModels): PickOption[] {
  const shown = models.groups.filter((group) => isAllowed(models, group.key) || group === models.chosen);
  const option = (value: string, label: string) => ({ value, short: label, said: label });
  return [option("", "Auto"), ...shown.map((group) => option(group.key, group.label))];
}

/** No allow-list, and no model held to fewer efforts: every model at every effort. */
export const allowsAll = (models: AiModels) =>
  models.allowed.length === 0 && Object.values(models.efforts).every((efforts) => !efforts?.length);

export interface AllowedRow {
  key: string;
  label: string;
  on: boolean;
  isDefault: boolean;
  disabled: boolean;
}

/**
 * With Auto for default any model may serve, so all are on and fixed; else the default and the last one left stay on.
 */
export function allowedRows(models: AiModels): AllowedRow[] {
  const left = models.groups.filter((group) => isAllowed(models, group.key)).length;
  return models.groups.map((group) => {
    const isDefault = group === models.chosen;
    const on = !models.chosen || isAllowed(models, group.key);
    return {
      key: group.key,
      label: group.label,
      on,
      isDefault,
      disabled: !models.chosen || isDefault || (on && left <= 1),
    };
  });
}

/** The allow-list once one model is switched; all of them on is the empty list. Null when none would be left. */
export function toggledAllowed(models: AiModels, key: string): string[] | null {
  const keys = models.groups
    .filter((group) => (group.key === key ? !isAllowed(models, key) : isAllowed(models, group.key)))
    .map((group) => group.key);
  if (keys.length === 0) return null;
  return keys.length === models.groups.length ? [] : keys;
}

/** Does the list keep the default? Auto is in every list. */
export const keepsDefault = (models: AiModels, keys: readonly string[] | null) =>
  !models.chosen || !keys?.length || keys.includes(models.chosen.key);

export const modelChoices = (models: AiModels) =>
  models.groups.map((group) => ({
    key: group.key,
    name: group.label,
    on: isAllowed(models, group.key),
    efforts: entryOf(models.efforts, group.key) ?? null,
  }));

export interface RadioRow {
  value: string;
  label: string;
  sub: string | null;
  on: boolean;
}

/** The models card of a cloud AI: Auto, which leaves the choice to the AI's own setting, then each model. */
export function cloudRows(ai: AiView, models: AiModels): RadioRow[] {
  const own = cliDefaultModel(ai);
  const auto = {
    value: "",
    label: "Auto",
    sub: own ? `Now ${own}` : `Whatever ${ai.name} is set to use`,
    on: !models.chosen,
  };
  return [
    auto,
    ...models.groups.map((group) => ({ value: group.key, label: group.label, sub: null, on: group === models.chosen })),
  ];
}

/** The default's long-context form: whether it is the one chosen, and the id a switch sets; null without one. */
export function longContext(models: AiModels): { on: boolean; to: string | null } | null {
  const group = models.chosen;
  if (!group?.long) return null;
  const on = models.chosenId === group.long;
  return { on, to: on ? group.short : group.long };
}

export interface LocalRow {
  id: string;
  name: string;
  /** The parameters, the size on disk and the quantisation. */
  line: string | null;
  /** The logo of its family, when one is known. */
  family: string | null;
  on: boolean;
}

export function localRows(ai: Pick<AiView, "models" | "detail" | "defaultModel">): LocalRow[] {
  return ai.models.map((id) => {
    const detail = entryOf(ai.detail, id);
    const shown = modelDisplay(id);
    const size = detail?.parameters || shown.size;
    const line = [size, sizeText(detail?.size), detail?.quantization].filter(Boolean).join(" · ") || null;
    return { id, name: shown.name || id, line, family: modelFamily(id), on: ai.defaultModel === id };
  });
}

// Used only by views drawn in the gallery: the tint of a runtime's card, from the makers of the models it serves.

import type { AiView } from "../lib/ais.ts";
import { cardTint } from "../lib/ais.ts";
import { modelFamily } from "../lib/modelNames.ts";
import { entryOf } from "../lib/words.ts";
import { makerTints } from "./modelTables.ts";

export type TintStyle = { "--tint": string; "--tint2"?: string };

export function runtimeTint(ai: Pick<AiView, "id" | "choosesModel" | "models" | "defaultModel">): TintStyle {
  const models = ai.choosesModel && ai.models.length > 0 ? [ai.defaultModel, ...ai.models] : [];
  const tints = [...new Set(models.flatMap((model) => entryOf(makerTints, model && modelFamily(model)) ?? []))];
  const [first = cardTint(ai.id), second] = tints;
  return second ? { "--tint": first, "--tint2": second } : { "--tint": first };
}

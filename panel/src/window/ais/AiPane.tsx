// The AI limits pane: an AI that is set up, on its first tab, as the clean design's page of one AI.
import { CleanAiPage, type CleanAiPageProps } from "../../ais/CleanAiPage.tsx";
import { type AiView, baseId, effortLevels } from "../../lib/ais.ts";
import { useUsageShown } from "../../lib/stores.ts";
import { entryOf } from "../../lib/words.ts";
import { LogoTile } from "../../ui/tiles.tsx";
import { usageEntry } from "../chats/UsagePage.tsx";
import { isSignedOut } from "../model.ts";
import type { WindowView } from "../view.ts";
import { aiModels, allowsAll, keepsDefault, localRows, modelChoices, pickerOptions } from "./aiModels.ts";
import {
  accountOf,
  aiPageOf,
  aiTabs,
  canSignOut,
  getsModels,
  isLocal,
  openModelSearch,
  paneFacts,
  paneTrouble,
  planLine,
} from "./aiPage.ts";
import { closeAiPage } from "./aiTransition.ts";

const auto = { value: "", short: "Auto", said: "Auto" };

/** Everything the pane is given; usage opens on a page of its own. */
function paneInputs(view: WindowView, ai: AiView, used: boolean): CleanAiPageProps {
  const { props, model } = view;
  const policy = props.status?.policy;
  const models = aiModels(ai, policy);
  const trouble = paneTrouble(ai);
  const local = isLocal(ai);
  const levels = effortLevels(baseId(ai.id));
  const many = models.groups.length > 1;
  return {
    kind: baseId(ai.id),
    name: ai.name,
    plan: planLine(ai),
    facts: paneFacts(ai, model.week.runs, used),
    trouble: trouble && {
      said: trouble.said,
      act: trouble.act,
      run: () => void (trouble.start ? props.onStartRuntime : props.onSignIn)(ai.id),
    },
    isDefault: model.defaultAi?.id === ai.id,
    onDefault: isSignedOut(ai) ? null : () => void props.onSetPreferredAi(ai.id),
    model:
      !local && models.groups.length > 0
        ? {
            value: models.chosen?.key ?? "",
            options: pickerOptions(models),
            onPick: (value) => {
              void props.onSetDefaultModel(ai.id, value);
              // Auto may be any model, so a list that limits them no longer holds.
              if (!value && models.allowed.length) void props.onSetAllowedModels(ai.id, []);
            },
          }
        : null,
    effort: levels.length
      ? {
          value: entryOf(policy?.defaultEfforts, ai.id) ?? "",
          options: [auto, ...levels.map(({ id, short, words }) => ({ value: id, short, said: words }))],
          onPick: (value) => void props.onSetDefaultEffort(ai.id, value),
        }
      : null,
    models: many ? modelChoices(models) : null,
    allModels: allowsAll(models),
    onModels: many
      ? (keys) => {
          void props.onSetAllowedModels(ai.id, keys ?? []);
          if (!keepsDefault(models, keys)) void props.onSetDefaultModel(ai.id, "");
        }
      : null,
    effortLevels: levels.map(({ id, words }) => ({ id, said: words })),
    onEfforts: (key, efforts) => void props.onSetAllowedEfforts(ai.id, key, efforts),
    permissions: aiTabs(ai).includes("Permissions") ? "What it can do on this computer" : null,
    onPermissions: () => view.go({ set: { aiTab: "Permissions" } }),
    account: isSignedOut(ai) || local ? null : accountOf(ai),
    onSignOut: canSignOut(ai) ? () => void props.onSignOutAi(ai.id) : null,
    local: local
      ? {
          models: localRows(ai).map(({ id, name, line, family, on }) => ({
            id,
            name,
            sub: line,
            on,
            mark: <LogoTile id={family ?? baseId(ai.id)} name={name} />,
          })),
          onDefault: (id) => void props.onSetDefaultModel(ai.id, id),
          onGet: getsModels(ai) ? () => openModelSearch(view, ai.id) : null,
        }
      : null,
    onUsage: usageEntry(view, ai),
    onBack: () => void closeAiPage(view),
  };
}

export function AiPane({ view }: { view: WindowView }) {
  const [used] = useUsageShown();
  const page = aiPageOf(view);
  if (page?.shows !== "limits") return null;
  return <CleanAiPage key={page.ai.id} {...paneInputs(view, page.ai, used)} />;
}

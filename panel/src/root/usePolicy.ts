// Changing the rules.
import { useMemo, useState } from "preact/hooks";
import type { Change, Policy, ToolBucket } from "../lib/policy.ts";
import type { Status } from "../lib/status.ts";
import { entryOf } from "../lib/words.ts";
import type { Bridge } from "./bridge.ts";
import { type Calls, ignore } from "./useCalls.ts";

type Of<Kind extends Change["kind"]> = Extract<Change, { kind: Kind }>;

/** An empty value stands for having no entry. */
function withEntry<T extends { length: number }>(map: Record<string, T> | undefined, key: string, value: T) {
  const { [key]: _, ...others } = map ?? {};
  return value.length > 0 ? { ...others, [key]: value } : others;
}

/** A choice of model or effort shows at once, before the program has answered. */
function foresee(policy: Policy, change: Change): Policy {
  switch (change.kind) {
    case "defaultModel":
      return { ...policy, defaultModels: withEntry(policy.defaultModels, change.runtime, change.model) };
    case "defaultEffort":
      return { ...policy, defaultEfforts: withEntry(policy.defaultEfforts, change.runtime, change.effort) };
    case "allowModels":
      return { ...policy, allowModels: withEntry(policy.allowModels, change.runtime, change.models) };
    case "allowEfforts": {
      const byModel = withEntry(entryOf(policy.allowEfforts, change.runtime), change.model, change.efforts);
      return { ...policy, allowEfforts: { ...policy.allowEfforts, [change.runtime]: byModel } };
    }
    default:
      return policy;
  }
}

export function usePolicy(bridge: Bridge, calls: Calls, reported: Status | null) {
  // Only laid over the status: the program publishes a saved change before it answers, and a refused one just goes.
  const [underWay, setUnderWay] = useState<Change[]>([]);
  const status = useMemo(
    () =>
      reported?.policy && underWay.length > 0
        ? { ...reported, policy: underWay.reduce(foresee, reported.policy) }
        : reported,
    [reported, underWay],
  );

  async function setPolicy(change: Change): Promise<boolean> {
    setUnderWay((changes) => [...changes, change]);
    const saved = await calls.busily(() => bridge.invoke("set_policy", { change }));
    setUnderWay((changes) => changes.filter((other) => other !== change));
    return saved;
  }

  return {
    status,
    setPolicy,
    props: {
      onSetTools: (tools: string[], to: ToolBucket) => setPolicy({ kind: "tools", tools, to }),
      onSetFolderTools: (root: string, tools: string[], to: ToolBucket | null) =>
        setPolicy({ kind: "folderTools", root, tools, to }),
      onRemoveRoot: (root: string) => setPolicy({ kind: "removeRoot", root }),
      onSetConcurrency: (value: number) => setPolicy({ kind: "concurrency", value }),
      onSetDefaultModel: (runtime: string, model: string) => setPolicy({ kind: "defaultModel", runtime, model }),
      onSetDefaultEffort: (runtime: string, effort: string) => setPolicy({ kind: "defaultEffort", runtime, effort }),
      onSetAllowedModels: (runtime: string, models: string[]) => setPolicy({ kind: "allowModels", runtime, models }),
      onSetAllowedEfforts: (runtime: string, model: string, efforts: string[]) =>
        setPolicy({ kind: "allowEfforts", runtime, model, efforts }),
      onSetPreferredAi: (runtime: string) => setPolicy({ kind: "preferRuntime", runtime }),
      onSetBrowser: (on: boolean) => setPolicy({ kind: "browser", on }),
      onSetPassport: (app: string, on: boolean) => setPolicy({ kind: "passport", app, on }),
      onSetPassportAll: (apps: string[], on: boolean) => setPolicy({ kind: "passportAll", apps, on }),
      onSetAppRuntimes: (app: string, runtimes: string[] | null) => setPolicy({ kind: "appRuntimes", app, runtimes }),
      onSetChats: (app: string, access: Of<"chats">["access"]) => setPolicy({ kind: "chats", app, access }),
      onSetSkill: (app: string, skill: string, on: boolean) => setPolicy({ kind: "skill", app, skill, on }),
      onSetConnection: (app: string, service: string, access: Of<"connection">["access"]) =>
        setPolicy({ kind: "connection", app, service, access }),
      async onSetKeepChats(keep: Of<"keepChats">["keep"]) {
        // Trimming cannot be undone, so it waits until the choice is saved.
        if ((await setPolicy({ kind: "keepChats", keep })) && keep === "words")
          bridge.invoke("tidy_kept_chats", { erase: false }).catch(ignore);
      },
      onEraseKeptChats: () => calls.reported(() => bridge.invoke("tidy_kept_chats", { erase: true })),
      onPickRoot: () => calls.busily(() => bridge.invoke("pick_root")),
      onAddRoot: () => calls.busily(() => bridge.invoke("add_root")),
      onChangeRoot: (from: string) => calls.busily(() => bridge.invoke("change_root", { from })),
      onOpenChromeDebugging: () => calls.reported(() => bridge.invoke("open_chrome_debugging")),
    },
  };
}

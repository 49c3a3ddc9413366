// What the coding agents used, for all of them or for the one AI whose page opened it.
import type { AiView } from "../../lib/ais.ts";
import { baseId } from "../../lib/ais.ts";
import { UsageView } from "../../usage/UsageView.tsx";
import { BackButton, HeadBar } from "../heads.tsx";
import type { WindowView } from "../view.ts";

const withWindows = (ai: AiView) => (ai.limits?.windows.length ?? 0) > 0;

/** An AI's page offers its usage when the worker counts it, or when it has limit windows. */
export function usageEntry(view: Pick<WindowView, "go">, ai: AiView): (() => void) | null {
  const counted = ["claude-code", "codex"].includes(baseId(ai.id));
  return counted || withWindows(ai) ? () => view.go({ set: { usageOpen: true, usageAi: ai.id } }) : null;
}

export function UsageHeader({ view }: { view: WindowView }) {
  const { nav, model } = view;
  const ai = nav.usageAi ? model.ais.find(({ id }) => id === nav.usageAi) : undefined;
  const label = ai ? ai.name : nav.page === "context" ? "Chats" : "Home";
  return (
    <div class="head-page">
      <HeadBar back={<BackButton label={label} onBack={() => view.go({ set: { usageOpen: false, usageAi: null } })} />}>
        <div class="head-main">
          <h1 class="head-title">Usage</h1>
        </div>
      </HeadBar>
    </div>
  );
}

export function UsagePage({ view }: { view: WindowView }) {
  const { props, model, nav } = view;
  const appIcons = Object.fromEntries(model.apps.map(({ id, icon }) => [id, icon]));
  const plans = model.ais.filter(withWindows).map(({ id, name, limits }) => ({ id, displayName: name, limits }));
  return (
    <div class="ct-page">
      {/* The window has the clean look alone. */}
      <UsageView
        only={nav.usageAi}
        days={props.usage}
        appNames={props.usageApps}
        appIcons={appIcons}
        plans={plans}
        clean
      />
    </div>
  );
}

// The AI screen: its header, with the AI's state and facts, and the body of the tab that is open.
import { useState } from "preact/hooks";
import type { AiView } from "../../lib/ais.ts";
import { PickerMenu } from "../../ui/PickerMenu.tsx";
import { LogoTile } from "../../ui/tiles.tsx";
import { BackButton, HeadBar } from "../heads.tsx";
import type { WindowView } from "../view.ts";
import { ComingSoonTab, ModelsTab, OverviewTab, PermissionsTab, SetUpTab } from "./AiTabs.tsx";
import { aiMenu, aiPageOf, comingSoon, headerAction, headerFacts, openModelSearch, stateLine } from "./aiPage.ts";
import { closeAiPage } from "./aiTransition.ts";
import "./AiPage.css";

function AiMenu({ view, ai }: { view: WindowView; ai: AiView }) {
  const [open, setOpen] = useState(false);
  const { props } = view;
  const items = aiMenu(ai, view.model.defaultAi?.id === ai.id);
  if (!items.length) return null;
  const url = ai.known?.url;
  const actions = items.map((item) => ({
    ...item,
    onPick: () => {
      if (item.id === "default") void props.onSetPreferredAi(ai.id);
      else if (url) void props.onOpenListing(url);
    },
  }));
  return <PickerMenu label={`More for ${ai.name}`} actions={actions} open={open} onOpen={setOpen} bar />;
}

function HeaderAction({ view, ai }: { view: WindowView; ai: AiView }) {
  const action = headerAction(ai);
  if (action === "start")
    return (
      <button
        type="button"
        class="aic-act"
        disabled={view.props.busy}
        onClick={() => void view.props.onStartRuntime(ai.id)}
      >
        Start <span translate={false}>{ai.name}</span>
      </button>
    );
  if (action === "offered") return <span class="aic-pill">Offered</span>;
  if (action === "getModels")
    return (
      <button type="button" class="aic-act" onClick={() => openModelSearch(view, ai.id)}>
        Get models
      </button>
    );
  return null;
}

/** The AI's logo, name, state line and action, over its three facts. */
function AiSummary({ view, ai }: { view: WindowView; ai: AiView }) {
  return (
    <div class="aic-summary">
      <div class="aic-head">
        <span class="aic-logo">
          <LogoTile id={ai.id} name={ai.name} />
        </span>
        <span class="aic-words">
          <h1 class="aic-name" translate={false}>
            {ai.name}
          </h1>
          <p class="aic-line">{stateLine(ai)}</p>
        </span>
        <HeaderAction view={view} ai={ai} />
      </div>
      <dl class="aic-facts">
        {headerFacts(ai).map((fact) => (
          <div key={fact.label} class="aic-fact">
            <dt>{fact.label}</dt>
            <dd translate={fact.literal ? false : undefined} title={fact.value}>
              {fact.value}
            </dd>
            <dd class="aic-fact-sub">{fact.sub}</dd>
          </div>
        ))}
      </dl>
    </div>
  );
}

/** An AI still being set up shows its words in the body, over its wizard; one Korvi can't run yet, in the header. */
const summaryBelow = (ai: AiView, first: boolean, settingUp: boolean) => first && settingUp && !comingSoon(ai);

export function AiHeader({ view }: { view: WindowView }) {
  const page = aiPageOf(view);
  if (!page) return null;
  const { ai, first, settingUp } = page;
  const back = first ? (
    <BackButton label={view.nav.addingAi ? "AI subscriptions" : "Home"} onBack={() => void closeAiPage(view)} />
  ) : (
    <BackButton label={ai.name} literal onBack={() => view.go({ set: { aiTab: null } })} />
  );
  return (
    <div class="head-page">
      <HeadBar
        back={back}
        band={first ? "AI" : <span translate={false}>{ai.name}</span>}
        end={<AiMenu view={view} ai={ai} />}
      />
      {!summaryBelow(ai, first, settingUp) && <AiSummary view={view} ai={ai} />}
    </div>
  );
}

/** The AI screen's body: a later tab under its own title, or the first tab of an AI without a limits pane. */
export function AiPage({ view }: { view: WindowView }) {
  const page = aiPageOf(view);
  if (!page || page.shows === "limits") return null;
  const { ai, tab, tabs, first, settingUp } = page;
  let body = <OverviewTab view={view} page={page} />;
  if (tab === "Models") body = <ModelsTab view={view} ai={ai} />;
  else if (tab === "Permissions") body = <PermissionsTab view={view} />;
  else if (first && comingSoon(ai)) body = <ComingSoonTab ai={ai} />;
  else if (page.shows === "setup") body = <SetUpTab view={view} page={page} />;
  return (
    <div class="page-stack aic-screen" data-tab={tab}>
      {summaryBelow(ai, first, settingUp) && <AiSummary view={view} ai={ai} />}
      {tab !== tabs[0] && <h2 class="aic-title">{tab}</h2>}
      {body}
    </div>
  );
}

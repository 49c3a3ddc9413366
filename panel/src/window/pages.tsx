// Which page, header and clean overlay the window shows for what is open: the first rule that holds wins.
import type { ComponentChildren } from "preact";
import { classes } from "../lib/classes.ts";
import { CleanExplore } from "../store/CleanExplore.tsx";
import { ActivityPage } from "./activity/ActivityPage.tsx";
import { LocalAppPane } from "./activity/LocalAppPage.tsx";
import { RequestHeader, RequestPage } from "./activity/RequestPage.tsx";
import { RunPane } from "./activity/RunPane.tsx";
import { AiHeader, AiPage } from "./ais/AiPage.tsx";
import { AiPane } from "./ais/AiPane.tsx";
import { aiOverlay } from "./ais/aiPage.ts";
import { MoreAiPane } from "./ais/MoreAiPane.tsx";
import { AskHeader, AskPage } from "./ask/AskPage.tsx";
import { BadgesHeader, BadgesPage } from "./badges.tsx";
import { ChatsPage, ChatsSubHeader, ChatsSubPage } from "./chats/ChatsPages.tsx";
import { AllAppsHeader, AllAppsPage } from "./home/AllAppsPage.tsx";
import { AppHeader, AppPage } from "./home/AppPage.tsx";
import { HomePane } from "./home/cleanHome.tsx";
import { HomeDeck } from "./home/HomeDeck.tsx";
import { ModelHeader, ModelPagePane } from "./models/ModelPages.tsx";
import { subPageOpen } from "./navigation.ts";
import { FolderPage, FoldersPage } from "./settings/FolderPages.tsx";
import { FolderHeader, FoldersHeader, SectionHeader } from "./settings/headers.tsx";
import { PassportHeader, PassportPage } from "./settings/PassportPages.tsx";
import { SettingsPage } from "./settings/SettingsPage.tsx";
import { deckShown } from "./tour.tsx";
import type { WindowView } from "./view.ts";

/** "models" is drawn by `ModelSearchSheet`, which outlives it while a model's page is open. */
export type Overlay = "home" | "ai" | "localApp" | "run" | "addAi" | "explore" | "models";

/** The clean design's full-window pages, which cover the header and the body. */
export function overlayOf(view: WindowView): Overlay | null {
  const { nav, props } = view;
  const sub = subPageOpen(nav);
  if (nav.page === "status" && !sub && !nav.searchOpen && !view.tour.running) return "home";
  if (nav.openRequest) return null;
  if (nav.gettingRuntime) return nav.openModel ? null : "models";
  if (nav.openRun) return "run";
  if (nav.openLocalApp) return "localApp";
  if (nav.openAi && aiOverlay(view)) return "ai";
  if (nav.addingAi && !nav.openAi) return "addAi";
  if (nav.page === "explore" && !sub && !nav.searchOpen && props.catalog.length > 0) return "explore";
  return null;
}

export function PageHeader({ view, fallback }: { view: WindowView; fallback: ComponentChildren }) {
  const { nav } = view;
  if (nav.openRequest) return <RequestHeader view={view} />;
  if (nav.page === "settings" && nav.sectionOpen && !subPageOpen(nav)) return <SectionHeader view={view} />;
  if (nav.openFolder) return <FolderHeader view={view} />;
  if (nav.foldersOpen) return <FoldersHeader view={view} />;
  if (nav.openModel) return <ModelHeader view={view} />;
  if (nav.askOpen) return <AskHeader view={view} />;
  if (nav.passportPage) return <PassportHeader view={view} />;
  if (nav.badgesOpen || nav.openBadge) return <BadgesHeader view={view} />;
  if (nav.allChatsOpen || nav.usageOpen) return <ChatsSubHeader view={view} />;
  if (nav.openAi) return <AiHeader view={view} />;
  if (nav.openApp) return <AppHeader view={view} />;
  if (nav.allAppsOpen) return <AllAppsHeader view={view} />;
  return <>{fallback}</>;
}

/** The open sub-page, in the body, or null for the tab page. */
function subPage(view: WindowView): ComponentChildren {
  const { nav } = view;
  if (nav.openRequest) return <RequestPage view={view} />;
  if (nav.openFolder) return <FolderPage view={view} />;
  if (nav.foldersOpen) return <FoldersPage view={view} />;
  if (nav.openModel) return <ModelPagePane view={view} />;
  if (nav.askOpen) return <AskPage view={view} />;
  if (nav.passportPage) return <PassportPage view={view} />;
  if (nav.badgesOpen || nav.openBadge) return <BadgesPage view={view} />;
  if (nav.allChatsOpen || nav.usageOpen) return <ChatsSubPage view={view} />;
  if (nav.openAi) return <AiPage view={view} />;
  if (nav.openApp) return <AppPage view={view} />;
  if (nav.allAppsOpen) return <AllAppsPage view={view} />;
  return null;
}

function Screen({ on, children }: { on: boolean; children: ComponentChildren }) {
  return (
    <div class={classes("screen", !on && "screen-off")} aria-hidden={!on || undefined}>
      {on && children}
    </div>
  );
}

export function Pages({ view }: { view: WindowView }) {
  const sub = subPageOpen(view.nav) ? subPage(view) : null;
  const { page } = view.nav;
  const on = (name: typeof page) => !sub && page === name;
  return (
    <div class="screens">
      <Screen on={!!sub}>{sub}</Screen>
      <Screen on={on("status")}>{deckShown(view) && <HomeDeck view={view} />}</Screen>
      <Screen on={on("activity")}>
        <ActivityPage view={view} />
      </Screen>
      <Screen on={on("context")}>
        <ChatsPage view={view} />
      </Screen>
      <Screen on={on("explore")}>{null}</Screen>
      <Screen on={on("settings")}>
        <SettingsPage view={view} />
      </Screen>
    </div>
  );
}

function ExplorePane({ view, folded }: { view: WindowView; folded: boolean }) {
  const paired = new Set(view.model.apps.flatMap(({ id, listing }) => [id, listing?.id ?? []].flat()));
  return (
    <CleanExplore
      catalog={view.props.catalog}
      sections={view.props.exploreSections}
      paired={({ id }) => paired.has(id)}
      onPick={(id) => view.go({ set: { openApp: id } })}
      onAct={(listing) => {
        const address = paired.has(listing.id) ? (listing.openUrl ?? listing.url) : listing.url;
        if (address) void view.props.onOpenListing(address);
      }}
      folded={folded}
      onBack={folded ? () => view.show("status") : null}
    />
  );
}

interface OverlayProps {
  view: WindowView;
  overlay: Overlay;
  folded: boolean;
  onFold: (folded: boolean) => void;
  spread: boolean;
  onSpread: (spread: boolean) => void;
}

export function Overlays({ view, overlay, folded, onFold, spread, onSpread }: OverlayProps) {
  switch (overlay) {
    case "home":
      return <HomePane view={view} folded={folded} onFold={onFold} spread={spread} onSpread={onSpread} />;
    case "run":
      return <RunPane view={view} />;
    case "localApp":
      return <LocalAppPane view={view} />;
    case "explore":
      return <ExplorePane view={view} folded={folded} />;
    case "ai":
      return <AiPane view={view} />;
    case "addAi":
      return <MoreAiPane view={view} />;
    case "models":
      return null;
  }
}

// The search overlay over the window: what it searches, and where each of its results leads.
import { useMemo } from "preact/hooks";
import type { Chat } from "../../lib/chats.ts";
import { chatKey } from "../../lib/chatWords.ts";
import { deployment } from "../../lib/deployment.ts";
import { SearchOverlay } from "../../search/SearchOverlay.tsx";
import type { SearchRun } from "../../search/searching.ts";
import { builtinCatalogue } from "../../store/builtinCatalogue.ts";
import { appNameOf, runTitle } from "../activity/activity.ts";
import { openAiPage } from "../ais/aiTransition.ts";
import { openAsk } from "../ask/askTransition.ts";
import type { WindowModel } from "../model.ts";
import type { WindowView } from "../view.ts";
import { useChatApps } from "./ChatsTab.tsx";
import { chatOwner, chatsAvailable, everyChat } from "./chatsRules.ts";

function searchRuns({ runs, apps }: Pick<WindowModel, "runs" | "apps">): SearchRun[] {
  return runs.map((run) => {
    const app = appNameOf(run, apps);
    const icon = apps.find(({ id }) => id === run.appId)?.icon ?? null;
    return { id: run.run, title: runTitle(run, app), app: app ?? "", icon, at: run.at };
  });
}

/** The builder's page: the catalogue's listing, else the one Korvi ships with, else the builder's own address. */
function builderAddress(view: WindowView): string {
  const listed = (list: typeof builtinCatalogue) => list.find(({ id }) => id === "builder")?.url;
  return listed(view.props.catalog) ?? listed(builtinCatalogue) ?? deployment.apps.builder;
}

function Search({ view }: { view: WindowView }) {
  const { props, model } = view;
  const apps = useChatApps(view);
  const every = everyChat(props);
  const runs = useMemo(() => searchRuns(model), [model]);
  const close = () => view.go({ set: { searchOpen: false } });
  const build = builderAddress(view);
  const openChat = (chat: Chat) => {
    view.show("context");
    view.go({ set: { pickedLocalApp: null, chatAt: chatKey(chat) } });
  };
  return (
    <SearchOverlay
      apps={model.apps}
      ais={model.installed}
      chats={chatsAvailable(props) ? every : []}
      runs={runs}
      appOf={chatOwner(apps)}
      onClose={close}
      onApp={(id) => view.go({ set: { searchOpen: false, openApp: id } })}
      onAi={(id) => {
        close();
        void openAiPage(view, id);
      }}
      onRun={(id) => {
        view.show("activity");
        view.go({ set: { openRun: id } });
      }}
      onChat={openChat}
      onAskAbout={
        props.onQuickAsk
          ? (text) => {
              close();
              void openAsk(view, text);
            }
          : null
      }
      onExplore={props.catalog.length > 0 ? () => view.show("explore") : null}
      onBuild={() => void props.onOpenListing(build)}
    />
  );
}

export function SearchPane({ view }: { view: WindowView }) {
  return view.nav.searchOpen ? <Search view={view} /> : null;
}

// The Chats tab, the page of all chats, usage, and the search overlay, fed from the window's view.
import type { WindowView } from "../view.ts";
import { AllChatsHeader, AllChatsPage } from "./AllChatsPage.tsx";
import { ChatsTab } from "./ChatsTab.tsx";
import { UsageHeader, UsagePage } from "./UsagePage.tsx";

export { SearchPane } from "./SearchPane.tsx";

/** The Chats tab's page. */
export function ChatsPage({ view }: { view: WindowView }) {
  return <ChatsTab view={view} />;
}

/** The sub-pages: usage over all chats, since usage may open from there. Null when neither is open. */
export function ChatsSubPage({ view }: { view: WindowView }) {
  if (view.nav.usageOpen) return <UsagePage view={view} />;
  if (view.nav.allChatsOpen) return <AllChatsPage view={view} />;
  return null;
}

export function ChatsSubHeader({ view }: { view: WindowView }) {
  if (view.nav.usageOpen) return <UsageHeader view={view} />;
  if (view.nav.allChatsOpen) return <AllChatsHeader view={view} />;
  return null;
}

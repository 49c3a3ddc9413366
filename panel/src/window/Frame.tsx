// The frame's smaller pieces: the update cards, the tab bar and the unfold button.
import { useLayoutEffect, useState } from "preact/hooks";
import { useTimeout } from "../lib/timers.ts";
import { ChatIcon, CompassIcon, DownloadIcon, HistoryIcon, RoundGridIcon, SearchIcon } from "../ui/icons.tsx";
import type { Page } from "./navigation.ts";
import type { WindowView } from "./view.ts";

const percentOf = (done: number, total: number | null | undefined) =>
  total ? `${Math.round((done / total) * 100)}%` : null;

export function UpdateCards({ view, onReady }: { view: WindowView; onReady: () => void }) {
  const { update, updateDownload, onRestartToUpdate } = view.props;
  if (update && onRestartToUpdate)
    return (
      <div class="update-card">
        <DownloadIcon />
        <span class="update-words">
          <b>Korvi {update} is ready</b>
          <small>Restart to finish updating</small>
        </span>
        <button type="button" class="btn btn-go" onClick={onReady}>
          Restart
        </button>
      </div>
    );
  if (!updateDownload || update) return null;
  const percent = percentOf(updateDownload.done, updateDownload.total);
  const share = updateDownload.total ? Math.min(1, updateDownload.done / updateDownload.total) : 0;
  return (
    <button type="button" class="update-card" onClick={view.openUpdate}>
      <DownloadIcon />
      <span class="update-words">
        <b>Downloading Korvi {updateDownload.version}</b>
        <small>{percent ?? "Starting…"}</small>
        <span class="update-bar" aria-hidden="true">
          <span style={{ width: `${share * 100}%` }} />
        </span>
      </span>
    </button>
  );
}

/** The third tab is Chats while there are chats to carry on, else Explore, when there is a catalogue. */
export function TabBar({ view, chats }: { view: WindowView; chats: boolean }) {
  const explore = !chats && view.props.catalog.length > 0;
  type Tab = readonly [Page, string, () => preact.JSX.Element];
  const tabs: Tab[] = [
    ["status", "Home", RoundGridIcon],
    ["activity", "Activity", HistoryIcon],
    ...(chats ? [["context", "Chats", ChatIcon] as const] : []),
    ...(explore ? [["explore", "Explore", CompassIcon] as const] : []),
  ];
  return (
    <nav class="tabs ms-tabs ch-bar" aria-label="Sections">
      {tabs.map(([page, label, Icon]) => (
        <button
          key={page}
          type="button"
          class="tab"
          data-page={page}
          aria-pressed={view.nav.page === page}
          onClick={() => view.show(page)}
        >
          <Icon />
          <span>{label}</span>
        </button>
      ))}
      <button
        type="button"
        class="tab ms-find"
        aria-label="Search"
        title="Search"
        onClick={() => {
          view.props.onReadAllChats();
          view.go({ set: { searchOpen: true } });
        }}
      >
        <SearchIcon />
        <span aria-hidden="true">Search</span>
      </button>
    </nav>
  );
}

const backButtons = ".ch-back, .ce-round[aria-label='Back'], .banner .back";

/** Level with the page's back button, measured after each drawing and once the page has settled. */
export function UnfoldButton({ onUnfold, drawn }: { onUnfold: () => void; drawn: unknown }) {
  const [top, setTop] = useState<number | null>(null);
  const [settled, settle] = useState(0);
  const measure = () => {
    const app = document.querySelector("main .app");
    const back = [...document.querySelectorAll<HTMLElement>(backButtons)].find((button) => button.offsetParent);
    if (!app || !back) return setTop(null);
    const { top: appTop } = app.getBoundingClientRect();
    const box = back.getBoundingClientRect();
    setTop(box.top + box.height / 2 - appTop - 18);
  };
  // After every drawing: a page's back button moves with more than the page's key. Equal places draw nothing more.
  useLayoutEffect(measure);
  useTimeout(() => settle(settled + 1), 450, drawn);
  return (
    <button
      type="button"
      class="fold-out"
      aria-label="Unfold"
      title="Unfold"
      style={top === null ? undefined : { top: `${top}px` }}
      onClick={onUnfold}
    >
      <svg viewBox="0 0 24 24" width="16" height="16" aria-hidden="true">
        <path d="M7 14l5-5 5 5" fill="none" stroke="currentColor" stroke-width="1.8" stroke-linecap="round" />
      </svg>
    </button>
  );
}

// Every paired app on one page, its header, and the field that searches it.
import { AiMark } from "../../ui/AiMark.tsx";
import { ChevronLeftIcon, ChevronRightIcon, CloseIcon, SearchIcon } from "../../ui/icons.tsx";
import { AppIcon } from "../../ui/tiles.tsx";
import { aiNameOf } from "../activity/runPage.tsx";
import type { WindowView } from "../view.ts";
import { type AppListRow, allAppGroups, searchFrom, setAppsSearch, useAppsSearch } from "./allApps.ts";
import "./deckParts.css";
import "./AllApps.css";

function Row({ view, row }: { view: WindowView; row: AppListRow }) {
  const { app, line, warn, when, ai } = row;
  return (
    <li>
      <button type="button" class="rv-row home-app" onClick={() => view.go({ set: { openApp: app.id } })}>
        <AppIcon app={app} />
        <span class="rv-words">
          <b translate={false}>{app.name}</b>
          {line && <small class={warn ? "is-warn" : undefined}>{line}</small>}
        </span>
        <span class="home-app-end">
          {when && <small>{when}</small>}
          {ai && (
            <span class="home-app-ai" role="img" aria-label={`Last ran on ${aiNameOf(view, ai)}`}>
              <AiMark kind={ai} name={aiNameOf(view, ai)} size={18} />
            </span>
          )}
        </span>
        <ChevronRightIcon />
      </button>
    </li>
  );
}

export function AllAppsPage({ view }: { view: WindowView }) {
  const [search] = useAppsSearch();
  const { model, props } = view;
  const serving = {
    grace: view.grace,
    paused: !!props.status?.paused,
    toneOk: model.tone.tone === "ok",
    live: !!props.status?.connected,
  };
  const groups = allAppGroups(model.apps, model.week, model.runs, serving, search);
  const none = groups.every(({ rows }) => rows.length === 0);
  return (
    <div class="home-apps">
      {none && search.trim() ? (
        <p class="home-apps-none">
          Nothing for “<span translate={false}>{search.trim()}</span>”
        </p>
      ) : (
        groups.map((group) => (
          <section key={group.title ?? "all"} class="home-apps-group" aria-label={group.title ?? "Apps"}>
            {group.title && <h2>{group.title}</h2>}
            <ul>
              {group.rows.map((row) => (
                <Row key={row.app.id} view={view} row={row} />
              ))}
            </ul>
          </section>
        ))
      )}
    </div>
  );
}

export function AllAppsHeader({ view }: { view: WindowView }) {
  const back = () => {
    setAppsSearch("");
    view.go({ set: { allAppsOpen: false } });
  };
  return (
    <div class="home-head">
      <button type="button" class="icon-btn back home-round" aria-label="Back to Home" onClick={back}>
        <ChevronLeftIcon />
      </button>
      <h1 class="home-head-title">Apps</h1>
      {view.props.catalog.length > 0 && (
        <button type="button" class="btn home-head-pill" onClick={() => view.show("explore")}>
          Explore
        </button>
      )}
    </div>
  );
}

/** Below the tab bar, while the all-apps list is open on its own and long enough to need it. */
export function AppsSearchField({ view }: { view: WindowView }) {
  const [search, setSearch] = useAppsSearch();
  const count = view.model.apps.length;
  if (!view.nav.allAppsOpen || view.nav.openApp || count < searchFrom) return null;
  return (
    <div class="home-find">
      <SearchIcon />
      <input
        type="search"
        placeholder={`Search ${count} apps`}
        aria-label="Search your apps"
        value={search}
        onInput={({ currentTarget }) => setSearch(currentTarget.value)}
        onKeyDown={(event) => {
          if (event.key === "Escape" && search) {
            event.preventDefault();
            setSearch("");
          }
        }}
      />
      {search && (
        <button type="button" class="icon-btn" aria-label="Clear" title="Clear" onClick={() => setSearch("")}>
          <CloseIcon />
        </button>
      )}
    </div>
  );
}

// The Chats tab: the chats of every app or of one, or, while there are none, the apps at work and a way to bring
// chats in from an export.
import { useMemo, useState } from "preact/hooks";
import { ChatsView } from "../../chats/ChatsView.tsx";
import { classes } from "../../lib/classes.ts";
import type { LocalApp } from "../../lib/localApps.ts";
import { ChevronRightIcon, CloseIcon, HistoryIcon } from "../../ui/icons.tsx";
import { rove } from "../../ui/roving.ts";
import { AppIcon, LogoTile } from "../../ui/tiles.tsx";
import { TokenLine } from "../../usage/TokenLine.tsx";
import { chatsOf } from "../activity/localApp.ts";
import type { WindowView } from "../view.ts";
import {
  type AppChoice,
  appChoices,
  carryAis,
  chatApps,
  chatOwner,
  everyChat,
  exportPages,
  shelfApps,
  shelfLine,
  shelfTip,
  shortName,
  showsImportPanel,
} from "./chatsRules.ts";
import { FolderMenu, FolderNoteLine } from "./FolderMenu.tsx";
import { importChats, useImport } from "./importing.ts";
import "./ChatsTab.css";

/** The local apps as the Chats tab knows them: with the chats that name them, and their fetched icons. */
export function useChatApps(view: WindowView) {
  const { localApps } = view.props;
  const every = everyChat(view.props);
  return useMemo(() => chatApps(localApps, every, view.icons), [localApps, every, view.icons]);
}

export function ImportNote() {
  const { note } = useImport();
  if (!note) return null;
  return (
    <p class={classes("ct-note", note.failed && "is-failed")} role={note.failed ? "alert" : "status"}>
      {note.text}
    </p>
  );
}

export function ImportButton({ view, className = "btn" }: { view: WindowView; className?: string }) {
  const { running } = useImport();
  return (
    <button
      type="button"
      class={className}
      aria-busy={running || undefined}
      onClick={() => void importChats(view.props)}
    >
      {running ? "Importing…" : "Import"}
    </button>
  );
}

function AppFace({ app }: { app: LocalApp & { mark?: string | null } }) {
  if (!app.icon && app.mark) return <LogoTile id={app.mark} name={app.name} />;
  return <AppIcon app={{ name: shortName(app.name), icon: app.icon }} />;
}

function AppFilter({ view, choices, all }: { view: WindowView; choices: AppChoice[]; all: number }) {
  const picked = view.nav.pickedLocalApp;
  const pick = (name: string | null) => view.go({ set: { pickedLocalApp: name === picked ? null : name } });
  const buttons = [
    {
      key: "",
      pressed: picked === null,
      label: `All, ${all}`,
      onPress: () => pick(null),
      face: null,
      text: "All",
      count: all,
    },
    ...choices.map((choice) => ({
      key: choice.app.name,
      pressed: choice.app.name === picked,
      label: choice.label,
      onPress: () => pick(choice.app.name),
      face: <AppFace app={choice.app} />,
      text: choice.name,
      count: choice.chats,
      running: choice.running,
    })),
  ];
  const entry = Math.max(
    0,
    buttons.findIndex(({ pressed }) => pressed),
  );
  const onKey = (event: KeyboardEvent, at: number) => {
    const to = rove(event.key, ["ArrowLeft", "ArrowRight"], at, buttons.length);
    if (to === undefined) return;
    event.preventDefault();
    (event.currentTarget as HTMLElement).parentElement?.querySelectorAll("button")[to]?.focus();
  };
  return (
    <div class="ct-apps" role="toolbar" aria-label="App">
      {buttons.map((each, at) => (
        <button
          key={each.key}
          type="button"
          class="ct-app"
          aria-pressed={each.pressed}
          aria-label={each.label}
          tabIndex={at === entry ? 0 : -1}
          onClick={each.onPress}
          onKeyDown={(event) => onKey(event, at)}
        >
          {each.face}
          <span class="ct-app-name" translate={each.face ? false : undefined}>
            {each.text}
          </span>
          <span class="ct-app-count">{each.count}</span>
          {"running" in each && (each.running ?? 0) > 0 && <span class="ct-app-live" aria-hidden="true" />}
        </button>
      ))}
    </div>
  );
}

function CodingShelf({ view }: { view: WindowView }) {
  const apps = shelfApps(view.props.localApps ?? []);
  if (apps.length === 0) return null;
  return (
    <section class="ct-shelf" aria-labelledby="ct-shelf-title">
      <h2 id="ct-shelf-title" class="ct-title">
        Coding apps
      </h2>
      <ul class="ct-tiles">
        {apps.map((app) => (
          <li key={app.name}>
            <button
              type="button"
              class="ct-tile"
              title={shelfTip(app) || undefined}
              onClick={() => view.go({ set: { openLocalApp: app.name } })}
            >
              <AppIcon app={{ name: shortName(app.name), icon: app.icon ?? view.icons[app.name] }} />
              <span class="ct-tile-name" translate={false}>
                {shortName(app.name)}
              </span>
              <span class="ct-tile-line">{shelfLine(app)}</span>
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}

function ImportPanel({ view }: { view: WindowView }) {
  return (
    <section class="ct-import" aria-labelledby="ct-import-title">
      <h2 id="ct-import-title" class="ct-import-title">
        Bring your chats
      </h2>
      <p class="ct-import-line">From any AI app's export. They stay on this computer.</p>
      <ImportButton view={view} className="btn btn-go" />
      <ImportNote />
      <p class="ct-import-foot">
        <span>Export first:</span>
        {Object.entries(exportPages).map(([name, url]) => (
          <button key={name} type="button" class="ct-link" onClick={() => view.props.onOpenListing(url)}>
            {name}
          </button>
        ))}
      </p>
    </section>
  );
}

function KeepCard({ view }: { view: WindowView }) {
  const { onSetKeepChats, status } = view.props;
  if (status?.policy?.keepChats !== "ask" || !onSetKeepChats) return null;
  return (
    <section class="ct-keep" aria-labelledby="ct-keep-title">
      <span class="ct-keep-words">
        <b id="ct-keep-title">Keep your chats?</b>
        <small>Claude Code deletes them after 30 days</small>
      </span>
      <button type="button" class="btn btn-go" disabled={view.props.busy} onClick={() => onSetKeepChats("words")}>
        Keep
      </button>
      <button
        type="button"
        class="icon-btn"
        aria-label="Not now"
        title="Not now"
        disabled={view.props.busy}
        onClick={() => onSetKeepChats("off")}
      >
        <CloseIcon />
      </button>
    </section>
  );
}

/** The week's tokens, and the ways to every chat and to where each has been. */
function ChatsLinks({ view, onHistory }: { view: WindowView; onHistory: () => void }) {
  const { chatTokens } = view.props;
  return (
    <div class="ct-links">
      {chatTokens && (
        <TokenLine tokens={chatTokens} onOpen={() => view.go({ set: { usageOpen: true, usageAi: null } })} />
      )}
      <span class="ct-link-row">
        <button type="button" class="ct-pill" onClick={() => view.go({ set: { allChatsOpen: true } })}>
          All chats
          <ChevronRightIcon />
        </button>
        <button type="button" class="ct-pill" onClick={onHistory}>
          <HistoryIcon />
          History
        </button>
      </span>
    </div>
  );
}

export function ChatsTab({ view }: { view: WindowView }) {
  const { props, nav } = view;
  const [history, setHistory] = useState(false);
  const { added } = useImport();
  const apps = useChatApps(view);
  const every = everyChat(props);
  const recent = props.chats;

  if (showsImportPanel(props))
    return (
      <div class="ct-page">
        <CodingShelf view={view} />
        <ImportPanel view={view} />
      </div>
    );

  const picked = apps.find(({ name }) => name === nav.pickedLocalApp) ?? null;
  const source = props.allChats ?? recent ?? [];
  const choices = (props.localApps?.length ?? 0) > 0 ? appChoices(apps, source, nav.pickedLocalApp) : null;
  const owner = picked ? null : chatOwner(apps);
  const name = picked && shortName(picked.name);
  const openPicked = () => picked && view.go({ set: { openLocalApp: picked.name } });
  const readOlder = () => props.onReadAllChats();

  return (
    <div class="ct-page">
      <ChatsView
        key={`${nav.homeRemount} ${nav.pickedLocalApp} ${added}`}
        chats={picked ? chatsOf(picked, props.allChats ?? recent ?? []) : recent}
        whole={!!picked}
        older={picked ? undefined : props.allChats}
        onReadOlder={picked ? undefined : readOlder}
        every={every}
        onShowFile={props.onShowChatIndex}
        who={name}
        empty={name ? `No chats in ${name}.` : undefined}
        title={
          name ? (
            <button type="button" class="ct-title-app" onClick={openPicked} translate={false}>
              {name}
            </button>
          ) : (
            "All chats"
          )
        }
        history={history}
        onHistory={setHistory}
        onPreview={props.onPreviewChat}
        onContinue={props.onContinueChat}
        onOpen={(url) => void props.onOpenChat(url)}
        head={choices && <AppFilter view={view} choices={choices} all={source.length} />}
        more={
          <>
            <ChatsLinks
              view={view}
              onHistory={() => {
                props.onReadAllChats();
                setHistory(true);
              }}
            />
            <ImportNote />
            <FolderNoteLine />
            <KeepCard view={view} />
          </>
        }
        rows
        lane
        appOf={owner ?? undefined}
        faceOf={owner ?? undefined}
        onOpenApp={props.onOpenAppNamed}
        carryAis={carryAis(view.model.installed)}
        carryApps={apps}
        chatAt={nav.chatAt}
        onChatAt={() => view.go({ set: { chatAt: null } })}
        openAt={nav.folderAt}
        onOpenedAt={() => view.go({ set: { folderAt: null } })}
        folderMenu={(folder) => <FolderMenu view={view} {...folder} />}
      />
    </div>
  );
}

/** The start of the header on the Chats tab: the filtered app's page, else importing. */
export function ChatsHeaderStart({ view }: { view: WindowView }) {
  const apps = useChatApps(view);
  const picked = apps.find(({ name }) => name === view.nav.pickedLocalApp);
  if (picked)
    return (
      <button type="button" class="ct-pill" onClick={() => view.go({ set: { openLocalApp: picked.name } })}>
        Details
      </button>
    );
  return <ImportButton view={view} className="ct-pill" />;
}

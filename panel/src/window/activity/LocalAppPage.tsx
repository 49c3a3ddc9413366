// A local AI app's page: its AIs at work, its chats and its folders, and moving chats into it from another app.
import { useState } from "preact/hooks";
import type { LocalApp } from "../../lib/localApps.ts";
import { agoText } from "../../lib/times.ts";
import { shortPath } from "../../lib/words.ts";
import { AiMark } from "../../ui/AiMark.tsx";
import type { MenuAction } from "../../ui/MenuItems.tsx";
import { PickerMenu } from "../../ui/PickerMenu.tsx";
import { AppIcon } from "../../ui/tiles.tsx";
import { BackButton, HeadBar } from "../heads.tsx";
import { PageGroup, PressRow } from "../settings/parts.tsx";
import type { WindowView } from "../view.ts";
import { plural } from "./activity.ts";
import { moveFinding } from "./kept.ts";
import { aiRows, chatRows, chatsOf, folderRows, localAppLine, moveSources, plainName, shownChats } from "./localApp.ts";
import "./LocalAppPage.css";

export function openLocalAppOf(view: WindowView): LocalApp | null {
  return view.props.localApps?.find(({ name }) => name === view.nav.openLocalApp) ?? null;
}

const sentenceOf = (refusal: unknown) => (refusal instanceof Error ? refusal.message : String(refusal));

const backLabels: Partial<Record<WindowView["nav"]["page"], string>> = { context: "Chats", activity: "Activity" };

function MoveMenu({ view, app }: { view: WindowView; app: LocalApp }) {
  const [open, setOpen] = useState(false);
  const sources = moveSources(app, view.props.localApps ?? []);
  if (sources.length === 0 || !app.bundle) return null;
  const into = app.bundle;
  const say = (text: string, failed: boolean) => moveFinding.set({ app: app.name, text, failed });

  async function look(source: LocalApp & { bundle: string }, opener: Element | null) {
    moveFinding.set(null);
    try {
      const found = await view.props.onMoveApp(source.bundle, into, true);
      const count = found.chats ?? 0;
      if (count === 0) return say(`No chats in ${plainName(source.name)} to move.`, false);
      const shape = found.shape ?? null;
      view.confirm({
        kind: "moveChats",
        from: source.bundle,
        to: into,
        source: source.name,
        target: app.name,
        count,
        shape,
        opener,
      });
    } catch (refusal) {
      say(sentenceOf(refusal), true);
    }
  }

  const actions: MenuAction[] = sources.map((source) => ({
    id: source.bundle,
    label: `Move chats from ${plainName(source.name)}`,
    disabled: view.props.busy,
    onPick: (opener) => void look(source, opener),
  }));
  return <PickerMenu label={`More for ${plainName(app.name)}`} actions={actions} open={open} onOpen={setOpen} bar />;
}

export function LocalAppHeader({ view }: { view: WindowView }) {
  const app = openLocalAppOf(view);
  return (
    <HeadBar
      back={
        <BackButton
          label={backLabels[view.nav.page] ?? "Back"}
          onBack={() => view.go({ set: { openLocalApp: null } })}
        />
      }
      end={app && <MoveMenu view={view} app={app} />}
    />
  );
}

export function LocalAppPage({ view }: { view: WindowView }) {
  const [finding] = moveFinding.useKept();
  const app = openLocalAppOf(view);
  if (!app) return null;
  const { props } = view;
  const chats = chatsOf(app, props.allChats ?? props.chats ?? []);
  const note = finding?.app === app.name ? finding : view.moveNote;
  const ais = aiRows(app);
  const name = plainName(app.name);

  const open = (bundle: string) => {
    moveFinding.set(null);
    props
      .onOpenLocalApp(bundle)
      .catch((refusal) => moveFinding.set({ app: app.name, text: sentenceOf(refusal), failed: true }));
  };

  /** Chats, filtered to this app, opening one chat or one folder there. */
  const toChats = (at: { chatAt?: string; folderAt?: string }) => {
    view.show("context");
    view.go({ set: { pickedLocalApp: app.name, ...at } });
  };

  return (
    <div class="page-stack cl-page">
      <div class="cl-head">
        <span class="cl-icon">
          <AppIcon app={{ name, icon: app.icon ?? view.icons[app.name] }} />
        </span>
        <span class="cl-words">
          <h1 class="cl-name" translate={false}>
            {name}
          </h1>
          <p class="cl-line">{localAppLine(app)}</p>
        </span>
        {app.bundle && (
          <button type="button" class="btn btn-go" onClick={() => app.bundle && open(app.bundle)}>
            Open
          </button>
        )}
      </div>
      {note && (
        <p class="cl-note" role="status" data-failed={note.failed || undefined}>
          {note.text}
        </p>
      )}
      {ais.length > 0 && (
        <PageGroup title="AIs">
          {ais.map(({ id, name, count }) => (
            <li key={id} class="page-row">
              <AiMark kind={id} name={name} size={28} />
              <span class="page-words">
                <span class="page-name" translate={false}>
                  {name}
                </span>
              </span>
              <span class="page-value">{count} running</span>
            </li>
          ))}
        </PageGroup>
      )}
      {chats.length > 0 && (
        <PageGroup title="Chats">
          {chatRows(chats).map(({ chat, place, ago }) => (
            <PressRow
              key={chat.id}
              name={chat.title}
              literal
              line={<PlaceLine place={place} ago={ago} />}
              onPress={() => toChats({ chatAt: chat.id })}
            />
          ))}
          {chats.length > shownChats && <PressRow name={`All ${chats.length} chats`} onPress={() => toChats({})} />}
        </PageGroup>
      )}
      {app.folders.length > 0 && (
        <PageGroup title="Folders">
          {folderRows(app, chats).map(({ path, name, latest, count }) => (
            <PressRow
              key={path}
              name={name}
              literal
              line={<PlaceLine place={latest?.title ?? shortPath(path)} ago={latest && agoText(latest.at)} />}
              value={count > 0 ? plural(count, "chat") : undefined}
              onPress={() => toChats({ folderAt: path })}
            />
          ))}
        </PageGroup>
      )}
    </div>
  );
}

/** A row's line: a folder, a chat or an AI by its own name, and how long ago. */
function PlaceLine({ place, ago }: { place: string; ago?: string | null }) {
  return (
    <>
      <span translate={false}>{place}</span>
      {ago && " · "}
      {ago}
    </>
  );
}

/** The page as a clean overlay over the window: its own bar, and the page scrolling beneath. */
export function LocalAppPane({ view }: { view: WindowView }) {
  return (
    <div class="cl-pane">
      <header class="cl-top">
        <LocalAppHeader view={view} />
      </header>
      <div class="cl-body">
        <LocalAppPage view={view} />
      </div>
    </div>
  );
}

// A paired app's page or a listing's: the card of an app this machine serves, else the listing's sheet; and its header.
import { useState } from "preact/hooks";
import { AppMenuCard, type AppMenuCardProps } from "../../home/AppMenuCard.tsx";
import { AppFace } from "../../home/cleanApps.tsx";
import { useIconColour } from "../../home/hero/pictures.ts";
import { baseId } from "../../lib/ais.ts";
import { knownRuntime } from "../../lib/runtimeCatalogue.ts";
import { mediumDate, minutesText } from "../../lib/times.ts";
import { hostOf } from "../../lib/words.ts";
import { ConnectedAppSheet, type SheetFact } from "../../store/ConnectedAppSheet.tsx";
import { ListPicker } from "../../ui/ListPicker.tsx";
import type { MenuAction } from "../../ui/MenuItems.tsx";
import { PickerMenu } from "../../ui/PickerMenu.tsx";
import { AppActivityTab, AppPermissionsTab, AppTabBack } from "../activity/AppTabs.tsx";
import { appNameOf, runTitle, runtimeOf } from "../activity/activity.ts";
import { sharesPassport } from "../activity/rules.ts";
import { aiNameOf } from "../activity/runPage.tsx";
import { BackButton, HeadBar } from "../heads.tsx";
import type { WindowView } from "../view.ts";
import {
  type AppSubject,
  accountsOf,
  aiChoices,
  aiLabel,
  appMenuItems,
  appRuntimesOf,
  appSubject,
  canDo,
  cardLine,
  moreListings,
  openAddress,
  pairedTo,
  recentRuns,
  showsCard,
  siteAddress,
  timeShare,
} from "./appPage.ts";
import { tasksWord } from "./deckRules.ts";
import { useSiteShot } from "./siteShots.ts";
import "./AppPage.css";

const subjectOf = (view: WindowView) => appSubject(view.nav.openApp, view.model.apps, view.props.catalog);

/** The account of its AI that each app uses, as chosen here: kept while the window lives. */
const chosenAccounts = new Map<string, string>();

function AccountPicker({ view, appId, runtime }: { view: WindowView; appId: string; runtime: string }) {
  const accounts = accountsOf(view.model.installed, runtime);
  const [open, setOpen] = useState(false);
  const [chosen, setChosen] = useState(() => chosenAccounts.get(appId) ?? runtime);
  return (
    <ListPicker
      value={accounts.some(({ id }) => id === chosen) ? chosen : runtime}
      options={accounts.map(({ id, name }) => ({
        value: id,
        short: name,
        said: id.includes("@") ? id.slice(id.indexOf("@") + 1) : name,
      }))}
      label="Account this app uses"
      open={open}
      onOpen={setOpen}
      onPick={(id) => {
        chosenAccounts.set(appId, id);
        setChosen(id);
      }}
      translate={false}
    />
  );
}

function AppCard({
  view,
  subject,
}: {
  view: WindowView;
  subject: AppSubject & { app: NonNullable<AppSubject["app"]> };
}) {
  const { props, model } = view;
  const { app } = subject;
  const policy = props.status?.policy ?? null;
  const own = model.runs.filter(({ appId }) => appId === app.id);
  const weekRuns = model.week.runs.filter(({ appId }) => appId === app.id);
  const live = own.find((run) => !run.end) ?? null;
  const runtime = own[0] ? runtimeOf(own[0]) : null;
  const share = timeShare(model.week.runs, app.id);
  const address = openAddress(subject);
  const choices = aiChoices(model.installed, appRuntimesOf(policy, app.id));
  const card: AppMenuCardProps = {
    name: app.name,
    icon: <AppFace app={app} size={72} />,
    line: cardLine(weekRuns.length, !!live),
    onOpen: address ? () => void props.onOpenListing(address) : null,
    onAccess: () => view.go({ set: { appTab: "permissions" } }),
    onActivity: () => view.go({ set: { appTab: "activity" } }),
    ai: runtime
      ? {
          id: runtime,
          name: aiNameOf(view, runtime),
          extra:
            accountsOf(model.installed, runtime).length > 0 ? (
              <AccountPicker view={view} appId={app.id} runtime={runtime} />
            ) : undefined,
        }
      : null,
    usedWeek: share === null ? null : `${share}% of AI time`,
    runs: recentRuns(own).map(({ run, title, literal, sub, value, state }) => ({
      key: run.run,
      title,
      literal,
      sub,
      value,
      state,
      onPick: () => view.go({ set: { openRun: run.run } }),
      onStop: state === "live" ? () => view.stopRun(run.run) : null,
      stopping: view.stopping.has(run.run),
    })),
    ais: choices.map(({ ai, on, locked, next }) => ({
      id: ai.id,
      name: aiLabel(ai),
      on,
      locked,
      onToggle: () => void props.onSetAppRuntimes(app.id, next),
    })),
    passport: sharesPassport(policy, app.id),
    onPassport: (on) => void props.onSetPassport(app.id, on),
    onStore: () => view.go({ set: { appTab: "store" } }),
    onDisconnect: (button) =>
      view.confirm({ kind: "unpair", id: app.id, name: app.name, environment: null, opener: button }),
  };
  return <AppMenuCard {...card} />;
}

function AppSheet({ view, subject }: { view: WindowView; subject: AppSubject }) {
  const { props, model } = view;
  const { app, listing, name } = subject;
  const icon = app?.icon ?? listing?.icon ?? null;
  const tint = useIconColour(icon);
  const preview = useSiteShot(listing ? null : (app?.connect ?? null), props.onSiteShot);
  const own = app ? model.runs.filter(({ appId }) => appId === app.id) : [];
  const weekRuns = app ? model.week.runs.filter(({ appId }) => appId === app.id) : [];
  const gone = !!app && !app.current;
  const live = own.find((run) => !run.end) ?? null;
  const open = (address: string | null) => (address ? () => void props.onOpenListing(address) : undefined);
  const used = app ? model.week.byApp.get(app.id)?.runtime : null;
  const aiTime = weekRuns.reduce(
    (sum, run) => sum + Math.max(0, (run.end ? Date.parse(run.end.at) : Date.now()) - Date.parse(run.head.at) || 0),
    0,
  );
  const facts: SheetFact[] = app
    ? [
        { label: "AI time", value: minutesText(aiTime) },
        { label: "Runs on", value: used ? aiNameOf(view, used) : "Any AI" },
        { label: "This week", value: tasksWord(weekRuns.length) },
      ]
    : [
        ...(listing?.price ? [{ label: "Price", value: listing.price.split(" · ")[0] ?? listing.price }] : []),
        ...(listing?.category ? [{ label: "Category", value: listing.category }] : []),
      ];
  const primaryAddress = gone ? siteAddress(subject) : app ? openAddress(subject) : (listing?.url ?? null);
  const primaryRun = open(primaryAddress);
  const shots = listing?.shots?.length ? listing.shots : preview ? [preview] : (listing?.previews ?? []);
  const last = own[0];
  const website = listing?.url ?? app?.connect ?? null;
  const uses = (listing?.runtimes ?? []).map((id) => knownRuntime(baseId(id))?.name ?? id);
  return (
    <ConnectedAppSheet
      name={name}
      icon={icon}
      blurb={gone ? "Disconnected" : listing?.blurb}
      off={gone}
      facts={facts}
      primary={primaryRun ? { label: gone ? "Connect again" : app ? "Open" : "Get", run: primaryRun } : null}
      secondary={
        app?.current && !app.refused
          ? { label: "Access", run: () => view.go({ set: { appTab: "permissions" } }) }
          : null
      }
      live={
        live && {
          title: runTitle(live, appNameOf(live, model.apps), "A task"),
          since: live.head.at,
          onStop: () => view.stopRun(live.run),
          stopping: view.stopping.has(live.run),
        }
      }
      shots={shots}
      tint={icon ? tint : null}
      about={listing?.about && listing.about !== listing.blurb ? listing.about : null}
      runs={recentRuns(own.filter((run) => run !== live)).map(({ run, title, sub, value, state }) => ({
        key: run.run,
        ai: runtimeOf(run),
        title,
        sub,
        value,
        bad: state === "stopped",
        onPick: () => view.go({ set: { openRun: run.run } }),
      }))}
      onRuns={app ? () => view.go({ set: { appTab: "activity" } }) : undefined}
      can={canDo(props.status?.policy ?? null)}
      onCan={app ? () => view.go({ set: { appTab: "permissions" } }) : undefined}
      more={moreListings(props.catalog, subject).map((other) => ({
        key: other.id,
        name: other.name,
        icon: other.icon,
        blurb: other.blurb,
        action: pairedTo(other, model.apps) ? "Open" : "Get",
        onPick: () => view.go({ set: { openApp: pairedTo(other, model.apps)?.id ?? other.id, appTab: "overview" } }),
      }))}
      onMore={props.catalog.length > 0 ? () => view.show("explore") : undefined}
      info={[
        ...(listing?.developer ? [{ label: "Made by", value: listing.developer }] : []),
        ...(uses.length ? [{ label: "Uses", value: uses.join(", ") }] : []),
        ...(app?.when ? [{ label: "Connected", value: mediumDate(app.when) }] : []),
        ...(gone && last ? [{ label: "Last used", value: mediumDate(last.at) }] : []),
        ...(website ? [{ label: "Website", value: <span translate={false}>{hostOf(website)}</span> }] : []),
      ]}
    />
  );
}

export function AppPage({ view }: { view: WindowView }) {
  const subject = subjectOf(view);
  if (!subject) return null;
  const { appTab } = view.nav;
  if (subject.app && appTab === "activity") return <AppActivityTab view={view} app={subject.app} />;
  if (subject.app && appTab === "permissions") return <AppPermissionsTab view={view} app={subject.app} />;
  if (showsCard(subject, appTab) && subject.app)
    return <AppCard view={view} subject={{ ...subject, app: subject.app }} />;
  return <AppSheet view={view} subject={subject} />;
}

function AppMenu({ view, subject }: { view: WindowView; subject: AppSubject }) {
  const [open, setOpen] = useState(false);
  const { props } = view;
  const status = props.status;
  const { app } = subject;
  const site = siteAddress(subject);
  const items = appMenuItems(subject, {
    serving: !!status && status.connected && status.running && !status.paused,
    canReconnect: !!props.onReconnect,
    environments: props.environments,
    canForget: !!props.onForgetApp,
  });
  if (!app || items.length === 0) return null;
  const unpair = (environment: string | null) => (opener: HTMLElement | null) =>
    view.confirm({ kind: "unpair", id: app.id, name: app.name, environment, opener });
  const actions = items.map(({ id, label, danger }): MenuAction => {
    const onPick: MenuAction["onPick"] =
      id === "reconnect"
        ? () => {
            view.toast("Reconnecting this computer.");
            void props.onReconnect();
          }
        : id === "pair" || id === "site"
          ? () => site && void props.onOpenListing(site)
          : id === "forget"
            ? (opener) => view.confirm({ kind: "forget", id: app.id, name: app.name, environment: null, opener })
            : unpair(id.startsWith("disconnect:") ? id.slice("disconnect:".length) : null);
    return { id, label, danger, onPick };
  });
  return <PickerMenu label={`More for ${app.name}`} actions={actions} open={open} onOpen={setOpen} bar />;
}

export function AppHeader({ view }: { view: WindowView }) {
  const subject = subjectOf(view);
  const { nav, props } = view;
  const later = nav.appTab !== "overview";
  const close = () => view.go({ set: { openApp: null, appTab: "overview" } });
  const backLabel = nav.allAppsOpen ? "Apps" : nav.page === "explore" ? "Explore" : "Home";
  const back =
    later && subject ? <AppTabBack view={view} app={subject} /> : <BackButton label={backLabel} onBack={close} />;
  const paired = !!subject?.app;
  const address = subject && (paired ? openAddress(subject) : (subject.listing?.url ?? null));
  const developer = subject?.listing?.developer;
  return (
    <div class="head-page">
      <HeadBar back={back} band="App" end={subject && <AppMenu view={view} subject={subject} />} />
      {subject && (nav.appTab === "activity" || nav.appTab === "permissions") && (
        <div class="home-app-head">
          <AppFace app={{ name: subject.name, icon: subject.app?.icon ?? subject.listing?.icon }} size={44} />
          <div class="home-app-who">
            <h1 translate={false}>{subject.name}</h1>
            {developer && developer !== subject.name && (
              <p class="home-app-maker" translate={false}>
                {developer}
              </p>
            )}
            {subject.listing?.blurb && <p class="home-app-blurb">{subject.listing.blurb}</p>}
          </div>
          {address && (
            <button type="button" class="btn btn-go" onClick={() => void props.onOpenListing(address)}>
              {paired ? "Open" : "Set up"}
            </button>
          )}
        </div>
      )}
    </div>
  );
}

// The clean home as the window feeds it: every value it shows and every press it answers.
import type { ComponentChildren } from "preact";
import { useState } from "preact/hooks";
import { CleanHome, type CleanHomeProps, type HomeCard } from "../../home/CleanHome.tsx";
import { usePressOnce } from "../../home/hero/usePressOnce.ts";
import { baseId } from "../../lib/ais.ts";
import { closeOffer, readClosedOffers } from "../../lib/closedOffers.ts";
import { shownPercent } from "../../lib/limits.ts";
import { useFirstDrawn } from "../../lib/marks.ts";
import { useUsageShown } from "../../lib/stores.ts";
import { AiMark } from "../../ui/AiMark.tsx";
import { PauseIcon, PlusIcon } from "../../ui/icons.tsx";
import { BrandMark } from "../../ui/StateGlyph.tsx";
import { AppIcon } from "../../ui/tiles.tsx";
import { AccountFace, accountMenu, displayName, pauseItem } from "../account.tsx";
import { openAsk } from "../ask/askTransition.ts";
import { useCopiedInvite } from "../hooks.ts";
import { addableAis, type Fix, suggestedListings } from "../model.ts";
import type { WindowView } from "../view.ts";
import { addEntries, openAiCard, runFix } from "./actions.ts";
import { HomeWallet } from "./HomeWallet.tsx";
import {
  appRows,
  type CardOfMoment,
  cardOfMoment,
  homeAis,
  homeState,
  offerKeys,
  otherTroubles,
  startingSlowly,
  workingOf,
} from "./homeRules.ts";
import "./HomePane.css";

/** What the pane around the clean home keeps for it. */
export interface HomeLocal {
  used: boolean;
  folded: boolean;
  onFold?: (folded: boolean) => void;
  spread: boolean;
  onSpread: (spread: boolean) => void;
  /** The offers dismissed so far, and dismissing one. */
  closed: readonly string[];
  onClose: (key: string) => void;
  /** An invite was copied a moment ago. */
  copied: boolean;
  onCopy: () => void;
  /** The tone's fix was pressed, and the fix has not changed since. */
  fixing: boolean;
  onFix: () => void;
}

/** A few pictures overlapping, for an offer. */
function Fan({ children }: { children: ComponentChildren }) {
  return <span class="home-fan">{children}</span>;
}

function momentCard(view: WindowView, card: CardOfMoment, home: HomeLocal): HomeCard | null {
  if (!card) return null;
  const { props } = view;
  if (card.kind === "fix") {
    const ownFix = view.model.tone.fix?.runtime === card.ai.id;
    return {
      key: "fix",
      title: card.ai.name,
      sub: card.word,
      icon: <AiMark kind={card.ai.id} name={card.ai.name} size={36} />,
      warn: true,
      act: {
        label: card.label,
        disabled: ownFix && home.fixing,
        run: () => (ownFix ? home.onFix() : runFix(view, card.ai.id, card.start)),
      },
    };
  }
  const { act } = card;
  return {
    key: "mac",
    title: card.text,
    sub: card.reason,
    icon: card.paused ? <PauseIcon /> : <BrandMark />,
    warn: true,
    onOpen: act ? undefined : () => view.show("settings"),
    act: act
      ? {
          label: act.label,
          disabled: props.busy,
          run: () => void (act.keepAwake ? props.onKeepAwake() : props.onReconnect()),
        }
      : undefined,
  };
}

function offersOf(view: WindowView, home: HomeLocal): HomeCard[] {
  const { props, model } = view;
  const addable = addableAis(props.status);
  const builder = props.catalog.find(({ id }) => id === "builder");
  const suggested = suggestedListings(props.catalog, model.apps, model.ais);
  const appIcons = (suggested.length ? suggested : props.catalog.filter(({ category }) => category !== "Developer"))
    .flatMap(({ icon }) => icon ?? [])
    .slice(0, 2);
  const keys = offerKeys({
    addable: addable.length,
    installed: model.installed.length,
    apps: model.apps.length,
    catalog: props.catalog.length,
    build: !!builder?.url,
    signedIn: !!props.status?.owner?.signedIn,
    closed: home.closed,
  });
  const cards: Record<(typeof keys)[number]["key"], Omit<HomeCard, "key">> = {
    ai: {
      title: "Add another AI",
      sub: "Use every plan you pay for",
      icon: (
        <Fan>
          {addable.slice(0, 2).map((ai) => (
            <AiMark key={ai.id} kind={ai.id} name={ai.name} size={24} />
          ))}
        </Fan>
      ),
      onOpen: () => view.go({ set: { addingAi: true } }),
    },
    apps: {
      title: "Find an app",
      sub: "Runs on the AIs you have",
      icon: (
        <Fan>
          {appIcons.map((icon) => (
            <span key={icon} class="home-fan-app">
              <AppIcon app={{ icon }} />
            </span>
          ))}
        </Fan>
      ),
      onOpen: () => view.show("explore"),
    },
    build: {
      title: "Build an app",
      sub: "Describe it, and it gets made",
      icon: builder?.icon ? (
        <span class="home-fan-app">
          <AppIcon app={builder} />
        </span>
      ) : (
        <PlusIcon />
      ),
      onOpen: () => builder?.url && void props.onOpenListing(builder.url),
    },
    invite: {
      title: "Invite a friend",
      sub: home.copied ? "Copied" : "Copies your invite",
      onOpen: home.onCopy,
    },
  };
  return keys.map(({ key, kept }) => ({
    key,
    ...cards[key],
    onDismiss: kept ? undefined : () => home.onClose(key),
  }));
}

function alertsOf(view: WindowView, card: HomeCard | null, moment: CardOfMoment): HomeCard[] {
  const { props, model } = view;
  const fix = model.tone.fix;
  const except = moment?.kind === "fix" ? moment.ai.id : null;
  const others = otherTroubles(model.installed, fix, except).map(
    ({ ai, word, label, start }): HomeCard => ({
      key: `ai:${ai.id}`,
      title: ai.name,
      sub: word,
      icon: <AiMark kind={ai.id} name={ai.name} size={28} />,
      warn: true,
      act: { label, run: () => runFix(view, ai.id, start) },
    }),
  );
  const { update, onRestartToUpdate } = props;
  const restart: HomeCard[] =
    update && onRestartToUpdate
      ? [
          {
            key: "update",
            title: `Korvi ${update}`,
            sub: "Ready when you restart",
            icon: <BrandMark />,
            act: { label: "Restart", run: onRestartToUpdate },
          },
        ]
      : [];
  return [...(card ? [card] : []), ...others, ...restart];
}

/** Claude Code and Codex can be asked in a terminal; the quick ask comes later. */
const asksInTerminal = (id: string) => ["claude-code", "codex"].includes(baseId(id));

function cleanHomeInputs(view: WindowView, home: HomeLocal): CleanHomeProps {
  const { props, model, nav } = view;
  const { status } = props;
  const { tone } = model;
  const fix = tone.fix;
  const slow = startingSlowly(status, tone);
  const openAi = (id: string) => openAiCard(view, id);
  const moreAi = () => view.go({ set: { addingAi: true } });
  const explore = props.catalog.length > 0 ? () => view.show("explore") : null;

  const moment = cardOfMoment(
    model.installed,
    tone,
    { grace: view.grace, slow, slowStart: view.slowStart, canReconnect: !!props.onReconnect },
    status,
  );
  const card = momentCard(view, moment, home);
  const serving = {
    grace: view.grace,
    paused: !!status?.paused,
    toneOk: tone.tone === "ok",
    live: !!status?.connected,
  };
  const working = workingOf(model.running, model.apps);
  const name = displayName(status?.owner);
  const suggested = suggestedListings(props.catalog, model.apps, model.ais);
  const updating = !!((props.update && props.onRestartToUpdate) || props.updateDownload);

  return {
    total: model.combinedLeft === null ? null : shownPercent(model.combinedLeft, home.used),
    spread: home.spread,
    onSpread: home.onSpread,
    onViewAll: () => view.go({ set: { addingAi: true, addingTab: "yours" } }),
    onUsage: () => view.go({ set: { usageOpen: true, usageAi: null } }),
    stack: () => <HomeWallet view={view} />,
    ais: homeAis(model.installed, { used: home.used, fix, week: model.week }),
    addable: addableAis(status).map(({ id, name }) => ({ id, kind: baseId(id), name })),
    adds: addEntries(view),
    used: home.used,
    state: homeState({ grace: view.grace, slow, working: model.running.length > 0, tone }),
    face: <AccountFace status={status} />,
    owner: name ? { name, email: tone.tone === "ok" ? "This computer is ready" : tone.text } : null,
    menu: accountMenu(view),
    defaultAi: model.defaultAi?.id ?? null,
    pause: pauseItem(view),
    // Without an update to apply or under way, pausing takes its place.
    onUpdate: updating
      ? () => {
          props.onRefresh();
          view.openUpdate();
        }
      : null,
    updateReady: updating,
    card,
    alerts: alertsOf(view, card, moment),
    offers: offersOf(view, home),
    apps: appRows(model.apps, model.runs, serving),
    appsOpen: nav.homeAppsOpen,
    onAppsOpen: (open) => view.go({ set: { homeAppsOpen: open } }),
    findApp: props.catalog.length > 0 ? { icons: suggested.flatMap(({ icon }) => icon ?? []) } : null,
    onAsk: (id) => {
      if (props.onQuickAsk) return () => void openAsk(view);
      return asksInTerminal(id) ? () => void props.onAsk(id) : null;
    },
    onAddApp: explore,
    onAddAi: moreAi,
    onAllAis: moreAi,
    onGetAi: (id) => view.go({ set: { openAi: id, aiTab: null } }),
    onOpenAi: openAi,
    onOpenApp: (id) => view.go({ set: { openApp: id } }),
    onSettings: () => view.show("settings"),
    folded: home.folded,
    onFold: props.onFold ? home.onFold : null,
    working: working && {
      title: working.title,
      literal: working.literal,
      app: working.app,
      icon: working.icon,
      more: working.more,
      open: () => view.go({ set: { openRun: working.run } }),
    },
  };
}

interface PaneProps {
  view: WindowView;
  folded: boolean;
  onFold: (folded: boolean) => void;
  spread: boolean;
  onSpread: (spread: boolean) => void;
}

/** The clean home, with what it keeps between drawings: the dismissed offers, a copied invite and a pressed fix. */
export function HomePane({ view, folded, onFold, spread, onSpread }: PaneProps) {
  const [used] = useUsageShown();
  const [closed, setClosed] = useState(readClosedOffers);
  const [copied, onCopy] = useCopiedInvite(view.copyInvite);
  const fix = view.model.tone.fix;
  const pressed = usePressOnce(fix, ({ runtime, start }: Fix) => runFix(view, runtime, !!start));
  useFirstDrawn("home-drawn", !!view.props.status);
  const home: HomeLocal = {
    used,
    folded,
    onFold,
    spread,
    onSpread,
    closed,
    onClose: (key) => setClosed(closeOffer(key)),
    copied,
    onCopy,
    fixing: pressed.waiting,
    onFix: pressed.press,
  };
  return <CleanHome {...cleanHomeInputs(view, home)} />;
}

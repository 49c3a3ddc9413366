// The everyday home: the week's figure, the AIs behind it, what to do now, and the paired apps.
import type { ComponentChildren } from "preact";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { headerColours } from "../lib/headerColours.ts";
import { readStored, writeStored } from "../lib/storage.ts";
import { useHeaderColour } from "../lib/stores.ts";
import { useTimeout } from "../lib/timers.ts";
import { useWindowEvent } from "../lib/windowEvents.ts";
import { AiMark } from "../ui/AiMark.tsx";
import {
  ChatIcon,
  ChevronRightIcon,
  CloseIcon,
  DownloadIcon,
  GridIcon,
  PauseIcon,
  PlayIcon,
  PlusIcon,
  RefreshIcon,
} from "../ui/icons.tsx";
import { OffersCarousel } from "../ui/OffersCarousel.tsx";
import { AddAiSheet } from "./AddAiSheet.tsx";
import { AppFace, AppRows, AppsPage, Circle, FindAppCard } from "./cleanApps.tsx";
import {
  type AddEntry,
  type Figure,
  type HomeAi,
  type HomeAppRow,
  type HomeCard,
  type HomeMenuItem,
  type HomeState,
  type HomeWorking,
  homeFigure,
  shortName,
  shortWord,
  storedAiKey,
} from "./cleanFigure.ts";
import { type MenuName, TopBar } from "./cleanTop.tsx";
import { Wallet } from "./cleanWallet.tsx";
import "../ui/cleanParts.css";
import "./CleanHome.css";

export type { AddEntry, HomeAi, HomeAppRow, HomeCard, HomeMenuItem, HomeState, HomeWorking };

/** How long the wallet's content stays drawn after it closed, while it goes. */
const walletTailMs = 460;

/** What a press may land on without closing the opened wallet. */
const besideWallet = ".ch-wallet, .ch-top, .ch-menu, .ch-sheet, .ch-sheet-page, .ch-dock, .tabs, .ms-find";

export interface CleanHomeProps {
  ais: readonly HomeAi[];
  addable: readonly { id: string; kind: string; name: string }[];
  /** When given, "Add AI" opens the sheet of these; else it runs onAddAi. */
  adds?: readonly AddEntry[] | null;
  total?: number | null;
  stack: () => ComponentChildren;
  spread: boolean;
  onSpread: (spread: boolean) => void;
  onViewAll: () => void;
  onUsage?: (() => void) | null;
  /** Shows what is used; else what is left. */
  used: boolean;
  state: HomeState;
  face: ComponentChildren;
  owner?: { name: string; email?: string | null } | null;
  menu: readonly HomeMenuItem[];
  defaultAi?: string | null;
  pause?: Pick<HomeMenuItem, "id" | "label" | "onPick" | "disabled"> | null;
  /** Takes the pause action's place in the actions row. */
  onUpdate?: (() => void) | null;
  updateReady?: boolean;
  card?: HomeCard | null;
  alerts: readonly HomeCard[];
  offers: readonly HomeCard[];
  apps: readonly HomeAppRow[];
  appsOpen: boolean;
  onAppsOpen: (open: boolean) => void;
  findApp?: { icons: readonly string[] } | null;
  onAsk: (id: string) => (() => void) | null | undefined;
  onAddApp?: (() => void) | null;
  onAddAi: () => void;
  onAllAis: () => void;
  onGetAi: (id: string) => void;
  onOpenAi: (id: string) => void;
  onOpenApp: (id: string) => void;
  onSettings: () => void;
  folded?: boolean;
  onFold?: ((folded: boolean) => void) | null;
  working?: HomeWorking | null;
}

interface Action {
  id: string;
  label: string;
  icon: ComponentChildren;
  run: (button: HTMLElement) => void;
  disabled?: boolean;
}

function actionsOf(props: CleanHomeProps, shown: HomeAi | undefined, addAi: () => void): Action[] {
  const { onAsk, onAddApp, onUpdate, updateReady, pause } = props;
  const ask = shown ? onAsk(shown.id) : null;
  const actions: (Action | false | null | undefined)[] = [
    ask && { id: "ask", label: "Ask", icon: <ChatIcon />, run: ask },
    onAddApp && { id: "add-app", label: "Add app", icon: <GridIcon />, run: onAddApp },
    { id: "add-ai", label: "Add AI", icon: <PlusIcon />, run: addAi },
    onUpdate
      ? {
          id: "update",
          label: updateReady ? "Update" : "Refresh",
          icon: updateReady ? <DownloadIcon /> : <RefreshIcon />,
          run: onUpdate,
        }
      : pause && {
          id: pause.id,
          label: pause.label,
          icon: pause.id === "pause" ? <PauseIcon /> : <PlayIcon />,
          disabled: pause.disabled,
          run: (button) => pause.onPick(button),
        },
  ];
  return actions.filter((action): action is Action => !!action);
}

function Actions({ actions, docked }: { actions: Action[]; docked: boolean }) {
  return (
    <div class={docked ? "ch-dock" : "ch-acts"} style={{ "--n": actions.length }}>
      {actions.map(({ id, label, icon, run, disabled }) => (
        <button
          key={id}
          type="button"
          class={docked ? "ch-dock-act" : "ch-act"}
          data-act={id}
          disabled={disabled}
          onClick={(event) => run(event.currentTarget)}
        >
          <span class={docked ? "ch-dock-ico" : "ch-act-ico"} aria-hidden="true">
            {icon}
          </span>
          <span>{label}</span>
        </button>
      ))}
    </div>
  );
}

function FigureBlock({
  figure,
  off,
  folded,
  onPress,
}: {
  figure: Figure;
  off: boolean;
  folded: boolean;
  onPress: (button: HTMLElement) => void;
}) {
  const { big, unit, caption, chip, line } = figure;
  return (
    <button
      type="button"
      class={classes("ch-fig", off && "is-off")}
      aria-label={folded ? `${big} ${caption}` : undefined}
      onClick={(event) => onPress(event.currentTarget)}
    >
      {!folded && <span class="ch-cap">{caption}</span>}
      <span class="ch-big">
        {unit ? big.slice(0, -1) : big}
        {unit && <span class="ch-unit">%</span>}
      </span>
      {(chip || line) && (
        <span class="ch-under">
          {chip && (
            <span class="ch-chip" data-tone={chip.tone}>
              <i class="ch-dot" data-tone={chip.tone} aria-hidden="true" />
              {chip.text}
            </span>
          )}
          {line && (
            <span class="ch-line" translate={figure.many && figure.lead ? false : undefined}>
              {line}
            </span>
          )}
        </span>
      )}
    </button>
  );
}

export function CleanCard({ card }: { card: HomeCard }) {
  const { title, sub, icon, warn, onOpen, act, onDismiss } = card;
  const words = (
    <>
      {icon && (
        <span class="ce-disc ch-card-ico" aria-hidden="true">
          {icon}
        </span>
      )}
      <span class="ch-row-words">
        <b>{title}</b>
        {sub && <small>{sub}</small>}
      </span>
    </>
  );
  return (
    <div class={classes("ch-card", warn && "is-warn")}>
      {onOpen ? (
        <button type="button" class="ch-card-main" onClick={onOpen}>
          {words}
        </button>
      ) : (
        <div class="ch-card-main">{words}</div>
      )}
      {act && (
        <button type="button" class="ch-card-act" disabled={act.disabled} onClick={act.run}>
          {act.label}
        </button>
      )}
      {onDismiss && (
        <button type="button" class="ch-card-x" aria-label={`Dismiss ${title}`} title="Dismiss" onClick={onDismiss}>
          <CloseIcon />
        </button>
      )}
    </div>
  );
}

function FoldedNow({ props, many }: { props: CleanHomeProps; many: boolean }) {
  const { working, ais, apps, onOpenAi, onOpenApp, onAppsOpen } = props;
  if (working)
    return (
      <button type="button" class="ch-working" onClick={working.open}>
        <AppFace app={{ name: working.app ?? working.title, icon: working.icon }} size={36} />
        <span class="ch-row-words">
          <b translate={working.literal ? false : undefined}>{working.title}</b>
          <small>
            <i class="ch-live" aria-hidden="true" />
            Working
            {working.app && (
              <>
                {" in "}
                <span translate={false}>{working.app}</span>
              </>
            )}
            {working.more > 0 && ` · ${working.more} more`}
          </small>
        </span>
        <ChevronRightIcon />
      </button>
    );
  if (apps.length === 0 && !many) return <p class="ch-quiet">Nothing running</p>;
  const shownApps = apps.length > 4 ? apps.slice(0, 3) : apps;
  return (
    <div class="ch-circles">
      {ais.map((ai) => (
        <Circle
          key={ai.id}
          face={<AiMark kind={ai.kind} name={ai.name} size={44} />}
          label={shortName(ai.name)}
          warn={!!ai.trouble}
          onPick={() => onOpenAi(ai.id)}
        />
      ))}
      {shownApps.map((app) => (
        <Circle key={app.id} face={<AppFace app={app} size={44} />} label={app.name} onPick={() => onOpenApp(app.id)} />
      ))}
      {apps.length > 4 && (
        <Circle
          face={
            <span class="ch-circle-plus">
              <GridIcon />
            </span>
          }
          label="More"
          named={false}
          onPick={() => onAppsOpen(true)}
        />
      )}
    </div>
  );
}

function AiTiles({ ais, used, onOpenAi }: { ais: readonly HomeAi[]; used: boolean; onOpenAi: (id: string) => void }) {
  return (
    <div class="ch-ais">
      {ais.slice(0, 4).map((ai) => {
        const word = shortWord(ai, used);
        return (
          <button key={ai.id} type="button" class="ch-ai" onClick={() => onOpenAi(ai.id)}>
            <AiMark kind={ai.kind} name={ai.name} size={40} />
            <b translate={false}>{shortName(ai.name)}</b>
            <small class={classes(word.warn && "is-warn")}>{word.text}</small>
          </button>
        );
      })}
    </div>
  );
}

function Empty({ props, addAi }: { props: CleanHomeProps; addAi: () => void }) {
  const fan = props.addable.slice(0, 3);
  return (
    <div class="ch-empty">
      <span class="ch-empty-fan" aria-hidden="true">
        {fan.map((ai, at) => (
          <AiMark key={ai.id} kind={ai.kind} name={ai.name} size={at === 1 && fan.length === 3 ? 64 : 52} />
        ))}
      </span>
      <h1 class="ch-title">Add your first AI</h1>
      <p>Your apps run on it.</p>
      <div class="ch-empty-acts">
        <button type="button" class="ch-go" onClick={addAi}>
          <PlusIcon />
          Add AI
        </button>
        {props.onAddApp && (
          <button type="button" class="ch-quiet-btn" onClick={props.onAddApp}>
            Explore apps
          </button>
        )}
      </div>
    </div>
  );
}

/** The AI that the person picked for the header, kept between windows. */
function usePickedAi(): [string | null, (id: string) => void] {
  const [picked, setPicked] = useState(() => readStored(storedAiKey));
  return [
    picked,
    (id) => {
      writeStored(storedAiKey, id);
      setPicked(id);
    },
  ];
}

/** True for a moment after `open` turned false. */
function useTail(open: boolean, ms: number): boolean {
  const [tail, setTail] = useState(false);
  const was = useRef(open);
  useLayoutEffect(() => {
    if (was.current !== open) setTail(!open);
    was.current = open;
  }, [open]);
  useTimeout(() => setTail(false), ms, tail);
  return tail;
}

export function CleanHome(props: CleanHomeProps) {
  const { ais, used, state, spread, onSpread, folded = false, onFold, apps, appsOpen, onAppsOpen } = props;
  const [picked, pick] = usePickedAi();
  const [menu, setMenu] = useState<{ name: MenuName; opener: HTMLElement | null } | null>(null);
  const [sheet, setSheet] = useState(false);
  const head = useHeaderColour();
  const figure = homeFigure({ ais, total: props.total, used, state, defaultAi: props.defaultAi, picked });
  const { shown, many } = figure;
  const walletOpen = many && spread;
  const tail = useTail(walletOpen, walletTailMs) && many;

  const openMenu = (name: MenuName | null, opener: HTMLElement | null) => setMenu(name ? { name, opener } : null);
  const addAi = () => (props.adds ? setSheet(true) : props.onAddAi());

  useWindowEvent(
    "mousedown",
    ({ target }) => {
      if (!(target instanceof Element && target.closest(".ch-menu, [data-menu]"))) setMenu(null);
    },
    !!menu,
  );
  useWindowEvent(
    "mousedown",
    ({ target }) => {
      if (!(target instanceof Element && target.closest(besideWallet))) onSpread(false);
    },
    walletOpen,
  );
  useWindowEvent(
    "keydown",
    (event) => {
      if (event.key !== "Escape" || event.defaultPrevented) return;
      event.preventDefault();
      onSpread(false);
    },
    walletOpen && !menu && !sheet,
  );

  const paint = headerColours.find(({ id }) => id === head && id !== "white")?.paint;
  const actions = actionsOf(props, shown, addAi);
  const pressFigure = (button: HTMLElement) => {
    if (!many) return shown && props.onOpenAi(shown.id);
    if (folded) openMenu(menu?.name === "ai" ? null : "ai", button);
    else onSpread(true);
  };

  const appsPage = appsOpen && apps.length > 0;
  const sheetDrawn = sheet && props.adds;

  const body = appsPage ? (
    <AppsPage
      apps={apps}
      folded={folded}
      onBack={() => onAppsOpen(false)}
      onUnfold={onFold ? () => onFold(false) : undefined}
      onOpenApp={props.onOpenApp}
      onAddApp={props.onAddApp}
      explore={!!props.findApp}
    />
  ) : (
    <>
      <div class="ch-head" style={paint ? { "--head-paint": paint } : undefined}>
        <TopBar
          figure={figure}
          ais={ais}
          addable={props.addable}
          used={used}
          state={state}
          face={props.face}
          owner={props.owner}
          menu={props.menu}
          alerts={props.alerts}
          folded={folded}
          onFold={onFold}
          spread={walletOpen}
          onSpread={onSpread}
          open={menu?.name ?? null}
          opener={menu?.opener ?? null}
          onOpen={openMenu}
          onChooseAi={(id) => (many ? props.onOpenAi(id) : pick(id))}
          onGetAi={props.onGetAi}
          onAddAi={props.onAddAi}
          onSettings={props.onSettings}
        />
        {shown && !walletOpen && (
          <>
            <FigureBlock figure={figure} off={state.tone === "off"} folded={folded} onPress={pressFigure} />
            {!folded && <Actions actions={actions} docked={false} />}
          </>
        )}
      </div>
      {shown ? (
        <div class="ch-main">
          {(walletOpen || tail) && (
            <Wallet
              ais={ais}
              stack={props.stack}
              leaving={!walletOpen}
              onViewAll={props.onViewAll}
              onUsage={props.onUsage}
              onAddAi={props.onAddAi}
              onOpenAi={props.onOpenAi}
            />
          )}
          {!walletOpen && (
            <div class={classes("ch-rest", tail && "is-back")}>
              {folded && <FoldedNow props={props} many={many} />}
              {!folded &&
                (props.card ? (
                  <CleanCard card={props.card} />
                ) : (
                  props.offers.length > 0 && (
                    <OffersCarousel offers={props.offers} slot={(offer) => <CleanCard card={offer} />} />
                  )
                ))}
              {!folded && many && <AiTiles ais={ais} used={used} onOpenAi={props.onOpenAi} />}
              {!folded && apps.length > 0 && (
                <section class="ch-sec" aria-labelledby="ch-your-apps">
                  <div class="ch-sec-head">
                    <h2 id="ch-your-apps">Your apps</h2>
                    <button type="button" class="ch-link" onClick={() => onAppsOpen(true)}>
                      See all
                    </button>
                  </div>
                  <AppRows apps={apps.slice(0, 4)} onOpen={props.onOpenApp} />
                </section>
              )}
              {!folded && apps.length === 0 && props.findApp && props.onAddApp && (
                <FindAppCard icons={props.findApp.icons} onAddApp={props.onAddApp} />
              )}
            </div>
          )}
        </div>
      ) : (
        <Empty props={props} addAi={addAi} />
      )}
      {folded && shown && !sheetDrawn && <Actions actions={actions} docked />}
    </>
  );

  return (
    <section class={classes("ch", folded && "is-folded")} data-head={paint ? head : undefined} aria-label="Home">
      {body}
      {sheetDrawn && (
        <AddAiSheet
          entries={props.adds ?? []}
          folded={folded}
          onClose={() => setSheet(false)}
          onMore={() => {
            setSheet(false);
            props.onAllAis();
          }}
          onUnfold={onFold ? () => onFold(false) : undefined}
        />
      )}
    </section>
  );
}

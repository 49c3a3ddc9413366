// The main window: its state, the frame around its pages, and the sheets it lays over itself.
import { useEffect, useLayoutEffect, useMemo, useReducer, useRef, useState } from "preact/hooks";
import { classes } from "../lib/classes.ts";
import { useDarkMode } from "../lib/stores.ts";
import { useLatest } from "../lib/timers.ts";
import { WelcomeScreen } from "../onboarding/WelcomeScreen.tsx";
import { BrandMark } from "../ui/StateGlyph.tsx";
import { type Answering, ConfirmationSheet, confirmSheet, keepSheet } from "./Confirmations.tsx";
import { SearchPane } from "./chats/ChatsPages.tsx";
import { DisconnectedScreen } from "./DisconnectedScreen.tsx";
import { TabBar, UnfoldButton, UpdateCards } from "./Frame.tsx";
import { AppsSearchField } from "./home/AllAppsPage.tsx";
import { useConnectGrace, useFold, useSlowStart, useStopping, useToast } from "./hooks.ts";
import { MainHeader } from "./MainHeader.tsx";
import { inviteText, windowModel } from "./model.ts";
import { ModelSearchSheet } from "./models/ModelPages.tsx";
import { navigate, type Page, scrollFor, scrollKey, startNav, subPageOpen } from "./navigation.ts";
import { type Overlay, Overlays, overlayOf, PageHeader, Pages } from "./pages.tsx";
import type { MainWindowProps } from "./props.ts";
import { useWindowReads } from "./reads.tsx";
import { thisVersion } from "./settings/rules.ts";
import { TourLayer, useTour } from "./tour.tsx";
import { UpdateSheet } from "./UpdateSheet.tsx";
import { useUpdateCheck } from "./useUpdateCheck.ts";
import type { Confirmation, WindowView } from "./view.ts";
import "./MainWindow.css";

/**
 * Where the body was scrolled, by page; and the shade that the header takes on as it scrolls. `drawn`: the body is
 * there, which it is not while the machine is unknown.
 */
function useScroll(body: { current: HTMLDivElement | null }, key: string, drawn: boolean) {
  const saved = useRef(new Map<string, number>());
  const last = useRef(key);
  // Before the new page is painted: a frame at the old page's place would flicker, and move what the pointer is on.
  useLayoutEffect(() => {
    const element = body.current;
    if (!element || last.current === key) return;
    saved.current.set(last.current, element.scrollTop);
    element.scrollTop = scrollFor(last.current, key, saved.current);
    last.current = key;
  }, [body, key]);
  useEffect(() => {
    const element = body.current;
    if (!element || !drawn) return;
    let frame = 0;
    const shade = () => {
      frame = 0;
      // On the header alone, which is all that reads it: set on the window's app, each change restyled all of Home.
      const banner = element.parentElement?.querySelector<HTMLElement>(":scope > .banner");
      banner?.style.setProperty("--c", Math.min(1, element.scrollTop / 200).toFixed(3));
    };
    const onScroll = () => {
      frame ||= requestAnimationFrame(shade);
    };
    element.addEventListener("scroll", onScroll, { passive: true });
    return () => {
      element.removeEventListener("scroll", onScroll);
      cancelAnimationFrame(frame);
    };
  }, [body, drawn]);
}

async function copied(text: string): Promise<boolean> {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}

export function MainWindow(props: MainWindowProps) {
  const [nav, go] = useReducer(navigate, startNav);
  const dark = useDarkMode();
  const grace = useConnectGrace(props.status);
  const model = useMemo(
    () => windowModel(props, { starting: grace, now: Date.now() }),
    [props.status, props.activity, props.catalog, props.waiting, grace],
  );
  const slowStart = useSlowStart(props.status, model.tone);
  const { stopping, stopRun } = useStopping(props.onStopRun);
  const [toastText, toast] = useToast();
  const [folded, setFolded] = useFold(props.onFold);
  const [sheet, setSheet] = useState<Confirmation | null>(null);
  const [moveNote, setMoveNote] = useState<WindowView["moveNote"]>(null);
  const updates = useUpdateCheck(props);
  const body = useRef<HTMLDivElement>(null);
  const main = useRef<HTMLElement>(null);
  const latest = useLatest(props);
  const tour = useTour();

  useEffect(() => latest.current.onOpened?.(), [latest]);

  const show = (page: Page) => {
    if (page === nav.page) body.current?.scrollTo({ top: 0, behavior: "smooth" });
    go({ show: page });
  };

  const view: WindowView = {
    props,
    nav,
    go,
    show,
    model,
    grace,
    slowStart,
    stopping,
    stopRun,
    toast,
    confirm(confirmation) {
      if (confirmation.kind === "disconnect") return props.onConfirmDisconnect(true);
      props.onConfirmDisconnect(false);
      setSheet(confirmation);
    },
    openUpdate: updates.open,
    copyInvite: () => copied(inviteText(props.status, model.installed)),
    moveNote,
    icons: {},
    tour,
  };
  const reads = useWindowReads(view);
  view.icons = reads.icons;

  const overlay: Overlay | null = props.status ? overlayOf(view) : null;
  const cleanHome = overlay === "home";
  const gone = props.disconnected && !props.status?.paired;
  const foldedHome = folded && cleanHome && !reads.spread;
  const asking = sheet ?? (props.confirmingDisconnect ? ({ kind: "disconnect", opener: null } as const) : null);
  const blocked = !!asking || !!updates.check;
  useScroll(body, scrollKey(nav), !!props.status);

  const answering: Answering = {
    props,
    openApp: nav.openApp,
    closeApp: () => go({ set: { openApp: null } }),
    toast,
    close: () => setSheet(null),
    note: setMoveNote,
  };

  const appAttributes = {
    "data-fold": folded || undefined,
    "data-folded": foldedHome || undefined,
    "data-clean": overlay ? "" : undefined,
    "data-clean-ui": cleanHome ? undefined : "",
    "data-clean-settings":
      nav.page === "settings" && !subPageOpen(nav) ? (nav.sectionOpen ? "page" : "list") : undefined,
    "data-home": (nav.page === "status" && !subPageOpen(nav)) || undefined,
    inert: blocked || undefined,
  };
  const servingNames = model.apps.filter(({ current }) => current).map(({ name }) => name);
  const onHome = nav.page === "status" && !subPageOpen(nav);
  const bannerTone = onHome || model.tone.tone !== "ok" ? `state-${model.tone.tone}` : null;

  // Nothing is known of the machine yet: only the mark shows, and the window keeps its state for when it is.
  if (!props.status)
    return (
      <div class="tone-room" data-theme={dark ? "dark" : undefined}>
        <WelcomeScreen line="" onDone={() => {}} />
      </div>
    );

  return (
    <div class="tone-room" data-theme={dark ? "dark" : undefined}>
      <main
        ref={main}
        class="look-next look-next2 look-next3 look-next4 look-next5"
        data-sky={cleanHome ? "night" : "graphite"}
        data-tone="white"
      >
        {gone && (
          <div class="app app-gone">
            <p class="gone-top">
              <BrandMark />
              <span translate={false}>Korvi</span>
            </p>
            <DisconnectedScreen
              onSignIn={props.onSignInKorvi}
              onDone={props.onDisconnectedDone}
              onQuit={props.onQuit}
            />
          </div>
        )}
        <div class="app" hidden={gone} {...appAttributes}>
          <header class={classes("banner", bannerTone)}>
            <PageHeader view={view} fallback={<MainHeader view={view} />} />
          </header>
          <UpdateCards view={view} onReady={updates.open} />
          <div class="body" ref={body}>
            <Pages view={view} />
            {props.error && !overlay && (
              <p class="error" role="alert">
                {props.error}
              </p>
            )}
          </div>
          {overlay && (
            <Overlays
              view={view}
              overlay={overlay}
              folded={folded}
              onFold={setFolded}
              spread={reads.spread}
              onSpread={reads.setSpread}
            />
          )}
          <ModelSearchSheet view={view} />
          <SearchPane view={view} />
          {/* Above the overlays, which would hide the body's line. */}
          {props.error && overlay && (
            <p class="error error-over" role="alert">
              {props.error}
            </p>
          )}
          {folded && !foldedHome && <UnfoldButton onUnfold={() => setFolded(false)} drawn={scrollKey(nav)} />}
          {/* The folded home has a dock of its own in the tab bar's place. */}
          {!subPageOpen(nav) && nav.page !== "settings" && !nav.searchOpen && !foldedHome && (
            <TabBar view={view} chats={reads.chats} />
          )}
          <AppsSearchField view={view} />
        </div>
        {asking && (
          <ConfirmationSheet
            confirmation={asking}
            serving={servingNames}
            busy={props.busy}
            onKeep={() => keepSheet(asking, answering)}
            onConfirm={() => void confirmSheet(asking, answering)}
          />
        )}
        {updates.check && (
          <UpdateSheet
            check={updates.check}
            version={thisVersion(props)}
            onRestart={updates.onRestart}
            onRetry={updates.onRetry}
            onClose={updates.onClose}
          />
        )}
        <p class="vh" role="status" aria-live="polite">
          {toastText}
        </p>
        <TourLayer view={view} main={main} />
      </main>
    </div>
  );
}

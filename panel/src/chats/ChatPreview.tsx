// One open chat: its last turns, and carrying it on in an AI, an app or a terminal. Two layouts: the plain peek, and
// the lane's, whose choices rise in a sheet.
import type { ComponentChildren } from "preact";
import { useEffect, useId, useLayoutEffect, useRef, useState } from "preact/hooks";
import type { Chat, ChatPreview as Preview } from "../lib/chats.ts";
import {
  aiName,
  appNow,
  chatKey,
  currentPlace,
  hasRealFolder,
  isOtherAgent,
  isOwnAgent,
  isWebChat,
  logoId,
  placeLabel,
  placesText,
  plainApp,
  readPreview,
} from "../lib/chatWords.ts";
import { useLatest } from "../lib/timers.ts";
import { agoText } from "../lib/times.ts";
import { capitalised } from "../lib/words.ts";
import { AiMark } from "../ui/AiMark.tsx";
import { BackIcon, CheckIcon, GlobeIcon, OutwardIcon } from "../ui/cleanIcons.tsx";
import { CleanSheet, RoundButton } from "../ui/cleanParts.tsx";
import { ChevronDownIcon, TerminalIcon } from "../ui/icons.tsx";
import { PickerMenu } from "../ui/PickerMenu.tsx";
import { StateGlyph } from "../ui/StateGlyph.tsx";
import { AppIcon } from "../ui/tiles.tsx";
import { useFocusTrap } from "../ui/useFocusTrap.ts";
import { type ChatApp, carryApp } from "./chatList.ts";
import { Markdown } from "./Markdown.tsx";
import "./ChatPreview.css";

export interface CarryAi {
  id: string;
  name: string;
}

/** Where to carry a chat on: an app's bundle, or null for a terminal window. */
interface ContinueChoice {
  bundle: string | null;
  title: string;
}

/** What the chats view hands on to an open chat. */
export interface CarryProps {
  onPreview?: (runtime: string, id: string) => Promise<Preview>;
  /** Gives the name of the app in which the chat is open already, if there is one. */
  onContinue?: (runtime: string, id: string, to: string | null, choice?: ContinueChoice) => Promise<string | null>;
  onOpen?: (url: string) => void;
  /** The AIs offered besides Claude Code and Codex. */
  carryAis?: readonly CarryAi[];
  carryApps?: readonly ChatApp[];
  /** The app that holds a chat. */
  appOf?: (chat: Chat) => ChatApp | null | undefined;
  /** The app that a chat with `from` came from. */
  faceOf?: (chat: Chat) => ChatApp | null | undefined;
  /** Its refusal is shown where the chat's origin was pressed. */
  onOpenApp?: (name: string, folder?: string | null) => Promise<void>;
}

interface Carrying {
  /** The chat being carried on. */
  key: string | null;
  /** The chat that the error or the app it is open in is about. */
  about: string | null;
  error: string | null;
  already: string | null;
}

const idle: Carrying = { key: null, about: null, error: null, already: null };

const sentenceOf = (failure: unknown) => (failure instanceof Error ? failure.message : String(failure));

/** Carrying chats on, one at a time; what the last one came to stays until another chat is opened. */
export function useCarry(onContinue: CarryProps["onContinue"]) {
  const [carrying, setCarrying] = useState(idle);
  const carryOn = async (chat: Chat, to: string | null, choice?: ContinueChoice) => {
    if (!onContinue) return;
    const key = chatKey(chat);
    setCarrying({ ...idle, key });
    const ended = (end: Partial<Carrying>) =>
      setCarrying((now) => (now.key === key ? { ...idle, about: key, ...end } : now));
    try {
      const already = await onContinue(chat.runtime, chat.id, to, choice);
      ended({ already: typeof already === "string" && already ? already : null });
    } catch (failure) {
      ended({ error: sentenceOf(failure) });
    }
  };
  /** Opening another chat forgets what the last carrying on came to, but not one under way. */
  const forget = () => setCarrying((now) => ({ ...now, about: null, error: null, already: null }));
  return { carrying, carryOn, forget };
}

const terminalApp = "/System/Applications/Utilities/Terminal.app";
const ownAis: CarryAi[] = [
  { id: "claude-code", name: "Claude Code" },
  { id: "codex", name: "Codex" },
];

export const shortAiName = (name: string) => name.replace(/ (Code|CLI)$/, "").replace(/^(GitHub|Mistral) /, "");

/** Claude Code and Codex, then the others; a chat's own AI first. */
function sheetAis(chat: Chat, more: readonly CarryAi[] = []): CarryAi[] {
  const ais = [...ownAis, ...more.filter(({ id }) => !isOwnAgent(id))];
  const own = ais.findIndex(({ id }) => id === chat.runtime && isOwnAgent(id));
  return own > 0 ? [ais[own] as CarryAi, ...ais.filter((_, at) => at !== own)] : ais;
}

export const defaultAi = (chat: Chat) => (isOwnAgent(chat.runtime) ? chat.runtime : "claude-code");

/** The apps that can take the chat, in the chosen AI. */
function takers(chat: Chat, chosen: string, apps: readonly ChatApp[] = []): ChatApp[] {
  const threads = isOwnAgent(chat.runtime) && chosen === chat.runtime;
  return apps.filter(({ bundle, movesIn }) => bundle && movesIn && (movesIn !== "threads" || threads));
}

/** Undefined: nothing picked yet; "": the terminal; else a bundle. Null: a terminal window. */
function targetApp(chat: Chat, able: readonly ChatApp[], picked: string | undefined): ChatApp | null {
  if (picked === "") return null;
  const find = (bundle: string | null | undefined) => (bundle ? able.find((app) => app.bundle === bundle) : undefined);
  return find(picked) ?? find(currentPlace(chat)?.bundle) ?? find(carryApp.get()) ?? find(terminalApp) ?? null;
}

interface PreviewProps extends CarryProps {
  chat: Chat;
  lane?: boolean;
  /** Where the back button leads: "History", a folder's name, or "Chats". */
  backTo: string;
  onBack: () => void;
  carrying: Carrying;
  onCarry: (to: string | null, choice?: ContinueChoice) => void;
}

/** Reads the chat once it is opened. An answer that comes after another chat was opened is dropped. */
function usePreview(chat: Chat, onPreview: CarryProps["onPreview"]) {
  const [read, setRead] = useState<{ key: string; preview?: Preview; error?: string } | null>(null);
  const key = chatKey(chat);
  const latest = useLatest(onPreview);
  useEffect(() => {
    let wanted = true;
    setRead(null);
    const reading = latest.current?.(chat.runtime, chat.id);
    reading?.then(
      (answer) => wanted && setRead({ key, preview: readPreview(answer) }),
      (failure) => wanted && setRead({ key, error: failure instanceof Error ? failure.message : String(failure) }),
    );
    return () => {
      wanted = false;
    };
  }, [key, chat.runtime, chat.id, latest]);
  return read?.key === key ? read : null;
}

function Talk({
  read,
  lane,
  onOpen,
}: {
  read: ReturnType<typeof usePreview>;
  lane: boolean;
  onOpen?: (url: string) => void;
}) {
  if (read?.error !== undefined)
    return (
      <p class="fr-error chats-failed" role="alert">
        {read.error}
      </p>
    );
  if (!read?.preview)
    return (
      <div class="cp-reading" role="status">
        <StateGlyph kind="thinking" size={44} />
        <p>Reading the chat…</p>
      </div>
    );
  const { turns, earlier } = read.preview;
  return (
    <div class="cp-talk">
      {earlier && <p class="cp-earlier">Earlier messages not shown</p>}
      {turns.length === 0 && <p class="cp-empty">Nothing was said in it yet.</p>}
      {turns.map((turn, at) => {
        // The turns of one answer never move.
        if (lane && turn.note)
          return (
            <p key={at} class="cp-note">
              {turn.text}
            </p>
          );
        if (turn.who === "person")
          return (
            <p key={at} class="peek-turn cp-person" translate={false}>
              {turn.text}
            </p>
          );
        return (
          <div key={at} class="peek-turn cp-agent" translate={false}>
            <Markdown text={turn.text} onOpen={onOpen} />
          </div>
        );
      })}
    </div>
  );
}

export function ChatMark({ chat, size = 28 }: { chat: Chat; size?: number }) {
  if (isWebChat(chat))
    return (
      <span class="cp-globe" style={{ "--mark": `${size}px` }} aria-hidden="true">
        <GlobeIcon size={Math.round(size * 0.6)} />
      </span>
    );
  return <AiMark kind={logoId(chat)} name={aiName(chat)} size={size} />;
}

export function ChatPreview(props: PreviewProps) {
  const read = usePreview(props.chat, props.onPreview);
  return props.lane ? <LanePreview {...props} read={read} /> : <Peek {...props} read={read} />;
}

type Drawn = PreviewProps & { read: ReturnType<typeof usePreview> };

interface PeekAction {
  id: string;
  label: string;
  named: string;
  site?: boolean;
  act: () => void;
}

function peekActions({ chat, onOpen, onCarry }: Drawn): PeekAction[] {
  const carry = (verb: string, ai: CarryAi): PeekAction => ({
    id: `${verb}-${ai.id}`,
    label: ai.name,
    named: `${verb} ${ai.name}`,
    act: () => onCarry(ai.id),
  });
  const [claude, codex] = ownAis as [CarryAi, CarryAi];
  if (isOwnAgent(chat.runtime)) {
    const [own, other] = chat.runtime === "codex" ? [codex, claude] : [claude, codex];
    return [carry("Continue in", other), carry("Resume in", own)];
  }
  const url = chat.url;
  const site: PeekAction[] =
    url && onOpen
      ? [
          {
            id: "site",
            label: `Open on ${aiName(chat)}`,
            named: `Open on ${aiName(chat)}`,
            site: true,
            act: () => onOpen(url),
          },
        ]
      : [];
  return [...site, carry("Continue in", claude), carry("Continue in", codex)];
}

/** What the last carrying on of this chat came to. */
const saidOf = (carrying: Carrying, chat: Chat) => (carrying.about === chatKey(chat) ? carrying : idle);

function Peek(props: Drawn) {
  const { chat } = props;
  const busy = props.carrying.key === chatKey(chat);
  const carrying = saidOf(props.carrying, chat);
  const places = placesText(chat);
  return (
    <article class="cp cp-peek" aria-label={chat.title}>
      <button type="button" class="cp-back" onClick={props.onBack}>
        <BackIcon size={18} />
        {`Back to ${props.backTo}`}
      </button>
      <header class="cp-head">
        <ChatMark chat={chat} size={32} />
        <div class="cp-head-words">
          <h2 class="cp-title" translate={false}>
            {chat.title}
          </h2>
          <p class="cp-line">{[placeLabel(chat), capitalised(agoText(chat.at))].join(" · ")}</p>
          {places && <p class="cp-places">{places}</p>}
        </div>
      </header>
      <Talk read={props.read} lane={false} onOpen={props.onOpen} />
      <footer class="cp-actions">
        {carrying.error && (
          <p class="fr-error chats-failed" role="alert">
            {carrying.error}
          </p>
        )}
        {carrying.already && <p class="cp-status">{`Already open in ${carrying.already}`}</p>}
        <p class="cp-where">
          {isOtherAgent(chat) && !hasRealFolder(chat)
            ? "Continue opens a terminal window"
            : `Opens a terminal window in ${placeLabel(chat)}`}
        </p>
        <div class="cp-buttons">
          {peekActions(props).map((action) => (
            <button
              key={action.id}
              type="button"
              class="btn cp-carry"
              aria-label={busy && !action.site ? undefined : action.named}
              disabled={busy && !action.site}
              onClick={action.act}
            >
              {busy && !action.site ? "Opening…" : action.label}
            </button>
          ))}
        </div>
      </footer>
    </article>
  );
}

interface Origin {
  label: string;
  /** It carries the chat on, so it says so while it does. */
  carries: boolean;
  act: () => Promise<void> | void;
}

function originOf({ chat, onOpen, faceOf, onOpenApp, onCarry }: Drawn): Origin {
  const url = chat.url;
  if (isWebChat(chat) && url && onOpen) return { label: aiName(chat), carries: false, act: () => onOpen(url) };
  const face = chat.from ? faceOf?.(chat) : null;
  if (face?.icon && onOpenApp)
    return { label: face.name, carries: false, act: () => onOpenApp(face.name, chat.cwd || null) };
  const here = (chat.places ?? []).find(({ until, copied, bundle }) => until === null && !copied && bundle);
  const title = chat.title;
  if (here)
    return {
      label: plainApp(here.app),
      carries: true,
      act: () => onCarry(chat.runtime, { bundle: here.bundle, title }),
    };
  // Whatever else is known of it, any chat can be carried on in its own AI in a terminal.
  return { label: "Terminal", carries: true, act: () => onCarry(chat.runtime, { bundle: null, title }) };
}

function useFolding(active: boolean, loaded: boolean, key: string) {
  const room = useRef<HTMLDivElement>(null);
  const [folded, setFolded] = useState(false);
  const scroller = () => (room.current?.closest(".body") as HTMLElement | null) ?? null;
  useLayoutEffect(() => {
    setFolded(false);
    if (!active || !loaded) return;
    const frame = requestAnimationFrame(() => {
      const page = scroller();
      page?.scrollTo({ top: page.scrollHeight });
    });
    return () => cancelAnimationFrame(frame);
  }, [active, loaded, key]);
  useEffect(() => {
    const page = scroller();
    if (!active || !page) return;
    let last = page.scrollTop;
    const onScroll = () => {
      const top = page.scrollTop;
      const fromBottom = page.scrollHeight - page.clientHeight - top;
      if (fromBottom <= 24) setFolded(false);
      else if (last - top > 1 && fromBottom > 60) setFolded(true);
      last = top;
    };
    page.addEventListener("scroll", onScroll, { passive: true });
    return () => page.removeEventListener("scroll", onScroll);
  }, [active]);
  return { room, folded, setFolded, scroller };
}

function LanePreview(props: Drawn) {
  const { chat, read } = props;
  const key = chatKey(chat);
  const busy = props.carrying.key === key;
  const carrying = saidOf(props.carrying, chat);
  const [sheet, setSheet] = useState(false);
  const [menu, setMenu] = useState(false);
  const [picked, setPicked] = useState<string | null>(null);
  const [pickedApp, setPickedApp] = useState<string | undefined>();
  const [allAis, setAllAis] = useState(false);
  const [openFailed, setOpenFailed] = useState<string | null>(null);
  const loaded = !!read;
  const fold = useFolding(true, loaded, key);
  const titleId = useId();

  useLayoutEffect(() => {
    setSheet(false);
    setMenu(false);
  }, [key, loaded]);
  useEffect(() => {
    if (fold.folded) setMenu(false);
  }, [fold.folded]);

  const ais = sheetAis(chat, props.carryAis);
  const chosen = picked ?? defaultAi(chat);
  const chosenAi = ais.find(({ id }) => id === chosen) ?? { id: chosen, name: chosen };
  const able = takers(chat, chosen, props.carryApps);
  const target = targetApp(chat, able, pickedApp);
  const now = appNow(chat);
  const openNow = target?.movesIn !== "threads" && chat.runtime === "claude-code" && chosen === "claude-code" && now;
  const origin = originOf(props);
  const places = placesText(chat);

  const go = () => {
    setMenu(false);
    setSheet(false);
    if (target?.bundle) carryApp.set(target.bundle);
    props.onCarry(chosen, { bundle: target?.bundle ?? null, title: chat.title });
  };
  const pressOrigin = () => {
    setOpenFailed(null);
    Promise.resolve(origin.act()).catch((failure) => setOpenFailed(sentenceOf(failure)));
  };
  const closeSheet = () => {
    setMenu(false);
    setSheet(false);
  };

  const failed = carrying.error ?? openFailed;
  const status = [
    failed && (
      <p key="error" class="fr-error chats-failed" role="alert">
        {failed}
      </p>
    ),
    openNow ? (
      <p key="now" class="cp-status">{`Open now in ${openNow}`}</p>
    ) : (
      carrying.already && <p key="already" class="cp-status">{`Already open in ${carrying.already}`}</p>
    ),
  ];

  return (
    <article class="cp cp-lane" aria-label={chat.title}>
      <header class="cp-lane-head">
        <RoundButton label={`Back to ${props.backTo === "History" ? "History" : "Chats"}`} onClick={props.onBack}>
          <BackIcon />
        </RoundButton>
        <div class="cp-head-words">
          <h2 class="cp-title" title={places || undefined} translate={false}>
            {chat.title}
          </h2>
          <p class="cp-line">{[placeLabel(chat), now, capitalised(agoText(chat.at))].filter(Boolean).join(" · ")}</p>
        </div>
        <ChatMark chat={chat} size={32} />
      </header>
      <Talk read={read} lane onOpen={props.onOpen} />
      <div ref={fold.room} class="cp-room">
        {!sheet && status}
        <div class="cp-room-buttons">
          <button
            type="button"
            class="btn cp-origin"
            title={`Open in ${origin.label}`}
            disabled={busy && origin.carries}
            onClick={pressOrigin}
          >
            {busy && origin.carries ? "Opening…" : origin.label}
            <OutwardIcon size={14} />
          </button>
          <button
            type="button"
            class="btn btn-go cp-continue"
            aria-haspopup="dialog"
            aria-expanded={sheet}
            onClick={() => {
              fold.setFolded(false);
              setSheet(true);
            }}
          >
            <AiMark kind={chosenAi.id} name={chosenAi.name} size={20} />
            Continue
          </button>
        </div>
      </div>
      {sheet && (
        <ContinueSheet
          titleId={titleId}
          onClose={closeSheet}
          menuOpen={menu}
          onWheel={(deltaY) => fold.scroller()?.scrollBy({ top: deltaY })}
        >
          <h2 id={titleId} class="cp-sheet-title">
            Continue this chat with
          </h2>
          {fold.folded ? (
            <button type="button" class="cp-grab" onClick={() => fold.setFolded(false)}>
              <span class="cp-grab-bar" aria-hidden="true" />
              Show your AIs
            </button>
          ) : (
            <AiPicks
              chat={chat}
              ais={ais}
              chosen={chosen}
              all={allAis}
              onAll={() => setAllAis(true)}
              onPick={setPicked}
              onOpen={props.onOpen}
            />
          )}
          {status}
          <div class="cp-go-row">
            <button type="button" class="btn btn-go cp-go" disabled={busy} onClick={go}>
              {busy ? (
                "Opening…"
              ) : openNow ? (
                `Show in ${openNow}`
              ) : (
                <>
                  {/* The space keeps the app's name a word of its own in the button's name. */}
                  {`${target?.movesIn === "threads" ? "Open in" : "Open"} ${shortAiName(chosenAi.name)} in `}
                  {target ? <AppIcon app={target} /> : <TerminalIcon />}
                  <span translate={false}>{target ? plainApp(target.name) : "Terminal"}</span>
                </>
              )}
            </button>
            {able.length > 0 && (
              <PickerMenu
                label="Open in another app"
                open={menu}
                onOpen={setMenu}
                face={{ className: "icon-btn cp-apps", children: <ChevronDownIcon /> }}
                actions={[
                  ...able.map((app) => ({
                    id: app.bundle ?? app.name,
                    label: plainApp(app.name),
                    icon: app === target ? <CheckIcon size={16} /> : <AppIcon app={app} />,
                    onPick: () => setPickedApp(app.bundle ?? undefined),
                  })),
                  ...(able.some(({ bundle }) => bundle === terminalApp)
                    ? []
                    : [
                        {
                          id: "terminal",
                          label: "Terminal",
                          icon: target ? <TerminalIcon /> : <CheckIcon size={16} />,
                          onPick: () => setPickedApp(""),
                        },
                      ]),
                ]}
              />
            )}
          </div>
        </ContinueSheet>
      )}
    </article>
  );
}

interface SheetProps {
  titleId: string;
  menuOpen: boolean;
  onClose: () => void;
  onWheel: (deltaY: number) => void;
  children: ComponentChildren;
}

function ContinueSheet({ titleId, menuOpen, onClose, onWheel, children }: SheetProps) {
  const sheet = useRef<HTMLDivElement>(null);
  // The menu inside takes Escape for itself first.
  useFocusTrap(sheet, { onEscape: () => !menuOpen && onClose() });
  return (
    <div class="cp-sheet-wrap" onWheel={(event) => onWheel(event.deltaY)}>
      <CleanSheet className="cp-sheet" labelledBy={titleId} sheetRef={sheet} onClose={onClose}>
        {children}
      </CleanSheet>
    </div>
  );
}

interface PicksProps {
  chat: Chat;
  ais: readonly CarryAi[];
  chosen: string;
  all: boolean;
  onAll: () => void;
  onPick: (id: string) => void;
  onOpen?: (url: string) => void;
}

function AiPicks({ chat, ais, chosen, all, onAll, onPick, onOpen }: PicksProps) {
  const folded = ais.length > 4 && !all;
  const shown = folded ? ais.slice(0, 3) : ais;
  const rest = folded ? ais.slice(3) : [];
  const marks = rest.length > 4 ? rest.slice(0, 3) : rest;
  const url = chat.url;
  return (
    <div class="cp-picks" role="radiogroup" aria-label="Continue this chat with">
      {shown.map((ai) => (
        // biome-ignore lint/a11y/useSemanticElements: a pick is a mark over a name, not a form field.
        <button
          key={ai.id}
          type="button"
          role="radio"
          class="cp-pick"
          aria-checked={ai.id === chosen}
          onClick={() => onPick(ai.id)}
        >
          <span class="cp-pick-mark">
            <AiMark kind={ai.id} name={ai.name} size={36} />
            {ai.id === chosen && (
              <span class="cp-tick" aria-hidden="true">
                <CheckIcon size={12} />
              </span>
            )}
          </span>
          <span class="cp-pick-name">{shortAiName(ai.name)}</span>
        </button>
      ))}
      {folded && (
        <button type="button" class="cp-pick cp-more" onClick={onAll}>
          <span class="cp-more-marks" aria-hidden="true">
            {marks.map((ai) => (
              <AiMark key={ai.id} kind={ai.id} name={ai.name} size={20} />
            ))}
            {rest.length > marks.length && <span class="cp-more-count">{`+${rest.length - marks.length}`}</span>}
          </span>
          <span class="cp-pick-name">More</span>
        </button>
      )}
      {isWebChat(chat) && url && onOpen && (
        <button type="button" class="cp-pick" onClick={() => onOpen(url)}>
          <span class="cp-pick-mark">
            <ChatMark chat={chat} size={36} />
          </span>
          <span class="cp-pick-name">{aiName(chat)}</span>
        </button>
      )}
    </div>
  );
}

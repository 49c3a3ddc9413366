// The person's chats: narrowed by time and folder, browsed as tiles, rows, a tree or the lane's days, a page at a
// time; an open chat takes the list's place. Every read and action goes through the callbacks it is given.
import type { ComponentChildren } from "preact";
import { useEffect, useLayoutEffect, useMemo, useRef, useState } from "preact/hooks";
import type { Chat } from "../lib/chats.ts";
import { appNow, chatKey, chatSubtitle, isHomeFolder, placeLabel, readChats } from "../lib/chatWords.ts";
import { classes } from "../lib/classes.ts";
import { useLatest, useTimeout } from "../lib/timers.ts";
import { agoText, startOfDay } from "../lib/times.ts";
import { BackIcon, ChatIcon, ForwardIcon } from "../ui/cleanIcons.tsx";
import { FlipRows } from "../ui/FlipRows.tsx";
import { ClockIcon } from "../ui/icons.tsx";
import { type ListOption, ListPicker } from "../ui/ListPicker.tsx";
import { SegmentedChoice } from "../ui/SegmentedChoice.tsx";
import { AppIcon, LogoTile } from "../ui/tiles.tsx";
import { FolderRow, FolderTree, Tiles } from "./ChatFolders.tsx";
import { ChatHistory, Reading } from "./ChatHistory.tsx";
import { type CarryProps, ChatMark, ChatPreview, useCarry } from "./ChatPreview.tsx";
import {
  ago,
  bringChipIntoView,
  byDay,
  type ChatApp,
  type ChatRange,
  chatRanges,
  chatsLook,
  chatsRange,
  chatsView,
  chipKey,
  counted,
  flatFolders,
  folderFor,
  folderPath,
  folderTree,
  inRange,
  laneChips,
  laneTime,
  lastPart,
  needsFullList,
  newestFirst,
  noChats,
  pageSize,
  rangeWords,
} from "./chatList.ts";
import "./ChatsView.css";

export interface ChatsViewProps extends CarryProps {
  /** Null while it is being read. */
  chats: readonly Chat[] | null;
  /** The full list, or null until it has been read. */
  older?: readonly Chat[] | null;
  onReadOlder?: () => void;
  /** The list is complete: the range starts at all time, and is not stored. */
  whole?: boolean;
  tree?: boolean;
  unfold?: boolean;
  /** The list that the shared start of the folders' paths comes from. */
  every?: readonly Chat[] | null;
  /** The row look. Alone, without the lane, it is drawn only in the gallery. */
  rows?: boolean;
  lane?: boolean;
  title?: ComponentChildren;
  head?: ComponentChildren;
  more?: ComponentChildren;
  /** An app's name, for the empty texts. */
  who?: string | null;
  empty?: string;
  history?: boolean;
  onHistory?: (on: boolean) => void;
  onShowFile?: () => void;
  openAt?: string | null;
  onOpenedAt?: () => void;
  /** A chat's key, or its id. */
  chatAt?: string | null;
  onChatAt?: () => void;
  /** What the lane offers for the folder of the chip that is picked, when that is a folder on this machine. */
  folderMenu?: (folder: { path: string; name: string }) => ComponentChildren;
}

type Look = "lane" | "rows" | "plain";

const isLocalFolder = (key: string) => key.startsWith("/") && !isHomeFolder(key);

/** Pages of 60, and 60 more whenever the end of the list comes within 800 pixels of sight. */
function usePaging(reset: unknown) {
  const [count, setCount] = useState(pageSize);
  useLayoutEffect(() => setCount(pageSize), [reset]);
  return { count, more: () => setCount((now) => now + pageSize) };
}

function PageEnd({ onMore }: { onMore: () => void }) {
  const end = useRef<HTMLDivElement>(null);
  const latest = useLatest(onMore);
  const watched = typeof IntersectionObserver === "function";
  useEffect(() => {
    const mark = end.current;
    if (!watched || !mark) return;
    const root = mark.closest(".body");
    const watcher = new IntersectionObserver(
      (entries) => entries.some(({ isIntersecting }) => isIntersecting) && latest.current(),
      { root, rootMargin: "0px 0px 800px 0px" },
    );
    watcher.observe(mark);
    return () => watcher.disconnect();
  }, [watched, latest]);
  if (watched) return <div ref={end} class="chats-end" aria-hidden="true" />;
  return (
    <button type="button" class="btn chats-more" onClick={onMore}>
      More
    </button>
  );
}

function EmptyNotice({
  icon,
  title,
  action,
}: {
  icon: ComponentChildren;
  title: string;
  action?: { label: string; onPick: () => void } | null;
}) {
  return (
    <div class="chats-empty">
      <span class="chats-empty-icon" aria-hidden="true">
        {icon}
      </span>
      <p class="chats-empty-title">{title}</p>
      {action && (
        <button type="button" class="btn" onClick={action.onPick}>
          {action.label}
        </button>
      )}
    </div>
  );
}

interface RowProps {
  chat: Chat;
  line: string;
  busy: boolean;
  onOpen: (chat: Chat) => void;
  lead?: ComponentChildren;
  end?: string;
}

function ChatRow({ chat, line, busy, onOpen, lead, end }: RowProps) {
  return (
    <li data-flip={chatKey(chat)}>
      <button type="button" class="chats-row" onClick={() => onOpen(chat)}>
        <span class="chats-lead">{lead ?? <ChatMark chat={chat} size={28} />}</span>
        <span class="chats-words">
          <span class="chats-said" translate={false}>
            {chat.title}
          </span>
          {(busy || line) && <span class="chats-sub">{busy ? "Opening…" : line}</span>}
        </span>
        {end && <span class="chats-time">{end}</span>}
      </button>
    </li>
  );
}

/** The app's picture, or its AI's mark, or its letter, with the chat's AI beside it. */
function Face({ chat, app }: { chat: Chat; app: ChatApp | null | undefined }) {
  let picture: ComponentChildren;
  if (!app) picture = <ChatIcon size={18} />;
  else if (!app.icon && app.mark) picture = <LogoTile id={app.mark} name={app.name} />;
  else picture = <AppIcon app={app} />;
  return (
    <span class="chats-face" aria-hidden="true">
      <span class={classes("chats-face-app", !app && "is-bare")}>{picture}</span>
      {!(chat.from && app) && (
        <span class="chats-face-ai">
          <ChatMark chat={chat} size={16} />
        </span>
      )}
    </span>
  );
}

export function ChatsView(props: ChatsViewProps) {
  const { whole = false, tree = false, lane = false, onReadOlder } = props;
  const look: Look = lane ? "lane" : props.rows ? "rows" : "plain";
  const given = useMemo(() => readChats(props.chats), [props.chats]);
  const full = useMemo(() => readChats(props.older), [props.older]);
  const every = useMemo(() => readChats(props.every), [props.every]);
  const offersOlder = whole || !!onReadOlder;

  const [range, setRange] = useState<ChatRange>(() => (whole ? "all" : chatsRange.get()));
  const [folder, setFolder] = useState<string | null>(null);
  const [steps, setSteps] = useState<{ back: (string | null)[]; forward: (string | null)[] }>({
    back: [],
    forward: [],
  });
  const [openFolders, setOpenFolders] = useState<Set<string>>(new Set());
  const [chip, setChip] = useState<string | null>(null);
  const [open, setOpen] = useState<Chat | null>(null);
  const [menu, setMenu] = useState<"when" | "which" | null>(null);
  const storedView = chatsView.useValue();
  const storedLook = chatsLook.useValue();
  const carry = useCarry(props.onContinue);

  const shownRange: ChatRange = look === "plain" && range === "recent" ? "week" : range;
  const fromFull = !tree && needsFullList(shownRange) && !whole && !!onReadOlder;
  const source = fromFull ? full : given;
  const shown = useMemo(
    () => source && (tree ? newestFirst(source) : inRange(source, shownRange)),
    [source, tree, shownRange],
  );
  const folders = useMemo(() => (shown ? folderTree(shown, every ?? shown) : []), [shown, every]);
  const chips = useMemo(() => (lane && shown ? laneChips(shown) : []), [lane, shown]);
  // A folder whose chats have all gone elsewhere is no chip any more.
  const pickedChip = chips.find(({ key }) => key === chip) ?? null;
  const paging = usePaging(`${shownRange} ${chip} ${folder}`);

  const askedOlder = useRef<ChatRange | null>(null);
  useEffect(() => {
    if (!fromFull || props.older != null || askedOlder.current === shownRange) return;
    askedOlder.current = shownRange;
    onReadOlder?.();
  }, [fromFull, props.older, shownRange, onReadOlder]);

  // Today and yesterday mean other days after midnight.
  const daily = (range === "today" || range === "yesterday") && startOfDay(Date.now());
  useTimeout(() => setRange("recent"), daily ? startOfDay(Date.now(), 1) - Date.now() : 0, daily);

  const goTo = (key: string | null) => {
    if (key === folder) return;
    setSteps((now) => ({ back: [...now.back, folder], forward: [] }));
    setFolder(key);
    setOpenFolders(new Set());
  };
  const step = (way: "back" | "forward") => {
    const list = steps[way];
    const to = list.at(-1);
    if (to === undefined) return;
    const other = way === "back" ? "forward" : "back";
    setSteps({ [way]: list.slice(0, -1), [other]: [...steps[other], folder] } as typeof steps);
    setFolder(to);
    setOpenFolders(new Set());
  };
  const openChat = (chat: Chat) => {
    carry.forget();
    setOpen(chat);
  };

  const onOpenedAt = useLatest(props.onOpenedAt);
  useEffect(() => {
    if (!props.openAt || !shown) return;
    if (lane) setChip(chips.find(({ key }) => key === props.openAt)?.key ?? null);
    else {
      const found = folderFor(folders, props.openAt);
      if (found) goTo(found.key);
    }
    onOpenedAt.current?.();
    // Only a new path, once the list is there, opens anything.
  }, [props.openAt, shown === null]);

  const onChatAt = useLatest(props.onChatAt);
  useEffect(() => {
    const wanted = props.chatAt;
    if (!wanted || !source) return;
    const found = [...(given ?? []), ...(full ?? [])].find((chat) => chatKey(chat) === wanted || chat.id === wanted);
    if (found) openChat(found);
    onChatAt.current?.();
  }, [props.chatAt, source === null]);

  if (open) {
    const here = folderPath(folders, folder ?? "").at(-1);
    return (
      <ChatPreview
        {...props}
        // Another chat starts with nothing picked for it.
        key={chatKey(open)}
        chat={open}
        lane={lane}
        backTo={props.history ? "History" : here ? lastPart(here.name) : "Chats"}
        onBack={() => setOpen(null)}
        carrying={carry.carrying}
        onCarry={(to, choice) => carry.carryOn(open, to, choice)}
      />
    );
  }
  if (props.history)
    return (
      <ChatHistory
        // The history is of every chat: until the full list is read, it is being read.
        chats={whole || !onReadOlder ? given : full}
        onBack={() => props.onHistory?.(false)}
        onShowFile={props.onShowFile}
        onOpenChat={openChat}
      />
    );

  const pick = (picked: ChatRange) => {
    setRange(picked);
    if (!whole) chatsRange.set(picked);
    if (picked === "recent") goTo(null);
  };
  const rangeOptions: ListOption<ChatRange>[] = chatRanges
    .filter((each) => (each !== "recent" || look !== "plain") && (!needsFullList(each) || offersOlder))
    .map((each) => ({
      value: each,
      short: rangeWords[each][look === "lane" ? "lane" : "rows"],
      said: rangeWords[each].menu,
    }));
  const whenMenu = !tree && (
    <ListPicker
      label="When"
      value={shownRange}
      options={rangeOptions}
      open={menu === "when"}
      onOpen={(on) => setMenu(on ? "when" : null)}
      onPick={pick}
    />
  );

  const trail = folderPath(folders, folder ?? "");
  const here = trail.at(-1) ?? null;
  const level = here ? here.folders : folders;
  const hasFolders = folders.length > 1 || folders.some((each) => each.folders.length > 0);
  const busyKey = carry.carrying.key;
  const carryError = carry.carrying.error;

  const row = (chat: Chat, line: string) => (
    <ChatRow key={chatKey(chat)} chat={chat} line={line} busy={busyKey === chatKey(chat)} onOpen={openChat} />
  );
  const lineOf = (chat: Chat) => [placeLabel(chat), appNow(chat), agoText(chat.at)].filter(Boolean).join(" · ");
  const paged = (chats: readonly Chat[], line: (chat: Chat) => string) => (
    <>
      <ul class="ms-rows chats-list">{chats.slice(0, paging.count).map((chat) => row(chat, line(chat)))}</ul>
      {chats.length > paging.count && <PageEnd onMore={paging.more} />}
    </>
  );

  const defaultRange = whole ? "all" : "week";
  const emptyText =
    tree || props.unfold || shownRange === defaultRange
      ? (props.empty ?? "No chats with Claude Code or Codex this week.")
      : props.who
        ? noChats[shownRange].in(props.who)
        : noChats[shownRange].coding;

  let content: ComponentChildren;
  if (!shown) content = <Reading />;
  else if (shown.length === 0 && look === "lane") {
    const title = props.who ? `No chats in ${props.who}` : noChats[shownRange].title;
    const action = shownRange !== "all" && offersOlder ? { label: "Show all time", onPick: () => pick("all") } : null;
    content = <EmptyNotice icon={<ChatIcon size={22} />} title={title} action={action} />;
  } else if (shown.length === 0) content = <p class="chats-none">{emptyText}</p>;
  else if (look === "lane")
    content = (
      <LaneDays
        chats={pickedChip ? shown.filter((chat) => chipKey(chat) === pickedChip.key) : shown}
        count={paging.count}
        onMore={paging.more}
        busyKey={busyKey}
        onOpen={openChat}
        appOf={props.appOf}
        faceOf={props.faceOf}
      />
    );
  else if (tree || (look === "plain" && storedView === "tree" && hasFolders))
    content = (
      <FolderTree
        folders={level}
        chats={here?.chats ?? []}
        open={props.unfold ? null : openFolders}
        onToggle={(key) =>
          setOpenFolders((now) => {
            const next = new Set(now);
            if (!next.delete(key)) next.add(key);
            return next;
          })
        }
        row={(chat) => row(chat, ago(chat))}
      />
    );
  else if (!hasFolders || (look === "rows" && shownRange === "recent")) content = paged(shown, lineOf);
  // A line of the time alone begins with a capital, as in the tiles and the tree.
  else if (here && here.folders.length === 0) content = paged(here.chats, ago);
  else if (look === "rows" && storedLook === "rows")
    content = (
      <>
        <ul class="ms-rows chats-list">
          {level.map((each) => (
            <FolderRow key={each.key} folder={each} onOpen={() => goTo(each.key)} />
          ))}
        </ul>
        {here && here.chats.length > 0 && paged(here.chats, ago)}
      </>
    );
  else
    content = (
      <Tiles
        folders={level}
        chats={here?.chats ?? []}
        marks={look === "rows"}
        busyKey={busyKey}
        onFolder={goTo}
        onChat={openChat}
      />
    );

  let controls: ComponentChildren = null;
  if (look === "lane")
    controls = (
      <div class="chats-bar chats-lane-bar">
        <LaneChips chips={chips} chip={pickedChip?.key ?? null} onChip={setChip} />
        {pickedChip &&
          isLocalFolder(pickedChip.key) &&
          props.folderMenu?.({ path: pickedChip.key, name: pickedChip.name })}
        {whenMenu && (
          <span class="chats-when" aria-hidden="true">
            <ClockIcon />
          </span>
        )}
        {whenMenu}
      </div>
    );
  else if (look === "rows")
    controls = (
      <div class="chats-bar">
        {here ? (
          <button type="button" class="chats-up" title={here.key} onClick={() => goTo(trail.at(-2)?.key ?? null)}>
            <BackIcon size={18} />
            <span translate={false}>{lastPart(here.name)}</span>
          </button>
        ) : (
          <span class="chats-count">
            {shown && counted(shown.length, "chat") + (hasFolders ? ` · ${counted(folders.length, "folder")}` : "")}
          </span>
        )}
        <span class="chats-bar-end">
          {whenMenu}
          {hasFolders && shownRange !== "recent" && !tree && (
            <SegmentedChoice
              label="View"
              value={storedLook}
              options={[
                { value: "rows", label: "List" },
                { value: "folders", label: "Folders" },
              ]}
              onPick={chatsLook.set}
            />
          )}
        </span>
      </div>
    );
  else if (!tree)
    controls = (
      <div class="chats-bar">
        {hasFolders && (
          <>
            <span class="chats-steps">
              {(["back", "forward"] as const).map((way) => (
                <button
                  key={way}
                  type="button"
                  class="icon-btn"
                  aria-label={way === "back" ? "Back" : "Forward"}
                  disabled={!steps[way].length}
                  onClick={() => step(way)}
                >
                  {way === "back" ? <BackIcon size={18} /> : <ForwardIcon size={18} />}
                </button>
              ))}
            </span>
            <ListPicker
              label="Which folder"
              value={folder ?? ""}
              translate={false}
              options={[
                { value: "", short: "All folders", said: "All folders" },
                ...flatFolders(folders).map(({ folder: each, depth }) => ({
                  value: each.key,
                  short: lastPart(each.name),
                  said: each.name,
                  count: each.count,
                  depth,
                })),
              ]}
              open={menu === "which"}
              onOpen={(on) => setMenu(on ? "which" : null)}
              onPick={(key) => goTo(key || null)}
            />
          </>
        )}
        <span class="chats-bar-end">
          {whenMenu}
          {hasFolders && (
            <SegmentedChoice
              label="View"
              value={storedView}
              options={[
                { value: "grid", label: "Tiles" },
                { value: "tree", label: "List" },
              ]}
              onPick={chatsView.set}
            />
          )}
          {props.more}
        </span>
      </div>
    );

  return (
    <section class={classes("chats", `chats-${look}`)}>
      {look !== "lane" && props.title && <h2 class="chats-title">{props.title}</h2>}
      {props.head}
      {controls}
      {look === "lane" && props.more}
      {carryError && (
        <p class="fr-error chats-failed" role="alert">
          {carryError}
        </p>
      )}
      {content}
    </section>
  );
}

function LaneChips({
  chips,
  chip,
  onChip,
}: {
  chips: ReturnType<typeof laneChips>;
  chip: string | null;
  onChip: (key: string | null) => void;
}) {
  const rowRef = useRef<HTMLDivElement>(null);
  const all = [{ key: null, name: "All", named: false, title: "All" }, ...chips];
  // A chip chosen from elsewhere (a folder opened from an app's page) may lie past the row's edge.
  useEffect(() => {
    const row = rowRef.current;
    const pressed = row?.querySelector<HTMLElement>('[aria-pressed="true"]');
    if (row && pressed) bringChipIntoView(pressed, row);
  }, [chip]);
  return (
    // biome-ignore lint/a11y/useSemanticElements: a row of toggle chips, not a form's field set.
    <div ref={rowRef} class="chats-chips" role="group" aria-label="Folders">
      {all.map((each) => (
        <button
          key={each.key ?? ""}
          type="button"
          class="chats-chip"
          aria-pressed={each.key === chip}
          title={each.title}
          onClick={() => onChip(each.key)}
        >
          <span translate={each.named ? false : undefined}>{each.name}</span>
        </button>
      ))}
    </div>
  );
}

interface LaneProps {
  chats: readonly Chat[];
  count: number;
  onMore: () => void;
  busyKey: string | null;
  onOpen: (chat: Chat) => void;
  appOf?: CarryProps["appOf"];
  faceOf?: CarryProps["faceOf"];
}

function LaneDays({ chats, count, onMore, busyKey, onOpen, appOf, faceOf }: LaneProps) {
  const page = chats.slice(0, count);
  const days = byDay(page, (chat) => chat.at);
  const shown = page.map(chatKey).join(" ");
  const now = Date.now();
  return (
    <div class="chats-days">
      {days.map((day) => (
        <section key={day.key} class="chats-day" aria-label={day.label}>
          <h3 class="chats-head">{day.label}</h3>
          <ul class="ms-rows chats-list">
            {day.items.map((chat) => {
              const app = chat.from ? faceOf?.(chat) : appOf?.(chat);
              const line = chatSubtitle(chat, !!appOf, app);
              return (
                <ChatRow
                  key={chatKey(chat)}
                  chat={chat}
                  line={line}
                  busy={busyKey === chatKey(chat)}
                  onOpen={onOpen}
                  lead={<Face chat={chat} app={app} />}
                  end={laneTime(chat.at, now)}
                />
              );
            })}
            {/* Last, so that the first row stays the list's first child. */}
            <FlipRows watch={shown} />
          </ul>
        </section>
      ))}
      {chats.length > count && <PageEnd onMore={onMore} />}
    </div>
  );
}
